// Our own raster: every picture and both video pages are plain 32-bit ARGB
// buffers owned by the game. The platform only ever gets a finished page to show.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace raster {

// What a picture holds for the key and blend modes, found once by classify():
// only key pixels (drawn as nothing), no key pixel (drawn as rows copied or
// blended without a test), or both. Unknown draws pixel by pixel, so a picture
// never classified is still drawn right.
enum class Keys : uint8_t { Unknown, All, None, Mixed };

struct Image {
    int w = 0, h = 0;
    std::vector<uint32_t> px;  // row-major, w * h pixels, 0xAARRGGBB
    // Set by classify(); every change through row(), create() or the drawing
    // calls below forgets it. Code that writes px directly classifies again.
    Keys keys = Keys::Unknown;
    // For a Mixed picture, the same for each of its rows (key mode draws a row
    // of only key pixels as nothing and a row without any as a copy).
    std::vector<Keys> row_keys;
    // Also set by classify(): a number no other classification gave, so a
    // picture made from this one can tell, while keys is known, that this one
    // has not changed since (any change forgets keys; a copy brings its own).
    uint64_t stamp = 0;
    // A page nobody will look at (the headless runner asked for no picture of
    // it): the drawing calls below leave it as it is.
    bool mudo = false;
    // The rectangle the drawing calls below have touched since the image was made
    // or cleared ([x0, x1) x [y0, y1), empty when x0 >= x1); every pixel outside it
    // is still `fora` (when fora_ok). Code that writes px directly clears again.
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    uint32_t fora = 0;
    bool fora_ok = false;

    Image() = default;
    Image(int width, int height, uint32_t fill = 0) { create(width, height, fill); }
    void create(int width, int height, uint32_t fill = 0);
    void destroy() { w = h = 0; px.clear(); px.shrink_to_fit(); keys = Keys::Unknown; }
    bool empty() const { return w <= 0 || h <= 0; }
    uint32_t* row(int y) {
        keys = Keys::Unknown;
        return px.data() + static_cast<size_t>(y) * w;
    }
    const uint32_t* row(int y) const { return px.data() + static_cast<size_t>(y) * w; }
};

// The colour key: opaque magenta is skipped in key and blend modes (RGB compared).
constexpr uint32_t KEY_RGB = 0x00FF00FF;
inline bool is_key(uint32_t p) { return (p & 0x00FFFFFFu) == KEY_RGB; }

// Looks at every pixel once and records what the picture holds (Image::keys).
void classify(Image& img);
// Sets every pixel's alpha to opaque (pictures read from files carry none).
void make_opaque(Image& img);

enum class Mode { Copy, Key, Alpha, Blend };

// Blend one channel set: d + (s - d) * (a + 1) / 256 per channel; the alpha byte
// of the result is the destination's, blended the same way.
uint32_t blend_pixel(uint32_t d, uint32_t s, uint32_t a);

// The blend rows go eight pixels at a time where the processor has AVX2 (found
// once), else four; the bytes are the same. Tests turn the wide rows off to
// check the narrow ones too. Returns whether the wide rows are in use.
bool use_wide_rows(bool on);

// Put the source rectangle (sx, sy, sw, sh) of src at (x, y) of dst, clipped to
// both images. n is the constant alpha of Mode::Blend.
void put(Image& dst, int64_t x, int64_t y, const Image& src, int64_t sx, int64_t sy, int64_t sw,
         int64_t sh, Mode mode, int n = 255);
// Whole source.
void put(Image& dst, int64_t x, int64_t y, const Image& src, Mode mode, int n = 255);

void pset(Image& dst, int64_t x, int64_t y, uint32_t c);
uint32_t pget(const Image& src, int64_t x, int64_t y);  // 0 outside the image
void line(Image& dst, int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint32_t c);
void box(Image& dst, int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint32_t c);       // outline
void fill_box(Image& dst, int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint32_t c);  // corners inclusive
void fill_circle(Image& dst, int64_t cx, int64_t cy, int64_t r, uint32_t c);
void clear(Image& dst, uint32_t c = 0xFF000000u);
// The same page as clear, filling only what was touched since the image was last
// all c (everything, when it never was).
void clear_touched(Image& dst, uint32_t c = 0xFF000000u);

// The built-in fixed 8x16 font, white, transparent background. Latin-1 bytes.
void text(Image& dst, int64_t x, int64_t y, const std::string& s);

}  // namespace raster
