// Contact sheet: every GBITMAP entry cut from the pictures the way the game
// cuts them (key colour turned transparent, alpha as the image table gives
// it), laid out on the dark cave colour with its number.
#include "contact.h"

#include "draw.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace art {
namespace {

struct Entry {
    // The number is kept with the picture because the numbering has gaps, such as 275.
    int n;
    std::unique_ptr<Layer> img;
};

// Adding 127 rounds to nearest, and no channel can exceed alpha: 255 at alpha 127 becomes 127. a
// must be within 0..255, since it is shifted into the top byte unchecked.
uint32_t argb(int a, Rgb c) {
    // premultiplied for Cairo
    auto p = [&](int v) { return uint32_t((v * a + 127) / 255); };
    return (uint32_t(a) << 24) | (p(c.r) << 16) | (p(c.g) << 8) | p(c.b);
}

// Cut a rectangle; alphaFor(pixel, x, y) gives the alpha (or -1 for the
// pixel as it is, opaque).
template <class F>
std::unique_ptr<Layer> cut(const Picture& src, int x0, int y0, int w, int h, F alphaFor) {
    // The rectangle must lie inside src, because at() does no bounds check.
    auto l = std::make_unique<Layer>(w, h);
    cairo_surface_flush(l->surf);
    unsigned char* d = cairo_image_surface_get_data(l->surf);
    int st = cairo_image_surface_get_stride(l->surf);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgb c = src.at(x0 + x, y0 + y);
            // out starts as the source colour; alphaFor may replace it through its second
            // parameter, which is how glyph masks are given a solid colour.
            Rgb out = c;
            int a = alphaFor(c, out);
            reinterpret_cast<uint32_t*>(d + y * st)[x] = argb(a, out);
        }
    cairo_surface_mark_dirty(l->surf);
    return l;
}

int copyMode(Rgb c, Rgb&) { return c == KEY ? 0 : 255; } // key mode drawing shows the same
auto keyAlpha(int a) { return [a](Rgb c, Rgb&) { return c == KEY ? 0 : a; }; }

} // namespace

