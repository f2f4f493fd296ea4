// A game controller as the keyboard: one table maps pad buttons and axes onto the
// PC set-1 scancodes the game reads held keys by. No SDL here: the SDL front
// fills an EstadoPad from SDL's game controller API and ORs the result into the
// keyboard's held keys.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pad {

// SDL's game controller buttons, in SDL's own numbering (SDL_CONTROLLER_BUTTON_*).
enum Botao : int {
    A = 0, B = 1, X = 2, Y = 3, BACK = 4, GUIDE = 5, START = 6, LEFTSTICK = 7, RIGHTSTICK = 8,
    LEFTSHOULDER = 9, RIGHTSHOULDER = 10, DPAD_UP = 11, DPAD_DOWN = 12, DPAD_LEFT = 13, DPAD_RIGHT = 14,
    NBOTOES = 21
};

struct EstadoPad {
    bool botao[NBOTOES] = {};
    // Axes -32768..32767 (SDL_CONTROLLER_AXIS_*): left stick x, y; triggers 0..32767.
    int eixo_x = 0, eixo_y = 0;
    int gatilho_esq = 0, gatilho_dir = 0;
};

// One row of the table: a button (or a pseudo-input below) and the scancode it holds.
struct Mapeamento {
    int entrada;   // a Botao, or one of the pseudo-inputs below
    int scancode;  // PC set-1
    const char* descricao;  // the input, for the README's table ("A button")
};
enum : int {
    STICK_UP = 100, STICK_DOWN, STICK_LEFT, STICK_RIGHT,  // left stick past the dead zone
    TRIGGER_LEFT, TRIGGER_RIGHT,                          // trigger pressed past half way
};

// The table: D-pad and left stick as arrows, A Enter, B Esc, X Z (block), Y X
// (pickaxe), right trigger C (drill), left trigger V and right shoulder B (the
// charges), left shoulder held as Backspace (rewind), Start P, Back M, Guide held
// as Shift, right stick click F1 (the help).
extern const Mapeamento TABELA[];
extern const int NTABELA;

// The key a table row holds, for the README's table ("Enter", "Up arrow"); "" for
// a scancode the table does not use.
const char* nome_tecla(int scancode);

// Sets held[sc] = true for every scancode the pad holds now (leaves the others
// as they are, so the keyboard's state can be ORed in). `zona_morta` 0..32767:
// a stick direction counts when the axis is strictly past it (-32768 counts as
// -32767); a trigger counts strictly past half way (> 16384).
void segura(const EstadoPad& p, int zona_morta, bool held[128]);
// The same with a table of the player's (options.ini's [pad], see keys.h).
void segura(const EstadoPad& p, int zona_morta, bool held[128], const Mapeamento* tabela, int n);

// gamecontrollerdb.txt: read no further than this (the real file is about 300 KiB).
constexpr size_t MAPAS_MAX = 1 << 20;
// A mapping line longer than this is no real one (they run to about 300 bytes).
constexpr size_t LINHA_MAPA_MAX = 1024;

// The lines of a gamecontrollerdb.txt worth handing to SDL, each ended by a
// line feed: "GUID,name,mapping..." lines (a GUID of 32 hex digits or
// "xinput", at least one mapping field) for Linux or for no platform, of
// printable bytes and at most LINHA_MAPA_MAX long. Comments, blank lines, other
// platforms' lines and anything else are left out.
std::string filtra_mapas(std::string_view texto);

}  // namespace pad
