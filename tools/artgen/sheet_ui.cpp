// Interface pieces on the sprite sheet: status bar and its digits, the
// breath bar, clock symbols, point and small digits, box designs, dialog
// icons, the title logo, the instructions picture and the game-over picture.
#include "draw.h"
#include "sheet.h"

#include <cmath>
#include <string>

namespace art {
namespace {

// Paints the interface pieces into the sheet from y 256 down to 408. Most functions draw one piece
// on a layer of its own size and paste it at a fixed sheet position; the small digits are written
// pixel by pixel instead. The pieces do not overlap, except that the clock symbols are placed
// inside the finished status bar. That bar also borrows icons from tiles higher up on the same
// sheet, among them miner image 116, so the object art and drawMiners have to be done before
// drawSheetUi runs.
const Rgb kField{14, 14, 20};       // background of every number field
const Rgb kDigit{255, 200, 70};     // status digits
const Rgb kPanel{46, 44, 54};       // status bar body

// Reads a finished 32x32 tile back from the sheet and scales it: size 24 gives a factor of 0.75.
// The tile must already be painted when this is called.
void tileIcon(cairo_t* cr, const Picture& s, int tile, double x, double y, double size) {
    SheetImage im(s, tileX(tile), tileY(tile), 32, 32);
    im.draw(cr, x, y, size / 32.0);
}

// Takes the inner area and adds a border of one pixel outside it. Each rectangle leaves part of
// the previous one showing: a light line at the right and bottom, then a dark one at the top and
// left, which makes the field look sunken.
void field(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x - 1, y - 1, w + 2, h + 2);
    setRgb(cr, {90, 88, 100});
    cairo_fill(cr);
    cairo_rectangle(cr, x - 1, y - 1, w + 1, h + 1);
    setRgb(cr, {8, 8, 10});
    cairo_fill(cr);
    cairo_rectangle(cr, x, y, w, h);
    setRgb(cr, kField);
    cairo_fill(cr);
}

// ----------------------------------------------------------- digits

void drawStatusDigits(Picture& s) {
    // The position in this table sets the place on the sheet, so digit d is at index d + 1. The 7
    // has k 8 and lands at x 752.
    const char* glyphs[12] = {"", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "+"};
    for (int k = 0; k < 12; ++k) {
        Layer l(10, 15);
        cairo_rectangle(l.cr, 0, 0, 10, 15);
        setRgb(l.cr, kField);
        cairo_fill(l.cr);
        setFont(l.cr, 14);
        textCentred(l.cr, glyphs[k], 5, 13);
        // The gradient covers only y 2 to 13, about the height of the glyph, so the whole colour
        // range falls on the digit and not on the empty margin.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 2, 0, 13);
        cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.92, 0.6);
        cairo_pattern_add_color_stop_rgb(p, 1, kDigit.r / 255.0 * 0.85, kDigit.g / 255.0 * 0.7, 0.1);
        cairo_set_source(l.cr, p);
        cairo_fill(l.cr);
        // The context holds its own reference to the pattern, so the one from its creation can be
        // released here.
        cairo_pattern_destroy(p);
        paste(s, l, 672 + 10 * k, 256, Paste::Over);
    }
}

void drawPointDigits(Picture& s) {
    // white on black: the blue channel is the coverage the game turns into alpha
    Layer l(90, 15);
    cairo_rectangle(l.cr, 0, 0, 90, 15);
    setRgb(l.cr, {0, 0, 0});
    cairo_fill(l.cr);
    setFont(l.cr, 14);
    // Each digit is centred in a cell 9 wide, the 3 at x 31.5. All ten outlines gather in one path
    // and are filled together below.
    for (int d = 0; d < 10; ++d) textCentred(l.cr, std::string(1, char('0' + d)), 9 * d + 4.5, 13);
    setRgb(l.cr, {255, 255, 255});
    cairo_fill(l.cr);
    paste(s, l, 288, 320, Paste::Over);
}

