#include "boxes.h"

#include "../core/screen.h"
#include "../core/world.h"

void DRAWBACKGROUND() {
    GGRAD = (GGRAD + 2) % 256;
    for (int64_t i = 0; i <= 119; ++i) {
        int64_t v = (GGRAD + i) % 256;
        if (v > 127) v = 255 - v;
        const uint32_t r = static_cast<uint32_t>(v * GRED) & 0xFF;
        const uint32_t g = static_cast<uint32_t>(v * GGREEN) & 0xFF;
        const uint32_t b = static_cast<uint32_t>(v * GBLUE) & 0xFF;
        raster::fill_box(TELA(), 0, 5 * i, 799, 5 * i + 9, 0xFF000000u | r << 16 | g << 8 | b);
    }
}
