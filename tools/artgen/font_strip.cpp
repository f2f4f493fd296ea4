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

bool renderAll(FT_Face face, FT_F26Dot6 size, const std::string& codes, std::vector<Glyph>& out) {
    FT_Set_Char_Size(face, 0, size, 72, 72);
    out.assign(codes.size(), {});
    for (size_t k = 0; k < codes.size(); ++k) {
        unsigned code = static_cast<unsigned char>(codes[k]);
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

// The game's font size and baseline: the largest size (in 1/16 pixel steps)
// whose 101 glyphs, side by side with no air (the drawer puts a blank column
// between glyphs itself), fit the strip and whose accents and descenders fit
// the 22 rows.
struct Fit {
    FT_F26Dot6 size = 0;
    int baseline = -1, inkSum = 0;
};

Fit fitLetras(FT_Face face, const std::string& fontPath, std::vector<Glyph>& gl) {
    Fit f;
    for (FT_F26Dot6 size = 32 * 64; size > 8 * 64; size -= 4) {
        if (!renderAll(face, size, LETRAS, gl)) continue;
        int sum = 0, up = 0, down = 0;
        for (const Glyph& g : gl) {
            sum += g.w;
            up = std::max(up, g.top);
            down = std::max(down, g.h - g.top);
        }
        if (sum <= kWidth && up + down <= kRows) {
            f.size = size;
            f.baseline = up + (kRows - up - down) / 2;
            f.inkSum = sum;
            if (std::getenv("ARTGEN_DEBUG"))
                std::fprintf(stderr, "font: size %.4f px, rows %d above and %d below the baseline, ink %d\n",
                             size / 64.0, up, down, f.inkSum);
            return f;
        }
    }
    std::fprintf(stderr, "artgen: no size of %s fits the font strip\n", fontPath.c_str());
    std::exit(1);
}

// Glyphs side by side in cells of the given widths, each centred in its cell,
// with the marker row under them.
void lay(Picture& p, const std::vector<Glyph>& gl, const std::vector<int>& cell, int baseline) {
    int x = 0;
    for (size_t k = 0; k < gl.size(); ++k) {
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
}

bool openFace(const std::string& fontPath, FT_Library& lib, FT_Face& face) {
    if (FT_Init_FreeType(&lib) || FT_New_Face(lib, fontPath.c_str(), 0, &face)) {
        std::fprintf(stderr, "artgen: cannot open %s\n", fontPath.c_str());
        return false;
    }
    return true;
}

} // namespace

std::string latin1Extras() {
    std::string r;
    const std::string letras = LETRAS;
    for (int c = 0x21; c <= 0xFF; ++c) {
        if (c >= 0x7F && c <= 0xA0) continue; // DEL, the C1 controls, the no-break space
        if (c == 0xAD) continue;               // the soft hyphen draws nothing
        if (letras.find(char(c)) == std::string::npos) r.push_back(char(c));
    }
    return r;
}

Picture drawFontStrip(const std::string& fontPath) {
    Picture p(kWidth, kRows + 1, {0, 0, 0});
    FT_Library lib;
    FT_Face face;
    if (!openFace(fontPath, lib, face)) return p;
    std::vector<Glyph> gl;
    const Fit fit = fitLetras(face, fontPath, gl);
    // Cell widths: the ink; the columns left over go, one at a time in turn,
    // to the narrow punctuation, which reads cramped with a single blank
    // column beside it.
    std::vector<int> cell(kGlyphs);
    for (int k = 0; k < kGlyphs; ++k) cell[k] = gl[k].w;
    const int roomy[] = {76, 77, 78, 80, 93, 100}; // . , : ! ' |
    for (int i = 0, used = fit.inkSum; used < kWidth; ++i, ++used) ++cell[roomy[i % std::size(roomy)]];
    lay(p, gl, cell, fit.baseline);
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return p;
}

Picture drawWideFontStrip(const std::string& fontPath) {
    FT_Library lib;
    FT_Face face;
    if (!openFace(fontPath, lib, face)) return Picture(1, kRows + 1, {0, 0, 0});
    std::vector<Glyph> gl;
    const Fit fit = fitLetras(face, fontPath, gl);
    // The same size and baseline as the game's strip, so a line mixing both
    // reads as one font.
    const std::string extras = latin1Extras();
    if (!renderAll(face, fit.size, extras, gl)) {
        std::fprintf(stderr, "artgen: %s lacks a Latin-1 character\n", fontPath.c_str());
        std::exit(1);
    }
    std::vector<int> cell(gl.size());
    int w = 0;
    for (size_t k = 0; k < gl.size(); ++k) {
        cell[k] = gl[k].w;
        // Narrow marks (; and the like) get a spare column, as in the game's strip.
        if (gl[k].w <= 3) ++cell[k];
        w += cell[k];
        if (std::getenv("ARTGEN_DEBUG") && (gl[k].top > fit.baseline || gl[k].h - gl[k].top > kRows - fit.baseline))
            std::fprintf(stderr, "wide font: glyph %02X loses rows\n", unsigned(static_cast<unsigned char>(extras[k])));
    }
    Picture p(w, kRows + 1, {0, 0, 0});
    lay(p, gl, cell, fit.baseline);
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return p;
}

} // namespace art
