// The sprite sheet: cave backdrops, water, decorations, the objects of every
// class, blasts and the digging bit. The miner and the interface pieces live
// in miner.cpp and sheet_ui.cpp. Light always comes from the upper left.
#include "sprites.h"

#include "draw.h"
#include "sheet.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {
namespace {

// ---------------------------------------------------------------- helpers

struct Cells {
    // Worley cells on the 32x32 torus.
    std::vector<double> px, py;
    // The points depend on n and seed alone, and x and y take turns on one Rng stream. Changing n
    // keeps the earlier points in place and adds or drops points at the end.
    Cells(int n, uint32_t seed) {
        Rng r(seed);
        for (int i = 0; i < n; ++i) { px.push_back(r.unit() * 32); py.push_back(r.unit() * 32); }
    }
    // nearest index, distance to it and gap to the second nearest
    void at(double x, double y, int& id, double& d1, double& edge) const {
        // Scans the points once and tracks the two smallest distances. edge is near 0 on the
        // border between two cells and grows towards a cell's inside, so callers use it to carve
        // joints. With a single point edge stays near 1e9, and with none id is 0, so a pattern
        // needs at least two cells.
        d1 = 1e9;
        double d2 = 1e9;
        id = 0;
        for (size_t i = 0; i < px.size(); ++i) {
            double dx = std::fabs(x - px[i]), dy = std::fabs(y - py[i]);
            // Wraps the distance around the tile so that cells run on across its edges: x = 31.5
            // against a point at 0.5 gives 31, and 32 - 31 = 1 is taken. This holds for x and y
            // within the tile, where a raw difference cannot pass 32.
            dx = std::min(dx, 32 - dx);
            dy = std::min(dy, 32 - dy);
            double d = std::sqrt(dx * dx + dy * dy);
            // The old nearest distance must move to d2 before d1 is overwritten. On a tie the
            // lower index stays nearest and the equal distance lands in d2, which makes edge 0.
            if (d < d1) { d2 = d1; d1 = d; id = int(i); }
            else if (d < d2) d2 = d;
        }
        edge = d2 - d1;
    }
};

// For textures that fill the whole cell. It passes true as the last argument where rocks, walls
// and boulders pass false, because those set Texel::on to cut a shape and these leave it alone.
void opaqueTile(Picture& s, int i, const TexFn& f, double strength = 0.9) {
    shadeInto(s, tileX(i), tileY(i), 32, 32, f, strength, true);
}

// A sprite tile cut against the key colour.
template <class F>
void spriteTile(Picture& s, int x, int y, F draw) {
    // Draws on a layer of its own, so draw works in local coordinates 0 to 32, strokes past the
    // border are clipped instead of reaching the neighbouring tile, and line caps or fonts set for
    // one sprite do not carry over to the next.
    Layer l(32, 32);
    draw(l.cr);
    paste(s, l, x, y, Paste::Cut);
}
// Turns an image number into its place on the sheet. The argument count picks between the two
// overloads.
template <class F>
void spriteTile(Picture& s, int i, F draw) { spriteTile(s, tileX(i), tileY(i), draw); }

// --------------------------------------------------------- backdrops 1..24

enum class Pat { Noise, Bricks, Blocks, Planks, Strata, Cobble, Crystal, Check, Plates, Veins, Roots, Hex };

// relief is not read by backdropTexel; drawBackdrops hands it to opaqueTile as the shading
// strength, so it scales the light on the bumps and not the bumps themselves.
struct Backdrop {
    Pat pat;
    Rgb a, b;   // base and accent colour
    double relief;
};

// Starts from a noisy colour and height that suit plain rock, then the pattern either adjusts them
// or replaces them. Pattern periods should divide 32, as 8 and 16 do here, because the tile is
// laid next to copies of itself. x and y are pixels within the tile.
Texel backdropTexel(const Backdrop& d, int x, int y, uint32_t seed) {
    double n = fbm32(x, y, seed);
    double fine = hash01(x, y, seed + 7);
    Texel t;
    t.c = mix(d.a, d.b, n * 0.6);
    t.h = n * 1.2 + fine * 0.25;
    // Lowers the current height but replaces the colour outright, so it has to run after a case
    // has assigned t.c and t.h. Planks depends on this order, since it sets both anew.
    auto mortar = [&](bool edge) {
        if (edge) { t.h -= 1.2; t.c = shade(d.a, 0.55); }
    };
    switch (d.pat) {
    case Pat::Noise: break;
    case Pat::Bricks: {
        // Odd rows shift by half a brick. For x = 10, y = 9: row 1, off 8, bx = 18 % 16 = 2 and by
        // = 1, so the pixel lies inside a brick, just beside its left and top joints.
        int row = y / 8, off = (row % 2) * 8;
        int bx = (x + off) % 16, by = y % 8;
        mortar(bx == 0 || by == 0);
        if (bx != 0 && by != 0) t.c = mix(t.c, d.b, hash01((x + off) / 16, row, seed) * 0.5);
        break;
    }
    case Pat::Blocks: {
        // Same bond as the bricks with 16-pixel rows: upright joints fall at x = 0 and 16 in the
        // upper row and at x = 8 and 24 in the lower one.
        int row = y / 16, off = (row % 2) * 8;
        mortar((x + off) % 16 == 0 || y % 16 == 0);
        break;
    }
    case Pat::Planks: {
        // A plank is 8 pixels wide and has one tint, hashed from its column. The grain runs
        // lengthwise and is shifted by 9 per column so that neighbours do not line up.
        int col = x / 8;
        t.c = mix(d.a, d.b, 0.25 + 0.5 * hash01(col, 0, seed));
        t.h = 0.4 * std::sin((y + 9 * col) * 0.7 + 3 * n) + 0.3 * n;
        // The butt joint moves by 11 per column, modulo the tile height: column 0 has it at y = 0,
        // column 1 at y = 21, column 2 at y = 10 and column 3 at y = 31.
        mortar(x % 8 == 0 || (y + col * 11) % 32 == 0);
        break;
    }
    case Pat::Strata: {
        // The bands repeat after 16 pixels in y and their waviness after 32 in x, so both close at
        // the tile edge. The seed only shifts the phase of the waviness, which makes strata tiles
        // differ from one another.
        double band = std::sin((y + 3 * std::sin(x * M_PI / 16 + seed)) * M_PI / 8);
        t.c = mix(d.a, d.b, 0.5 + 0.5 * band);
        t.h = band * 0.5 + n;
        break;
    }
    case Pat::Cobble:
    case Pat::Crystal:
    case Pat::Hex: {
        static thread_local std::vector<Cells> cache;
        // Count and seed fix the cells, so the set built for one pixel matches that of its
        // neighbours. The seed must stay the same over the whole tile or the cells would fall
        // apart into noise.
        Cells c(d.pat == Pat::Cobble ? 9 : d.pat == Pat::Hex ? 6 : 7, seed);
        int id; double d1, edge;
        // The half pixel samples the pixel's centre. id then serves as a hash key, which gives a
        // whole stone one shared tint.
        c.at(x + 0.5, y + 0.5, id, d1, edge);
        double v = hash01(id, 3, seed);
        t.c = mix(d.a, d.b, v * 0.8 + n * 0.2);
        // The height climbs from the joint to 1.8 at three pixels of edge and stays flat from
        // there, which reads as a rounded stone. Without the cap the middle of a large cell would
        // rise to a peak.
        if (d.pat == Pat::Cobble) t.h = std::min(edge, 3.0) * 0.6 + n * 0.3;
        else if (d.pat == Pat::Hex) t.h = std::min(edge, 1.5) + v;
        else {
            // facets: a plane per cell, tilted by the cell's hash
            double ax = hash01(id, 5, seed) - 0.5, ay = hash01(id, 6, seed) - 0.5;
            // A constant slope over the cell gives one even shade after lighting, hence the look
            // of a flat facet. Within one pixel of edge the height drops by 1.5, while the next
            // line paints that seam with the brightened accent colour.
            t.h = ax * x * 0.3 + ay * y * 0.3 + (edge < 1 ? -1.5 : 0);
            if (edge < 1) t.c = shade(d.b, 1.3);
        }
        break;
    }
    case Pat::Check: {
        // The tile holds two by two squares of 16 pixels. The dark ones are those whose column and
        // row numbers add up to an odd number, so the board continues across tiles.
        bool dark = ((x / 16) + (y / 16)) % 2;
        t.c = dark ? shade(t.c, 0.75) : t.c;
        mortar(x % 16 == 0 || y % 16 == 0);
        break;
    }
    case Pat::Plates: {
        mortar(x % 32 == 0 || y % 16 == 0);
        // Two plates, 32 wide and 16 high, are stacked in the tile, and each has four one-pixel
        // rivets near its corners.
        int rx = x % 32, ry = y % 16;
        if ((rx == 3 || rx == 28) && (ry == 3 || ry == 12)) { t.h += 1.2; t.c = shade(d.b, 1.2); }
        // Runs last on purpose: it flattens noise, grooves and rivets together, so a groove of 1.2
        // ends up 0.36 deep. The two top rows of a plate are then raised by 0.3 as a lip.
        t.h = t.h * 0.3 + (ry < 2 ? 0.3 : 0);
        break;
    }
    case Pat::Veins: {
        // Follows the line where the noise passes through 0.5: values from 0.46 to 0.54 count as
        // vein, which gives thin winding bands. A larger threshold widens them.
        double v = std::fabs(fbm32(x, y, seed + 40, 3) - 0.5);
        if (v < 0.04) { t.c = d.b; t.h -= 0.6; }
        else t.c = d.a;
        // Darkens rock and vein alike by the noise, so the vein colour is not uniform along its
        // length.
        t.c = mix(t.c, shade(d.a, 0.8), n * 0.5);
        break;
    }
    case Pat::Roots: {
        // The sine crosses zero once in 8 pixels, giving about four upright roots per tile. The
        // threshold 0.18 covers roughly half a pixel to either side, and the noise added to x
        // makes the roots wander.
        double v = std::fabs(std::sin((x + 6 * fbm32(x, y, seed + 3)) * M_PI / 8));
        if (v < 0.18) { t.c = d.b; t.h += 0.8; }
        break;
    }
    }
    return t;
}

// The position in the list is the image number less one, so inserting or reordering rows changes
// which picture a number shows.
void drawBackdrops(Picture& s) {
    const Backdrop list[24] = {
        {Pat::Noise, {30, 27, 32}, {44, 38, 44}, 0.6},     // 1 plain cave
        {Pat::Noise, {52, 52, 60}, {70, 70, 82}, 0.9},     // 2 grey rock
        {Pat::Cobble, {60, 44, 32}, {82, 62, 44}, 0.9},    // 3 brown soil clods
        {Pat::Bricks, {74, 34, 30}, {96, 50, 40}, 0.9},    // 4 brick
        {Pat::Blocks, {62, 62, 66}, {82, 80, 84}, 0.9},    // 5 stone blocks
        {Pat::Crystal, {56, 30, 78}, {120, 80, 160}, 0.9}, // 6 amethyst wall
        {Pat::Planks, {70, 46, 26}, {98, 68, 40}, 0.8},    // 7 planks
        {Pat::Strata, {66, 52, 40}, {96, 80, 60}, 0.9},    // 8 strata
        {Pat::Noise, {34, 52, 34}, {54, 80, 46}, 0.9},     // 9 mossy rock
        {Pat::Crystal, {50, 80, 110}, {120, 170, 200}, 0.9}, // 10 ice
        {Pat::Strata, {104, 86, 52}, {130, 110, 70}, 0.9}, // 11 sandstone
        {Pat::Cobble, {56, 58, 64}, {80, 80, 90}, 0.9},    // 12 cobbles
        {Pat::Hex, {36, 36, 42}, {56, 56, 64}, 0.9},       // 13 basalt
        {Pat::Noise, {44, 34, 26}, {58, 46, 34}, 0.9},     // 14 mud
        {Pat::Veins, {34, 28, 28}, {180, 60, 20}, 0.9},    // 15 lava rock
        {Pat::Crystal, {24, 70, 50}, {70, 160, 110}, 0.9}, // 16 emerald wall
        {Pat::Plates, {54, 58, 62}, {90, 96, 100}, 0.9},   // 17 iron plates
        {Pat::Roots, {58, 42, 30}, {96, 74, 46}, 0.9},     // 18 rooty soil
        {Pat::Noise, {92, 90, 84}, {112, 110, 100}, 0.9},  // 19 limestone
        {Pat::Cobble, {90, 70, 72}, {120, 100, 96}, 0.6},  // 20 granite
        {Pat::Veins, {26, 26, 30}, {70, 70, 80}, 0.9},     // 21 coal seam
        {Pat::Strata, {96, 50, 36}, {120, 70, 50}, 0.9},   // 22 clay
        {Pat::Check, {70, 66, 56}, {90, 86, 72}, 0.9},     // 23 temple floor
        {Pat::Hex, {46, 56, 70}, {64, 76, 92}, 0.9},       // 24 slate
    };
    for (int i = 1; i <= 24; ++i) {
        const Backdrop& d = list[i - 1];
        // The seed includes the image number, which keeps two backdrops with the same pattern,
        // such as the two planned on Crystal cells, from having identical shapes.
        opaqueTile(s, i, [&](int x, int y) { return backdropTexel(d, x, y, 1000 + i); }, d.relief);
    }
}

// ------------------------------------------------------------------ water

void drawWater(Picture& s) {
    // phase runs from 0 to 1 over the loop. It enters the sines with whole factors, 1 or 2, and x
    // and y enter with whole periods over 32 pixels, so both the tile edges and the last and first
    // frame join up.
    auto water = [](double x, double y, double phase, double shimmer) {
        // two travelling waves, both periodic over the tile and over 20 frames
        double w1 = std::sin(2 * M_PI * (x / 32 + y / 32 * 0 + phase)) + std::sin(2 * M_PI * (y / 16 - phase));
        double w2 = std::sin(2 * M_PI * ((x + y) / 32 - 2 * phase) + std::sin(2 * M_PI * x / 32) * 1.5);
        double v = (w1 + w2) / 4 * shimmer;
        Rgb deep{18, 52, 110}, hi{120, 200, 255};
        // v lies between -0.75 and 0.75 at full shimmer, so 0.35 + v can run from -0.4 to 1.1 and
        // has to be clamped before mixing. The 0.35 keeps the average on the dark side.
        return mix(deep, hi, std::clamp(0.35 + v, 0.0, 1.0));
    };
    // 237: plain water, calm
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            double n = fbm32(x, y, 77);
            s.at(tileX(237) + x, tileY(237) + y) = mix({20, 56, 118}, {40, 90, 160}, n);
        }
    // 213..232: shimmer frames (drawn blended over the water)
    for (int k = 0; k < 20; ++k) {
        // The frames lie side by side at a fixed pixel position and not through tileX. Row 408
        // plus 32 reaches 440, the sheet's full height, so there is no room below for another row.
        int ox = 32 * k, oy = 408;
        // Frame 20 would have phase 1 and equal frame 0, so dividing by 20 rather than 19 avoids
        // showing the same picture twice in a row.
        double ph = k / 20.0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                Rgb c = water(x, y, ph, 1.0);
                // caustic lines
                double a = std::sin(2 * M_PI * (x / 16.0 + ph)) * std::sin(2 * M_PI * (y / 32.0 - ph) + std::sin(2 * M_PI * x / 32));
                // Only the peaks of the product become light lines. The blend starts at 0 on the
                // threshold, so lines have soft borders, and reaches at most 0.25 * 3 = 0.75.
                if (a > 0.75) c = mix(c, {220, 245, 255}, (a - 0.75) * 3);
                s.at(ox + x, oy + y) = c;
            }
    }
}

