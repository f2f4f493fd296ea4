// The application icon, drawn as vectors on a 256-unit square so one drawing
// gives every PNG size and the scalable SVG. Lines never get thinner than about
// one pixel, and the smallest sizes leave out the detail that would turn to mush.
#include "icon.h"

#include "draw.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace art {
namespace {

const Rgb kInk{24, 18, 16};
const Rgb kRockTop{104, 76, 56}, kRockBottom{46, 32, 26};
const Rgb kHelmet{246, 196, 40}, kShirt{60, 100, 190}, kBib{44, 62, 120};
const Rgb kSkin{236, 186, 146}, kWood{150, 100, 50}, kSteel{196, 200, 214};
const Rgb kLamp{255, 250, 190}, kGold{250, 206, 60};

void strokeInk(cairo_t* cr, double w) {
    setRgb(cr, kInk);
    cairo_set_line_width(cr, w);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// A gold nugget in the rock: a lit pebble with an ink rim.
void nugget(cairo_t* cr, double cx, double cy, double r, double lw) {
    polygon(cr, {cx - r, cy + 0.2 * r, cx - 0.4 * r, cy - 0.8 * r, cx + 0.6 * r, cy - 0.7 * r,
                 cx + r, cy + 0.3 * r, cx + 0.2 * r, cy + 0.9 * r});
    fillLit(cr, kGold, cx - r, cy - r, 2 * r, 2 * r, 0.45);
    strokeInk(cr, lw * 0.8);
}

// Draws the icon into the square (0,0)-(256,256) of cr's user space; size is
// the size in pixels it will be shown at.
void drawIcon(cairo_t* cr, int size) {
    const double px = 256.0 / size;           // units per pixel
    const bool detail = size >= 48, tiny = size < 24;
    // Ink line width: about a pixel, a little less at 16 px where the face is
    // only a few pixels wide.
    const double lw = std::max(7.0, (tiny ? 0.7 : 1.1) * px);

    // The block of rock, lit from the top.
    roundRect(cr, 8, 8, 240, 240, 44);
    cairo_pattern_t* rock = cairo_pattern_create_linear(0, 8, 0, 248);
    cairo_pattern_add_color_stop_rgb(rock, 0, kRockTop.r / 255.0, kRockTop.g / 255.0, kRockTop.b / 255.0);
    cairo_pattern_add_color_stop_rgb(rock, 1, kRockBottom.r / 255.0, kRockBottom.g / 255.0, kRockBottom.b / 255.0);
    cairo_set_source(cr, rock);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(rock);
    cairo_save(cr);
    cairo_clip(cr);

    if (detail) {
        // Cracks and a couple of nuggets in the rock.
        cairo_move_to(cr, 22, 70); cairo_line_to(cr, 46, 84); cairo_line_to(cr, 40, 108);
        cairo_move_to(cr, 236, 150); cairo_line_to(cr, 214, 164); cairo_line_to(cr, 222, 186);
        setRgb(cr, kRockBottom);
        cairo_set_line_width(cr, lw * 0.8);
        cairo_stroke(cr);
        nugget(cr, 36, 150, 12, lw);
        nugget(cr, 58, 40, 9, lw);
        // The lamp's beam.
        cairo_pattern_t* beam = cairo_pattern_create_linear(0, 78, 0, 0);
        cairo_pattern_add_color_stop_rgba(beam, 0, 1, 0.98, 0.75, 0.55);
        cairo_pattern_add_color_stop_rgba(beam, 1, 1, 0.98, 0.75, 0.0);
        polygon(cr, {116, 80, 140, 80, 196, 0, 60, 0});
        cairo_set_source(cr, beam);
        cairo_fill(cr);
        cairo_pattern_destroy(beam);
    }

    // The pickaxe over his shoulder, behind him.
    if (detail) {
        const double hx0 = 92, hy0 = 250, hx1 = 212, hy1 = 78;
        cairo_move_to(cr, hx0, hy0);
        cairo_line_to(cr, hx1, hy1);
        strokeInk(cr, 14 + 2 * lw);
        cairo_move_to(cr, hx0, hy0);
        cairo_line_to(cr, hx1, hy1);
        setRgb(cr, kWood);
        cairo_set_line_width(cr, 14);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, hx1, hy1);
        cairo_rotate(cr, std::atan2(hy1 - hy0, hx1 - hx0) + M_PI / 2);
        cairo_move_to(cr, -64, 14);
        cairo_curve_to(cr, -30, -22, 30, -22, 64, 14);
        cairo_curve_to(cr, 30, -4, -30, -4, -64, 14);
        cairo_close_path(cr);
        fillLit(cr, kSteel, -64, -20, 128, 34, 0.4);
        strokeInk(cr, lw);
        cairo_restore(cr);
    }

    // At 16 px the miner stands closer, so his face fills the tile.
    if (tiny) {
        cairo_translate(cr, 128, 256);
        cairo_scale(cr, 1.2, 1.2);
        cairo_translate(cr, -128, -256);
    }

    // Shoulders in the work shirt, the overall's bib and straps.
    cairo_move_to(cr, 20, 256);
    cairo_curve_to(cr, 24, 214, 60, 196, 100, 192);
    cairo_line_to(cr, 156, 192);
    cairo_curve_to(cr, 196, 196, 232, 214, 236, 256);
    cairo_close_path(cr);
    fillLit(cr, kShirt, 20, 192, 216, 64, 0.3);
    strokeInk(cr, lw);
    if (detail) {
        roundRect(cr, 96, 214, 64, 60, 8);
        fillLit(cr, kBib, 96, 214, 64, 60, 0.2);
        strokeInk(cr, lw * 0.8);
        cairo_move_to(cr, 100, 218); cairo_line_to(cr, 84, 196);
        cairo_move_to(cr, 156, 218); cairo_line_to(cr, 172, 196);
        setRgb(cr, kBib);
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
        ellipse(cr, 106, 228, 6, 6);
        ellipse(cr, 150, 228, 6, 6);
        setRgb(cr, kGold);
        cairo_fill(cr);
    }

    // The head.
    ellipse(cr, 128, 142, 60, 58);
    fillBall(cr, kSkin, 128, 142, 60);
    strokeInk(cr, lw);
    // Eyes; at the smallest sizes they are a full pixel or more.
    const double eyeR = std::max(8.0, (tiny ? 0.45 : 1.0) * px);
    ellipse(cr, 105, 148, eyeR, eyeR * 1.25);
    ellipse(cr, 151, 148, eyeR, eyeR * 1.25);
    setRgb(cr, kInk);
    cairo_fill(cr);
    if (detail) {
        ellipse(cr, 102, 143, 3, 3.5);
        ellipse(cr, 148, 143, 3, 3.5);
        setRgb(cr, {255, 255, 255});
        cairo_fill(cr);
        ellipse(cr, 84, 172, 11, 8);
        ellipse(cr, 172, 172, 11, 8);
        setRgb(cr, {236, 120, 110}, 0.45);
        cairo_fill(cr);
        ellipse(cr, 128, 166, 10, 9);
        fillBall(cr, shade(kSkin, 0.92), 128, 166, 10);
        cairo_new_path(cr);
    }
    // A smile.
    if (!tiny) {
        cairo_move_to(cr, 106, 180);
        cairo_curve_to(cr, 116, 194, 140, 194, 150, 180);
        strokeInk(cr, std::max(lw, 6.0));
    }

    // The helmet: a dome with a brim and the lamp in front.
    cairo_move_to(cr, 58, 124);
    cairo_arc(cr, 128, 124, 70, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fillLit(cr, kHelmet, 58, 54, 140, 70, 0.45);
    strokeInk(cr, lw);
    if (detail) {
        cairo_move_to(cr, 128, 56);
        cairo_line_to(cr, 128, 80);
        setRgb(cr, shade(kHelmet, 0.75));
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
    }
    roundRect(cr, 44, 114, 168, 20, 10);
    fillLit(cr, shade(kHelmet, 0.9), 44, 114, 168, 20, 0.3);
    strokeInk(cr, lw);
    // The lamp.
    ellipse(cr, 128, 90, 22, 22);
    fillLit(cr, {120, 124, 136}, 106, 68, 44, 44, 0.4);
    strokeInk(cr, lw);
    ellipse(cr, 128, 90, 14, 14);
    fillBall(cr, kLamp, 128, 90, 14);
    cairo_new_path(cr);

    cairo_restore(cr); // the clip
    // The rock's rim on top of everything that reaches its edge.
    roundRect(cr, 8, 8, 240, 240, 44);
    strokeInk(cr, lw);
}

} // namespace

bool writeIconPng(int size, const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, size / 256.0, size / 256.0);
    drawIcon(cr, size);
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

bool writeIcons(const std::string& dir) {
    const fs::path root = fs::path(dir) / "hicolor";
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const std::string n = std::to_string(size);
        const fs::path apps = root / (n + "x" + n) / "apps";
        fs::create_directories(apps);
        if (!writeIconPng(size, (apps / (std::string(kIconName) + ".png")).string())) return false;
    }
    const fs::path apps = root / "scalable" / "apps";
    fs::create_directories(apps);
    cairo_surface_t* s = cairo_svg_surface_create((apps / (std::string(kIconName) + ".svg")).c_str(), 256, 256);
    cairo_svg_surface_restrict_to_version(s, CAIRO_SVG_VERSION_1_1);
    cairo_svg_surface_set_document_unit(s, CAIRO_SVG_UNIT_PX);
    cairo_t* cr = cairo_create(s);
    drawIcon(cr, 256);
    cairo_destroy(cr);
    cairo_surface_finish(s);
    const bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    if (!ok) return false;
    // Cairo numbers the page group after every surface the program made before,
    // so the same drawing would come out different from run to run: name it.
    const fs::path svg = apps / (std::string(kIconName) + ".svg");
    std::stringstream text;
    text << std::ifstream(svg).rdbuf();
    std::ofstream(svg) << std::regex_replace(text.str(), std::regex("id=\"surface[0-9]+\""), "id=\"icon\"");
    return fs::file_size(svg) > 0;
}

} // namespace art
