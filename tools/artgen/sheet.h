// Parts of the sprite sheet, each drawn by its own file.
#pragma once

#include "canvas.h"

namespace art {

// Top-left corner of 32x32 image i on the sheet: images 0..184 are tiles
// 25 to a row; images 213..237 sit side by side in the bottom row.
inline int tileX(int i) { return i >= 213 ? 32 * (i - 213) : 32 * (i % 25); }
inline int tileY(int i) { return i >= 213 ? 408 : 32 * (i / 25); }

void drawMiners(Picture& sheet);  // images 116..184
void drawSheetUi(Picture& sheet); // status bar, digits, boxes, icons, logo, pictures

} // namespace art
