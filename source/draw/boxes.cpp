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

int64_t MOUSESIMNAO = 0;

// Temporary: the logo, boxes and dialog are drawn by the text-and-boxes module.
void PUTLOGO(int64_t, int64_t) {}
void DESBOX(int64_t, int64_t, int64_t, int64_t, int64_t) {}
void DLINHA(int64_t, int64_t, int64_t, int64_t, int64_t) {}
void MENSAGEM(int64_t, int64_t, const std::string&, const std::string&, const std::string&, int64_t,
              int64_t, int64_t) {
    MOUSESIMNAO = 0;
}
