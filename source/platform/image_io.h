// Picture files: BMP through the game's own reader (no library), PNG through
// libpng. The interface is plain raster images.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/raster.h"

namespace plat {

// Loads a BMP (1-, 4- and 8-bit palettised, RLE8 and RLE4, 16-, 24- and 32-bit
// with or without bit fields; bottom-up or top-down) of exactly largura x altura
// pixels into img, every pixel with alpha 255. The size in the header is checked
// before any pixel memory is allocated, so a damaged header declaring a huge
// picture costs nothing. Only a regular file is opened. Returns 0 when loaded,
// img unchanged otherwise:
enum : int {
    BMP_FALTA = 1,    // missing, unreadable, or not a regular file
    BMP_INVALIDO = 2, // not a BMP, or damaged past the header
    BMP_TAMANHO = 3,  // the header declares another size
};
int load_bmp(const std::string& path, raster::Image& img, int largura, int altura);
// The same from the file's bytes in memory.
int load_bmp(const uint8_t* dados, size_t n, raster::Image& img, int largura, int altura);
// The most bytes a BMP of that size can usefully hold (headers, palette and
// masks, then at most four bytes a pixel): files are read no further.
size_t bmp_file_limit(int largura, int altura);
// The width and height a BMP header declares (height as written: negative for a
// top-down picture). False when the bytes start no BMP header.
bool bmp_size(const uint8_t* dados, size_t n, int& largura, int& altura);

// Writes img as PNG (RGBA), every pixel opaque: a page's alpha byte, lowered
// where soft-edged pictures were blended in, is no transparency. Returns 0 on
// success; the file is written whole or not at all (see arquivo.h). With
// `novo` only a name not yet taken is written (3 and EEXIST's reason when it
// is); `motivo`, when given, receives the reason of a failed write.
int save_png(const std::string& path, const raster::Image& img, bool novo = false, std::string* motivo = nullptr);

// Reads a PNG of at most maximo x maximo pixels into img (0xAARRGGBB, alpha as
// the file has it). False, img unchanged, when the file is missing, damaged or
// larger.
bool load_png(const std::string& path, raster::Image& img, int maximo);

}  // namespace plat
