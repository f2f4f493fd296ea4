#include "raster.h"

#include <algorithm>
#include <cstring>

namespace raster {

#if __has_include("builtin_font.inc")
#include "builtin_font.inc"
#else
static const unsigned char BUILTIN_FONT[256][16] = {};
#endif

void Image::create(int width, int height, uint32_t fill) {
    if (width <= 0 || height <= 0) {
        destroy();
        return;
    }
    w = width;
    h = height;
    px.assign(static_cast<size_t>(w) * h, fill);
}

static inline uint32_t blend_channel(uint32_t d, uint32_t s, int32_t a1, int shift) {
    const int32_t dc = static_cast<int32_t>((d >> shift) & 0xFF);
    const int32_t sc = static_cast<int32_t>((s >> shift) & 0xFF);
    // Truncating division: a pixel with alpha 0 leaves the destination as it was.
    return static_cast<uint32_t>(dc + (sc - dc) * a1 / 256) << shift;
}

uint32_t blend_pixel(uint32_t d, uint32_t s, uint32_t a) {
    const int32_t a1 = static_cast<int32_t>(a & 0xFF) + 1;
    return blend_channel(d, s, a1, 24) | blend_channel(d, s, a1, 16) | blend_channel(d, s, a1, 8) |
           blend_channel(d, s, a1, 0);
}

// Row loops, kept simple so that the compiler vectorises them.
static void row_key(uint32_t* __restrict d, const uint32_t* __restrict s, int n) {
    for (int i = 0; i < n; ++i) d[i] = is_key(s[i]) ? d[i] : s[i];
}
static void row_alpha(uint32_t* __restrict d, const uint32_t* __restrict s, int n) {
    for (int i = 0; i < n; ++i) d[i] = blend_pixel(d[i], s[i], s[i] >> 24);
}
static void row_blend(uint32_t* __restrict d, const uint32_t* __restrict s, int n, uint32_t a) {
    for (int i = 0; i < n; ++i) d[i] = is_key(s[i]) ? d[i] : blend_pixel(d[i], s[i], a);
}

void put(Image& dst, int64_t x, int64_t y, const Image& src, int64_t sx, int64_t sy, int64_t sw,
         int64_t sh, Mode mode, int n) {
    if (dst.empty() || src.empty() || sw <= 0 || sh <= 0) return;
    // Clip the source rectangle to the source image.
    if (sx < 0) { x -= sx; sw += sx; sx = 0; }
    if (sy < 0) { y -= sy; sh += sy; sy = 0; }
    sw = std::min<int64_t>(sw, src.w - sx);
    sh = std::min<int64_t>(sh, src.h - sy);
    // Then the destination.
    if (x < 0) { sx -= x; sw += x; x = 0; }
    if (y < 0) { sy -= y; sh += y; y = 0; }
    sw = std::min<int64_t>(sw, dst.w - x);
    sh = std::min<int64_t>(sh, dst.h - y);
    if (sw <= 0 || sh <= 0) return;
    const int cw = static_cast<int>(sw);
    const uint32_t a = static_cast<uint32_t>(std::clamp(n, 0, 255));
    for (int64_t j = 0; j < sh; ++j) {
        uint32_t* d = dst.row(static_cast<int>(y + j)) + x;
        const uint32_t* s = src.row(static_cast<int>(sy + j)) + sx;
        switch (mode) {
            case Mode::Copy: std::memcpy(d, s, sizeof(uint32_t) * cw); break;
            case Mode::Key: row_key(d, s, cw); break;
            case Mode::Alpha: row_alpha(d, s, cw); break;
            case Mode::Blend: row_blend(d, s, cw, a); break;
        }
    }
}

void put(Image& dst, int64_t x, int64_t y, const Image& src, Mode mode, int n) {
    put(dst, x, y, src, 0, 0, src.w, src.h, mode, n);
}

void pset(Image& dst, int64_t x, int64_t y, uint32_t c) {
    if (x < 0 || y < 0 || x >= dst.w || y >= dst.h) return;
    dst.row(static_cast<int>(y))[x] = c;
}

uint32_t pget(const Image& src, int64_t x, int64_t y) {
    if (x < 0 || y < 0 || x >= src.w || y >= src.h) return 0;
    return src.row(static_cast<int>(y))[x];
}

void fill_box(Image& dst, int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint32_t c) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max<int64_t>(x1, 0);
    y1 = std::max<int64_t>(y1, 0);
    x2 = std::min<int64_t>(x2, dst.w - 1);
    y2 = std::min<int64_t>(y2, dst.h - 1);
    if (x1 > x2 || y1 > y2) return;
    for (int64_t y = y1; y <= y2; ++y) {
        uint32_t* d = dst.row(static_cast<int>(y));
        std::fill(d + x1, d + x2 + 1, c);
    }
}

void box(Image& dst, int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint32_t c) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    fill_box(dst, x1, y1, x2, y1, c);
    fill_box(dst, x1, y2, x2, y2, c);
    fill_box(dst, x1, y1, x1, y2, c);
    fill_box(dst, x2, y1, x2, y2, c);
}

void line(Image& dst, int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint32_t c) {
    const int64_t dx = x2 > x1 ? x2 - x1 : x1 - x2, sx = x1 < x2 ? 1 : -1;
    const int64_t dy = y2 > y1 ? y1 - y2 : y2 - y1, sy = y1 < y2 ? 1 : -1;
    int64_t err = dx + dy;
    // Lines far outside the image would take long to walk; none is ever drawn.
    for (int64_t guard = 0; guard < 1 << 20; ++guard) {
        pset(dst, x1, y1, c);
        if (x1 == x2 && y1 == y2) break;
        const int64_t e2 = 2 * err;
        if (e2 >= dy) { err += dy; x1 += sx; }
        if (e2 <= dx) { err += dx; y1 += sy; }
    }
}

void fill_circle(Image& dst, int64_t cx, int64_t cy, int64_t r, uint32_t c) {
    if (r < 0) return;
    for (int64_t dy = -r; dy <= r; ++dy) {
        int64_t dx = 0;
        while ((dx + 1) * (dx + 1) + dy * dy <= r * r) ++dx;
        fill_box(dst, cx - dx, cy + dy, cx + dx, cy + dy, c);
    }
}

void clear(Image& dst, uint32_t c) { std::fill(dst.px.begin(), dst.px.end(), c); }

void text(Image& dst, int64_t x, int64_t y, const std::string& s) {
    for (unsigned char ch : s) {
        for (int row = 0; row < 16; ++row) {
            const unsigned char bits = BUILTIN_FONT[ch][row];
            if (!bits) continue;
            for (int col = 0; col < 8; ++col)
                if (bits & (0x80 >> col)) pset(dst, x + col, y + row, 0xFFFFFFFFu);
        }
        x += 8;
    }
}

}  // namespace raster