// Writes straight into the sheet. A glyph is 5x7 but its cell is 6x8, as the shadow needs one more
// column and row. Pixels that are neither digit nor shadow keep what the sheet had there.
void drawSmallDigits(Picture& s) {
    static const char* rows[10][7] = {
        {"01110", "10001", "10011", "10101", "11001", "10001", "01110"},
        {"00100", "01100", "00100", "00100", "00100", "00100", "01110"},
        {"01110", "10001", "00001", "00010", "00100", "01000", "11111"},
        {"11110", "00001", "00001", "01110", "00001", "00001", "11110"},
        {"00010", "00110", "01010", "10010", "11111", "00010", "00010"},
        {"11111", "10000", "11110", "00001", "00001", "10001", "01110"},
        {"00110", "01000", "10000", "11110", "10001", "10001", "01110"},
        {"11111", "00001", "00010", "00100", "01000", "01000", "01000"},
        {"01110", "10001", "10001", "01110", "10001", "10001", "01110"},
        {"01110", "10001", "10001", "01111", "00001", "00010", "01100"},
    };
    // white 5x7 digits with a dark shadow to the lower right
    for (int d = 0; d < 10; ++d)
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 6; ++x) {
                // i is the column and j the row. The range test makes everything outside the glyph
                // count as empty, which the shadow needs because it asks for column and row -1 at
                // the upper left edge.
                auto ink = [&](int i, int j) { return i >= 0 && j >= 0 && i < 5 && j < 7 && rows[d][j][i] == '1'; };
                Rgb& p = s.at(288 + 6 * d + x, 335 + y);
                // White is tested first, so a shadow never darkens the digit itself. For the 1,
                // the tip at column 2 of row 0 turns (296, 335) white, and its shadow falls on
                // (297, 336).
                if (ink(x, y)) p = {255, 255, 255};
                else if (ink(x - 1, y - 1)) p = {20, 20, 30};
            }
}

// The strip is 100x16, the same size as the breath field that drawStatusBar cuts into the panel.
void drawBreathBar(Picture& s) {
    Layer l(100, 16);
    cairo_t* cr = l.cr;
    cairo_rectangle(cr, 0, 0, 100, 16);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 100, 0);
    // Stops are fractions of the 100 pixel width: red at the left end, amber at 6, green at 11 and
    // blue from 20 on. The warning colours thus take up only the first fifth.
    cairo_pattern_add_color_stop_rgb(p, 0, 0.85, 0.15, 0.1);
    cairo_pattern_add_color_stop_rgb(p, 0.06, 0.95, 0.7, 0.15);
    cairo_pattern_add_color_stop_rgb(p, 0.11, 0.4, 0.85, 0.3);
    cairo_pattern_add_color_stop_rgb(p, 0.2, 0.3, 0.75, 0.95);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.55, 0.9, 1);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // lit from above
    cairo_rectangle(cr, 0, 0, 100, 16);
    // The second gradient is translucent and lies over the colours: a white sheen fading out by 30
    // percent of the height, then a darkening towards the bottom.
    p = cairo_pattern_create_linear(0, 0, 0, 16);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.5);
    cairo_pattern_add_color_stop_rgba(p, 0.3, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.45);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Nine notches at x 10 to 90 divide the bar into tenths; none is needed at the ends.
    for (int x = 10; x < 100; x += 10) {
        cairo_rectangle(cr, x, 12, 1, 4);
        setRgb(cr, {0, 0, 0}, 0.4);
        cairo_fill(cr);
    }
    paste(s, l, 672, 272, Paste::Over);
}