// ---------------------------------------------------- decorations 25..35

void drawDecorations(Picture& s) {
    // 25 roots hanging from the ceiling
    spriteTile(s, 25, [](cairo_t* cr) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // A row holds start, first control point and end; the second control point is derived by
        // adding 2 and 4. The fourth row starts at y = 8 instead of the ceiling and gets a thinner
        // stroke, as a side root.
        const double r[][6] = {{6, 0, 3, 10, 7, 22}, {16, 0, 18, 8, 14, 17}, {25, 0, 28, 12, 24, 28}, {16, 8, 21, 12, 22, 20}};
        for (int i = 0; i < 4; ++i) {
            cairo_move_to(cr, r[i][0], r[i][1]);
            cairo_curve_to(cr, r[i][2], r[i][3], r[i][2] + 2, r[i][3] + 4, r[i][4], r[i][5]);
            outline(cr, {70, 46, 26}, i == 3 ? 1.5 : 3);
            // Repeats the curve 0.8 pixels further left in a lighter, thinner stroke, which puts
            // the highlight on the side the light comes from.
            cairo_move_to(cr, r[i][0] - 0.8, r[i][1]);
            cairo_curve_to(cr, r[i][2] - 0.8, r[i][3], r[i][2] + 1, r[i][3] + 4, r[i][4] - 0.8, r[i][5]);
            outline(cr, {130, 96, 60}, 1);
        }
    });
    // 26 stalactites
    spriteTile(s, 26, [](cairo_t* cr) {
        // Rows are centre x, length and width. {11, 24, 9} spans 6.5 to 15.5 at the ceiling and
        // ends in a tip at (11.5, 24).
        const double st[][3] = {{3, 12, 6}, {11, 24, 9}, {21, 16, 7}, {28, 9, 5}};
        for (auto& v : st) {
            polygon(cr, {v[0] - v[2] / 2, 0, v[0] + v[2] / 2, 0, v[0] + 0.5, v[1]});
            fillLit(cr, {120, 110, 100}, v[0] - v[2] / 2, 0, v[2], v[1], 0.5);
            // Drops the filled shape from the path. No outline follows here to use it, and it
            // would otherwise be filled again along with the next shape.
            cairo_new_path(cr);
        }
    });
    // 27 cobweb in the upper left corner
    spriteTile(s, 27, [](cairo_t* cr) {
        setRgb(cr, {225, 225, 235});
        cairo_set_line_width(cr, 0.9);
        // Six threads, 18 degrees apart, fan from the corner over a quarter circle. They are
        // gathered in one path and drawn by the single stroke after the loop.
        for (int a = 0; a <= 5; ++a) {
            double t = a / 5.0 * M_PI / 2;
            cairo_move_to(cr, 0.5, 0.5);
            cairo_line_to(cr, 0.5 + 31 * std::cos(t), 0.5 + 31 * std::sin(t));
        }
        cairo_stroke(cr);
        for (int ring = 1; ring <= 4; ++ring) {
            double rr = ring * 7.0;
            for (int a = 0; a < 5; ++a) {
                double t0 = a / 5.0 * M_PI / 2, t1 = (a + 1) / 5.0 * M_PI / 2;
                // Both control points of a thread sit halfway between two spokes at 0.85 of the
                // ring's radius, so the thread sags towards the corner. For the first ring, with
                // radius 7, that is 5.95.
                double mx = std::cos((t0 + t1) / 2) * rr * 0.85, my = std::sin((t0 + t1) / 2) * rr * 0.85;
                cairo_move_to(cr, rr * std::cos(t0), rr * std::sin(t0));
                cairo_curve_to(cr, mx, my, mx, my, rr * std::cos(t1), rr * std::sin(t1));
            }
        }
        cairo_stroke(cr);
    });
    // 28 crystal cluster on the floor
    spriteTile(s, 28, [](cairo_t* cr) {
        // Rows are centre x, base y, width and height. The shoulders sit 4 pixels below the tip,
        // so the second crystal has its tip at y = 7 and its shoulders at y = 11. Later rows cover
        // earlier ones, which puts the small crystals in front.
        const double c[][4] = {{8, 31, 6, 14}, {16, 31, 7, 24}, {24, 31, 6, 16}, {12, 31, 4, 10}, {21, 31, 4, 9}};
        for (auto& v : c) {
            polygon(cr, {v[0] - v[2] / 2, v[1], v[0] - v[2] / 2, v[1] - v[3] + 4, v[0], v[1] - v[3], v[0] + v[2] / 2, v[1] - v[3] + 4, v[0] + v[2] / 2, v[1]});
            fillLit(cr, {120, 220, 240}, v[0] - v[2] / 2, v[1] - v[3], v[2], v[3], 0.5);
            outline(cr, {40, 110, 150}, 0.8);
        }
    });
    // 29 vines with leaves
    spriteTile(s, 29, [](cairo_t* cr) {
        for (int v = 0; v < 2; ++v) {
            double x = v ? 22 : 9;
            cairo_move_to(cr, x, 0);
            cairo_curve_to(cr, x + 5, 10, x - 5, 20, x + (v ? 2 : -1), 31);
            outline(cr, {40, 100, 30}, 1.6);
            for (int k = 0; k < 4; ++k) {
                // Leaves alternate left and right of the stem, 7 pixels apart. The second vine's
                // are 3 pixels lower, so the two do not match.
                double ly = 4 + k * 7 + v * 3, lx = x + ((k % 2) ? 3 : -3);
                cairo_save(cr);
                cairo_translate(cr, lx, ly);
                cairo_rotate(cr, (k % 2) ? 0.6 : -0.6);
                cairo_scale(cr, 3, 1.8);
                cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
                // Cairo fixes path points when they are added, so the ellipse keeps its shape
                // after the restore. The fill then works in plain tile coordinates, which is what
                // the box passed to it uses.
                cairo_restore(cr);
                fillLit(cr, {70, 160, 50}, lx - 3, ly - 2, 6, 4, 0.4);
                cairo_new_path(cr);
            }
        }
    });
    // 30 glowing mushrooms
    spriteTile(s, 30, [](cairo_t* cr) {
        // Rows are centre x, ground y and cap radius; the other sizes follow from the radius. With
        // radius 6 the stem is 9.6 high, so the cap's flat side lies at y = 21.4 and its top at
        // 15.4.
        const double m[][3] = {{10, 31, 6}, {22, 31, 4.5}, {16, 31, 3}};
        for (auto& v : m) {
            cairo_rectangle(cr, v[0] - v[2] * 0.3, v[1] - v[2] * 1.6, v[2] * 0.6, v[2] * 1.6);
            fillLit(cr, {220, 210, 190}, v[0] - 2, v[1] - 10, 4, 10, 0.3);
            cairo_new_path(cr);
            // In Cairo y grows downwards, so the arc from pi to 2 pi passes over the top and
            // leaves a dome; close_path adds its flat underside.
            cairo_arc(cr, v[0], v[1] - v[2] * 1.6, v[2], M_PI, 2 * M_PI);
            cairo_close_path(cr);
            fillLit(cr, {90, 220, 200}, v[0] - v[2], v[1] - v[2] * 2.6, 2 * v[2], v[2], 0.5);
            cairo_new_path(cr);
        }
    });
    // 31 stalagmites
    spriteTile(s, 31, [](cairo_t* cr) {
        // The same three values as for the stalactites, but the height counts up from the floor at
        // y = 32.
        const double st[][3] = {{5, 14, 8}, {15, 26, 10}, {26, 18, 8}};
        for (auto& v : st) {
            polygon(cr, {v[0] - v[2] / 2, 32, v[0] + v[2] / 2, 32, v[0] + 0.5, 32 - v[1]});
            fillLit(cr, {126, 116, 104}, v[0] - v[2] / 2, 32 - v[1], v[2], v[1], 0.5);
            cairo_new_path(cr);
        }
    });
    // 32 mist (drawn at half opacity)
    spriteTile(s, 32, [](cairo_t* cr) {
        for (int k = 0; k < 3; ++k) {
            cairo_save(cr);
            cairo_translate(cr, 16, 10 + k * 8);
            cairo_scale(cr, 16, 3);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            setRgb(cr, {200, 210, 220});
            cairo_fill(cr);
        }
    });
    // 33 dripping water
    spriteTile(s, 33, [](cairo_t* cr) {
        // Rows give a drop's middle. The two curves meet in a point 3 pixels above it and in a
        // round belly 3 pixels below.
        const double d[][2] = {{8, 6}, {8, 18}, {20, 3}, {20, 26}, {27, 12}};
        for (auto& v : d) {
            cairo_move_to(cr, v[0], v[1] - 3);
            cairo_curve_to(cr, v[0] + 2.5, v[1] + 1, v[0] + 2, v[1] + 3, v[0], v[1] + 3);
            cairo_curve_to(cr, v[0] - 2, v[1] + 3, v[0] - 2.5, v[1] + 1, v[0], v[1] - 3);
            fillLit(cr, {110, 180, 250}, v[0] - 2, v[1] - 3, 4, 6, 0.5);
            cairo_new_path(cr);
        }
    });
    // 34 hanging chain
    spriteTile(s, 34, [](cairo_t* cr) {
        // Links alternate between face-on and edge-on. They are 6 pixels high at a spacing of 5.5,
        // so they overlap slightly, and the last one runs past the tile's bottom so that the chain
        // is cut off there and does not end.
        for (int k = 0; k < 6; ++k) {
            cairo_save(cr);
            cairo_translate(cr, 16, 3 + k * 5.5);
            cairo_scale(cr, k % 2 ? 1.2 : 2.6, 3);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            // The scale has to be undone before the outline, otherwise the line width would be
            // stretched along with the ellipse and differ between links.
            cairo_restore(cr);
            outline(cr, {150, 150, 160}, 1.3);
        }
    });
    // 35 light shaft from above
    spriteTile(s, 35, [](cairo_t* cr) {
        polygon(cr, {10, 0, 22, 0, 30, 32, 2, 32});
        setRgb(cr, {250, 240, 180});
        cairo_fill(cr);
    });
}

