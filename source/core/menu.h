// The main menu (status 0), with its nine icons and the idle demo start, and the
// language menu (status 12).
#pragma once
#include <cstdint>

// The main-menu cursor 0..8. It survives every change of status, so the menu
// comes back on the entry last used, and the selection screen reads it to know
// which of its screens to show.
extern int64_t OPCAOMENU;

// Status 0, one frame.
void TELAMENU();
// What choosing main-menu entry `entrada` (0..8) does.
void ESCOLHEMENU(int64_t entrada);
// Starts the attract-mode demo on the pack's first record.
void INICIADEMO();

// Status 12, one frame.
void TELAIDIOMA();

// A mine chosen in the menus that cannot be loaded leaves the game in the main
// menu. GUARDAFALHA, called after such a load, keeps the loader's message on the
// menu until the next key or click, instead of the single frame the loader shows
// it for. GAVISOMENU is the text index of that message (87, 88 or 50), 0 = none.
extern int64_t GAVISOMENU;
void GUARDAFALHA();

// The message the language menu shows when there is no other pack to choose.
extern const char* const AVISOUMIDIOMA;
