// The menu strip: nine main-menu icons (normal row 0..63, highlighted row
// 64..127), the answer / mine buttons with their highlight frame and lock
// sign (columns 576..630), and the editor's panel icons (631..722).
#include "menu_strip.h"

#include "draw.h"
#include "sheet.h"

#include <cmath>

namespace art {
namespace {

const Rgb kInk{28, 26, 34};

void playTriangle(cairo_t* cr, double x, double y, double s) {
    polygon(cr, {x, y, x + s, y + s * 0.6, x, y + s * 1.2});
    fillLit(cr, {70, 210, 80}, x, y, s, s * 1.2, 0.4);
    outline(cr, {10, 60, 20}, 1.5);
}

// Cuts one 32x32 tile out of the sprite sheet and paints it size pixels wide, so 44 means a scale
// of 1.375. KEY pixels stay transparent and let the plate show through. The temporary surface is
// released on return.
void tileAt(cairo_t* cr, const Picture& s, int tile, double x, double y, double size) {
    SheetImage im(s, tileX(tile), tileY(tile), 32, 32);
    im.draw(cr, x, y, size / 32.0);
}

// Expects a 64x64 drawing area. Plate and dark inset come first, then the picture for i on top; hi
// changes only the plate, its rim and the inset, so both rows carry the same picture.
void menuIcon(cairo_t* cr, const Picture& sp, int i, bool hi) {
    // a bevelled plate behind every icon; the highlighted plate is lit warm
    roundRect(cr, 3, 3, 58, 58, 10);
    fillLit(cr, hi ? Rgb{200, 150, 60} : Rgb{70, 68, 84}, 3, 3, 58, 58, 0.45);
    outline(cr, hi ? Rgb{255, 236, 170} : Rgb{24, 22, 30}, hi ? 2.5 : 1.5);
    roundRect(cr, 8, 8, 48, 48, 7);
    setRgb(cr, hi ? Rgb{60, 40, 20} : Rgb{30, 30, 40});
    cairo_fill(cr);
    switch (i) {
    case 0: // new game
        tileAt(cr, sp, 116, 8, 8, 44);
        playTriangle(cr, 36, 30, 16);
        break;
    case 1: { // pack mines: a little mine of four cells
        const int t[4] = {36, 50, 84, 91};
        // k % 2 picks the column and k / 2 the row: k = 3 lands at (32, 32), and its 22 pixels end
        // at 54, within the inset that ends at 56.
        for (int k = 0; k < 4; ++k) tileAt(cr, sp, t[k], 10 + 22 * (k % 2), 10 + 22 * (k / 2), 22);
        break;
    }
    case 2: // top 10
        tileAt(cr, sp, 87, 8, 4, 48);
        setFont(cr, 14);
        textCentred(cr, "10", 32, 52);
        setRgb(cr, kInk);
        // The ink stroke goes first and keeps the path; the white fill then covers its inner half,
        // leaving a rim about 1.5 pixels wide around the digits.
        cairo_set_line_width(cr, 3);
        cairo_stroke_preserve(cr);
        setRgb(cr, {255, 255, 255});
        cairo_fill(cr);
        break;
    case 3: // instructions: an open book
        for (int side = -1; side <= 1; side += 2) {
            polygon(cr, {32, 20, 32 + side * 20.0, 15, 32 + side * 20.0, 46, 32, 50});
            // The gradient box spans both pages (x 12 to 52), so the light falls across the book
            // as a whole, not page by page.
            fillLit(cr, {240, 234, 214}, 12, 15, 40, 35, 0.2);
            outline(cr, kInk, 1.5);
            for (int l = 0; l < 4; ++l) {
                cairo_move_to(cr, 32 + side * 5, 26 + l * 5);
                cairo_line_to(cr, 32 + side * 16, 22 + l * 5);
            }
            outline(cr, {120, 120, 140}, 1);
        }
        setFont(cr, 18);
        textCentred(cr, "?", 32, 18);
        setRgb(cr, kInk);
        cairo_set_line_width(cr, 3);
        cairo_stroke_preserve(cr);
        setRgb(cr, {255, 210, 60});
        cairo_fill(cr);
        break;
    case 4: // volume: a loudspeaker with sound waves
        polygon(cr, {12, 25, 20, 25, 32, 14, 32, 50, 20, 39, 12, 39});
        fillLit(cr, {190, 196, 210}, 12, 14, 20, 36, 0.45);
        outline(cr, kInk, 1.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int w = 0; w < 3; ++w) {
            cairo_arc(cr, 32, 32, 8 + w * 6, -0.8, 0.8);
            outline(cr, w == 2 ? Rgb{255, 200, 60} : Rgb{120, 230, 110}, 3);
        }
        break;
    case 5: { // language: a globe and a speech bubble
        cairo_arc(cr, 27, 34, 15, 0, 2 * M_PI);
        fillBall(cr, {60, 130, 220}, 27, 34, 15);
        outline(cr, kInk, 1.5);
        // The scale squeezes the circle into a meridian reaching 6.75 either side. It is undone
        // before the stroke, so the pen keeps an even width.
        cairo_save(cr);
        cairo_translate(cr, 27, 34);
        cairo_scale(cr, 0.45, 1);
        cairo_arc(cr, 0, 0, 15, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_move_to(cr, 12, 34); cairo_line_to(cr, 42, 34);
        // Eight pixels off the centre, the half chord of a circle of radius 15 is about 12.7, so
        // running 12 either side of x = 27 keeps the line inside the globe.
        cairo_move_to(cr, 15, 26); cairo_line_to(cr, 39, 26);
        cairo_move_to(cr, 15, 42); cairo_line_to(cr, 39, 42);
        outline(cr, {200, 230, 255}, 1);
        roundRect(cr, 34, 10, 22, 16, 5);
        // The tail is a second, open subpath: the fill closes it by itself, so bubble and tail
        // turn white together.
        cairo_move_to(cr, 40, 26); cairo_line_to(cr, 37, 31); cairo_line_to(cr, 46, 26);
        setRgb(cr, {255, 255, 255});
        cairo_fill_preserve(cr);
        outline(cr, kInk, 1.2);
        setFont(cr, 12);
        textCentred(cr, "Aa", 45, 22);
        setRgb(cr, kInk);
        cairo_fill(cr);
        break;
    }
    case 6: // play a custom mine: the mine cart, ready to go
        tileAt(cr, sp, 105, 6, 10, 40);
        playTriangle(cr, 38, 30, 15);
        break;
    case 7: // edit a custom mine: cells and a pencil
        for (int k = 0; k < 4; ++k) tileAt(cr, sp, k == 3 ? 73 : 36 + k * 14, 10 + 18 * (k % 2), 16 + 18 * (k / 2), 18);
        cairo_save(cr);
        // The pencil is laid out upright around its own origin, point down; the turn swings the
        // point to the lower left, near (30, 36).
        cairo_translate(cr, 40, 26);
        cairo_rotate(cr, M_PI / 4);
        cairo_rectangle(cr, -4, -20, 8, 26);
        fillLit(cr, {250, 200, 40}, -4, -20, 8, 26, 0.4);
        outline(cr, kInk, 1.2);
        polygon(cr, {-4, 6, 4, 6, 0, 14});
        setRgb(cr, {240, 210, 170});
        cairo_fill_preserve(cr);
        outline(cr, kInk, 1.2);
        cairo_rectangle(cr, -4, -24, 8, 4);
        setRgb(cr, {230, 120, 140});
        cairo_fill(cr);
        cairo_restore(cr);
        break;
    case 8: // quit: an open door and an arrow out
        cairo_rectangle(cr, 14, 12, 24, 40);
        setRgb(cr, {16, 14, 20});
        cairo_fill_preserve(cr);
        outline(cr, {140, 100, 60}, 3);
        polygon(cr, {14, 12, 26, 16, 26, 56, 14, 52});
        fillLit(cr, {150, 96, 50}, 14, 12, 12, 44, 0.4);
        outline(cr, kInk, 1.2);
        polygon(cr, {30, 28, 42, 28, 42, 22, 54, 32, 42, 42, 42, 36, 30, 36});
        fillLit(cr, {230, 70, 50}, 30, 22, 24, 20, 0.4);
        outline(cr, {80, 10, 0}, 1.2);
        break;
    }
}

// Fills columns 576 to 630 from top to bottom without gaps: two 33-row buttons at 0 and 33, the
// 37-row frame at 66 and the 25-row lock at 103, ending at 128, the strip's height. A changed
// height moves everything below it.
void drawButtons(Picture& m) {
    auto button = [&](int y, Rgb c, Rgb edge) {
        Layer l(55, 33);
        // The half-pixel offset puts the 1-pixel outline squarely on whole pixels: columns 0 and
        // 53, rows 0 and 32.
        roundRect(l.cr, 0.5, 0.5, 53, 32, 7);
        fillLit(l.cr, c, 0, 0, 54, 33, 0.4);
        outline(l.cr, edge, 1);
        roundRect(l.cr, 4, 4, 46, 25, 4);
        setRgb(l.cr, shade(c, 0.6));
        cairo_fill(l.cr);
        paste(m, l, 576, y, Paste::Cut);
    };
    button(0, {70, 110, 190}, {200, 220, 255});  // choosable / selected answer
    button(33, {76, 76, 84}, {30, 30, 36});      // locked / other answer
    // the highlight frame (drawn two rows above the button, 37 rows tall)
    Layer f(55, 37);
    roundRect(f.cr, 1.5, 1.5, 51, 34, 8);
    outline(f.cr, {60, 40, 0}, 4.5);
    // outline used up the path, so it is built again. The narrower gold line over the dark one
    // leaves 1 pixel of dark on the inner side.
    roundRect(f.cr, 1.5, 1.5, 51, 34, 8);
    outline(f.cr, {255, 210, 60}, 2.5);
    paste(m, f, 576, 66, Paste::Cut);
    // lock sign, centred on the button
    Layer k(55, 25);
    // The shackle is a half circle with two legs ending at 13; the body, drawn afterwards, starts
    // at 12 and hides their ends.
    cairo_arc(k.cr, 27.5, 10, 5, M_PI, 2 * M_PI);
    cairo_line_to(k.cr, 32.5, 13);
    cairo_move_to(k.cr, 22.5, 13);
    cairo_line_to(k.cr, 22.5, 10);
    outline(k.cr, {200, 204, 216}, 2.5);
    roundRect(k.cr, 19.5, 12, 16, 12, 2);
    fillLit(k.cr, {240, 190, 50}, 19.5, 12, 16, 12, 0.4);
    outline(k.cr, {60, 40, 0}, 1);
    cairo_arc(k.cr, 27.5, 17, 1.8, 0, 2 * M_PI);
    setRgb(k.cr, {40, 30, 0});
    cairo_fill(k.cr);
    paste(m, k, 576, 103, Paste::Cut);
}

// Draws one icon for a 23x23 button; which is the last number of an entry in the places table. The
// round caps and joins set here hold for all strokes below.
void editorIcon(cairo_t* cr, const Picture& sp, int which) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    auto curved = [&](bool right) {
        double s = right ? -1 : 1, cx = 11.5;
        cairo_arc(cr, cx, 13, 6, right ? M_PI : 0, right ? 2 * M_PI : M_PI);
        (void)s;
        cairo_new_path(cr);
        // Undo sweeps from the lower right over the top to a head on the left. Redo uses the same
        // points mirrored about x = 11.5, so 18 becomes 5 and the tip at 2 becomes 21.
        if (!right) { cairo_move_to(cr, 18, 17); cairo_curve_to(cr, 18, 6, 8, 5, 6, 11); }
        else { cairo_move_to(cr, 5, 17); cairo_curve_to(cr, 5, 6, 15, 5, 17, 11); }
        outline(cr, kInk, 2.5);
        if (!right) polygon(cr, {2, 7, 10, 10, 4, 15});
        else polygon(cr, {21, 7, 13, 10, 19, 15});
        setRgb(cr, kInk);
        cairo_fill(cr);
    };
    switch (which) {
    case 0: // clear the mine: an empty sheet crossed out
        cairo_rectangle(cr, 5, 3, 13, 17);
        setRgb(cr, {255, 255, 255});
        cairo_fill_preserve(cr);
        outline(cr, kInk, 1.2);
        cairo_move_to(cr, 4, 4); cairo_line_to(cr, 19, 19);
        cairo_move_to(cr, 19, 4); cairo_line_to(cr, 4, 19);
        outline(cr, {200, 30, 30}, 2.2);
        break;
    case 1: // leave to the custom-mine list
        for (int l = 0; l < 3; ++l) { cairo_move_to(cr, 10, 6 + l * 5.5); cairo_line_to(cr, 20, 6 + l * 5.5); }
        outline(cr, kInk, 2);
        polygon(cr, {2, 11.5, 8, 6, 8, 17});
        setRgb(cr, {30, 120, 200});
        cairo_fill(cr);
        break;
    case 2: // shift the mine: four arrows
        cairo_move_to(cr, 11.5, 3); cairo_line_to(cr, 11.5, 20);
        cairo_move_to(cr, 3, 11.5); cairo_line_to(cr, 20, 11.5);
        outline(cr, kInk, 2);
        polygon(cr, {11.5, 1, 8, 6, 15, 6});
        polygon(cr, {11.5, 22, 8, 17, 15, 17});
        polygon(cr, {1, 11.5, 6, 8, 6, 15});
        polygon(cr, {22, 11.5, 17, 8, 17, 15});
        setRgb(cr, kInk);
        cairo_fill(cr);
        break;
    case 3: // save: a diskette
        roundRect(cr, 3, 3, 17, 17, 1.5);
        setRgb(cr, {40, 70, 150});
        cairo_fill_preserve(cr);
        outline(cr, kInk, 1.2);
        cairo_rectangle(cr, 7, 3, 9, 6);
        setRgb(cr, {220, 220, 230});
        cairo_fill(cr);
        cairo_rectangle(cr, 6, 12, 11, 8);
        setRgb(cr, {255, 255, 255});
        cairo_fill(cr);
        break;
    case 4: // grid look
        for (int k = 0; k < 4; ++k) {
            cairo_move_to(cr, 3 + k * 5.7, 3); cairo_line_to(cr, 3 + k * 5.7, 20);
            cairo_move_to(cr, 3, 3 + k * 5.7); cairo_line_to(cr, 20, 3 + k * 5.7);
        }
        outline(cr, kInk, 1.3);
        break;
    case 5: // erase a rectangle: dashed frame and an eraser
        cairo_rectangle(cr, 2.5, 2.5, 14, 12);
        {
            const double dash[] = {2, 2};
            cairo_set_dash(cr, dash, 2, 0);
            outline(cr, kInk, 1);
            // Back to solid lines, or the eraser's outline would be dashed too.
            cairo_set_dash(cr, nullptr, 0, 0);
        }
        cairo_save(cr);
        cairo_translate(cr, 14, 15);
        cairo_rotate(cr, -0.6);
        cairo_rectangle(cr, -6, -3.5, 12, 7);
        setRgb(cr, {240, 120, 140});
        cairo_fill_preserve(cr);
        outline(cr, kInk, 1.2);
        cairo_restore(cr);
        break;
    case 6: // test play
        playTriangle(cr, 6, 4, 12);
        break;
    case 7: curved(false); break; // undo
    case 8: curved(true); break;  // redo
    case 9: // leave to the main menu: a house
        polygon(cr, {11.5, 2, 21, 11, 18, 11, 18, 20, 5, 20, 5, 11, 2, 11});
        fillLit(cr, {200, 90, 60}, 2, 2, 19, 18, 0.3);
        outline(cr, kInk, 1.2);
        cairo_rectangle(cr, 9.5, 14, 4, 6);
        setRgb(cr, kInk);
        cairo_fill(cr);
        break;
    }
    (void)sp;
}

void drawEditorPieces(Picture& m, const Picture& sp) {
    // 23x23 buttons: (631 + 23c, 23r) for the left pair of columns of the
    // panel, (631 + 23r, 46 + 23c) for the right block of three.
    struct Place { int x, y, which; };
    // Two columns of five icons fill x 631 to 676 and y 0 to 114; the layer pieces start right
    // beside them at 677. The third number selects the case in editorIcon and need not follow the
    // position: 7 sits beside 4.
    const Place places[10] = {
        {631, 0, 0}, {654, 0, 1}, {631, 23, 2}, {654, 23, 3},
        {631, 46, 4}, {631, 69, 5}, {631, 92, 6}, {654, 46, 7}, {654, 69, 8}, {654, 92, 9},
    };
    for (const Place& p : places) {
        Layer l(23, 23);
        editorIcon(l.cr, sp, p.which);
        paste(m, l, p.x, p.y, Paste::Cut);
    }
    // layers shown: front decorations (rows 0..15), objects (17..32),
    // background (34..49); the mark below is laid over a hidden layer
    Layer lay(46, 50);
    const int tiles[3] = {26, 85, 4};
    for (int b = 0; b < 3; ++b) {
        double y = b * 17;
        cairo_rectangle(lay.cr, 0.5, y + 0.5, 45, 15);
        setRgb(lay.cr, {40, 40, 50});
        cairo_fill_preserve(lay.cr);
        outline(lay.cr, kInk, 1);
        for (int k = 0; k < 3; ++k) tileAt(lay.cr, sp, tiles[b], 2 + k * 14.5, y + 1.5, 13);
    }
    paste(m, lay, 677, 0, Paste::Cut);
    Layer mark(46, 16);
    // Each stroke leans 16 pixels to the right on its way up, so the first one starts at -16 to
    // cover the left corner as well.
    for (int k = -16; k < 46; k += 6) {
        cairo_move_to(mark.cr, k, 16);
        cairo_line_to(mark.cr, k + 16, 0);
    }
    outline(mark.cr, {220, 30, 30}, 2.5);
    paste(m, mark, 677, 50, Paste::Cut);
    // palette arrows, rows 66..82: 677..685 one on, 677..692 to the end,
    // 688..703 to the start, 695..703 one back
    Layer ar(27, 17);
    polygon(ar.cr, {2, 3, 8, 8.5, 2, 14});
    polygon(ar.cr, {24.5, 3, 18.5, 8.5, 24.5, 14});
    // The bar lands on strip columns 689 and 690, where the two wide ranges overlap: 677..692
    // takes the right-pointing arrow with the bar, 688..703 the bar with the left-pointing arrow.
    cairo_rectangle(ar.cr, 12, 3, 2, 11);
    setRgb(ar.cr, kInk);
    cairo_fill(ar.cr);
    paste(m, ar, 677, 66, Paste::Cut);
}

} // namespace

// Needs the finished sprite sheet, and setFontFile called beforehand, as some icons carry
// lettering. The width adds up from nine 64-pixel icons (576), 55 for the answer buttons, 46 for
// the editor buttons and 46 for layers and arrows: 723. The three groups don't overlap, so their
// order is free.
Picture drawMenuStrip(const Picture& sprites) {
    Picture m(723, 128);
    for (int i = 0; i < 9; ++i)
        for (int hi = 0; hi < 2; ++hi) {
            Layer l(64, 64);
            menuIcon(l.cr, sprites, i, hi == 1);
            paste(m, l, 64 * i, 64 * hi, Paste::Cut);
        }
    drawButtons(m);
    drawEditorPieces(m, sprites);
    return m;
}

} // namespace art