// --------------------------------------------------------- object classes

// 14 diggable grounds (images 36..49): soft, seamless, brighter than the
// backdrops, speckled with pebbles.
void drawGrounds(Picture& s) {
    const Rgb base[14][2] = {
        {{120, 82, 50}, {150, 108, 66}},  // earth
        {{194, 164, 104}, {222, 196, 136}}, // sand
        {{150, 70, 46}, {176, 96, 62}},   // red clay
        {{84, 60, 44}, {110, 82, 58}},    // dark loam
        {{120, 116, 110}, {150, 146, 136}}, // gravel
        {{104, 92, 50}, {134, 124, 70}},  // ochre
        {{92, 72, 56}, {70, 110, 50}},    // mossy earth
        {{110, 104, 100}, {136, 128, 120}}, // ash
        {{66, 48, 40}, {92, 66, 50}},     // peat
        {{176, 190, 206}, {220, 230, 240}}, // frozen soil
        {{150, 120, 70}, {180, 150, 90}}, // loess
        {{130, 60, 80}, {160, 90, 106}},  // purple marl
        {{56, 56, 60}, {84, 84, 90}},     // coal dust
        {{170, 130, 90}, {120, 90, 60}},  // root earth
    };
    // Row k of the table becomes image 36 + k. The seed drives noise, grain and pebble places, so
    // grounds differ in structure as well as in colour.
    for (int k = 0; k < 14; ++k) {
        uint32_t seed = 2000 + k;
        Cells pebbles(10, seed);
        opaqueTile(s, 36 + k, [&](int x, int y) {
            Texel t;
            double n = fbm32(x, y, seed);
            t.c = mix(base[k][0], base[k][1], n);
            t.h = n * 0.8 + hash01(x, y, seed) * 0.5;
            int id; double d1, edge;
            pebbles.at(x + 0.5, y + 0.5, id, d1, edge);
            // The pebble's radius, 1.2 plus up to 1.6, hangs on the cell id, so the pixels of one
            // pebble agree on it. Cells are usually larger than that, and the rest of the cell
            // stays plain ground.
            double size = 1.2 + 1.6 * hash01(id, 1, seed);
            if (d1 < size) {
                // A cone that falls to 0 at the pebble's rim, so there is no step in height where
                // it meets the ground.
                t.h += (size - d1) * 0.45;
                t.c = mix(shade(base[k][0], 0.8), {150, 140, 130}, 0.4 * hash01(id, 2, seed));
            }
            // k = 13 is image 49, the last ground. This comes after the pebbles, so a root
            // crossing a pebble replaces its colour.
            if (k == 13) { // roots running through
                double v = std::fabs(std::sin((y + 5 * fbm32(x, y, seed + 9)) * M_PI / 10));
                if (v < 0.15) { t.c = {96, 66, 40}; t.h += 0.5; }
            }
            return t;
        }, 0.8);
    }
}

