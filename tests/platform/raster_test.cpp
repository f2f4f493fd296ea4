// The raster: the four put modes with their exact blend formula, and clipping.
#include <gtest/gtest.h>

#include "platform/raster.h"

using raster::Image;
using raster::Mode;

namespace {

// The formula the game relies on, channel by channel: d + (s - d) * (a + 1) / 256.
uint32_t expected_blend(uint32_t d, uint32_t s, uint32_t a) {
    uint32_t out = 0;
    for (int sh = 0; sh < 32; sh += 8) {
        const int dc = (d >> sh) & 0xFF, sc = (s >> sh) & 0xFF;
        out |= static_cast<uint32_t>(dc + (sc - dc) * static_cast<int>(a + 1) / 256) << sh;
    }
    return out;
}

}  // namespace

TEST(Raster, ModesOnOnePixel) {
    struct Case {
        const char* name;
        Mode mode;
        int n;
        uint32_t src, dst, want;
    };
    const uint32_t d = 0xFF204060;
    const Case cases[] = {
        {"copy keeps all 32 bits", Mode::Copy, 0, 0x12345678, d, 0x12345678},
        {"copy copies key pixels too", Mode::Copy, 0, 0xFFFF00FF, d, 0xFFFF00FF},
        {"key skips opaque magenta", Mode::Key, 0, 0xFFFF00FF, d, d},
        {"key skips magenta of any alpha", Mode::Key, 0, 0x00FF00FF, d, d},
        {"key copies the rest", Mode::Key, 0, 0x80FF00FE, d, 0x80FF00FE},
        {"alpha 255 replaces", Mode::Alpha, 0, 0xFFAABBCC, d, 0xFFAABBCC},
        {"alpha 0 leaves the page", Mode::Alpha, 0, 0x00FF00FF, d, d},
        {"alpha blends", Mode::Alpha, 0, 0x80FFFFFF, d, expected_blend(d, 0x80FFFFFF, 0x80)},
        {"blend skips key", Mode::Blend, 100, 0xFFFF00FF, d, d},
        {"blend uses n", Mode::Blend, 100, 0xFF000000, d, expected_blend(d, 0xFF000000, 100)},
    };
    for (const Case& c : cases) {
        Image dst(1, 1, c.dst), src(1, 1, c.src);
        raster::put(dst, 0, 0, src, c.mode, c.n);
        EXPECT_EQ(dst.px[0], c.want) << c.name;
    }
}

TEST(Raster, BlendFormulaOverEveryAlpha) {
    // Darkening and lightening both, so the rounding toward zero shows in each direction.
    for (uint32_t a = 0; a < 256; ++a) {
        const uint32_t s = (a << 24) | 0x00F00A80, d = 0xFF10F080;
        EXPECT_EQ(raster::blend_pixel(d, s, a), expected_blend(d, s, a)) << a;
    }
}

TEST(Raster, PutClipsAtEveryEdge) {
    Image src(4, 4, 0);
    for (int i = 0; i < 16; ++i) src.px[i] = 0xFF000000u | i;
    struct Case {
        int x, y, sx, sy, sw, sh;
        int count;  // pixels of dst that receive a source pixel
    };
    const Case cases[] = {
        {0, 0, 0, 0, 4, 4, 16}, {-2, 0, 0, 0, 4, 4, 8}, {0, -3, 0, 0, 4, 4, 4},  {7, 7, 0, 0, 4, 4, 1},
        {8, 0, 0, 0, 4, 4, 0},  {2, 2, 2, 2, 4, 4, 4},  {0, 0, -1, -1, 3, 3, 4}, {0, 0, 0, 0, 0, 4, 0},
    };
    for (const Case& c : cases) {
        Image dst(8, 8, 0x11111111);
        raster::put(dst, c.x, c.y, src, c.sx, c.sy, c.sw, c.sh, Mode::Copy);
        int changed = 0;
        for (uint32_t p : dst.px) changed += p != 0x11111111;
        EXPECT_EQ(changed, c.count) << c.x << "," << c.y << " from " << c.sx << "," << c.sy;
    }
    // The pixel that lands at a clipped corner is the right one.
    Image dst(8, 8, 0);
    raster::put(dst, -1, -2, src, Mode::Copy);
    EXPECT_EQ(dst.px[0], 0xFF000000u | (2 * 4 + 1));
}

