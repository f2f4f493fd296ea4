// Shared drawing helpers of the art generator: an RGB picture we can write as
// a 24-bit BMP, and the glue to draw into it with Cairo.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace art {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb KEY{255, 0, 255};

// A plain opaque RGB picture, origin top-left.
struct Picture {
    int w = 0, h = 0;
    std::vector<Rgb> px;
    Picture() = default;
    Picture(int width, int height, Rgb fill = KEY) : w(width), h(height), px(size_t(width) * height, fill) {}
    Rgb& at(int x, int y) { return px[size_t(y) * w + x]; }
    const Rgb& at(int x, int y) const { return px[size_t(y) * w + x]; }
    void fill(int x, int y, int rw, int rh, Rgb c);
};

bool writeBmp(const Picture& p, const std::string& path);
bool writePng(const Picture& p, const std::string& path);

// A Cairo ARGB surface the size of one piece of art, transparent at start.
struct Layer {
    cairo_surface_t* surf = nullptr;
    cairo_t* cr = nullptr;
    int w = 0, h = 0;
    Layer(int width, int height);
    ~Layer();
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;
    // Un-premultiplied colour and alpha of one pixel.
    void pixel(int x, int y, Rgb& c, int& a) const;
};

// Paste a layer into the picture at (x, y).
//  - Cut: pixels with alpha >= 128 become opaque colour, the rest key colour
//    (for art drawn in key mode; no pink fringes).
//  - Over: blend over what the picture holds already (for opaque art).
enum class Paste { Cut, Over };
void paste(Picture& dst, const Layer& src, int x, int y, Paste mode);

// Deterministic noise: a small xorshift generator and value noise.
struct Rng {
    uint32_t s;
    explicit Rng(uint32_t seed) : s(seed ? seed : 0x9e3779b9u) {}
    uint32_t next() { s ^= s << 13; s ^= s >> 17; s ^= s << 5; return s; }
    double unit() { return (next() >> 8) / double(1 << 24); }
    int range(int lo, int hi) { return lo + int(next() % uint32_t(hi - lo + 1)); }
};
// Hash of integer coordinates to [0,1).
double hash01(int x, int y, uint32_t seed);
// Smooth value noise that tiles with the given period (in lattice cells).
double tileNoise(double x, double y, int period, uint32_t seed);

} // namespace art

namespace art {
// The picture scaled up by an integer factor (nearest neighbour).
Picture zoomed(const Picture& p, int factor);
}
