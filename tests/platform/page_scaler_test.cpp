// The page drawn into a window's pixels by the CPU (the SDL front without a GPU).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/page_scaler.h"

namespace {

using janela::Escala;
using janela::PAGEH;
using janela::PAGEW;

constexpr uint32_t PRETO = 0xFF000000u;

struct Caso {
    int w, h;
    Escala modo;
};

// Whole multiples, whole multiples with bars, sharp and smooth stretches, odd sizes.
const Caso CASOS[] = {
    {800, 600, Escala::Sharp},    {1024, 768, Escala::Sharp},   {1200, 900, Escala::Sharp},
    {1920, 1080, Escala::Sharp},  {1920, 1080, Escala::Integer}, {1920, 1080, Escala::Smooth},
    {1600, 1200, Escala::Integer}, {801, 601, Escala::Smooth},   {2560, 1440, Escala::Sharp},
};

std::vector<uint32_t> pagina(uint32_t semente) {
    std::vector<uint32_t> p(static_cast<size_t>(PAGEW) * PAGEH);
    for (uint32_t& px : p) {
        semente = semente * 1664525u + 1013904223u;
        px = 0xFF000000u | (semente >> 8);
    }
    return p;
}

// A page like the menus': bands of one colour five rows tall (the backdrop's),
// a shift of `faixa` bands moving them as a frame of the backdrop does; on some
// rows a stretch of other pixels at every offset and width (inside, from the
// left edge, to the right edge), on some a second colour from somewhere to the
// right edge.
std::vector<uint32_t> faixas(uint32_t semente, int faixa = 0) {
    std::vector<uint32_t> p(static_cast<size_t>(PAGEW) * PAGEH);
    auto outro = [&] {
        semente = semente * 1664525u + 1013904223u;
        return 0xFF000000u | (semente >> 8);
    };
    for (int y = 0; y < PAGEH; ++y) {
        uint32_t* row = p.data() + static_cast<size_t>(y) * PAGEW;
        const uint32_t cor = 0xFF000000u | ((static_cast<uint32_t>(y / 5 + faixa) * 0x030507u) & 0xFFFFFFu);
        std::fill_n(row, PAGEW, cor);
        int de = 0, ate = 0;
        switch (y % 7) {
            case 1: de = (y * 37) % PAGEW, ate = std::min(PAGEW, de + 1 + (y * 13) % 90); break;
            case 3: ate = 1 + y % 50; break;
            case 4: de = PAGEW - 1 - y % 50, ate = PAGEW; break;
            case 5: std::fill(row + 100 + y % 650, row + PAGEW, cor ^ 0x00FFFFFFu); break;
            default: break;
        }
        for (int x = de; x < ate; ++x) row[x] = outro();
    }
    return p;
}

struct Saida {
    int w, h, passo;
    std::vector<uint32_t> px;
    Saida(int w_, int h_) : w(w_), h(h_), passo(w_ + 3), px(static_cast<size_t>(passo) * h_, 0xDEADBEEFu) {}
    uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * passo + x]; }
};

}  // namespace

TEST(PageScaler, AFlatPageFillsItsPlaceAndTheBarsAreBlack) {
    for (const Caso& c : CASOS) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " " + janela::nome_escala(c.modo));
        const std::vector<uint32_t> flat(static_cast<size_t>(PAGEW) * PAGEH, 0xFF336699u);
        Saida s(c.w, c.h);
        janela::Escalador e;
        int y0 = -1, y1 = -1;
        e.desenha(flat.data(), s.px.data(), s.passo, s.w, s.h, c.modo, y0, y1);
        EXPECT_EQ(y0, 0);
        EXPECT_EQ(y1, c.h);
        const janela::Retangulo r = janela::dispoe(c.w, c.h, c.modo).destino;
        int erros = 0;
        for (int y = 0; y < c.h; ++y) {
            for (int x = 0; x < c.w; ++x) {
                const bool dentro = x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
                erros += s.at(x, y) != (dentro ? 0xFF336699u : PRETO);
            }
            // Past the row's width (the pitch's padding) nothing is written.
            for (int x = c.w; x < s.passo; ++x) erros += s.at(x, y) != 0xDEADBEEFu;
        }
        EXPECT_EQ(erros, 0);
    }
}

TEST(PageScaler, WholeMultiplesRepeatEachPagePixel) {
    for (const int k : {1, 2}) {
        const std::vector<uint32_t> p = pagina(7);
        Saida s(PAGEW * k, PAGEH * k);
        janela::Escalador e;
        int y0, y1;
        e.desenha(p.data(), s.px.data(), s.passo, s.w, s.h, Escala::Integer, y0, y1);
        int erros = 0;
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x) erros += s.at(x, y) != p[static_cast<size_t>(y / k) * PAGEW + x / k];
        EXPECT_EQ(erros, 0) << k << "x";
    }
}

