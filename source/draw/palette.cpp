// The editor's palette items as the panel and the scene draw them.
#include "draw/palette.h"

#include "core/images.h"
#include "core/screen.h"
#include "core/world.h"
#include "draw/text.h"

namespace {

// The "nothing in this layer" items: a white square, the layer's name over "vz"
// (vazio, empty) and a diagonal.
void ITEMVAZIO(int64_t x, int64_t y, const char* nome, int64_t xnome) {
    raster::Image& tela = TELA();
    raster::box(tela, x, y, x + 31, y + 31, 0xFFFFFFFFu);
    ESCREVE(nome, x + xnome, y - 1, 0, 0);
    ESCREVE("vz", x + 7, y + 13, 0, 0);
    raster::line(tela, x, y + 31, x + 31, y, 0xFFFFFFFFu);
}

void IMAGEM(int64_t x, int64_t y, int64_t n, raster::Mode modo) {
    if (n >= 0 && n < NBITMAPS) raster::put(TELA(), x, y, GBITMAP[n], modo);
}

}  // namespace

void DESENHAITEM(int64_t x, int64_t y, int64_t item) {
    using raster::Mode;
    if (item == 0)
        IMAGEM(x, y, 116, Mode::Key);
    else if (item == 1)
        IMAGEM(x, y, 213, Mode::Copy);
    else if (item == 2)
        ITEMVAZIO(x, y, "Fu", 7);
    else if (item >= 3 && item <= 25)
        IMAGEM(x, y, item - 1, Mode::Copy);
    else if (item == 26)
        ITEMVAZIO(x, y, "Fr", 7);
    else if (item >= 27 && item <= 37)
        IMAGEM(x, y, item - 2, Mode::Key);
    else if (item == 38)
        ITEMVAZIO(x, y, "Obj", 3);
    else if (item >= 39 && item <= 114)
        IMAGEM(x, y, GOBJECTDATA[item - 38].IMAGEM, Mode::Key);
    else if (item >= 115 && item <= 117)
        IMAGEM(x, y, GOBJECTDATA[item - 33].IMAGEM, Mode::Key);
    else
        ESCREVE("?", x + 10, y + 7, 0, 0);
}
