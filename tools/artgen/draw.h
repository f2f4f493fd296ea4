// Small drawing vocabulary shared by the sprite sheet and the menu strip:
// colours, shapes shaded with light from the upper left, text in DejaVu.
#pragma once

#include "canvas.h"

#include <cairo.h>

#include <functional>
#include <string>

namespace art {

// Colour helpers.
Rgb mix(Rgb a, Rgb b, double t);
Rgb shade(Rgb c, double f); // f < 1 darker, > 1 lighter
void setRgb(cairo_t* cr, Rgb c, double a = 1.0);

// Paths.
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void polygon(cairo_t* cr, std::initializer_list<double> xy);

// Fill the current path with a linear gradient lit from the upper left
// (light colour at the top-left of the box, dark at the bottom-right).
void fillLit(cairo_t* cr, Rgb base, double x, double y, double w, double h, double contrast = 0.35);
// Same with a radial highlight (round objects).
void fillBall(cairo_t* cr, Rgb base, double cx, double cy, double r);
void outline(cairo_t* cr, Rgb c, double width);

// Text in DejaVu Sans Bold at the given pixel size; (x, y) is the baseline start.
void setFont(cairo_t* cr, double px);
double textWidth(cairo_t* cr, const std::string& s);
void text(cairo_t* cr, const std::string& s, double x, double y);
void textCentred(cairo_t* cr, const std::string& s, double cx, double y);

// Height-map shading: f(x, y) gives height and colour (on = false: key).
// Light comes from the upper left; wrap makes the result tile seamlessly.
struct Texel {
    double h = 0;
    Rgb c;
    bool on = true;
};
using TexFn = std::function<Texel(int x, int y)>;
void shadeInto(Picture& pic, int ox, int oy, int w, int h, const TexFn& f, double strength, bool wrap);

// Fractal value noise that tiles every 32 pixels, 0..1.
double fbm32(double x, double y, uint32_t seed, int octaves = 3);

// The font file used for lettering.
void setFontFile(const std::string& path);

// A piece of the sheet as a Cairo surface, key colour made transparent,
// so drawn art can be reused (scaled) in other pictures.
struct SheetImage {
    cairo_surface_t* surf;
    SheetImage(const Picture& s, int x0, int y0, int w, int h) {
        surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_surface_flush(surf);
        unsigned char* d = cairo_image_surface_get_data(surf);
        int st = cairo_image_surface_get_stride(surf);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Rgb c = s.at(x0 + x, y0 + y);
                uint32_t v = c == KEY ? 0 : 0xff000000u | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
                reinterpret_cast<uint32_t*>(d + y * st)[x] = v;
            }
        cairo_surface_mark_dirty(surf);
    }
    ~SheetImage() { cairo_surface_destroy(surf); }
    void draw(cairo_t* cr, double x, double y, double scale) const {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, surf, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    }
};

} // namespace art