// The fixed coordinates require s to be at least 800 x 440, font 838 x 22 and menu 723 x 128.
bool writeContactSheet(const Picture& s, const Picture& font, const Picture& menu, const std::string& pngPath) {
    std::vector<Entry> e;
    auto add = [&](int n, std::unique_ptr<Layer> l) { e.push_back({n, std::move(l)}); };
    for (int i = 0; i <= 184; ++i) {
        // The first entries are 32-pixel tiles, 25 to a row: number 30 is column 5 of row 1, cut
        // at (160, 32) with alpha 0xBF.
        int a = (i >= 25 && i <= 31) ? 0xBF : (i >= 32 && i <= 36) ? 0x7F : 255;
        add(i, cut(s, 32 * (i % 25), 32 * (i / 25), 32, 32, keyAlpha(a)));
    }
    // One tile per step, each fainter: alpha falls from 255 to 24 at k = 11.
    for (int k = 0; k < 12; ++k) add(185 + k, cut(s, 320 + 32 * k, 224, 32, 32, keyAlpha(255 - 21 * k)));
    for (int k = 0; k < 12; ++k) add(197 + k, cut(s, 672 + 10 * k, 256, 10, 15, copyMode));
    add(209, cut(s, 672, 272, 100, 16, copyMode));
    add(210, cut(s, 0, 352, 800, 56, copyMode));
    add(211, cut(s, 0, 256, 220, 96, copyMode));
    add(212, cut(s, 672, 288, 128, 64, copyMode));
    for (int k = 0; k < 25; ++k) add(213 + k, cut(s, 32 * k, 408, 32, 32, copyMode));
    add(238, cut(s, 7, 385, 58, 15, copyMode));
    // Eight fading versions of one strip. Its blue channel serves as coverage and the colour is
    // always yellow: blue 200 at k = 5 gives alpha 100.
    for (int k = 0; k < 8; ++k)
        add(239 + k, cut(s, 288, 320, 90, 15, [k](Rgb c, Rgb& o) {
            o = {255, 255, 0};
            return int(std::nearbyint(c.b * (1 - 0.1 * k)));
        }));
    add(247, cut(font, 0, 0, 838, 22, [](Rgb c, Rgb& o) { o = {255, 255, 255}; return int(c.b); }));
    for (int k = 0; k < 4; ++k) add(248 + k, cut(s, 288 + 64 * k, 256, 64, 64, keyAlpha(0xC0)));
    add(252, cut(s, 225, 256, 59, 47, copyMode));
    for (int k = 0; k < 6; ++k) add(253 + k, cut(s, 544 + 42 * (k % 3), 256 + 48 * (k / 3), 42, 48, copyMode));
    for (int k = 0; k < 5; ++k) {
        // turned 90 degrees clockwise: destination (31 - y, x) = source (x, y)
        Picture r(32, 32);
        // The top left source pixel ends up top right. The loop covers all of r, so none of its
        // initial key colour remains.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) r.at(31 - y, x) = s.at(378 + 32 * k + x, 320 + y);
        add(259 + k, cut(r, 0, 0, 32, 32, copyMode));
    }
    for (int k = 0; k < 5; ++k) add(264 + k, cut(s, 378 + 32 * k, 320, 32, 32, copyMode));
    // Mirrored left to right: column 0 takes source column 31. Entries 259 to 273 are thus the
    // same five tiles turned, plain and mirrored.
    for (int k = 0; k < 5; ++k) {
        Picture r(32, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) r.at(x, y) = s.at(378 + 32 * k + 31 - x, 320 + y);
        add(269 + k, cut(r, 0, 0, 32, 32, copyMode));
    }
    add(274, cut(s, 288, 335, 60, 8, copyMode));
    add(276, cut(menu, 0, 0, 630, 128, copyMode));
    {
        // 280, the editor's button panel, assembled as the game does
        Picture p(187, 56, {160, 160, 160}); // the grey of the editor panel behind it
        // Draws only the outline, with both corners included.
        auto box = [&](int x1, int y1, int x2, int y2, Rgb c) {
            for (int x = x1; x <= x2; ++x) p.at(x, y1) = p.at(x, y2) = c;
            for (int y = y1; y <= y2; ++y) p.at(x1, y) = p.at(x2, y) = c;
        };
        auto blit = [&](int sx, int sy, int w, int h, int dx, int dy) {
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) p.at(dx + x, dy + y) = menu.at(sx + x, sy + y);
        };
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 2; ++c) {
                // Frames are 27 wide but 25 apart, so neighbours share two columns. The icon, 23
                // wide and set in by 2, stays clear of the next frame.
                box(25 * c, 28 * r, 25 * c + 26, 28 * r + 27, {96, 96, 96});
                blit(631 + 23 * c, 23 * r, 23, 23, 25 * c + 2, 28 * r + 3);
            }
            for (int c = 0; c < 3; ++c) {
                box(106 + 25 * c, 28 * r, 132 + 25 * c, 28 * r + 27, {96, 96, 96});
                // Here r picks the source column and c the source row, the other way round from
                // the left-hand block.
                blit(631 + 23 * r, 46 + 23 * c, 23, 23, 108 + 25 * c, 28 * r + 3);
            }
        }
        box(54, 0, 105, 55, {0, 0, 0});
        // Drawn second, the grey frame covers the black top and bottom rows and leaves black only
        // at columns 54 and 105.
        box(55, 0, 104, 55, {128, 128, 128});
        blit(677, 0, 46, 50, 57, 3);
        add(280, cut(p, 0, 0, 187, 56, copyMode));
    }
    add(281, cut(menu, 677, 50, 46, 16, copyMode));

    // flow layout
    const int W = 1400, pad = 6, label = 13;
    // Positions are worked out first because the sheet's height must be known before its surface
    // is created.
    std::vector<std::pair<int, int>> pos(e.size());
    int x = pad, y = pad, rowH = 0;
    for (size_t i = 0; i < e.size(); ++i) {
        // The minimum width of 34 leaves room for the number above narrow entries.
        int w = std::max(e[i].img->w, 34), h = e[i].img->h + label;
        // Starts a new row below the tallest entry of the last one when this entry would cross the
        // right margin.
        if (x + w > W - pad) { x = pad; y += rowH + pad; rowH = 0; }
        pos[i] = {x, y};
        x += w + pad;
        rowH = std::max(rowH, h);
    }
    int H = y + rowH + pad;
    Layer sheet(W, H);
    cairo_t* cr = sheet.cr;
    setRgb(cr, {30, 27, 32});
    cairo_paint(cr);
    setFont(cr, 10);
    for (size_t i = 0; i < e.size(); ++i) {
        auto [px, py] = pos[i];
        // The picture is the paint source only until setRgb below replaces it for the number.
        // cairo_fill also clears the path, so each number starts afresh.
        cairo_set_source_surface(cr, e[i].img->surf, px, py + label);
        cairo_paint(cr);
        text(cr, std::to_string(e[i].n), px, py + 10);
        setRgb(cr, {200, 200, 120});
        cairo_fill(cr);
    }
    return cairo_surface_write_to_png(sheet.surf, pngPath.c_str()) == CAIRO_STATUS_SUCCESS;
}

} // namespace art
