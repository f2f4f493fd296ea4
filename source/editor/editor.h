// The mine editor's state.
#pragma once
#include <cstdint>

extern int64_t EDSHOW, EDMON, EDGRID;
// The screen zone under the mouse this frame (0..18); the renderer marks it.
extern int64_t POSMOUSE;
// The palette: first item shown in the strip of 18, and the item selected.
extern int64_t PRIMEIROITEM, ITEMSEL;
// Cell under the mouse / first corner, second corner, and the rectangle with its
// corners ordered, all in window cells.
extern int64_t EDX1, EDY1, EDX2, EDY2;
extern int64_t EDXX1, EDYY1, EDXX2, EDYY2;

// One palette item with its top-left at (x, y); "?" for a number with no picture.
void DESENHAITEM(int64_t x, int64_t y, int64_t item);
