// The main menu (status 0), with its nine icons and the idle demo start, and the
// language menu (status 12).
#pragma once
#include <cstdint>

#include "core/menustate.h"

// Status 0, one frame.
void TELAMENU();
// What choosing main-menu entry `entrada` (0..8) does.
void ESCOLHEMENU(int64_t entrada);
// Starts the attract-mode demo on the pack's first record.
void INICIADEMO();

// Status 12, one frame.
void TELAIDIOMA();

// Called after a menu's load of a mine that failed: the main menu keeps the
// loader's message (GAVISOMENU) until the next key or click, instead of the
// single frame the loader shows it for.
void GUARDAFALHA();

// The message the language menu shows when there is no other pack to choose.
extern const char* const AVISOUMIDIOMA;

// Entering status 0.
void ENTRAMENU();
