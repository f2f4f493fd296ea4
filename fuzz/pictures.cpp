// The pictures: the BMP reading with the size the game expects, then the
// start-up cutters that make the image table from it. The first byte picks the
// picture: 0 the sprite sheet, 1 the font strip, 2 the menu sheet, 3 a small
// picture of the size its header declares (up to 64 x 64) through every cutter.
#include <algorithm>

#include "core/images.h"
#include "fuzz.h"
#include "platform/image_io.h"

FUZZ_ENTRY {
    if (size < 1) return 0;
    const int qual = data[0] % 4;
    ++data;
    --size;
    static const int tamanhos[3][2] = {{800, 440}, {838, 23}, {723, 128}};
    int w = 0, h = 0;
    if (qual < 3) {
        w = tamanhos[qual][0];
        h = tamanhos[qual][1];
    } else if (plat::bmp_size(data, size, w, h)) {
        // A top-down picture declares a negative height (any int32, the lowest too).
        if (h < 0 && h >= -64) h = -h;
        if (w < 1 || w > 64 || h < 1 || h > 64) return 0;
    }
    // Kept between inputs, as the game keeps its pictures: a full-size picture
    // read again reuses its memory instead of mapping fresh pages each time.
    static raster::Image img;
    if (plat::load_bmp(data, size, img, w, h) != 0) return 0;
    EXIGE(img.w == w && img.h == h, "a picture loaded has the size asked for");
    // One branch of its own per picture, so that the fuzzer keeps a picture of
    // each real size in its corpus (the cutters' pixel loops give it no
    // coverage of their own) and goes on mutating them.
    auto folha = [&] { for (int g = 0; g <= 8; ++g) CORTAFOLHA(img, g); };
    auto menu = [&] { for (int g = 0; g <= 2; ++g) CORTAMENU(img, g); };
    switch (qual) {
        case 0: folha(); break;
        case 1: MONTAFONTE(img); break;
        case 2: menu(); break;
        default:
            folha();
            MONTAFONTE(img);
            menu();
            break;
    }
    return 0;
}
