// The editor's palette items, drawn by the editor panel of the scene.
#pragma once
#include <cstdint>

// One palette item with its top-left at (x, y); "?" for a number with no picture.
void DESENHAITEM(int64_t x, int64_t y, int64_t item);