// A cell-filling block with a bevelled rim (rocks and walls).
Texel blockTexel(int x, int y, double rim, double round) {
    // Distance from the pixel's centre to the nearer edge, 0.5 on both outermost columns or rows,
    // which keeps the block symmetric. e falls to 0 or below only through the corner test further
    // down.
    double ex = std::min(x + 0.5, 31.5 - x), ey = std::min(y + 0.5, 31.5 - y);
    double e = std::min(ex, ey);
    // rounded corners
    double cx = std::max(0.0, round - ex), cy = std::max(0.0, round - ey);
    // Distance to the corner's arc, negative outside it. With round 6, pixel (1, 1) gives 6 - 6.36
    // = -0.36 and is cut, while (2, 2) gives 1.05 and stays. With round 1.5, as the walls use,
    // even (0, 0) gives 0.09, so a wall fills its cell completely.
    double cd = round - std::sqrt(cx * cx + cy * cy);
    if (cx > 0 && cy > 0) e = std::min(e, cd);
    Texel t;
    t.on = e > 0;
    // Rises from the edge to 2.0 at rim pixels inside and is level from there. Wall patterns
    // compare against this 2 to stay off the bevel. The colour is left for the caller to set.
    t.h = std::min(e, rim) / rim * 2.0;
    return t;
}

// 11 breakable rocks (images 50..60): bevelled chunks with cracks.
void drawRocks(Picture& s) {
    const Rgb base[11][2] = {
        {{120, 120, 124}, {150, 150, 156}}, // granite grey
        {{170, 130, 86}, {196, 160, 110}},  // sandstone
        {{70, 70, 78}, {96, 96, 104}},      // basalt
        {{150, 72, 56}, {180, 100, 76}},    // red rock
        {{84, 100, 130}, {110, 126, 156}},  // slate blue
        {{200, 200, 196}, {232, 230, 226}}, // marble
        {{100, 116, 84}, {80, 140, 70}},    // mossy rock
        {{136, 112, 96}, {160, 138, 120}},  // cobble
        {{176, 170, 150}, {200, 196, 176}}, // limestone
        {{110, 96, 90}, {170, 90, 50}},     // iron ore
        {{110, 110, 120}, {230, 230, 250}}, // quartz veined
    };
    for (int k = 0; k < 11; ++k) {
        uint32_t seed = 3000 + k;
        Rng r(seed);
        // a crack: a broken line from one edge towards the middle
        double c0x = 6 + r.unit() * 20, c1x = 8 + r.unit() * 16, c1y = 10 + r.unit() * 10, c2x = 6 + r.unit() * 20;
        // Distance to the nearest of three strokes: from the top edge to a joint, from the joint
        // down to y = 22, and a branch from the joint to the right side, ending 4 pixels lower.
        auto crackDist = [&](double x, double y) {
            auto seg = [&](double ax, double ay, double bx, double by) {
                // t is the foot of the perpendicular as a fraction of the segment, and clamping
                // makes points beyond an end measure to that end. The division needs segments of
                // some length: the joint lies at y = 10 to 20, clear of 0 and 22, and well left of
                // x = 31.
                double vx = bx - ax, vy = by - ay, t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
                return std::hypot(x - ax - t * vx, y - ay - t * vy);
            };
            return std::min({seg(c0x, 0, c1x, c1y), seg(c1x, c1y, c2x, 22), seg(c1x, c1y, 31, c1y + 4)});
        };
        Cells chunk(4, seed);
        shadeInto(s, tileX(50 + k), tileY(50 + k), 32, 32, [&](int x, int y) {
            Texel t = blockTexel(x, y, 4, 6);
            double n = fbm32(x, y, seed);
            t.c = mix(base[k][0], base[k][1], n);
            t.h += n * 1.2;
            // Ore and quartz, images 59 and 60, get veins in their second colour where the noise
            // is close to 0.5. They stand out by 0.4.
            if (k == 9 || k == 10) {
                double v = std::fabs(fbm32(x, y, seed + 5, 2) - 0.5);
                if (v < 0.06) { t.c = base[k][1]; t.h += 0.4; }
                t.c = k == 9 ? t.c : t.c;
            }
            // Image 57 is split into a few stones. The cells come from the tile's seed, so chunk
            // is built once outside the per-pixel function.
            if (k == 7) {
                int id; double d1, edge;
                chunk.at(x + 0.5, y + 0.5, id, d1, edge);
                if (edge < 1.2) { t.h -= 0.8; t.c = shade(base[k][0], 0.6); }
            }
            // cracks are dark lines, only slightly sunken so the light
            // does not break them into dots
            double cd = crackDist(x + 0.5, y + 0.5);
            // Applied last, so a crack also cuts through veins and joints. It is darkest on its
            // centre line, factor 0.3, and fades to 0.6 at one pixel away.
            if (cd < 1.0) { t.h -= 0.25; t.c = shade(base[k][0], 0.3 + 0.3 * cd); }
            return t;
        }, 0.55, false);
    }
}

// 12 unbreakable walls (images 61..72); kind 31 (image 66) rings every mine.
void drawWalls(Picture& s) {
    // a and b are the ends of the noise blend; rivets and braces are painted in a lightened b so
    // that they stand out from the plate.
    struct W { Rgb a, b; int style; };
    // style 0 riveted plate, 1 cross-braced, 2 polished stone, 3 studded block
    const W list[12] = {
        {{110, 116, 126}, {140, 146, 156}, 0}, // steel
        {{120, 84, 50}, {150, 110, 66}, 0},    // bronze
        {{40, 36, 50}, {70, 60, 90}, 2},       // obsidian
        {{80, 84, 90}, {100, 104, 110}, 1},    // braced iron
        {{60, 60, 64}, {84, 84, 90}, 3},       // bedrock
        {{46, 50, 60}, {70, 76, 90}, 1},       // border: blued steel, braced
        {{130, 120, 110}, {150, 140, 130}, 3}, // hard concrete
        {{150, 120, 40}, {190, 160, 70}, 0},   // brass
        {{60, 90, 80}, {90, 130, 120}, 2},     // jade
        {{110, 40, 40}, {140, 60, 56}, 3},     // red iron
        {{90, 60, 120}, {130, 100, 170}, 2},   // purple crystal
        {{30, 30, 34}, {60, 60, 66}, 0},       // black iron
    };
    for (int k = 0; k < 12; ++k) {
        const W& w = list[k];
        uint32_t seed = 4000 + k;
        shadeInto(s, tileX(61 + k), tileY(61 + k), 32, 32, [&](int x, int y) {
            Texel t = blockTexel(x, y, 3, 1.5);
            double n = fbm32(x, y, seed);
            // Polished stone uses the full colour range but less bumpiness, so it looks veined yet
            // smooth. The other styles do the reverse.
            t.c = mix(w.a, w.b, n * (w.style == 2 ? 1.0 : 0.5));
            t.h += n * (w.style == 2 ? 0.3 : 0.5);
            // Adds half a ball, flattened to 0.9, on top of the present height: radius 2 rises by
            // 1.8 in its centre and by nothing at its rim. It changes t in place, so the base
            // colour and height must be set first.
            auto rivet = [&](double cx, double cy, double r) {
                double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                if (d < r) { t.h += std::sqrt(r * r - d * d) * 0.9; t.c = shade(w.b, 1.1); }
            };
            if (w.style == 0) {
                rivet(5, 5, 2); rivet(27, 5, 2); rivet(5, 27, 2); rivet(27, 27, 2);
            } else if (w.style == 1) {
                // Both terms are 0 on the tile's diagonals. They are whole numbers here, so the
                // limit 2.2 takes in 0, 1 and 2, a band five pixels across. The height test holds
                // the braces back from most of the bevel, and the rivet after it hides their
                // crossing.
                double d1 = std::fabs(x - y), d2 = std::fabs(x + y - 31);
                if (std::min(d1, d2) < 2.2 && t.h >= 2) { t.h += 0.8; t.c = shade(w.b, 1.05); }
                rivet(16, 16, 2.5);
            } else if (w.style == 2) {
                // glossy streak
                double g = std::fabs(x - y + 8) ;
                // A diagonal stripe three pixels across where x - y is -9 to -7; in row 20 that is
                // x = 11 to 13. Only the colour changes, so the stripe does not depend on the
                // relief.
                if (g < 2 && t.h >= 2) t.c = shade(t.c, 1.35);
            } else {
                rivet(10, 10, 3); rivet(22, 10, 3); rivet(10, 22, 3); rivet(22, 22, 3);
            }
            return t;
        }, 0.55, false);
    }
}

