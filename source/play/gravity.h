// Falling objects: the gravity pass that starts, moves and lands them, counts
// pushes and fuses, crushes the miner and asks for impact sounds.
#pragma once
#include <cstdint>

// One pass over every cell of the mine; once per frame while the life runs.
void GRAVIDADE();
