// The image table's pixel rules, on small made-up pictures so that new artwork
// never breaks these tests.
#include <gtest/gtest.h>

#include "core/images.h"

using raster::Image;

namespace {

// A sheet whose every pixel tells where it came from: RGB = (x, y) packed.
Image made_up_sheet() {
    Image s(800, 440, 0);
    for (int y = 0; y < 440; ++y)
        for (int x = 0; x < 800; ++x) s.row(y)[x] = 0xFF000000u | (x << 12) | y;
    return s;
}
uint32_t from(int x, int y) { return 0xFF000000u | (x << 12) | y; }

}  // namespace

TEST(ImageTable, TilesAndRectanglesComeFromTheirPlaces) {
    const Image s = made_up_sheet();
    for (int g = 0; g <= 8; ++g) CORTAFOLHA(s, g);
    struct Case {
        int img, w, h, x, y;  // size and the sheet pixel of its top-left
    };
    const Case cases[] = {{0, 32, 32, 0, 0},        {24, 32, 32, 768, 0},   {25, 32, 32, 0, 32},
                          {184, 32, 32, 288, 224},  {197, 10, 15, 672, 256}, {208, 10, 15, 782, 256},
                          {209, 100, 16, 672, 272}, {210, 800, 56, 0, 352}, {211, 220, 96, 0, 256},
                          {212, 128, 64, 672, 288}, {213, 32, 32, 0, 408},  {237, 32, 32, 768, 408},
                          {238, 58, 15, 7, 385},    {252, 59, 47, 225, 256}, {253, 42, 48, 544, 256},
                          {258, 42, 48, 628, 304},  {264, 32, 32, 378, 320}, {274, 60, 8, 288, 335}};
    for (const Case& c : cases) {
        const Image& img = GBITMAP[c.img];
        ASSERT_EQ(img.w, c.w) << c.img;
        ASSERT_EQ(img.h, c.h) << c.img;
        uint32_t p = img.px[0];
        if (c.img >= 25 && c.img <= 36) p |= 0xFF000000u;  // see-through tiles: alpha changed
        EXPECT_EQ(p, from(c.x, c.y)) << c.img;
    }
}

TEST(ImageTable, KeyPixelsAndAlphaRules) {
    Image s(800, 440, 0xFF102030);
    // A key pixel at the top-left of tile 26, blast frame 186 and box design 249.
    s.row(32)[32] = 0xFFFF00FF;
    s.row(224)[352] = 0xFFFF00FF;
    s.row(256)[352] = 0xFFFF00FF;
    for (int g = 0; g <= 8; ++g) CORTAFOLHA(s, g);
    EXPECT_EQ(GBITMAP[26].px[0], 0x00FF00FFu);
    EXPECT_EQ(GBITMAP[26].px[1], 0xBF102030u);
    EXPECT_EQ(GBITMAP[31].px[0], 0xBF102030u);
    EXPECT_EQ(GBITMAP[32].px[0], 0x7F102030u);
    EXPECT_EQ(GBITMAP[36].px[0], 0x7F102030u);
    EXPECT_EQ(GBITMAP[37].px[0], 0xFF102030u);  // beyond the group: untouched
    EXPECT_EQ(GBITMAP[186].px[0], 0x00FF00FFu);
    EXPECT_EQ(GBITMAP[186].px[1], 0xEA102030u);  // 255 - 21
    EXPECT_EQ(GBITMAP[196].px[1], 0x18102030u);  // 255 - 231 = 24
    EXPECT_EQ(GBITMAP[249].px[0], 0x00FF00FFu);
    EXPECT_EQ(GBITMAP[249].px[1], 0xC0102030u);
    EXPECT_EQ(GBITMAP[0].px[0], 0xFF102030u);  // plain tiles are plain copies
}

TEST(ImageTable, PointDigitsFadeWithHalvesToEven) {
    Image s(800, 440, 0);
    const uint32_t blues[] = {255, 5, 1, 3};
    for (int i = 0; i < 4; ++i) s.row(320)[288 + i] = 0xFF000000u | blues[i];
    CORTAFOLHA(s, 3);
    for (int k = 0; k < 8; ++k) {
        for (int i = 0; i < 4; ++i) {
            const uint32_t p = GBITMAP[239 + k].px[i];
            EXPECT_EQ(p & 0x00FFFFFFu, 0x00FFFF00u);
            EXPECT_EQ(p >> 24, CANAL(blues[i] * (1 - 0.1 * k))) << k << "," << i;
        }
    }
    EXPECT_EQ(GBITMAP[244].px[1] >> 24, 2u);  // 5 * 0.5 = 2.5 -> 2
    EXPECT_EQ(GBITMAP[244].px[3] >> 24, 2u);  // 3 * 0.5 = 1.5 -> 2
    EXPECT_EQ(GBITMAP[244].px[2] >> 24, 0u);  // 0.5 -> 0
}