// Ladders (73, 74).
void drawLadders(Picture& s) {
    spriteTile(s, 73, [](cairo_t* cr) { // wooden ladder
        // The rails run the full 32 pixels and so join up when ladder tiles are stacked.
        for (int side = 0; side < 2; ++side) {
            cairo_rectangle(cr, side ? 24 : 5, 0, 3.5, 32);
            fillLit(cr, {150, 100, 50}, side ? 24 : 5, 0, 3.5, 32, 0.4);
            cairo_new_path(cr);
        }
        // Rungs lie 8 pixels apart, at 3, 11, 19 and 27; the next tile's first falls at 35, so the
        // spacing carries on over the border. They are drawn after the rails and overlap them at
        // both ends.
        for (int r = 0; r < 4; ++r) {
            cairo_rectangle(cr, 7, 3 + r * 8, 18, 3);
            fillLit(cr, {176, 124, 66}, 7, 3 + r * 8, 18, 3, 0.4);
            cairo_new_path(cr);
        }
    });
    spriteTile(s, 74, [](cairo_t* cr) { // iron ladder
        for (int side = 0; side < 2; ++side) {
            cairo_rectangle(cr, side ? 24 : 5, 0, 3, 32);
            fillLit(cr, {150, 156, 170}, side ? 24 : 5, 0, 3, 32, 0.5);
            cairo_new_path(cr);
        }
        for (int r = 0; r < 4; ++r) {
            cairo_rectangle(cr, 7, 4 + r * 8, 18, 2);
            fillLit(cr, {180, 186, 200}, 7, 4 + r * 8, 18, 2, 0.5);
            cairo_new_path(cr);
        }
    });
}

// Draws from back to front: octagon, square table, facet lines, glint. Everything scales with r
// except the line widths, so it also serves as the small stones on chalice, crown and chest.
void gem(cairo_t* cr, Rgb c, double cx, double cy, double r) {
    // a cut gem seen from the front: octagon crown with facets
    std::vector<double> px, py;
    for (int i = 0; i < 8; ++i) {
        // The offset of 22.5 degrees turns the octagon so that flat sides, not corners, face up,
        // down, left and right.
        double a = i * M_PI / 4 + M_PI / 8;
        px.push_back(cx + r * std::cos(a));
        py.push_back(cy + r * std::sin(a));
    }
    cairo_move_to(cr, px[0], py[0]);
    for (int i = 1; i < 8; ++i) cairo_line_to(cr, px[i], py[i]);
    cairo_close_path(cr);
    fillLit(cr, c, cx - r, cy - r, 2 * r, 2 * r, 0.5);
    outline(cr, shade(c, 0.45), 1);
    double ir = r * 0.5;
    cairo_rectangle(cr, cx - ir, cy - ir, 2 * ir, 2 * ir);
    fillLit(cr, shade(c, 1.25), cx - ir, cy - ir, 2 * ir, 2 * ir, 0.4);
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
        // i counts through the four corners: the lowest bit picks left or right, the next one top
        // or bottom, so 0 is upper left and 3 is lower right.
        double sx = (i % 2 ? 1 : -1), sy = (i / 2 ? 1 : -1);
        cairo_move_to(cr, cx + sx * ir, cy + sy * ir);
        // The octagon's side is about 0.924 r from the centre in the diagonal direction, so 0.92
        // ends the line just inside the outline. For r = 10 it runs from 5 to about 6.5 on both
        // axes.
        cairo_line_to(cr, cx + sx * r * 0.92 * std::cos(M_PI / 4), cy + sy * r * 0.92 * std::sin(M_PI / 4));
    }
    outline(cr, shade(c, 0.7), 0.7);
    // The white glint sits up and left of the centre, in line with the light.
    cairo_arc(cr, cx - ir * 0.5, cy - ir * 0.5, r * 0.16, 0, 2 * M_PI);
    setRgb(cr, {255, 255, 255});
    cairo_fill(cr);
}

// Shared by the three coins, which differ in metal and in radius, 7 to 9. The inner ring is
// stroked without a fill, so the ball shading shows through as one surface.
void coin(cairo_t* cr, Rgb c, double cx, double cy, double r) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fillBall(cr, c, cx, cy, r);
    outline(cr, shade(c, 0.45), 1);
    cairo_arc(cr, cx, cy, r * 0.65, 0, 2 * M_PI);
    outline(cr, shade(c, 0.7), 1);
}

// 16 treasures (images 75..90), worth 1..30 points.
void drawTreasures(Picture& s) {
    const Rgb copper{196, 110, 60}, silver{200, 204, 214}, gold{240, 190, 40};
    spriteTile(s, 75, [&](cairo_t* cr) { coin(cr, copper, 16, 18, 7); });
    spriteTile(s, 76, [&](cairo_t* cr) { coin(cr, silver, 16, 18, 8); });
    spriteTile(s, 77, [&](cairo_t* cr) { coin(cr, gold, 16, 18, 9); });
    spriteTile(s, 78, [&](cairo_t* cr) { // stack of gold coins
        // Built from the bottom up at y = 26, 22, 18 and 14. A coin is 8 high but moves up by 4,
        // so it hides the back of the one below and leaves its front rim visible.
        for (int i = 0; i < 4; ++i) {
            cairo_save(cr);
            cairo_translate(cr, 16, 26 - i * 4);
            cairo_scale(cr, 10, 4);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            fillLit(cr, gold, 6, 22 - i * 4, 20, 8, 0.4);
            outline(cr, shade(gold, 0.45), 1);
        }
    });
    spriteTile(s, 79, [&](cairo_t* cr) { // gold nugget
        cairo_move_to(cr, 8, 22);
        cairo_curve_to(cr, 6, 12, 14, 9, 19, 11);
        cairo_curve_to(cr, 26, 12, 27, 20, 24, 24);
        cairo_curve_to(cr, 20, 28, 10, 28, 8, 22);
        fillBall(cr, gold, 16, 18, 10);
        outline(cr, shade(gold, 0.4), 1);
    });
    spriteTile(s, 80, [&](cairo_t* cr) { // pearl in a shell
        cairo_move_to(cr, 5, 22);
        cairo_curve_to(cr, 8, 30, 24, 30, 27, 22);
        cairo_close_path(cr);
        fillLit(cr, {220, 170, 180}, 5, 22, 22, 8, 0.4);
        outline(cr, {140, 90, 100}, 1);
        cairo_arc(cr, 16, 17, 6, 0, 2 * M_PI);
        fillBall(cr, {240, 236, 230}, 16, 17, 6);
        outline(cr, {150, 140, 140}, 0.8);
    });
    spriteTile(s, 81, [&](cairo_t* cr) { gem(cr, {160, 80, 220}, 16, 17, 8); });  // amethyst
    spriteTile(s, 82, [&](cairo_t* cr) { gem(cr, {250, 170, 40}, 16, 17, 9); });  // topaz
    spriteTile(s, 83, [&](cairo_t* cr) { gem(cr, {40, 200, 90}, 16, 17, 10); });  // emerald
    spriteTile(s, 84, [&](cairo_t* cr) { gem(cr, {40, 90, 240}, 16, 17, 11); });  // sapphire
    spriteTile(s, 85, [&](cairo_t* cr) { gem(cr, {230, 30, 50}, 16, 17, 12); });  // ruby
    spriteTile(s, 86, [&](cairo_t* cr) { // gold bar
        polygon(cr, {4, 26, 28, 26, 24, 14, 8, 14});
        fillLit(cr, gold, 4, 14, 24, 12, 0.5);
        outline(cr, shade(gold, 0.4), 1);
        polygon(cr, {8, 14, 24, 14, 22, 11, 10, 11});
        fillLit(cr, shade(gold, 1.3), 8, 11, 16, 3, 0.3);
        outline(cr, shade(gold, 0.4), 1);
    });
    spriteTile(s, 87, [&](cairo_t* cr) { // chalice
        cairo_move_to(cr, 7, 5);
        cairo_line_to(cr, 25, 5);
        cairo_curve_to(cr, 25, 15, 20, 17, 17, 18);
        cairo_line_to(cr, 17, 24);
        cairo_line_to(cr, 23, 28);
        cairo_line_to(cr, 9, 28);
        cairo_line_to(cr, 15, 24);
        cairo_line_to(cr, 15, 18);
        cairo_curve_to(cr, 12, 17, 7, 15, 7, 5);
        fillLit(cr, gold, 7, 5, 18, 23, 0.5);
        outline(cr, shade(gold, 0.4), 1);
        gem(cr, {230, 30, 50}, 16, 10, 3);
    });
    spriteTile(s, 88, [&](cairo_t* cr) { // crown
        polygon(cr, {4, 26, 28, 26, 29, 9, 23, 17, 16, 6, 9, 17, 3, 9});
        fillLit(cr, gold, 3, 6, 26, 20, 0.5);
        outline(cr, shade(gold, 0.4), 1);
        gem(cr, {230, 30, 50}, 16, 21, 3);
        gem(cr, {40, 90, 240}, 9, 22, 2);
        gem(cr, {40, 200, 90}, 23, 22, 2);
    });
    spriteTile(s, 89, [&](cairo_t* cr) { // big diamond
        polygon(cr, {4, 12, 10, 5, 22, 5, 28, 12, 16, 29});
        fillLit(cr, {200, 240, 255}, 4, 5, 24, 24, 0.5);
        outline(cr, {70, 130, 170}, 1);
        // Facet lines are collected over four statements and stroked together. The line at y = 12
        // is the stone's widest level, and the lines from the top edge bend there before they meet
        // in the lower tip.
        cairo_move_to(cr, 4, 12); cairo_line_to(cr, 28, 12);
        cairo_move_to(cr, 10, 5); cairo_line_to(cr, 13, 12); cairo_line_to(cr, 16, 29);
        cairo_move_to(cr, 22, 5); cairo_line_to(cr, 19, 12); cairo_line_to(cr, 16, 29);
        cairo_move_to(cr, 13, 12); cairo_line_to(cr, 16, 5); cairo_line_to(cr, 19, 12);
        outline(cr, {110, 170, 210}, 0.8);
        cairo_arc(cr, 11, 9, 1.2, 0, 2 * M_PI);
        setRgb(cr, {255, 255, 255});
        cairo_fill(cr);
    });
    spriteTile(s, 90, [&](cairo_t* cr) { // treasure chest overflowing
        cairo_rectangle(cr, 4, 14, 24, 14);
        fillLit(cr, {130, 80, 36}, 4, 14, 24, 14, 0.4);
        outline(cr, {60, 34, 14}, 1);
        // Coins come after the box so that they lie over its upper edge at y = 14, in turn at y =
        // 13 and 11. The gems go over the coins, and the band and lock are painted last on the
        // front.
        for (int i = 0; i < 5; ++i) {
            cairo_arc(cr, 8 + i * 4, 13 - (i % 2) * 2, 3, 0, 2 * M_PI);
            fillBall(cr, gold, 8 + i * 4, 13 - (i % 2) * 2, 3);
            cairo_new_path(cr);
        }
        gem(cr, {230, 30, 50}, 12, 9, 3);
        gem(cr, {40, 200, 90}, 21, 9, 3);
        cairo_rectangle(cr, 4, 18, 24, 3);
        fillLit(cr, gold, 4, 18, 24, 3, 0.4);
        cairo_new_path(cr);
        cairo_rectangle(cr, 14, 17, 4, 6);
        fillLit(cr, gold, 14, 17, 4, 6, 0.4);
        outline(cr, shade(gold, 0.4), 0.8);
    });
}

