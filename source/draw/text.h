// Lettering: the proportional picture font (GBITMAP 247 cut by POSLETRA) and the
// three fixed-pitch digit sets of the status bar, the editor grid and the
// floating points. Texts are Latin-1; a byte the font lacks is an 8-pixel gap.
// While the pack in use asks for the wider font (GLETRASLARGAS), or inside a
// COMLETRASLARGAS, the bytes of LETRASLARGAS draw and measure with the glyphs
// of the wider strip (GFONTELARGA, POSLARGA) instead.
#pragma once
#include <cstdint>
#include <string>

// When set, told of every line ESCREVE draws: the text, its left and top and
// the width it covers (the fit check watches the screens with it).
extern void (*GOBSERVAESCRITA)(const std::string& texto, int64_t x, int64_t y, int64_t largura);

// The text with its top-left corner at (x, y); bx, by >= 0 extra copies to the
// right and downwards make it heavier.
void ESCREVE(const std::string& texto, int64_t x, int64_t y, int64_t bx, int64_t by);
// The same, centred on screen column 399.
void ESCREVECENTRO(const std::string& texto, int64_t y, int64_t bx, int64_t by);
// Width that ESCREVE covers with that bx (-1 - bx for an empty text).
int64_t LARGTEXTO(const std::string& texto, int64_t bx);
// Yellow points centred on xc, faded by k = 0..7.
void ESCREVEPT(int64_t valor, int64_t xc, int64_t y, int64_t k);
// Status-bar digits, right-aligned in n positions 12 pixels apart, padded with
// blanks or (zeros != 0) with zeros; a number that does not fit shows n "+" signs.
void ESCREVENUMERO(int32_t valor, int64_t n, int64_t x, int64_t y, int64_t zeros);
// Two small digits, 0..99.
void ESCREVENUMEROPEQ(int64_t valor, int64_t x, int64_t y);

// Glyph number of a Latin-1 byte in LETRAS, -1 when the font does not have it.
int64_t GLIFO(unsigned char c);
// Glyph number in LETRASLARGAS, -1 when the wider strip does not have it.
int64_t GLIFOLARGO(unsigned char c);
// True when ESCREVE draws a glyph for the byte now (false: an 8-pixel gap).
bool DESENHAVEL(unsigned char c);

// The wider font for every text drawn while it lives, whatever the pack: for
// names each written in its own language (the language menu's pack names).
struct COMLETRASLARGAS {
    COMLETRASLARGAS();
    ~COMLETRASLARGAS();
    COMLETRASLARGAS(const COMLETRASLARGAS&) = delete;
    COMLETRASLARGAS& operator=(const COMLETRASLARGAS&) = delete;
};