// Clock symbols: five 10x15 pictures 12 pixels apart; 48 is the calm clock,
// 36..0 the clock of the last 20..0 seconds, redder and emptier.
void drawClockStates(Picture& s, int ox, int oy) {
    for (int k = 0; k < 5; ++k) {
        Layer l(10, 15);
        cairo_t* cr = l.cr;
        double cx = 5, cy = 8.5, r = 4.4;
        // k 0 to 3 blend from red to yellow in thirds; k 4 gets a pale face of its own and no
        // slice.
        Rgb face = k == 4 ? Rgb{230, 230, 220} : mix({255, 40, 30}, {255, 220, 60}, k / 3.0);
        cairo_arc(cr, cx, cy, r + 0.9, 0, 2 * M_PI);
        setRgb(cr, {10, 10, 12});
        cairo_fill(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        // The warning clocks start with a dark disc, so that the part not covered by the slice
        // reads as time gone.
        setRgb(cr, k == 4 ? face : shade(face, 0.35));
        cairo_fill(cr);
        if (k < 4) { // the time left as a slice
            cairo_move_to(cr, cx, cy);
            // The slice starts at twelve o'clock and grows clockwise by quarters: k 0 reaches
            // three o'clock, k 3 fills the whole face.
            cairo_arc(cr, cx, cy, r, -M_PI / 2, -M_PI / 2 + 2 * M_PI * (k + 1) / 4.0);
            cairo_close_path(cr);
            setRgb(cr, face);
            cairo_fill(cr);
        }
        // Hands are drawn after the slice, which would otherwise cover them.
        cairo_move_to(cr, cx, cy); cairo_line_to(cr, cx, cy - 3.2);
        cairo_move_to(cr, cx, cy); cairo_line_to(cr, cx + 2.3, cy + 0.8);
        outline(cr, {20, 20, 24}, 1);
        cairo_rectangle(cr, 3.5, 1.5, 3, 1.6); // the winding knob
        setRgb(cr, {150, 150, 156});
        cairo_fill(cr);
        paste(s, l, ox + 12 * k, oy, Paste::Cut);
    }
}

// -------------------------------------------------------- status bar

void drawStatusBar(Picture& s) {
    Layer l(800, 56);
    cairo_t* cr = l.cr;
    cairo_rectangle(cr, 0, 0, 800, 56);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 56);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.30, 0.29, 0.34);
    cairo_pattern_add_color_stop_rgb(p, 0.1, kPanel.r / 255.0, kPanel.g / 255.0, kPanel.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.12, 0.11, 0.15);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_rectangle(cr, 0, 0, 800, 1);
    setRgb(cr, {140, 136, 150});
    cairo_fill(cr);
    // rivets along the panel
    for (int x = 6; x < 800; x += 88) {
        cairo_arc(cr, x + 0.5, 6.5, 1.8, 0, 2 * M_PI);
        fillBall(cr, {120, 118, 130}, x + 0.5, 6.5, 1.8);
        cairo_new_path(cr);
    }
    // Field positions are written in screen coordinates and y0 is the top of the bar there, so
    // screen y 577 becomes 33 in the layer. The bar is 56 high and ends at 600.
    const int y0 = 544;
    // score, mine, breath, the six supplies, treasures, lives, clock
    field(cr, 7, 577 - y0, 70, 15);
    field(cr, 96, 577 - y0, 34, 15);
    field(cr, 151, 576 - y0, 100, 16);
    // Left edges of the supply fields, each just wide enough for one 10 pixel status digit. The
    // icon centres further down are these values plus 5, so change both together.
    const int supply[6] = {296, 347, 393, 445, 489, 532};
    for (int x : supply) field(cr, x, 575 - y0, 10, 15);
    field(cr, 550, 575 - y0, 22, 15);
    field(cr, 582, 576 - y0, 22, 15);
    field(cr, 642, 578 - y0, 63, 15);     // clock symbol, minutes, colon, seconds
    field(cr, 655, 556 - y0, 50, 15);     // time limit
    // colons (the lower one blinks: the game samples pixel (679, 581))
    for (int yy : {578 - y0, 556 - y0})
        for (int dot : {5, 10}) {
            cairo_rectangle(cr, 679, yy + dot - 1, 2, 2);
            setRgb(cr, kDigit);
            cairo_fill(cr);
        }
    cairo_surface_flush(l.surf);
    paste(s, l, 0, 352, Paste::Over);

    // icons above or beside the numbers, taken from the object art
    Layer ic(800, 56);
    // From here on cr draws on the icon layer; the panel layer has already been pasted.
    cr = ic.cr;
    // Takes the horizontal centre and the top edge, so icons of different sizes can be lined up
    // over the middle of their fields.
    auto icon = [&](int tile, double cx, double top, double size) { tileIcon(cr, s, tile, cx - size / 2, top, size); };
    icon(77, 22, 4, 24);  icon(76, 34, 6, 20);   // coins: score
    // x 113 is the middle of the mine field, which runs from 96 to 130.
    icon(73, 113, 4, 26);                         // ladder: the mine number
    for (int x : supply) (void)x;
    icon(106, 301, 4, 24);
    icon(107, 352, 4, 24);
    icon(108, 398, 4, 24);
    icon(109, 450, 4, 24);
    icon(110, 494, 4, 24);
    icon(111, 537, 4, 24);
    // 561 and 593 are the middles of the two fields 22 wide that start at 550 and 582.
    icon(85, 561, 5, 22);                         // a gem: treasures left
    icon(116, 593, 4, 26);                        // the miner: lives
    // breath: bubbles
    for (int i = 0; i < 3; ++i) {
        // Each bubble is further right, higher and larger than the one before: centres (160, 21),
        // (169, 15) and (178, 9) with radii 2.5, 3.5 and 4.5. All stay above the breath field.
        double bx = 160 + i * 9, by = 21 - i * 6, br = 2.5 + i;
        cairo_arc(cr, bx, by, br, 0, 2 * M_PI);
        setRgb(cr, {160, 220, 255});
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_arc(cr, bx - br * 0.4, by - br * 0.4, br * 0.3, 0, 2 * M_PI);
        setRgb(cr, {255, 255, 255});
        cairo_fill(cr);
    }
    setFont(cr, 11);
    text(cr, "O2", 193, 22);
    setRgb(cr, {160, 220, 255});
    cairo_fill(cr);
    // time limit: a small hourglass before the upper clock row
    polygon(cr, {641, 12, 651, 12, 646, 19, 651, 26, 641, 26, 646, 19});
    setRgb(cr, {200, 190, 160});
    cairo_fill(cr);
    // The sand lies in the lower half only, inside the frame drawn before it.
    polygon(cr, {643, 24.5, 649, 24.5, 646, 21});
    setRgb(cr, {240, 200, 80});
    cairo_fill(cr);
    // the name of the game on the right
    setFont(cr, 15);
    textCentred(cr, "Grutalha", 754, 30);
    setRgb(cr, {10, 10, 12});
    cairo_set_line_width(cr, 3);
    // Half of the 3 pixel stroke falls inside the letters and is covered by the fill, leaving a
    // dark edge of 1.5. The path is kept for that fill.
    cairo_stroke_preserve(cr);
    setRgb(cr, {240, 190, 60});
    cairo_fill(cr);
    cairo_arc(cr, 754, 42, 3, 0, 2 * M_PI);
    setRgb(cr, {255, 250, 190});
    cairo_fill(cr);
    paste(s, ic, 0, 352, Paste::Over);

    // the clock symbols live inside the score field (the score digits cover
    // them in play)
    drawClockStates(s, 7, 385);
}