// Resting boulders (91..98), pushable loose objects (99..105).
void drawBoulders(Picture& s) {
    const Rgb col[8] = {{130, 126, 120}, {140, 100, 70}, {90, 120, 80}, {80, 80, 90},
                        {190, 160, 110}, {150, 80, 60}, {100, 130, 170}, {110, 90, 100}};
    for (int k = 0; k < 8; ++k) {
        uint32_t seed = 5000 + k;
        Rng r(seed);
        // Half-widths of 13 to 15.5, half-heights of 11.5 to 14.5 and the roughness are drawn once
        // per boulder; their order in the random stream decides its shape.
        double rx = 13 + r.unit() * 2.5, ry = 11.5 + r.unit() * 3, bump = 0.6 + r.unit() * 0.8;
        shadeInto(s, tileX(91 + k), tileY(91 + k), 32, 32, [&](int x, int y) {
            // The centre is placed from the height so that the lower edge lies near y = 31 for any
            // ry: with ry = 12 the centre is at 19 and 19 + 12 = 31. A fixed centre would leave
            // flat boulders floating.
            double dx = (x + 0.5 - 16) / rx, dy = (y + 0.5 - (32 - ry - 1)) / ry;
            double n = fbm32(x, y, seed);
            // 1 marks the outline. Noise moves it in or out by at most 0.175, at a bump of 1.4,
            // which breaks up the ellipse.
            double d = std::sqrt(dx * dx + dy * dy) - (n - 0.5) * 0.25 * bump;
            Texel t;
            t.on = d < 1;
            // A dome 7 high with the noise added as surface grain. Outside the shape the height is
            // 0, as those pixels are cut.
            t.h = t.on ? std::sqrt(std::max(0.0, 1 - d * d)) * 7 + n : 0;
            t.c = mix(col[k], shade(col[k], 1.25), n);
            if (k == 2 && n > 0.55) t.c = {70, 140, 60};          // moss
            // Dividing by 3 gives a patch of 3 by 3 pixels the same hash, so sparkles are small
            // squares and not single dots.
            if (k == 6 && hash01(x / 3, y / 3, seed) > 0.85) t.c = {190, 220, 255}; // sparkles
            return t;
        }, 0.35, false);
    }
}

void drawLoose(Picture& s) {
    // light: crate, straw bale, basket
    spriteTile(s, 99, [](cairo_t* cr) {
        cairo_rectangle(cr, 2, 2, 28, 28);
        fillLit(cr, {196, 150, 90}, 2, 2, 28, 28, 0.35);
        outline(cr, {110, 76, 40}, 2);
        // The boards are scored first and the diagonal brace is stroked afterwards in its own
        // call, because it needs another colour and width and must lie on top.
        for (int i = 0; i < 3; ++i) { cairo_move_to(cr, 3, 10 + i * 7); cairo_line_to(cr, 29, 10 + i * 7); }
        outline(cr, {140, 100, 56}, 1);
        cairo_move_to(cr, 4, 4); cairo_line_to(cr, 28, 28);
        outline(cr, {110, 76, 40}, 2.5);
    });
    spriteTile(s, 100, [](cairo_t* cr) {
        roundRect(cr, 2, 8, 28, 22, 4);
        fillLit(cr, {226, 196, 100}, 2, 8, 28, 22, 0.35);
        outline(cr, {150, 120, 50}, 1);
        for (int i = 0; i < 7; ++i) { cairo_move_to(cr, 4, 12 + i * 2.6); cairo_line_to(cr, 28, 11 + i * 2.6 + (i % 2)); }
        outline(cr, {190, 160, 70}, 0.6);
        cairo_move_to(cr, 10, 8); cairo_line_to(cr, 10, 30);
        cairo_move_to(cr, 22, 8); cairo_line_to(cr, 22, 30);
        outline(cr, {120, 80, 40}, 1.5);
    });
    spriteTile(s, 101, [](cairo_t* cr) {
        cairo_move_to(cr, 4, 12); cairo_line_to(cr, 28, 12); cairo_line_to(cr, 25, 30); cairo_line_to(cr, 7, 30);
        cairo_close_path(cr);
        fillLit(cr, {200, 160, 100}, 4, 12, 24, 18, 0.35);
        outline(cr, {120, 86, 46}, 1);
        for (int i = 0; i < 5; ++i) { cairo_move_to(cr, 5 + i * 0.6, 15 + i * 3); cairo_line_to(cr, 27 - i * 0.6, 15 + i * 3); }
        outline(cr, {140, 100, 56}, 1);
        cairo_arc(cr, 16, 12, 9, M_PI, 2 * M_PI);
        outline(cr, {150, 110, 60}, 2);
    });
    // heavy: iron weight, safe
    spriteTile(s, 102, [](cairo_t* cr) {
        polygon(cr, {3, 30, 29, 30, 25, 9, 7, 9});
        fillLit(cr, {70, 72, 80}, 3, 9, 26, 21, 0.5);
        outline(cr, {20, 20, 26}, 1.5);
        cairo_arc(cr, 16, 7, 4, M_PI, 2 * M_PI);
        outline(cr, {50, 50, 56}, 3);
        setFont(cr, 10);
        // The text goes in as a path, and the colour and fill after it make it visible; without
        // the fill it would linger in the path.
        textCentred(cr, "1T", 16, 25);
        setRgb(cr, {200, 200, 210});
        cairo_fill(cr);
    });
    spriteTile(s, 103, [](cairo_t* cr) {
        cairo_rectangle(cr, 2, 2, 28, 28);
        fillLit(cr, {60, 80, 74}, 2, 2, 28, 28, 0.5);
        outline(cr, {20, 30, 26}, 2);
        cairo_rectangle(cr, 6, 6, 20, 20);
        outline(cr, {100, 124, 116}, 1);
        cairo_arc(cr, 16, 16, 5, 0, 2 * M_PI);
        fillBall(cr, {200, 200, 190}, 16, 16, 5);
        outline(cr, {60, 60, 60}, 1);
        cairo_move_to(cr, 16, 16); cairo_line_to(cr, 19, 13);
        outline(cr, {30, 30, 30}, 1.5);
    });
    // medium: barrel, mine cart
    spriteTile(s, 104, [](cairo_t* cr) {
        cairo_move_to(cr, 7, 2); cairo_curve_to(cr, 3, 12, 3, 20, 7, 30);
        cairo_line_to(cr, 25, 30); cairo_curve_to(cr, 29, 20, 29, 12, 25, 2);
        cairo_close_path(cr);
        fillLit(cr, {150, 92, 46}, 4, 2, 24, 28, 0.45);
        outline(cr, {80, 46, 20}, 1);
        // A hoop is outlined inside the loop, after the barrel's body, so that it lies across the
        // staves.
        for (double y : {7.0, 25.0}) {
            cairo_move_to(cr, 5, y); cairo_line_to(cr, 27, y);
            outline(cr, {90, 96, 110}, 2.5);
        }
    });
    spriteTile(s, 105, [](cairo_t* cr) {
        polygon(cr, {2, 8, 30, 8, 27, 25, 5, 25});
        fillLit(cr, {120, 110, 104}, 2, 8, 28, 17, 0.45);
        outline(cr, {50, 44, 40}, 1.5);
        for (int i = 0; i < 4; ++i) {
            cairo_arc(cr, 8 + i * 5.3, 8, 3, M_PI, 2 * M_PI);
            fillLit(cr, {90, 86, 90}, 6 + i * 5, 5, 6, 3, 0.4);
            cairo_new_path(cr);
        }
        // Centre 27 and radius 4 put the wheels on y = 31, one pixel above the cell's floor, and
        // they cover the lower edge of the tub.
        for (double x : {9.0, 23.0}) {
            cairo_arc(cr, x, 27, 4, 0, 2 * M_PI);
            fillBall(cr, {60, 60, 66}, x, 27, 4);
            outline(cr, {20, 20, 20}, 1);
        }
    });
}

