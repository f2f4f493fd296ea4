// Pushing loose objects along a row.
#pragma once
#include <cstdint>

// Can the object in (x, y) move one cell in `direcao` (1 right, 2 left), with
// `peso` carried from the objects before it and at `profundidade` (1 next to the
// miner)? 0..2: yes, and the object is marked to move; 3: blocked; 5: it falls
// or would fall. A refused push marks nothing.
int64_t EMPURRAOBJ(int64_t x, int64_t y, int64_t direcao, int64_t peso, int64_t profundidade);
// Moves the marked objects of the miner's row whose push time has run, the
// front one first.
void PASSOEMPURRAO();
