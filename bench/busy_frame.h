// The busy play frame the benchmarks draw: a 100 x 60 mine scrolling under the
// miner, water on a third of the cells, foreground decorations, 11 live blasts,
// 10 floating points and the status bar, lit or dark.
#pragma once
#include <cstdint>

// Loads the game's pictures from data/res and fills the fixed tables (once).
void PREPARAARTE();
// Puts the world into the busy frame; passo 1..8 is the miner's step to the right.
void MONTAQUADROCHEIO(bool escura, int64_t passo);
