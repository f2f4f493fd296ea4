// Checks on the pictures the game cuts its images from: sizes, the font's
// marker row, and that every object and miner image holds its own art.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The defaulted comparison is what lets whole tiles be compared as vectors.
struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};
constexpr Rgb KEY{255, 0, 255};

// Pixels are stored row by row, and at() does no bounds check, so callers must stay inside w and
// h.
struct Pic {
    int w = 0, h = 0;
    std::vector<Rgb> px;
    Rgb at(int x, int y) const { return px[size_t(y) * w + x]; }
};

Pic load(const std::string& name) {
    Pic p;
    std::string path = std::string(ART_RES_DIR) + "/" + name;
    SDL_Surface* raw = SDL_LoadBMP(path.c_str());
    // ADD_FAILURE is used because a fatal ASSERT cannot return a value; the caller gets a 0x0
    // picture.
    if (!raw) { ADD_FAILURE() << "cannot load " << path << ": " << SDL_GetError(); return p; }
    // Converting to RGB24 fixes the layout at three bytes per pixel, red first, whatever depth the
    // BMP has.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(raw);
    p.w = s->w;
    p.h = s->h;
    p.px.resize(size_t(p.w) * p.h);
    for (int y = 0; y < p.h; ++y) {
        // Rows may be padded, so the step is pitch and not 3 * w.
        const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < p.w; ++x) p.px[size_t(y) * p.w + x] = {row[3 * x], row[3 * x + 1], row[3 * x + 2]};
    }
    SDL_FreeSurface(s);
    return p;
}

// Each picture is loaded once, on first use, so a load failure is reported in whichever test asks
// for it first.
const Pic& sheet() { static Pic p = load("sprites.bmp"); return p; }
const Pic& font() { static Pic p = load("font.bmp"); return p; }
const Pic& menu() { static Pic p = load("menu.bmp"); return p; }

// The 32x32 sheet tile of image n, as the game cuts it.
std::vector<Rgb> tile(int n) {
    // Images below 213 lie 25 to a row from the top; the rest form one strip at y = 408. Image 49
    // is at (768, 32) and image 236 at (736, 408).
    int x0 = n >= 213 ? 32 * (n - 213) : 32 * (n % 25);
    int y0 = n >= 213 ? 408 : 32 * (n / 25);
    std::vector<Rgb> t;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) t.push_back(sheet().at(x0 + x, y0 + y));
    return t;
}

// A single pixel that differs from KEY is enough to count as drawn.
bool hasArt(const std::vector<Rgb>& t) {
    for (const Rgb& c : t)
        if (!(c == KEY)) return true;
    return false;
}

// Images of one group must be drawn, and no two may be the same picture.
void expectDistinctAndDrawn(const std::string& group, const std::vector<int>& images) {
    for (size_t i = 0; i < images.size(); ++i) {
        auto a = tile(images[i]);
        EXPECT_TRUE(hasArt(a)) << group << ": image " << images[i] << " is empty";
        // Starting at i + 1 compares each pair once and never an image with itself.
        for (size_t j = i + 1; j < images.size(); ++j)
            EXPECT_NE(a, tile(images[j])) << group << ": images " << images[i] << " and " << images[j] << " are the same";
    }
}

// Both ends are included: range(73, 74) gives two images.
std::vector<int> range(int first, int last) {
    std::vector<int> v;
    for (int i = first; i <= last; ++i) v.push_back(i);
    return v;
}

TEST(ArtFiles, HaveTheSizesTheGameCuts) {
    struct Case { const Pic& pic; int w, h; const char* name; };
    // The sheet's 800 x 440 is exactly 25 tiles across and the strip at 408 plus its 32 rows.
    const Case cases[] = {{sheet(), 800, 440, "sprites"}, {font(), 838, 23, "font"}, {menu(), 723, 128, "menu"}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.pic.w, c.w) << c.name;
        EXPECT_EQ(c.pic.h, c.h) << c.name;
    }
}

// The game's strip holds LETRAS; the wider one the printable Latin-1
// characters LETRAS lacks, in byte order (the blank, the no-break space and the
// soft hyphen draw nothing and have no glyph).
const std::string LETRAS =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ\xC7\xC1\xC9\xCD\xD3\xDA\xC2\xCA\xD4\xC3\xD5\xC0"
    "abcdefghijklmnopqrstuvwxyz\xE7\xE1\xE9\xED\xF3\xFA\xE2\xEA\xF4\xE3\xF5\xE0"
    ".,:?!0123456789-+'/()=_>|";
std::string extras() {
    std::string r;
    for (int c = 0x21; c <= 0xFF; ++c)
        if (!(c >= 0x7F && c <= 0xA0) && c != 0xAD && LETRAS.find(char(c)) == std::string::npos) r.push_back(char(c));
    return r;
}
const Pic& wide() { static Pic p = load("font-wide.bmp"); return p; }

