// The main menu's state, read by the screens it leads to.
#pragma once
#include <cstdint>

// The main-menu cursor 0..8. It survives every change of status, so the menu
// comes back on the entry last used, and the selection screen reads it to know
// which of its screens to show.
extern int64_t OPCAOMENU;
// A mine chosen in the menus that cannot be loaded leaves the game in the main
// menu, which keeps the loader's message until the next key or click.
// GAVISOMENU is the text index of that message (87, 88 or 50), 0 = none.
extern int64_t GAVISOMENU;