// ---------------------------------------------------------- boxes

void drawBoxes(Picture& s) {
    struct Design { Rgb frame, panel; double r; bool rivets; };
    const Design d[4] = {
        {{220, 176, 70}, {22, 30, 64}, 12, false},  // gold on deep blue
        {{150, 96, 50}, {40, 26, 18}, 9, true},     // wood
        {{150, 150, 158}, {34, 36, 44}, 6, false},  // stone
        {{90, 170, 170}, {14, 40, 44}, 10, true},   // verdigris steel
    };
    for (int k = 0; k < 4; ++k) {
        Layer l(64, 64);
        cairo_t* cr = l.cr;
        const Design& b = d[k];
        roundRect(cr, 1, 1, 62, 62, b.r);
        fillLit(cr, b.frame, 1, 1, 62, 62, 0.45);
        cairo_new_path(cr);
        roundRect(cr, 1.5, 1.5, 61, 61, b.r);
        outline(cr, shade(b.frame, 0.4), 1);
        // Inner corners are tighter than the outer ones to keep the frame even, but never below 2.
        // For the stone design 6 - 5 would give 1, so 2 is used.
        roundRect(cr, 6, 6, 52, 52, std::max(2.0, b.r - 5));
        setRgb(cr, shade(b.frame, 0.45));
        cairo_fill(cr);
        // One pixel smaller on each side than the dark shape before it, which stays visible as a
        // thin line between frame and panel.
        roundRect(cr, 7, 7, 50, 50, std::max(2.0, b.r - 6));
        setRgb(cr, b.panel);
        cairo_fill(cr);
        if (b.rivets)
            for (double x : {4.5, 59.5})
                for (double y : {4.5, 59.5}) {
                    // 4.5 and 59.5 are equally far from the two edges of the box, so the four
                    // rivets sit symmetrically in the corners.
                    cairo_arc(cr, x, y, 1.6, 0, 2 * M_PI);
                    fillBall(cr, shade(b.frame, 1.2), x, y, 1.6);
                    cairo_new_path(cr);
                }
        paste(s, l, 288 + 64 * k, 256, Paste::Cut);
    }
}