// Only the rows that changed are drawn again, and the picture is the one a fresh
// drawing gives; a page that did not change draws nothing.
TEST(PageScaler, RedrawingOnlyChangedRowsGivesTheFreshPicture) {
    for (const Caso& c : CASOS) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " " + janela::nome_escala(c.modo));
      // A few rows of noise change; every row of a menu-like page changes.
      // Rows of noise replaced; a menu-like page's backdrop moved (every row
      // changes); single pixels of a menu-like page changed, inside a stretch,
      // just past one, at its first pixel (now the end colour), inside a row of
      // one colour, inside the span of a row's end colour and at either end of a
      // row.
      for (const int caso : {0, 1, 2}) {
        SCOPED_TRACE(caso);
        const bool menu = caso > 0;
        std::vector<uint32_t> p = menu ? faixas(1) : pagina(1);
        Saida s(c.w, c.h);
        janela::Escalador e;
        int y0, y1;
        e.desenha(p.data(), s.px.data(), s.passo, s.w, s.h, c.modo, y0, y1);
        e.desenha(p.data(), s.px.data(), s.passo, s.w, s.h, c.modo, y0, y1);
        EXPECT_EQ(y0, y1);
        if (caso == 1) {
            p = faixas(1, 2);
        } else if (caso == 2) {
            auto px = [&](int x, int y) -> uint32_t& { return p[static_cast<size_t>(y) * PAGEW + x]; };
            px(300, 8) ^= 0x10u;
            px(31, 22) ^= 0x01000u;
            px(500, 12) ^= 0x1u;
            px(555, 15) = px(0, 15);
            px(400, 14) ^= 0x100u;
            px(799, 21) ^= 0x1u;
            px(0, 10) ^= 0x10000u;
        } else {
            const std::vector<uint32_t> outra = pagina(2);
            for (const int r : {0, 1, 299, 300, 301, 598, 599})
                std::copy_n(outra.begin() + r * PAGEW, PAGEW, p.begin() + r * PAGEW);
        }
        e.desenha(p.data(), s.px.data(), s.passo, s.w, s.h, c.modo, y0, y1);
        EXPECT_LT(y0, y1);
        Saida nova(c.w, c.h);
        janela::Escalador fresco;
        int f0, f1;
        fresco.desenha(p.data(), nova.px.data(), nova.passo, nova.w, nova.h, c.modo, f0, f1);
        int erros = 0, fora = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                if (s.at(x, y) != nova.at(x, y)) {
                    ++erros;
                    fora += y < y0 || y >= y1;
                }
        EXPECT_EQ(erros, 0);
        EXPECT_EQ(fora, 0);
        // The window's pixels lost: everything again.
        std::fill(s.px.begin(), s.px.end(), 0u);
        e.esquece();
        e.desenha(p.data(), s.px.data(), s.passo, s.w, s.h, c.modo, y0, y1);
        EXPECT_EQ(y1 - y0, c.h);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) erros += s.at(x, y) != nova.at(x, y);
        EXPECT_EQ(erros, 0);
      }
    }
}

// Every output pixel of a stretch against the plain sum: the page blown up k
// times, sampled at pixel centres, the two nearest samples mixed with weights in
// 1/256 on each axis (across first, then down), each byte truncated. Pages of
// noise, and pages like the menus' (rows and row ends of one colour, filled
// rather than scaled).
TEST(PageScaler, StretchesMixTheTwoNearestPixelsOnEachAxis) {
    struct Amostra {
        int a, b;
        uint32_t w;
    };
    auto eixo = [](int i, int n, int lado, int k) {
        const int grande = lado * k;
        double u = (i + 0.5) * grande / n - 0.5;
        if (u < 0) u = 0;
        const int i0 = std::min(static_cast<int>(u), grande - 1), i1 = std::min(i0 + 1, grande - 1);
        Amostra s{i0 / k, i1 / k, 0};
        if (s.a != s.b) s.w = static_cast<uint32_t>(std::lround((u - i0) * 256.0));
        if (s.w == 0 || s.w >= 256) s = {s.w >= 256 ? s.b : s.a, s.w >= 256 ? s.b : s.a, 0};
        return s;
    };
    auto mix = [](uint32_t a, uint32_t b, uint32_t w) {
        uint32_t r = 0;
        for (int c = 0; c < 32; c += 8)
            r |= ((((a >> c) & 0xFF) * (256 - w) + ((b >> c) & 0xFF) * w) >> 8) << c;
        return r;
    };
    for (const Caso& c : CASOS) {
        const janela::Disposicao d = janela::dispoe(c.w, c.h, c.modo);
        if (!d.linear) continue;
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " " + janela::nome_escala(c.modo));
        const int k = c.modo == Escala::Sharp ? d.multiplo : 1;
      for (const bool menu : {false, true}) {
        SCOPED_TRACE(menu ? "menu-like page" : "noise");
        const std::vector<uint32_t> p = menu ? faixas(5) : pagina(5);
        Saida s(c.w, c.h);
        janela::Escalador e;
        int y0, y1;
        e.desenha(p.data(), s.px.data(), s.passo, s.w, s.h, c.modo, y0, y1);
        int erros = 0;
        for (int y = 0; y < d.destino.h; ++y) {
            const Amostra ay = eixo(y, d.destino.h, PAGEH, k);
            for (int x = 0; x < d.destino.w; ++x) {
                const Amostra ax = eixo(x, d.destino.w, PAGEW, k);
                auto px = [&](int r, int col) { return p[static_cast<size_t>(r) * PAGEW + col]; };
                const uint32_t cima = mix(px(ay.a, ax.a), px(ay.a, ax.b), ax.w);
                const uint32_t baixo = mix(px(ay.b, ax.a), px(ay.b, ax.b), ax.w);
                erros += s.at(d.destino.x + x, d.destino.y + y) != mix(cima, baixo, ay.w);
            }
        }
        EXPECT_EQ(erros, 0);
      }
    }
}
