// The proportional font strip: the 101 glyphs of LETRAS side by side, white
// on black with the blue channel as coverage, and the marker row under them.
#include "font_strip.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace art {

// LETRAS in Latin-1; each byte is also its Unicode code point.
const char* const LETRAS =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ\xc7\xc1\xc9\xcd\xd3\xda\xc2\xca\xd4\xc3\xd5\xc0"
    "abcdefghijklmnopqrstuvwxyz\xe7\xe1\xe9\xed\xf3\xfa\xe2\xea\xf4\xe3\xf5\xe0"
    ".,:?!0123456789-+'/()=_>|";

namespace {

constexpr int kWidth = 838, kRows = 22, kGlyphs = 101;

struct Glyph {
    int w = 0, h = 0, left = 0, top = 0; // ink box; top = rows above the baseline
    std::vector<uint8_t> cov;            // w*h coverage
};

bool renderAll(FT_Face face, FT_F26Dot6 size, std::vector<Glyph>& out) {
    FT_Set_Char_Size(face, 0, size, 72, 72);
    out.assign(kGlyphs, {});
    for (int k = 0; k < kGlyphs; ++k) {
        unsigned code = static_cast<unsigned char>(LETRAS[k]);
        if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT)) return false;
        const FT_Bitmap& bm = face->glyph->bitmap;
        // Trim empty columns so the cell is exactly the ink.
        int x0 = int(bm.width), x1 = -1;
        for (unsigned r = 0; r < bm.rows; ++r)
            for (unsigned c = 0; c < bm.width; ++c)
                if (bm.buffer[r * bm.pitch + c]) { x0 = std::min(x0, int(c)); x1 = std::max(x1, int(c)); }
        Glyph& g = out[k];
        if (x1 < 0) return false;
        g.w = x1 - x0 + 1;
        g.h = int(bm.rows);
        g.top = face->glyph->bitmap_top;
        g.cov.resize(size_t(g.w) * g.h);
        for (int r = 0; r < g.h; ++r)
            for (int c = 0; c < g.w; ++c) g.cov[size_t(r) * g.w + c] = bm.buffer[r * bm.pitch + c + x0];
    }
    return true;
}

} // namespace

Picture drawFontStrip(const std::string& fontPath) {
    Picture p(kWidth, kRows + 1, {0, 0, 0});
    FT_Library lib;
    FT_Face face;
    if (FT_Init_FreeType(&lib) || FT_New_Face(lib, fontPath.c_str(), 0, &face)) {
        std::fprintf(stderr, "artgen: cannot open %s\n", fontPath.c_str());
        return p;
    }
    // Largest size (in 1/16 pixel steps) whose glyphs, side by side with no
    // air (the drawer puts a blank column between glyphs itself), fit the
    // strip and whose accents and descenders fit the 22 rows.
    std::vector<Glyph> gl;
    int baseline = -1, inkSum = 0;
    for (FT_F26Dot6 size = 32 * 64; size > 8 * 64; size -= 4) {
        if (!renderAll(face, size, gl)) continue;
        int sum = 0, up = 0, down = 0;
        for (const Glyph& g : gl) {
            sum += g.w;
            up = std::max(up, g.top);
            down = std::max(down, g.h - g.top);
        }
        if (sum <= kWidth && up + down <= kRows) {
            baseline = up + (kRows - up - down) / 2;
            inkSum = sum;
            if (std::getenv("ARTGEN_DEBUG"))
                std::fprintf(stderr, "font: size %.4f px, rows %d above and %d below the baseline, ink %d\n",
                             size / 64.0, up, down, inkSum);
            break;
        }
    }
    if (baseline < 0) {
        std::fprintf(stderr, "artgen: no size of %s fits the font strip\n", fontPath.c_str());
        std::exit(1);
    }
    // Cell widths: the ink; the columns left over go, one at a time in turn,
    // to the narrow punctuation, which reads cramped with a single blank
    // column beside it.
    std::vector<int> cell(kGlyphs);
    for (int k = 0; k < kGlyphs; ++k) cell[k] = gl[k].w;
    const int roomy[] = {76, 77, 78, 80, 93, 100}; // . , : ! ' |
    for (int i = 0, used = inkSum; used < kWidth; ++i, ++used) ++cell[roomy[i % std::size(roomy)]];

    int x = 0;
    for (int k = 0; k < kGlyphs; ++k) {
        const Glyph& g = gl[k];
        int ox = x + (cell[k] - g.w) / 2; // the spare columns go half left, half right
        int oy = baseline - g.top;
        for (int r = 0; r < g.h; ++r)
            for (int c = 0; c < g.w; ++c) {
                int yy = oy + r;
                if (yy < 0 || yy >= kRows) continue;
                uint8_t v = g.cov[size_t(r) * g.w + c];
                p.at(ox + c, yy) = {v, v, v};
            }
        x += cell[k];
        p.at(x - 1, kRows) = {0, 0, 0}; // marker: even blue at the glyph's last column
        for (int c = x - cell[k]; c < x - 1; ++c) p.at(c, kRows) = {255, 255, 255};
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return p;
}

} // namespace art