// ---------------------------------------------------- dialog icons

void drawDialogIcons(Picture& s) {
    // Each icon has its own layer, so line caps, joins and leftover paths of one case do not carry
    // over to the next.
    for (int k = 0; k < 6; ++k) {
        Layer l(42, 48);
        cairo_t* cr = l.cr;
        const double cx = 21, cy = 24;
        // A round base for those icons that need one; it has to be called first, since the symbol
        // is painted on top.
        auto badge = [&](Rgb c) {
            cairo_arc(cr, cx, cy, 17, 0, 2 * M_PI);
            fillBall(cr, c, cx, cy, 17);
            outline(cr, shade(c, 0.35), 1.5);
        };
        auto glyph = [&](const std::string& t, double size, Rgb c) {
            setFont(cr, size);
            // The baseline is put 0.36 of the font size below the centre, which brings the letter
            // about to the middle: size 26 gives a baseline at y 33.36 for the centre at 24.
            textCentred(cr, t, cx, cy + size * 0.36);
            setRgb(cr, {0, 0, 0}, 0.6);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke_preserve(cr);
            setRgb(cr, c);
            cairo_fill(cr);
        };
        switch (k) {
        case 0: // notice: the miner's lamp
            badge({60, 110, 200});
            cairo_move_to(cr, cx - 11, cy + 4);
            cairo_arc(cr, cx, cy + 3, 11, M_PI, 2 * M_PI);
            cairo_line_to(cr, cx + 13, cy + 4);
            cairo_close_path(cr);
            fillLit(cr, {246, 196, 40}, cx - 12, cy - 8, 24, 12, 0.45);
            outline(cr, {60, 40, 10}, 1);
            cairo_arc(cr, cx, cy - 2, 3.5, 0, 2 * M_PI);
            setRgb(cr, {255, 255, 210});
            cairo_fill(cr);
            break;
        case 1: badge({60, 150, 90}); glyph("?", 26, {255, 255, 255}); break;
        case 2: // mine completed: a gem with a tick
            badge({230, 180, 40});
            cairo_move_to(cr, cx - 9, cy + 1);
            cairo_line_to(cr, cx - 3, cy + 8);
            cairo_line_to(cr, cx + 10, cy - 8);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            // The tick is stroked twice along the same points, 7 wide in brown and then 4 wide in
            // white, so a rim of 1.5 remains.
            outline(cr, {60, 40, 0}, 7);
            cairo_move_to(cr, cx - 9, cy + 1);
            cairo_line_to(cr, cx - 3, cy + 8);
            cairo_line_to(cr, cx + 10, cy - 8);
            outline(cr, {255, 255, 255}, 4);
            break;
        case 3: // error or warning
            // The triangle spans x 2 to 40 and y 6 to 39, which leaves room for its outline within
            // the 42x48 layer.
            polygon(cr, {cx, cy - 18, cx + 19, cy + 15, cx - 19, cy + 15});
            fillLit(cr, {230, 50, 30}, cx - 19, cy - 18, 38, 33, 0.4);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            outline(cr, {90, 10, 0}, 1.5);
            glyph("!", 22, {255, 255, 255});
            break;
        case 4: // top-10 entry: a laurel badge with a pen
            badge({150, 70, 190});
            glyph("10", 15, {255, 230, 120});
            // The pen follows the number so that it lies over the badge's lower right edge; it
            // gets the same wide and narrow pair of strokes as the tick.
            cairo_move_to(cr, cx + 6, cy + 16); cairo_line_to(cr, cx + 17, cy + 2);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            outline(cr, {40, 20, 0}, 4.5);
            cairo_move_to(cr, cx + 6, cy + 16); cairo_line_to(cr, cx + 17, cy + 2);
            outline(cr, {250, 240, 220}, 2.5);
            break;
        case 5: // celebration: a star with sparks
            for (int i = 0; i < 8; ++i) {
                double a = i * M_PI / 4;
                // Eight rays, 45 degrees apart, run from radius 15 to 20. They begin just outside
                // the star's tips at radius 14 and so stay separate from it.
                cairo_move_to(cr, cx + std::cos(a) * 15, cy + std::sin(a) * 15);
                cairo_line_to(cr, cx + std::cos(a) * 20, cy + std::sin(a) * 20);
            }
            outline(cr, {255, 220, 90}, 2);
            // The star must start with an empty path: its first cairo_line_to then acts as a move,
            // and no line joins it to the rays.
            cairo_new_path(cr);
            for (int i = 0; i < 10; ++i) {
                // Ten corners in steps of 36 degrees, starting straight up. Even ones lie at
                // radius 14 and odd ones at 6, which gives five points.
                double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 6 : 14;
                cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
            }
            cairo_close_path(cr);
            fillLit(cr, {250, 200, 40}, cx - 14, cy - 14, 28, 28, 0.5);
            outline(cr, {110, 70, 0}, 1.2);
            break;
        }
        // Three icons to a row and two rows: k 4 is column 1 of row 1 and goes to (586, 304).
        paste(s, l, 544 + 42 * (k % 3), 256 + 48 * (k / 3), Paste::Cut);
    }
}