TEST(ImageTable, DiggingBitTurnedAndMirrored) {
    Image s(800, 440, 0xFF000000);
    s.row(320)[378 + 32 + 3] = 0xFFABCDEF;  // tile k = 1, pixel (3, 0)
    CORTAFOLHA(s, 6);
    CORTAFOLHA(s, 7);
    EXPECT_EQ(raster::pget(GBITMAP[265], 3, 0), 0xFFABCDEFu);
    EXPECT_EQ(raster::pget(GBITMAP[260], 31, 3), 0xFFABCDEFu);  // clockwise: (x, y) -> (31 - y, x)
    EXPECT_EQ(raster::pget(GBITMAP[270], 28, 0), 0xFFABCDEFu);  // mirrored
}

TEST(ImageTable, FontMarkers) {
    struct Case {
        const char* name;
        std::vector<int> markers;  // columns of row 22 with an even blue
        int64_t first_end, last_start, last_end;
    };
    std::vector<int> exact, many, few;
    for (int k = 0; k < 101; ++k) exact.push_back(8 * k + 7);
    for (int x = 0; x < 838; ++x) many.push_back(x);
    for (int k = 0; k < 50; ++k) few.push_back(10 * k + 9);
    const Case cases[] = {
        {"101 glyphs", exact, 7, 800, 807},
        {"every column a marker", many, 0, 100, 100},
        {"only 50 markers", few, 9, 0, -1},
    };
    for (const Case& c : cases) {
        Image strip(838, 23, 0xFF000000u | 0xFFFFFF);
        for (int x = 0; x < 838; ++x) strip.row(22)[x] = 0xFFFFFFFF;  // odd blue
        for (int x : c.markers) strip.row(22)[x] = 0xFF000000;
        strip.row(5)[3] = 0xFF000080;  // coverage 0x80
        MONTAFONTE(strip);
        EXPECT_EQ(POSLETRA[0][0], 0) << c.name;
        EXPECT_EQ(POSLETRA[0][1], c.first_end) << c.name;
        EXPECT_EQ(POSLETRA[100][0], c.last_start) << c.name;
        EXPECT_EQ(POSLETRA[100][1], c.last_end) << c.name;
        EXPECT_EQ(raster::pget(GBITMAP[247], 3, 5), 0x80FFFFFFu);
        EXPECT_EQ(GBITMAP[247].h, 22);
    }
    // A missing picture: an empty strip of the right size reads as all markers.
    MONTAFONTE(Image(838, 23, 0));
    EXPECT_EQ(POSLETRA[100][1], 100);
    // A strip of the wrong size is read without going past its edge.
    MONTAFONTE(Image(5, 5, 0xFFFFFFFF));
    EXPECT_EQ(GBITMAP[247].w, 838);
}

TEST(ImageTable, DrawnImages) {
    MONTAMASCARA();
    const Image& m = GBITMAP[275];
    EXPECT_EQ(m.w, 448);
    EXPECT_EQ(m.h, 444);
    EXPECT_EQ(raster::pget(m, 0, 0), 0xFF000000u);
    EXPECT_EQ(raster::pget(m, 222, 222), 0u);
    EXPECT_EQ(raster::pget(m, 222 + 64, 222), 0u);                 // inside the clear hole
    EXPECT_EQ(raster::pget(m, 222 + 144, 222), 0xFF000000u);       // k = 0: alpha 255
    EXPECT_EQ(raster::pget(m, 222 + 65, 222) >> 24, CANAL(255 - 3.17 * 79));

    Image menu(723, 128, 0xFF445566);
    for (int g = 0; g <= 2; ++g) CORTAMENU(menu, g);
    MONTABRILHO();
    const Image& b = GBITMAP[278];
    EXPECT_EQ(raster::pget(b, 0, 0), 0x00FF00FFu);
    EXPECT_EQ(raster::pget(b, 3, 0), 0xFF000000u);
    EXPECT_EQ(raster::pget(b, 10, 10), 0x40000000u);
    const Image& bar = GBITMAP[279];
    EXPECT_EQ(raster::pget(bar, 50, 10), 0xFFFFFF00u);
    EXPECT_EQ(raster::pget(bar, 300, 10), 0xFF64B464u);
    EXPECT_EQ(raster::pget(bar, 5, 5), 0xFF445566u);  // icon from the menu strip
    EXPECT_EQ(raster::pget(bar, 22, 10), 0xFF808080u);
    EXPECT_EQ(raster::pget(GBITMAP[280], 60, 10), 0xFF445566u);
    EXPECT_EQ(GBITMAP[281].w, 46);
    const Image& g = GBITMAP[277];
    EXPECT_EQ(raster::pget(g, 48, 0) >> 24, 0u);     // rim
    EXPECT_EQ(raster::pget(g, 48, 48), 0xF040FF40u);  // centre: 16 * 15
    EXPECT_EQ(raster::pget(g, 48, 3) >> 24, 48u);
}
