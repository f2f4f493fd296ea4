#pragma once
#include <string>

namespace art {
// Renders the 8x16 text font of the raster into a C include file.
bool writeBuiltinFont(const std::string& fontPath, const std::string& incPath);
// Draws a sample of that font, 2x zoomed, white on a dark ground, to a PNG.
bool builtinFontSample(const std::string& fontPath, const std::string& pngPath);
}