// ------------------------------------------------ logo and pictures

void goldText(cairo_t* cr, const std::string& t, double size, double cx, double base, double stroke) {
    setFont(cr, size);
    textCentred(cr, t, cx + 2, base + 2);
    setRgb(cr, {0, 0, 0}, 0.8);
    cairo_fill(cr);
    textCentred(cr, t, cx, base);
    setRgb(cr, {30, 16, 4});
    cairo_set_line_width(cr, stroke);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    // The gradient is tied to the font size so that it spans the capitals: size 40 on baseline 70
    // runs from y 40 to 70.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, base - size * 0.75, 0, base);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.96, 0.7);
    cairo_pattern_add_color_stop_rgb(p, 0.45, 0.98, 0.76, 0.18);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.62, 0.36, 0.06);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void drawLogo(Picture& s) {
    Layer l(220, 96);
    cairo_t* cr = l.cr;
    // a rocky arch behind the word, a pickaxe over it
    cairo_move_to(cr, 6, 86);
    cairo_curve_to(cr, 6, 20, 40, 8, 110, 8);
    cairo_curve_to(cr, 180, 8, 214, 20, 214, 86);
    cairo_close_path(cr);
    fillLit(cr, {92, 80, 70}, 6, 8, 208, 78, 0.4);
    outline(cr, {30, 24, 20}, 2);
    // A smaller arch in a dark colour over the first one turns it into a band of rock with an
    // opening, in which the word then stands.
    cairo_move_to(cr, 22, 86);
    cairo_curve_to(cr, 22, 34, 50, 24, 110, 24);
    cairo_curve_to(cr, 170, 24, 198, 34, 198, 86);
    cairo_close_path(cr);
    setRgb(cr, {26, 22, 28});
    cairo_fill(cr);
    for (int i = 0; i < 9; ++i) { // stones of the arch
        // Nine joints spread evenly over the upper half circle, i 4 pointing straight up. Each
        // runs from an ellipse of 90 by 70 to one of 103 by 79, so it stays close to the band of
        // rock.
        double a = M_PI + i * M_PI / 8;
        cairo_move_to(cr, 110 + std::cos(a) * 90, 86 + std::sin(a) * 70);
        cairo_line_to(cr, 110 + std::cos(a) * 103, 86 + std::sin(a) * 79);
    }
    outline(cr, {50, 42, 36}, 1.5);
    goldText(cr, "Grutalha", 40, 110, 70, 4);
    // lamp glow on top of the arch
    cairo_arc(cr, 110, 14, 6, 0, 2 * M_PI);
    setRgb(cr, {255, 250, 200});
    cairo_fill_preserve(cr);
    outline(cr, {120, 90, 20}, 1.2);
    // The plank comes last and hides the lower edge of the opening at y 86.
    cairo_rectangle(cr, 20, 86, 180, 6);
    fillLit(cr, {110, 80, 50}, 20, 86, 180, 6, 0.4);
    cairo_new_path(cr);
    paste(s, l, 0, 256, Paste::Cut);
}