// x and y are the middle of the stick, and it turns about that point. The paper band is placed in
// fractions of h, so it follows any size. save and restore keep the rotation from reaching the
// fuse drawn later.
void dynamite(cairo_t* cr, double x, double y, double w, double h, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    roundRect(cr, -w / 2, -h / 2, w, h, 1.5);
    fillLit(cr, {210, 40, 36}, -w / 2, -h / 2, w, h, 0.45);
    outline(cr, {110, 16, 16}, 0.8);
    cairo_rectangle(cr, -w / 2, -h * 0.1, w, h * 0.18);
    setRgb(cr, {240, 220, 180});
    cairo_fill(cr);
    cairo_restore(cr);
}

// The big form turns its rays by 22.5 degrees and lengthens them, so the two lit pictures of a
// charge do not coincide.
void spark(cairo_t* cr, double x, double y, double r, bool big) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    setRgb(cr, big ? Rgb{255, 250, 180} : Rgb{255, 180, 40});
    cairo_fill(cr);
    setRgb(cr, {255, 220, 60});
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4 + (big ? M_PI / 8 : 0);
        // Long and short rays alternate. With r = 1.5 the small spark reaches 3.9 and 2.4 pixels
        // from its centre; with r = 2.2 the big one reaches about 7.4 and 4.6.
        double l = (i % 2 ? 1.6 : 2.6) * r * (big ? 1.3 : 1.0);
        cairo_move_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
        cairo_line_to(cr, x + std::cos(a) * l, y + std::sin(a) * l);
    }
    cairo_stroke(cr);
}

// spark_ is 0 for unlit, 1 for the small spark and 2 for the big one. The fuse starts at y = 10,
// which is the top of a 20-high stick centred on 20, and the spark sits at its other end; move
// them together.
void smallCharge(cairo_t* cr, int spark_) {
    dynamite(cr, 16, 20, 8, 20, 0);
    cairo_move_to(cr, 16, 10);
    cairo_curve_to(cr, 16, 5, 20, 6, 21, 3);
    outline(cr, {40, 36, 30}, 1.2);
    if (spark_) spark(cr, 21, 3.5, spark_ == 2 ? 2.2 : 1.5, spark_ == 2);
}

// The three sticks touch side by side, from x = 5.5 to 26.5, and the middle one reaches a little
// higher to carry the fuse. The strap is painted after them so that it runs across the bundle.
void largeCharge(cairo_t* cr, int spark_) {
    dynamite(cr, 9, 20, 7, 20, 0);
    dynamite(cr, 23, 20, 7, 20, 0);
    dynamite(cr, 16, 19, 7, 21, 0);
    cairo_rectangle(cr, 5, 17, 22, 3);
    setRgb(cr, {60, 50, 40});
    cairo_fill(cr);
    cairo_move_to(cr, 16, 9);
    cairo_curve_to(cr, 16, 4, 21, 6, 23, 2.5);
    outline(cr, {40, 36, 30}, 1.2);
    if (spark_) spark(cr, 23, 3, spark_ == 2 ? 2.4 : 1.6, spark_ == 2);
}

// Joints are placed in fractions of the size: one in the middle of the upper course, two at the
// quarters of the lower. The small item and the full-cell block thus look the same. For the
// latter, starting at 0.5 with size 31 keeps the one-pixel outline inside the cell.
void blockShape(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y, w, h);
    fillLit(cr, {176, 170, 160}, x, y, w, h, 0.45);
    outline(cr, {80, 76, 70}, 1);
    cairo_move_to(cr, x + 1, y + h / 2); cairo_line_to(cr, x + w - 1, y + h / 2);
    cairo_move_to(cr, x + w / 2, y + 1); cairo_line_to(cr, x + w / 2, y + h / 2);
    cairo_move_to(cr, x + w / 4, y + h / 2); cairo_line_to(cr, x + w / 4, y + h - 1);
    cairo_move_to(cr, x + 3 * w / 4, y + h / 2); cairo_line_to(cr, x + 3 * w / 4, y + h - 1);
    outline(cr, {110, 104, 96}, 1);
}

// The origin is where head and handle meet, and the tool turns about it, clockwise for positive
// angles. The handle is drawn first so the head covers its end. Scaling applies to line widths
// too.
void pickaxe(cairo_t* cr, double cx, double cy, double scale, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale, scale);
    cairo_move_to(cr, 0, -2); cairo_line_to(cr, 0, 12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outline(cr, {140, 90, 40}, 2.6);
    cairo_move_to(cr, -10, 1);
    cairo_curve_to(cr, -5, -4, 5, -4, 10, 1);
    cairo_curve_to(cr, 5, -1, -5, -1, -10, 1);
    fillLit(cr, {170, 176, 190}, -10, -4, 20, 5, 0.5);
    outline(cr, {60, 64, 76}, 0.8);
    cairo_restore(cr);
}

// phase moves the grooves by 1.3, half their spacing of 2.6, so phases 0 and 1 look like a turning
// bit. The tip is 20 units from the handle: at x = 4 and scale 1.2 it lies at 28.
void drill(cairo_t* cr, double x, double y, double scale, int phase) {
    // pointing right, (x, y) = the handle's back end
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    roundRect(cr, 0, -4, 11, 8, 2);
    fillLit(cr, {230, 170, 30}, 0, -4, 11, 8, 0.45);
    outline(cr, {110, 70, 10}, 0.8);
    polygon(cr, {3, 3, 7, 3, 6, 9, 3, 9});
    fillLit(cr, {60, 60, 66}, 3, 3, 4, 6, 0.3);
    cairo_new_path(cr);
    polygon(cr, {11, -2.5, 20, 0, 11, 2.5});
    fillLit(cr, {200, 204, 216}, 11, -2.5, 9, 5, 0.5);
    outline(cr, {70, 74, 86}, 0.6);
    for (int i = 0; i < 3; ++i) {
        double xx = 12 + i * 2.6 + phase * 1.3;
        cairo_move_to(cr, xx, -2.2 + xx * 0.1 - 1.2);
        cairo_line_to(cr, xx + 1.2, 2.2 - xx * 0.1 + 1.2);
    }
    outline(cr, {90, 94, 106}, 0.6);
    cairo_restore(cr);
}

void bottle(cairo_t* cr) {
    roundRect(cr, 9, 8, 14, 22, 5);
    fillLit(cr, {40, 150, 220}, 9, 8, 14, 22, 0.5);
    outline(cr, {10, 60, 110}, 1);
    cairo_rectangle(cr, 13, 3, 6, 5);
    fillLit(cr, {170, 176, 190}, 13, 3, 6, 5, 0.5);
    outline(cr, {60, 64, 76}, 0.8);
    cairo_rectangle(cr, 11, 1, 10, 2.5);
    setRgb(cr, {80, 84, 96});
    cairo_fill(cr);
    setFont(cr, 8.5);
    textCentred(cr, "O2", 16, 22);
    setRgb(cr, {255, 255, 255});
    cairo_fill(cr);
}

// Unlit charges are 110 and 111. Their lit pairs follow by size, 112 and 113 for the small one,
// 114 and 115 for the large one, with the small spark first.
void drawItems(Picture& s) {
    spriteTile(s, 106, [](cairo_t* cr) { bottle(cr); });
    spriteTile(s, 107, [](cairo_t* cr) { blockShape(cr, 6, 10, 20, 16); });
    spriteTile(s, 108, [](cairo_t* cr) { pickaxe(cr, 16, 10, 1.2, 0.5); });
    spriteTile(s, 109, [](cairo_t* cr) { drill(cr, 4, 16, 1.2, 0); });
    spriteTile(s, 110, [](cairo_t* cr) { smallCharge(cr, 0); });
    spriteTile(s, 111, [](cairo_t* cr) { largeCharge(cr, 0); });
    spriteTile(s, 112, [](cairo_t* cr) { smallCharge(cr, 1); });
    spriteTile(s, 113, [](cairo_t* cr) { smallCharge(cr, 2); });
    spriteTile(s, 114, [](cairo_t* cr) { largeCharge(cr, 1); });
    spriteTile(s, 115, [](cairo_t* cr) { largeCharge(cr, 2); });
    // 236: the block the miner drops, a full cell of masonry
    spriteTile(s, 236, [](cairo_t* cr) { blockShape(cr, 0.5, 0.5, 31, 31); });
}

