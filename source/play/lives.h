// The start of a game and of a life, and the miner's death.
#pragma once

void INICIAJOGO();
void INICIAVIDA();

// Step 7 of the play frame while the miner is dying or dead: he blows up, then
// the game waits for a key to start the next life, the test again, or game over.
void SEQUENCIAMORTE();
