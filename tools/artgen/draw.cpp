/*
 * Supplies the cairo and pixel helpers that the pictures are drawn with. The shape and text calls
 * add to the context's current path; fillLit and fillBall paint that path but keep it, and outline
 * strokes it and uses it up, so the usual order is path, fill, outline. Lettering shares one font
 * face held in file-level variables and loaded by the first setFont. shadeInto works without cairo
 * and writes lit texels straight into a Picture.
 */
#include "draw.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

Rgb mix(Rgb a, Rgb b, double t) {
    auto m = [&](uint8_t x, uint8_t y) { return uint8_t(std::clamp(std::lround(x + (y - x) * t), 0L, 255L)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

Rgb shade(Rgb c, double f) {
    if (f <= 1) {
        auto m = [&](uint8_t x) { return uint8_t(std::clamp(std::lround(x * f), 0L, 255L)); };
        return {m(c.r), m(c.g), m(c.b)};
    }
    // f - 1 is the share of white: at f = 1.45 a channel of 100 becomes 100 + 155 * 0.45, rounded
    // to 170. From f = 2 up the result is plain white.
    return mix(c, {255, 255, 255}, std::min(1.0, f - 1));
}

void setRgb(cairo_t* cr, Rgb c, double a) { cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, a); }

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Without a fresh subpath cairo would draw a line from the current point to the first arc. The
    // straight sides come from cairo joining one arc to the next.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void polygon(cairo_t* cr, std::initializer_list<double> xy) {
    auto it = xy.begin();
    cairo_move_to(cr, it[0], it[1]);
    for (size_t i = 2; i + 1 < xy.size(); i += 2) cairo_line_to(cr, it[i], it[i + 1]);
    cairo_close_path(cr);
}

void fillLit(cairo_t* cr, Rgb base, double x, double y, double w, double h, double contrast) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x + w, y + h);
    Rgb hi = shade(base, 1 + contrast), lo = shade(base, 1 - contrast);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r / 255.0, hi.g / 255.0, hi.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 0.5, base.r / 255.0, base.g / 255.0, base.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r / 255.0, lo.g / 255.0, lo.b / 255.0);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void fillBall(cairo_t* cr, Rgb base, double cx, double cy, double r) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.45, r * 0.1, cx, cy, r * 1.05);
    Rgb hi = shade(base, 1.45), lo = shade(base, 0.5);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r / 255.0, hi.g / 255.0, hi.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 0.45, base.r / 255.0, base.g / 255.0, base.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r / 255.0, lo.g / 255.0, lo.b / 255.0);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void outline(cairo_t* cr, Rgb c, double width) {
    setRgb(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

namespace {
std::string gFontFile;
FT_Library gLib = nullptr;
FT_Face gFace = nullptr;
cairo_font_face_t* gCairoFace = nullptr;
} // namespace

// Call this before the first setFont; once the face is cached, a new path has no effect.
void setFontFile(const std::string& path) { gFontFile = path; }

void setFont(cairo_t* cr, double px) {
    if (!gCairoFace) {
        FT_Init_FreeType(&gLib);
        FT_New_Face(gLib, gFontFile.c_str(), 0, &gFace);
        gCairoFace = cairo_ft_font_face_create_for_ft_face(gFace, 0);
    }
    cairo_set_font_face(cr, gCairoFace);
    cairo_set_font_size(cr, px);
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
}

double textWidth(cairo_t* cr, const std::string& s) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    return e.x_advance;
}

void text(cairo_t* cr, const std::string& s, double x, double y) {
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, s.c_str());
}

void textCentred(cairo_t* cr, const std::string& s, double cx, double y) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    // Centres the ink, not the advance: with width 10 and bearing 1 around cx = 32 the text starts
    // at 26 and its ink spans 27 to 37.
    text(cr, s, cx - e.width / 2 - e.x_bearing, y);
}

void shadeInto(Picture& pic, int ox, int oy, int w, int h, const TexFn& f, double strength, bool wrap) {
    std::vector<Texel> t(size_t(w) * h);
    // All texels are sampled first, as the light on a pixel depends on its four neighbours.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t[size_t(y) * w + x] = f(x, y);
    auto H = [&](int x, int y) {
        // Adding w and h keeps a coordinate of -1 from giving a negative remainder.
        if (wrap) { x = (x + w) % w; y = (y + h) % h; }
        else if (x < 0 || y < 0 || x >= w || y >= h) return 0.0;
        const Texel& e = t[size_t(y) * w + x];
        return e.on ? e.h : 0.0;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Texel& e = t[size_t(y) * w + x];
            if (!e.on) continue;
            // Ground that rises to the right or downwards faces the light: 0.1 per pixel along x
            // alone gives slope 0.2, and at strength 2 a lum of 1.4.
            double slope = (H(x + 1, y) - H(x - 1, y)) + (H(x, y + 1) - H(x, y - 1));
            double lum = std::clamp(1.0 + strength * slope, 0.25, 1.9);
            Rgb c = shade(e.c, lum);
            // A lit colour that lands exactly on KEY would read as transparent, so it is nudged
            // off it.
            if (c == KEY) c = {254, 0, 254};
            pic.at(ox + x, oy + y) = c;
        }
}

double fbm32(double x, double y, uint32_t seed, int octaves) {
    double sum = 0, amp = 0.5, norm = 0;
    int period = 4;
    for (int o = 0; o < octaves; ++o) {
        // The cells of an octave together span 32 pixels (4 of 8, then 8 of 4, then 16 of 2),
        // which is what makes the sum tile. octaves must be at least 1, or the final division is 0
        // / 0.
        double cell = 32.0 / period;
        sum += amp * tileNoise(x / cell, y / cell, period, seed + o * 101);
        norm += amp;
        amp *= 0.5;
        period *= 2;
    }
    return sum / norm;
}

} // namespace art