// Dangers 233..235: spikes, fire, poison spider.
void drawDangers(Picture& s) {
    spriteTile(s, 233, [](cairo_t* cr) {
        // Five spikes, 6 wide at a step of 6.2, fill x = 1 to 31.8. Tips alternate between y = 6
        // and y = 11, and the red points use the same shift so that they stay on the tips.
        for (int i = 0; i < 5; ++i) {
            double x = 1 + i * 6.2;
            polygon(cr, {x, 31, x + 6, 31, x + 3, 6 + (i % 2) * 5.0});
            fillLit(cr, {200, 204, 214}, x, 6, 6, 25, 0.6);
            outline(cr, {60, 60, 70}, 0.7);
            polygon(cr, {x + 1.8, 12 + (i % 2) * 5.0, x + 4.2, 12 + (i % 2) * 5.0, x + 3, 6 + (i % 2) * 5.0});
            setRgb(cr, {190, 20, 20});
            cairo_fill(cr);
        }
        // Comes after the spikes and hides their feet behind one common base.
        cairo_rectangle(cr, 0, 29, 32, 3);
        setRgb(cr, {70, 70, 80});
        cairo_fill(cr);
    });
    spriteTile(s, 234, [](cairo_t* cr) {
        // x is the middle, w half the width and h the height above y = 31. The calls below go from
        // large and dark to small and bright; a later flame covers earlier ones, so that order
        // must be kept.
        auto flame = [&](double x, double w, double h, Rgb c) {
            cairo_move_to(cr, x - w, 31);
            cairo_curve_to(cr, x - w, 31 - h * 0.5, x - w * 0.2, 31 - h * 0.6, x, 31 - h);
            cairo_curve_to(cr, x + w * 0.3, 31 - h * 0.6, x + w, 31 - h * 0.5, x + w, 31);
            cairo_close_path(cr);
            setRgb(cr, c);
            cairo_fill(cr);
        };
        flame(16, 14, 30, {200, 30, 10});
        flame(9, 7, 20, {240, 110, 20});
        flame(22, 8, 24, {240, 110, 20});
        flame(16, 8, 18, {255, 200, 40});
        flame(16, 4, 9, {255, 250, 200});
    });
    spriteTile(s, 235, [](cairo_t* cr) { // poison spider
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The eight legs form one path that is stroked before the body is drawn, so body and head
        // cover the places where the legs begin. The two middle pairs have their knees 2 pixels
        // further out.
        for (int side = -1; side <= 1; side += 2)
            for (int l = 0; l < 4; ++l) {
                double y0 = 15 + l * 2.2;
                cairo_move_to(cr, 16, y0);
                cairo_line_to(cr, 16 + side * (9 + (l == 1 || l == 2) * 2), y0 - 7 + l * 3);
                cairo_line_to(cr, 16 + side * (14 - l * 0.5), y0 + 4 + l * 3);
            }
        outline(cr, {30, 20, 30}, 1.6);
        cairo_arc(cr, 16, 20, 7, 0, 2 * M_PI);
        fillBall(cr, {60, 30, 70}, 16, 20, 7);
        cairo_new_path(cr);
        cairo_arc(cr, 16, 12, 4, 0, 2 * M_PI);
        fillBall(cr, {50, 24, 60}, 16, 12, 4);
        cairo_new_path(cr);
        // hourglass mark and red eyes
        polygon(cr, {13, 17, 19, 17, 16, 20.5});
        polygon(cr, {13, 24, 19, 24, 16, 20.5});
        setRgb(cr, {230, 30, 30});
        cairo_fill(cr);
        // Both eyes are gathered in one path and filled by the single call after the loop.
        for (double ex : {14.5, 17.5}) cairo_arc(cr, ex, 11, 1, 0, 2 * M_PI), cairo_close_path(cr);
        setRgb(cr, {255, 60, 60});
        cairo_fill(cr);
    });
}

// ------------------------------------------------------------- blasts

void drawBlasts(Picture& s) {
    // t runs from 0 to 1 over the twelve frames and drives spread, growth, rise and colour. Puffs
    // use a seed per frame, so the smoke churns from one picture to the next.
    for (int k = 0; k < 12; ++k) {
        Layer l(32, 32);
        cairo_t* cr = l.cr;
        Rng r(6000 + k);
        double t = k / 11.0;
        // fireball grows in the first frames, then smoke takes over
        double fire = k < 7 ? 1.0 - k / 7.0 : 0.0;
        int puffs = 9;
        for (int i = 0; i < puffs; ++i) {
            // Puffs start within 4 pixels of the middle and may lie up to 14 away once t reaches
            // 0.4. The term with t * 4 on the next line lets the cloud rise.
            double a = r.unit() * 2 * M_PI, d = r.unit() * (4 + 10 * std::min(1.0, t * 2.5));
            double x = 16 + std::cos(a) * d, y = 16 + std::sin(a) * d - t * 4;
            // The base radius grows from 6 to 12 by the time t is a third, then loses 2.2 per
            // frame from frame 9 on: in frame 11 it is 12 - 6.6 = 5.4, plus up to 3 at random.
            double rad = 6 + 6 * std::min(1.0, t * 3) - (k > 8 ? (k - 8) * 2.2 : 0) + r.unit() * 3;
            // The three random numbers of a puff have been drawn by now, so skipping one would not
            // shift the puffs after it.
            if (rad < 1) continue;
            Rgb smoke = mix({90, 80, 76}, {60, 56, 56}, t);
            Rgb c = fire > 0 ? mix(smoke, {250, 120, 20}, fire) : smoke;
            cairo_arc(cr, x, y, rad, 0, 2 * M_PI);
            fillBall(cr, c, x, y, rad);
            cairo_new_path(cr);
        }
        // The white-hot core shrinks from 13 to 4 over frames 0 to 5. The limit also keeps the
        // radius positive, which the formula would not do from frame 8 on.
        if (k < 6) {
            double rad = 13 - k * 1.8;
            cairo_arc(cr, 16, 16, rad, 0, 2 * M_PI);
            cairo_pattern_t* p = cairo_pattern_create_radial(16, 16, 0, 16, 16, rad);
            cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 0.85);
            cairo_pattern_add_color_stop_rgb(p, 0.5, 1, 0.85, 0.2);
            cairo_pattern_add_color_stop_rgb(p, 1, 1, 0.5, 0.1);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            // The context holds its own reference to the pattern while it is the source; this
            // gives up the one from the create call, which would otherwise leak in each of these
            // frames.
            cairo_pattern_destroy(p);
        }
        // flying debris
        Rng d(6100);
        // The debris seed is the same in each frame, so the same eight pieces fly outwards along
        // their own directions as t grows, while t * t * 8 pulls them down. The last two frames
        // have none.
        for (int i = 0; i < 8 && k < 10; ++i) {
            double a = d.unit() * 2 * M_PI, sp = 6 + d.unit() * 10;
            double x = 16 + std::cos(a) * sp * (0.4 + t * 1.4), y = 16 + std::sin(a) * sp * (0.4 + t * 1.4) + t * t * 8;
            cairo_rectangle(cr, x - 1, y - 1, 2.2, 2.2);
            setRgb(cr, {70, 56, 44});
            cairo_fill(cr);
        }
        // The frames have a fixed place on the sheet, from x = 320 to 704 in the row at y = 224,
        // and are not addressed by image number.
        paste(s, l, 320 + 32 * k, 224, Paste::Cut);
    }
}

// ------------------------------------------------------ the digging bit

// Source tiles point right: a steel bit coming in from the left edge,
// deeper each frame, cracks spreading ahead of it. The game turns them to
// point down and mirrors them to point left.
void drawBits(Picture& s) {
    for (int k = 0; k < 5; ++k) {
        Layer l(32, 32);
        cairo_t* cr = l.cr;
        // The tip moves from x = 6 in the first frame to 28 in the last. Cracks, bit and chips are
        // placed from it, so this one value moves the whole picture.
        double depth = 6 + k * 5.5;
        // cracks
        Rng r(7000);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int c = 0; c < 5; ++c) {
            // Cracks point up to 1.1 radians to either side of straight ahead. The fixed seed and
            // equal number of draws per crack keep their directions over the frames, while the
            // length factor grows from 0.5 to 2.3, so the same cracks spread.
            double a = (r.unit() - 0.5) * 2.2, len = (3 + r.unit() * 6) * (0.5 + k * 0.45);
            double x = depth, y = 16;
            cairo_move_to(cr, x, y);
            for (int seg = 0; seg < 3; ++seg) {
                x += std::cos(a) * len / 3;
                y += std::sin(a) * len / 3 + (r.unit() - 0.5) * 2;
                cairo_line_to(cr, x, y);
            }
        }
        // The five cracks are stroked together before the bit is drawn, so the steel covers the
        // point where they start.
        outline(cr, {20, 14, 10}, 1.2);
        // bit
        polygon(cr, {-1, 12, depth - 6, 12, depth, 16, depth - 6, 20, -1, 20});
        fillLit(cr, {190, 196, 210}, 0, 12, depth, 8, 0.5);
        outline(cr, {60, 64, 76}, 0.8);
        // flying chips
        Rng d(7100 + k);
        // Two chips in the first frame and six in the last, scattered more widely as the bit goes
        // deeper. Their seed changes with the frame, so they jump about while the cracks hold
        // still.
        for (int i = 0; i < 2 + k; ++i) {
            double x = depth - 4 + d.unit() * 8, y = 16 + (d.unit() - 0.5) * (8 + k * 4);
            cairo_rectangle(cr, x, y, 2, 2);
            setRgb(cr, {150, 120, 90});
            cairo_fill(cr);
        }
        // A fixed place again: five tiles from x = 378 at y = 320. This x is not a multiple of 32,
        // so a reader of the sheet has to use the same offset.
        paste(s, l, 378 + 32 * k, 320, Paste::Cut);
    }
}

} // namespace

// The drawing functions share nothing but the sheet, and those defined above use fixed seeds, so
// they paint the same pictures on each run. Positions are hard-wired to this sheet size; the water
// frames end exactly at its lower edge.
Picture drawSprites() {
    Picture s(800, 440);
    // tile 0 stays key colour: it is drawn for every empty cell
    drawBackdrops(s);
    drawDecorations(s);
    drawGrounds(s);
    drawRocks(s);
    drawWalls(s);
    drawLadders(s);
    drawTreasures(s);
    drawBoulders(s);
    drawLoose(s);
    drawItems(s);
    drawMiners(s);
    drawBlasts(s);
    drawBits(s);
    drawWater(s);
    drawDangers(s);
    drawSheetUi(s);
    return s;
}

} // namespace art
