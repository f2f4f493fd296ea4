/*
 * Art is drawn with Cairo on a transparent Layer, pasted into an opaque Picture and written out
 * from there as BMP or PNG. KEY marks the see-through pixels of a Picture, so pasting keeps drawn
 * colours from ever equalling it. The code that touches Cairo's pixel memory directly flushes the
 * surface first and, after writing, marks it dirty. The noise functions hold no state, so the same
 * arguments give the same art in every run.
 */
#include "canvas.h"

#include <cmath>
#include <cstdio>

namespace art {

// Clips to the picture, so rectangles may stick out on any side; at() itself checks nothing.
void Picture::fill(int x, int y, int rw, int rh, Rgb c) {
    for (int j = y; j < y + rh; ++j)
        for (int i = x; i < x + rw; ++i)
            if (i >= 0 && j >= 0 && i < w && j < h) at(i, j) = c;
}

static void put16(std::vector<uint8_t>& b, uint32_t v) { b.push_back(v & 255); b.push_back((v >> 8) & 255); }
static void put32(std::vector<uint8_t>& b, uint32_t v) { put16(b, v & 0xffff); put16(b, v >> 16); }

bool writeBmp(const Picture& p, const std::string& path) {
    // BMP rows are padded to a multiple of 4 bytes: a width of 838 needs 2514 bytes and takes
    // 2516.
    const uint32_t stride = (uint32_t(p.w) * 3 + 3) & ~3u;
    const uint32_t dataSize = stride * uint32_t(p.h);
    std::vector<uint8_t> b;
    b.reserve(54 + dataSize);
    b.push_back('B'); b.push_back('M');
    put32(b, 54 + dataSize); put32(b, 0); put32(b, 54);
    put32(b, 40); put32(b, uint32_t(p.w)); put32(b, uint32_t(p.h));
    put16(b, 1); put16(b, 24); put32(b, 0); put32(b, dataSize);
    put32(b, 2835); put32(b, 2835); put32(b, 0); put32(b, 0);
    // A positive height in the header means the rows are stored bottom first.
    for (int y = p.h - 1; y >= 0; --y) {
        uint32_t n = 0;
        for (int x = 0; x < p.w; ++x, n += 3) {
            const Rgb& c = p.at(x, y);
            b.push_back(c.b); b.push_back(c.g); b.push_back(c.r);
        }
        for (; n < stride; ++n) b.push_back(0);
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
    // fclose runs even after a short write, and its result counts because buffered data may fail
    // only then.
    return std::fclose(f) == 0 && ok;
}

bool writePng(const Picture& p, const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, p.w, p.h);
    cairo_surface_flush(s);
    unsigned char* d = cairo_image_surface_get_data(s);
    int st = cairo_image_surface_get_stride(s);
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            const Rgb& c = p.at(x, y);
            reinterpret_cast<uint32_t*>(d + y * st)[x] = (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
        }
    cairo_surface_mark_dirty(s);
    bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

Layer::Layer(int width, int height) : w(width), h(height) {
    surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cr = cairo_create(surf);
}

Layer::~Layer() {
    cairo_destroy(cr);
    cairo_surface_destroy(surf);
}

// Cairo stores colour multiplied by alpha; un() divides it out with rounding. A stored 64 at alpha
// 128 gives (16320 + 64) / 128 = 128. Alpha 0 returns early, as it would divide by zero.
void Layer::pixel(int x, int y, Rgb& c, int& a) const {
    cairo_surface_flush(surf);
    const unsigned char* d = cairo_image_surface_get_data(surf);
    int st = cairo_image_surface_get_stride(surf);
    uint32_t v = reinterpret_cast<const uint32_t*>(d + y * st)[x];
    a = int(v >> 24);
    if (a == 0) { c = {0, 0, 0}; return; }
    auto un = [&](int ch) { return uint8_t(std::min(255, (ch * 255 + a / 2) / a)); };
    c = {un((v >> 16) & 255), un((v >> 8) & 255), un(v & 255)};
}

void paste(Picture& dst, const Layer& src, int x0, int y0, Paste mode) {
    cairo_surface_flush(src.surf);
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) {
            int dx = x0 + x, dy = y0 + y;
            if (dx < 0 || dy < 0 || dx >= dst.w || dy >= dst.h) continue;
            Rgb c; int a;
            src.pixel(x, y, c, a);
            Rgb& o = dst.at(dx, dy);
            if (mode == Paste::Cut) {
                // Fainter pixels leave dst as it was, so the key colour remains only where dst
                // already held it.
                if (a >= 128) {
                    c = (c == KEY) ? Rgb{254, 0, 254} : c;
                    o = c;
                }
            } else if (a > 0) {
                auto mix = [&](uint8_t s, uint8_t d) { return uint8_t((s * a + d * (255 - a) + 127) / 255); };
                o = {mix(c.r, o.r), mix(c.g, o.g), mix(c.b, o.b)};
                // A blend can also land on the key colour by chance; one step off it keeps the
                // pixel opaque in the game.
                if (o == KEY) o = {254, 0, 254};
            }
        }
}

double hash01(int x, int y, uint32_t seed) {
    // Unsigned arithmetic wraps, so negative coordinates are fine. Keeping 24 bits and dividing by
    // 2^24 keeps the result below 1.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffff) / double(1 << 24);
}

double tileNoise(double x, double y, int period, uint32_t seed) {
    int xi = int(std::floor(x)), yi = int(std::floor(y));
    double fx = x - xi, fy = y - yi;
    // The second modulo handles negative cells: with period 8, -1 becomes 7. Cell 8 becomes 0,
    // which makes the edges meet.
    auto wrap = [&](int v) { return ((v % period) + period) % period; };
    auto v = [&](int i, int j) { return hash01(wrap(i), wrap(j), seed); };
    auto s = [](double t) { return t * t * (3 - 2 * t); };
    double a = v(xi, yi), b = v(xi + 1, yi), c = v(xi, yi + 1), d = v(xi + 1, yi + 1);
    double u = s(fx), w = s(fy);
    return (a * (1 - u) + b * u) * (1 - w) + (c * (1 - u) + d * u) * w;
}

} // namespace art

namespace art {
Picture zoomed(const Picture& p, int f) {
    Picture z(p.w * f, p.h * f);
    for (int y = 0; y < z.h; ++y)
        for (int x = 0; x < z.w; ++x) z.at(x, y) = p.at(x / f, y / f);
    return z;
}
}
