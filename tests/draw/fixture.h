// A black 800 x 600 work page and small made-up pictures in place of the art,
// so the drawing tests depend on the procedures only.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>

#include "core/images.h"
#include "core/screen.h"

constexpr uint32_t FUNDOTELA = 0xFF000000u;
constexpr uint32_t BRANCO = 0xFFFFFFFFu;

// Glyph k of the test font is 2 + k mod 6 pixels wide (A 2, B 3, C 4, D 5, E 6,
// F 7, G 2, ...), opaque white except its bottom row, which is see-through.
inline int64_t largura_glifo(int k) { return 2 + k % 6; }

class Tela : public ::testing::Test {
protected:
    void SetUp() override {
        PAGINA[0].create(800, 600, FUNDOTELA);
        PAGINA[1].create(800, 600, FUNDOTELA);
        DEFINEPAGINAS(0, 1);
        raster::Image& f = GBITMAP[247];
        f.create(838, 22, 0);
        int64_t x = 0;
        for (int k = 0; k < 101; ++k) {
            POSLETRA[k][0] = x;
            POSLETRA[k][1] = x + largura_glifo(k) - 1;
            for (int64_t c = POSLETRA[k][0]; c <= POSLETRA[k][1]; ++c)
                for (int y = 0; y < 21; ++y) f.row(y)[c] = BRANCO;
            x += largura_glifo(k);
        }
    }
    static uint32_t px(int64_t x, int64_t y) { return raster::pget(TELA(), x, y); }
    // Leftmost and rightmost column with a white pixel in row y (-1, -1 for none).
    static std::pair<int64_t, int64_t> brancos(int64_t y) {
        int64_t a = -1, b = -1;
        for (int64_t x = 0; x < 800; ++x)
            if (px(x, y) == BRANCO) {
                if (a < 0) a = x;
                b = x;
            }
        return {a, b};
    }
    static bool algum_branco() {
        for (uint32_t p : TELA().px)
            if (p == BRANCO) return true;
        return false;
    }
};