TEST(Raster, ShapesStoreColourUnblendedAndClip) {
    Image img(10, 10, 0xFF000000);
    raster::fill_box(img, 8, 8, 20, 20, 0x40FF0000);  // reaches past the corner
    EXPECT_EQ(raster::pget(img, 9, 9), 0x40FF0000u);
    EXPECT_EQ(raster::pget(img, 7, 9), 0xFF000000u);
    raster::box(img, 0, 0, 3, 3, 0x12345678);
    EXPECT_EQ(raster::pget(img, 0, 3), 0x12345678u);
    EXPECT_EQ(raster::pget(img, 1, 1), 0xFF000000u);
    raster::fill_circle(img, 5, 5, 2, 0x00ABCDEF);
    EXPECT_EQ(raster::pget(img, 5, 3), 0x00ABCDEFu);
    EXPECT_EQ(raster::pget(img, 7, 7), 0xFF000000u);  // outside the radius
    raster::line(img, -5, 0, 20, 0, 0xFFFFFFFF);        // clipped, no crash
    EXPECT_EQ(raster::pget(img, 9, 0), 0xFFFFFFFFu);
    EXPECT_EQ(raster::pget(img, 50, 50), 0u);
    raster::pset(img, -1, 4, 1);  // dropped
}

TEST(Raster, BuiltInTextIsWhiteOnNothing) {
    Image img(40, 16, 0);
    raster::text(img, 0, 0, "Hi");
    int white = 0, other = 0;
    for (uint32_t p : img.px) (p == 0xFFFFFFFFu ? white : other) += p != 0;
    EXPECT_GT(white, 10);
    EXPECT_EQ(other, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 16; x < 40; ++x) EXPECT_EQ(raster::pget(img, x, y), 0u);  // two glyphs, 8 wide
}

// The row loops that blend, with the wide rows (where the processor has them)
// and with the four-pixel ones.
class RasterRows : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (raster::use_wide_rows(GetParam()) != GetParam()) GTEST_SKIP() << "no AVX2 here";
    }
    void TearDown() override { raster::use_wide_rows(true); }
};
INSTANTIATE_TEST_SUITE_P(Raster, RasterRows, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "Wide" : "Narrow"; });

TEST_P(RasterRows, WholeRowsMatchTheFormula) {
    // Rows long enough for the four- and eight-at-a-time paths and a tail, and
    // tile rows (32 wide), with clear, opaque, key and in-between pixels mixed.
    uint32_t seed = 12345;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int w : {5, 32, 37}) {
        for (Mode mode : {Mode::Copy, Mode::Key, Mode::Alpha, Mode::Blend}) {
            for (int n : {0, 1, 77, 128, 200, 255}) {
                Image src(w, 5), dst(w, 5), want(w, 5);
                for (uint32_t& p : src.px) {
                    p = next();
                    switch (next() % 5) {
                        case 0: p &= 0x00FFFFFF; break;
                        case 1: p |= 0xFF000000; break;
                        case 2: p = (p & 0xFF000000) | raster::KEY_RGB; break;
                        default: break;
                    }
                }
                for (size_t i = 0; i < dst.px.size(); ++i) dst.px[i] = want.px[i] = next();
                raster::put(dst, 0, 0, src, mode, n);
                for (size_t i = 0; i < want.px.size(); ++i) {
                    const uint32_t s = src.px[i];
                    if (mode == Mode::Copy) want.px[i] = s;
                    else if (mode == Mode::Alpha) want.px[i] = expected_blend(want.px[i], s, s >> 24);
                    else if (raster::is_key(s)) continue;
                    else if (mode == Mode::Key) want.px[i] = s;
                    else want.px[i] = expected_blend(want.px[i], s, n);
                }
                EXPECT_EQ(dst.px, want.px) << "mode " << static_cast<int>(mode) << " n " << n << " width " << w;
            }
        }
    }
}

