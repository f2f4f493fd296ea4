// The miner's death and what follows it.
#pragma once
#include "core/reset.h"

// Step 7 of the play frame while the miner is dying or dead: he blows up, then
// the game waits for a key to start the next life, the test again, or game over.
void SEQUENCIAMORTE();