// The last column of each glyph, from the marker row.
std::vector<int> marcadores(const Pic& f) {
    std::vector<int> v;
    for (int x = 0; x < f.w; ++x)
        if (f.at(x, 22).b % 2 == 0) v.push_back(x);
    return v;
}
// The lowest row with ink in glyph k (the baseline for a letter without descender).
int fundo(const Pic& f, int k) {
    const std::vector<int> m = marcadores(f);
    int baixo = -1;
    for (int x = k ? m[k - 1] + 1 : 0; x <= m[k]; ++x)
        for (int y = 0; y < 22; ++y)
            if (f.at(x, y).b > 0) baixo = std::max(baixo, y);
    return baixo;
}

TEST(FontStrip, MarkerRowSplitsEachStripIntoOneNonEmptyGlyphPerCharacter) {
    const struct {
        const Pic& f;
        size_t glifos;
        const char* nome;
    } casos[] = {{font(), LETRAS.size(), "font"}, {wide(), extras().size(), "font-wide"}};
    for (const auto& c : casos) {
        const Pic& f = c.f;
        ASSERT_EQ(f.h, 23) << c.nome;
        const std::vector<int> lastColumns = marcadores(f);
        ASSERT_EQ(lastColumns.size(), c.glifos) << c.nome;
        EXPECT_EQ(lastColumns.back(), f.w - 1) << c.nome << ": the last glyph must end at the strip's last column";
        int first = 0;
        for (size_t k = 0; k < lastColumns.size(); ++k) {
            int ink = 0;
            for (int x = first; x <= lastColumns[k]; ++x)
                for (int y = 0; y < 22; ++y) ink += f.at(x, y).b > 0;
            EXPECT_GT(ink, 0) << c.nome << ": glyph " << k << " is empty";
            first = lastColumns[k] + 1;
        }
    }
}

TEST(FontStrip, TheWiderStripsLettersSitOnTheGameFontsBaseline) {
    const int base = fundo(font(), 0);  // A
    EXPECT_EQ(fundo(font(), LETRAS.find('x')), base);
    for (const char c : {'\xC4', '\xD1', '\xDF', '\xE8', '\xF6', '\xEE', '#', '%'})
        EXPECT_EQ(fundo(wide(), static_cast<int>(extras().find(c))), base) << +static_cast<unsigned char>(c);
}

TEST(SpriteSheet, EmptyCellTileIsAllKeyColour) {
    // ASSERT stops at the first wrong pixel instead of reporting up to 1024 of them.
    for (const Rgb& c : tile(0)) ASSERT_EQ(c, KEY);
}

TEST(SpriteSheet, EveryObjectClassHasItsOwnPictures) {
    // images of the object kinds, by behaviour class
    const std::vector<std::pair<std::string, std::vector<int>>> groups = {
        {"diggable grounds", range(36, 49)},
        {"breakable rocks", range(50, 60)},
        {"unbreakable walls", range(61, 72)},
        {"ladders", range(73, 74)},
        {"treasures", range(75, 90)},
        {"resting boulders", range(91, 98)},
        {"loose objects", range(99, 105)},
        {"items", range(106, 111)},
        {"lit charges and the dropped block", {112, 113, 114, 115, 236}},
        {"dangers", range(233, 235)},
    };
    // Pictures are compared within a group only; two groups sharing a picture would pass.
    for (const auto& [name, images] : groups) expectDistinctAndDrawn(name, images);
}

TEST(SpriteSheet, EveryMinerPoseOfEveryLookIsDrawnAndDistinct) {
    expectDistinctAndDrawn("miner", range(116, 184));
}

TEST(SpriteSheet, OpaquePiecesHoldNoKeyColour) {
    // backdrops, water and the status digits are drawn in copy mode: a key
    // pixel there would show as magenta
    struct Rect { int x, y, w, h; const char* what; };
    std::vector<Rect> rects = {{672, 256, 120, 15, "status digits"}, {672, 272, 100, 16, "breath bar"}};
    // Starts at 1 because tile 0 is the empty cell, which is all key colour.
    for (int i = 1; i <= 24; ++i) rects.push_back({32 * (i % 25), 32 * (i / 25), 32, 32, "backdrop"});
    for (int k = 0; k <= 24; ++k)
        if (k < 20 || k == 24) rects.push_back({32 * k, 408, 32, 32, "water"});
    for (const Rect& r : rects) {
        // Counting first gives one failure per rectangle, with the number of key pixels in it.
        int key = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) key += sheet().at(x, y) == KEY;
        EXPECT_EQ(key, 0) << r.what << " at (" << r.x << ", " << r.y << ")";
    }
}

} // namespace