TEST_P(RasterRows, TilesLandWholeOrClippedAtEveryEdge) {
    // A 32 x 32 picture, copied and keyed (classified without key pixels, so a
    // copy too), inside the page and over each edge: every page pixel is the
    // picture's under it, or untouched.
    Image tile(32, 32);
    for (size_t i = 0; i < tile.px.size(); ++i) tile.px[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
    raster::classify(tile);
    ASSERT_EQ(tile.keys, raster::Keys::None);
    const int lugares[][2] = {{0, 0}, {5, 3}, {32, 32}, {-7, 10}, {10, -31}, {50, 20}, {61, 63}};
    for (Mode mode : {Mode::Copy, Mode::Key})
        for (const auto& [x, y] : lugares) {
            Image page(96, 64, 0x11223344u);
            raster::put(page, x, y, tile, mode);
            for (int py = 0; py < page.h; ++py)
                for (int px = 0; px < page.w; ++px) {
                    const bool dentro = px >= x && px < x + 32 && py >= y && py < y + 32;
                    ASSERT_EQ(page.px[py * 96 + px], dentro ? tile.px[(py - y) * 32 + (px - x)] : 0x11223344u)
                        << "at " << x << "," << y << " pixel " << px << "," << py;
                }
        }
}

TEST_P(RasterRows, ClassifiedPicturesDrawTheSameBytes) {
    // All key, no key pixel, and both: drawn once classified and once not, whole
    // and as a clipped part, in key mode and blend mode, onto the same page.
    uint32_t seed = 777;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    struct Case {
        const char* name;
        int chaves;  // in 4: 4 all key, 0 none, else one pixel in (4 - chaves) not a key
        raster::Keys want;
        bool por_linha = false;  // rows all key, without key pixels and mixed, in turn
    };
    const Case cases[] = {{"all key", 4, raster::Keys::All},
                          {"no key", 0, raster::Keys::None},
                          {"mixed", 2, raster::Keys::Mixed},
                          {"rows of each kind", 2, raster::Keys::Mixed, true}};
    for (const Case& c : cases) {
        Image src(35, 6);
        for (size_t i = 0; i < src.px.size(); ++i) {
            const int linha = static_cast<int>(i / 35) % 3;
            const int chaves = !c.por_linha ? c.chaves : linha == 0 ? 4 : linha == 1 ? 0 : c.chaves;
            const bool chave = chaves == 4 || (chaves > 0 && next() % 4 < static_cast<uint32_t>(chaves));
            uint32_t& p = src.px[i];
            p = chave ? ((next() & 0xFF000000u) | raster::KEY_RGB) : (next() | 0x01000000u);
            if (!chave && raster::is_key(p)) p ^= 1;
        }
        Image classificada = src;
        raster::classify(classificada);
        EXPECT_EQ(classificada.keys, c.want) << c.name;
        for (Mode mode : {Mode::Key, Mode::Blend})
            for (int n : {95, 255})
                for (int sx : {0, 3}) {
                    Image a(40, 8), b(40, 8);
                    for (size_t i = 0; i < a.px.size(); ++i) a.px[i] = b.px[i] = next();
                    raster::put(a, -2, 1, src, sx, 1, 33, 6, mode, n);
                    raster::put(b, -2, 1, classificada, sx, 1, 33, 6, mode, n);
                    EXPECT_EQ(a.px, b.px) << c.name << (mode == Mode::Key ? " key " : " blend ") << n << " sx " << sx;
                }
    }
}

TEST(Raster, AChangedPictureForgetsItsClass) {
    // A class kept past a change would draw an all-key picture as nothing.
    using Change = void (*)(Image&);
    const Change changes[] = {
        [](Image& i) { raster::pset(i, 1, 1, 0xFF123456u); },
        [](Image& i) { raster::fill_box(i, 1, 1, 1, 1, 0xFF123456u); },
        [](Image& i) { i.row(1)[1] = 0xFF123456u; },
        [](Image& i) { raster::put(i, 1, 1, Image(1, 1, 0xFF123456u), Mode::Copy); },
        [](Image& i) { raster::clear(i, 0xFF123456u); },
    };
    for (const Change& muda : changes) {
        Image src(3, 3, 0xFFFF00FFu), dst(3, 3, 0xFF000000u);
        raster::classify(src);
        ASSERT_EQ(src.keys, raster::Keys::All);
        muda(src);
        EXPECT_EQ(src.keys, raster::Keys::Unknown);
        raster::put(dst, 0, 0, src, Mode::Key);
        EXPECT_EQ(dst.px[4], 0xFF123456u);
    }
}

TEST_P(RasterRows, RunsOfClearAndOpaquePixelsMatchTheFormula) {
    // Runs of four and more clear, opaque, key and in-between pixels, at every
    // offset from the row start, so whole groups of each kind meet the row loops.
    const uint32_t tipos[] = {0x00123456u, 0xFF89ABCDu, 0xFFFF00FFu, 0x7F406080u};
    for (Mode mode : {Mode::Alpha, Mode::Blend, Mode::Key})
        for (int desloca = 0; desloca < 4; ++desloca) {
            Image src(41, 1), dst(41, 1), want(41, 1);
            for (int i = 0; i < 41; ++i) {
                src.px[i] = tipos[((i + desloca) / 5) % 4] ^ static_cast<uint32_t>(i % 3);
                dst.px[i] = want.px[i] = 0xC0000000u | static_cast<uint32_t>(i * 0x050709);
            }
            raster::put(dst, 0, 0, src, mode, 95);
            for (int i = 0; i < 41; ++i) {
                const uint32_t s = src.px[i];
                if (mode == Mode::Alpha) want.px[i] = expected_blend(want.px[i], s, s >> 24);
                else if (raster::is_key(s)) continue;
                else if (mode == Mode::Blend) want.px[i] = expected_blend(want.px[i], s, 95);
                else want.px[i] = s;
            }
            EXPECT_EQ(dst.px, want.px) << static_cast<int>(mode) << " offset " << desloca;
        }
}

TEST(Raster, FilledCircleHoldsExactlyThePointsWithinTheRadius) {
    // Radii from a dot to the darkness mask's largest, where a rounded square
    // root would be one pixel off at some rows.
    for (int64_t r : {0, 1, 2, 5, 63, 64, 100, 144, 150}) {
        const int64_t lado = 2 * r + 3;
        Image img(static_cast<int>(lado), static_cast<int>(lado), 0);
        raster::fill_circle(img, r + 1, r + 1, r, 0xFFFFFFFFu);
        int64_t erradas = 0;
        for (int64_t y = 0; y < lado; ++y)
            for (int64_t x = 0; x < lado; ++x) {
                const int64_t dx = x - r - 1, dy = y - r - 1;
                erradas += (raster::pget(img, x, y) != 0) != (dx * dx + dy * dy <= r * r);
            }
        EXPECT_EQ(erradas, 0) << "r " << r;
    }
}

TEST(Raster, FilledBoxesCoverExactlyTheirSpan) {
    // Spans shorter than, equal to and longer than the eight-at-a-time stores,
    // at odd starts; the pixels either side stay.
    const int64_t spans[][2] = {{0, 0}, {3, 9}, {1, 8}, {5, 12}, {0, 39}, {7, 31}, {13, 30}};
    for (const auto& s : spans) {
        Image img(40, 2, 0xFF000000u);
        raster::fill_box(img, s[0], 1, s[1], 1, 0x12345678u);
        for (int64_t x = 0; x < 40; ++x) {
            EXPECT_EQ(raster::pget(img, x, 0), 0xFF000000u);
            EXPECT_EQ(raster::pget(img, x, 1), x >= s[0] && x <= s[1] ? 0x12345678u : 0xFF000000u)
                << s[0] << ".." << s[1] << " at " << x;
        }
    }
    Image page(37, 3, 0);
    raster::clear(page, 0xFFABCDEFu);
    for (uint32_t p : page.px) EXPECT_EQ(p, 0xFFABCDEFu);
}

// Clearing only what was touched leaves the same page as clearing it all, after
// every kind of drawing (clipped or not), and after a clear in another colour;
// a page nobody looks at is left as it is.
TEST(Raster, ClearingWhatWasTouchedGivesTheClearedPage) {
    constexpr uint32_t PRETO = 0xFF000000u, COR = 0xFF336699u;
    Image tile(32, 32, 0x80FFFFFFu);
    const struct {
        const char* caso;
        void (*desenha)(Image&, const Image&);
    } casos[] = {
        {"nothing", [](Image&, const Image&) {}},
        {"a tile", [](Image& p, const Image& t) { raster::put(p, 100, 40, t, Mode::Copy); }},
        {"tiles off every edge",
         [](Image& p, const Image& t) {
             for (const auto& [x, y] : {std::pair{-20, 10}, {790, -5}, {300, 590}, {-31, -31}, {799, 599}})
                 raster::put(p, x, y, t, Mode::Alpha);
         }},
        {"part of a picture", [](Image& p, const Image& t) { raster::put(p, 5, 7, t, 8, 8, 10, 3, Mode::Blend, 90); }},
        {"shapes and text",
         [](Image& p, const Image&) {
             raster::pset(p, 3, 599, COR);
             raster::line(p, 10, 500, 400, 20, COR);
             raster::box(p, 600, 100, 700, 200, COR);
             raster::fill_box(p, 790, 590, 900, 700, COR);
             raster::fill_circle(p, 0, 300, 40, COR);
             raster::text(p, 200, 580, "Grutalha");
         }},
        {"cleared in another colour first",
         [](Image& p, const Image& t) {
             raster::clear(p, COR);
             raster::put(p, 50, 50, t, Mode::Copy);
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Image p(800, 600, PRETO);
        raster::put(p, 400, 300, tile, Mode::Copy);  // the frame before
        raster::clear_touched(p, PRETO);
        c.desenha(p, tile);
        raster::clear_touched(p, PRETO);
        EXPECT_EQ(p.px, Image(800, 600, PRETO).px);
    }
    Image mudo(8, 8, COR);
    mudo.mudo = true;
    raster::put(mudo, 0, 0, tile, Mode::Copy);
    raster::clear_touched(mudo, PRETO);
    raster::clear(mudo, PRETO);
    EXPECT_EQ(mudo.px, Image(8, 8, COR).px);
}
