// Picture files. Both fronts read BMP through SDL2's own loader and write PNG
// screenshots through SDL2_image, so this sits in the platform folder; the
// interface itself is plain raster images.
#pragma once
#include <string>

#include "platform/raster.h"

namespace plat {

// Loads a BMP (24-bit, 32-bit, 8-bit palettised; bottom-up or top-down) into img,
// resized to the file's width and height, every pixel with alpha 255.
// Returns 0 when loaded; non-zero when missing or unreadable, img unchanged.
int load_bmp(const std::string& path, raster::Image& img);

// Writes img as a 32-bit BMP (alpha kept). Returns 0 on success.
int save_bmp(const std::string& path, const raster::Image& img);

// Writes img as PNG (RGBA). Returns 0 on success.
int save_png(const std::string& path, const raster::Image& img);

}  // namespace plat
