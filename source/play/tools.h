// The miner's supplies in use: block, pickaxe, drill, charges, and explosions.
#pragma once
#include <cstdint>
#include <string>

// A tool key ("Z" block, "X" pickaxe, "C" drill, "V" small charge, "B" large
// charge) pressed while the miner is idle; a refused one plays the
// impossible-action sound.
void TECLAFERRAMENTA(const std::string& tecla);
// One frame of the working pickaxe, or of the working drill.
void PASSOPICARETA();
void PASSOBROCA();
// One frame of the fuse of the charge in (x, y), after its counter was raised.
void PAVIO(int64_t x, int64_t y);
// A blast centred on (x, y): power 0 one row, 1 a 3 x 3 square, 2 the miner's
// own (a 3 x 3 square with the loudest sound). Sets off charges in reach at once.
void EXPLODE(int64_t x, int64_t y, int64_t forca);
