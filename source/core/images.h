// The image table: every picture the game draws, cut once at start-up from the
// three picture files and never changed afterwards. Each is classified for
// drawing (raster::classify) once it is cut.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/raster.h"

constexpr int NBITMAPS = 282;
extern raster::Image GBITMAP[NBITMAPS];

// The font's character set and the first and last column of each glyph.
extern const std::string LETRAS;
extern int64_t POSLETRA[101][2];

// The wider font of our own: the printable Latin-1 characters LETRAS lacks
// (LETRASLARGAS, in byte order), cut from res/font-wide.bmp (any width, 23 rows,
// the same marker row as the game's strip) into GFONTELARGA; POSLARGA holds the
// first and last column of each. Only packs that ask for it draw with it. A
// missing or unfit picture leaves it empty: those bytes stay 8-pixel gaps.
extern const std::string LETRASLARGAS;
extern raster::Image GFONTELARGA;
extern int64_t POSLARGA[][2];
constexpr const char* ARQUIVOFONTELARGA = "res/font-wide.bmp";
constexpr int LARGURAMAXFONTELARGA = 2048;
// Cuts GFONTELARGA and POSLARGA from a strip already in memory.
void MONTAFONTELARGA(const raster::Image& tira);
// Reads ARQUIVOFONTELARGA from the working folder; an empty image (and a line
// on the log) when it is missing or unfit.
raster::Image LEFONTELARGA();

// Start-up's picture step: loads res/sprites.bmp, res/font.bmp and res/menu.bmp
// and cuts them, calling progresso(p) at the step's progress points. A missing
// or unfit picture leaves what is cut from it black or transparent, and a line
// on stderr names the file and what is wrong with it.
void MONTAIMAGENS(const std::function<void(int)>& progresso);
void LIBERAIMAGENS();
// The same cutting done ahead, before the window opens (on a thread of its own
// while the display connects): MONTAIMAGENS then only moves the loading bar.
// The pictures are the same either way.
void ADIANTAIMAGENS();

// Checks the three picture files in the working folder before a window opens:
// each must be a readable BMP of the size the image table is cut from. Returns
// "" when all are sound, otherwise one line naming the file and what is wrong.
// Sound pictures are kept for MONTAIMAGENS, which then reads no file again.
std::string VERIFICAIMAGENS();
// The line for a picture that plat::load_bmp refused with `resultado` ("" for 0).
std::string PROBLEMAFIGURA(const std::string& arquivo, int resultado, int largura, int altura);

// The pieces of that step, each from an image already in memory (the tests
// feed them small made-up pictures).
void MONTAMASCARA();                                 // 275
void CORTAFOLHA(const raster::Image& folha, int grupo);  // grupo 0..8, see images.cpp
void MONTAFONTE(const raster::Image& tira);          // 247 and POSLETRA
void CORTAMENU(const raster::Image& menu, int grupo);  // grupo 0..2
void MONTABRILHO();                                  // the glow of 277

// Nearest integer of a channel value, halves to even, kept in 0..255.
uint32_t CANAL(double v);
