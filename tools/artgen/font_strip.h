#pragma once
#include "canvas.h"
#include <string>
namespace art {
Picture drawFontStrip(const std::string& fontPath);
// The wider strip: the printable Latin-1 characters the game's strip lacks
// (latin1Extras, in byte order), same size, baseline and anti-aliasing; as
// wide as its glyphs need, 23 rows with the same marker row.
Picture drawWideFontStrip(const std::string& fontPath);
std::string latin1Extras();
}