// Picture for the instructions screen: the miner's helmet and his tools.
void drawPicture252(Picture& s) {
    Layer l(59, 47);
    cairo_t* cr = l.cr;
    // Draws the same upright pickaxe twice, turned by about 40 degrees to either side, so that the
    // two cross.
    for (int side = -1; side <= 1; side += 2) {
        // Saving and restoring gives the second pickaxe the untouched axes. Without it, its turn
        // of 0.7 would only cancel the first one's -0.7 and leave it upright.
        cairo_save(cr);
        cairo_translate(cr, 29.5, 26);
        cairo_rotate(cr, side * 0.7);
        cairo_move_to(cr, 0, -20); cairo_line_to(cr, 0, 19);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        outline(cr, {30, 20, 10}, 4.5);
        cairo_move_to(cr, 0, -20); cairo_line_to(cr, 0, 19);
        outline(cr, {160, 110, 56}, 2.8);
        cairo_move_to(cr, -11, -18);
        cairo_curve_to(cr, -5, -24, 5, -24, 11, -18);
        cairo_curve_to(cr, 5, -21, -5, -21, -11, -18);
        setRgb(cr, {30, 30, 36});
        cairo_set_line_width(cr, 1.5);
        cairo_stroke_preserve(cr);
        setRgb(cr, {196, 200, 214});
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_move_to(cr, 12, 32);
    // The helmet follows the pickaxes and covers the place where they cross. Its dome has radius
    // 15, and the points after it widen the brim to x 10 to 49.
    cairo_arc(cr, 29.5, 30, 15, M_PI, 2 * M_PI);
    cairo_line_to(cr, 49, 32);
    cairo_line_to(cr, 10, 32);
    cairo_close_path(cr);
    fillLit(cr, {246, 196, 40}, 12, 15, 36, 17, 0.45);
    outline(cr, {60, 40, 10}, 1.5);
    cairo_arc(cr, 29.5, 22, 4.5, 0, 2 * M_PI);
    setRgb(cr, {255, 255, 210});
    cairo_fill_preserve(cr);
    outline(cr, {80, 60, 10}, 1);
    paste(s, l, 225, 256, Paste::Cut);
}

// Game over: two pieces that slide together, "GAME" (0,0)-(112,28) from the
// upper left and "OVER" (18,33)-(127,63) from the lower right.
void drawGameOver(Picture& s) {
    // Sizes count both end pixels of the ranges above: 0 to 112 makes 113 and 18 to 127 makes 110.
    Layer top(113, 29), bottom(110, 31);
    // Draws one plate with its word. The plate keeps 1 pixel from the layer's edges so that its
    // outline is not cut, and a dark copy of the word, one pixel to the right and down, makes the
    // letters stand out.
    auto carve = [](cairo_t* cr, const char* t, double w, double h) {
        roundRect(cr, 1, 1, w - 2, h - 2, 5);
        fillLit(cr, {120, 40, 36}, 1, 1, w - 2, h - 2, 0.45);
        outline(cr, {40, 8, 6}, 1.5);
        setFont(cr, 22);
        textCentred(cr, t, w / 2 + 1, h / 2 + 9);
        setRgb(cr, {30, 0, 0});
        cairo_fill(cr);
        textCentred(cr, t, w / 2, h / 2 + 8);
        setRgb(cr, {255, 226, 200});
        cairo_fill(cr);
    };
    carve(top.cr, "GAME", 113, 29);
    carve(bottom.cr, "OVER", 110, 31);
    paste(s, top, 672, 288, Paste::Cut);
    // The offset of 18 and 33 is that of the assembled picture, so on the sheet the two pieces
    // already stand as they do once joined. Together they end at (800, 352), right above the
    // status bar.
    paste(s, bottom, 672 + 18, 288 + 33, Paste::Cut);
}

} // namespace

// Apart from the need for finished tiles under drawStatusBar, these calls write to separate areas
// and do not depend on each other's order.
void drawSheetUi(Picture& s) {
    drawStatusDigits(s);
    drawPointDigits(s);
    drawSmallDigits(s);
    drawBreathBar(s);
    drawStatusBar(s);
    drawBoxes(s);
    drawDialogIcons(s);
    drawLogo(s);
    drawPicture252(s);
    drawGameOver(s);
}

} // namespace art
