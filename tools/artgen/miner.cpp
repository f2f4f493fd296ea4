// The miner: 23 poses in three looks (working clothes, diving gear, and the
// second look a game may draw). Drawn as a small jointed figure with a dark
// outline so he reads against any backdrop.
#include "draw.h"
#include "sheet.h"

#include <cmath>

namespace art {
namespace {

// Paints images 116 to 184 of the sprite sheet: one jointed figure in 23 poses, repeated for three
// looks. poses() lists joint positions inside a 32x32 cell, with y growing downwards, and
// drawMiners combines every entry with every look. For each pair it opens a new layer, flips the
// axes if the entry is mirrored, lets drawFigure paint and pastes the result at its tile.
// drawFigure works from back to front through limb, blob, boot and drawTool, so the order of its
// calls decides what hides what.
struct Pt { double x, y; };

enum class View { Side, Front, Back };
enum class Tool { None, PickUp, PickDown, Drill0, Drill1 };

// Joints of one picture, before bob is added. In a side view far and near mean behind and in front
// of the body; in front and back views far is the limb on the left of the picture and near the one
// on the right. Shoulders and hips are not stored, drawFigure derives them.
struct Pose {
    View view = View::Side;
    // In a side view lean moves the hips by half its value and the top of the torso by one and a
    // half times. A negative bob lifts the whole figure, feet included.
    double lean = 0, bob = 0;
    Pt farKnee, farFoot, nearKnee, nearFoot;
    Pt farElbow, farHand, nearElbow, nearHand;
    Tool tool = Tool::None;
    bool mouthOpen = false;
};

// diver does more than recolour: it brings the glass bowl, tank, hose, longer boots and yellow
// belt. helmet is read only when diver is false.
struct Look {
    Rgb helmet, shirt, pants, boots, skin, glove;
    bool diver;
};

const Rgb kInk{24, 18, 16};

// Strokes the same joint chain twice, first in ink and 1.8 wider, then in colour, which leaves a
// rim of 0.9 on each side. Round caps and joins keep elbows, knees and ends smooth.
void limb(cairo_t* cr, std::initializer_list<Pt> pts, double w, Rgb c) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    auto path = [&]() {
        bool first = true;
        for (const Pt& p : pts) {
            if (first) cairo_move_to(cr, p.x, p.y); else cairo_line_to(cr, p.x, p.y);
            first = false;
        }
    };
    path();
    outline(cr, kInk, w + 1.8);
    path();
    outline(cr, c, w);
}

// The ink disc is 0.9 larger in radius, matching the rim that limb leaves, so hands and head join
// the limbs without a step in the outline.
void blob(cairo_t* cr, double x, double y, double r, Rgb c) {
    cairo_arc(cr, x, y, r + 0.9, 0, 2 * M_PI);
    setRgb(cr, kInk);
    cairo_fill(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    fillBall(cr, c, x, y, r);
    cairo_new_path(cr);
}

// f is the ankle end of the leg. The sole lies 1.2 below it, so a foot at y 30 ends at 31.2, close
// to the bottom edge of the cell.
void boot(cairo_t* cr, Pt f, double dir, const Look& L) {
    // dir: +1 toes to the right, -1 left, 0 seen from the front/back
    double len = L.diver ? 5.5 : 3.5;
    if (dir == 0) {
        roundRect(cr, f.x - 2.6, f.y - 2.2, 5.2, 3.4, 1.2);
    } else {
        // The heel reaches 2.2 behind the ankle and the toes len in front of it. With dir 1, a
        // foot at x 18 and len 3.5 the boot runs from 15.8 to 21.5.
        double x0 = dir > 0 ? f.x - 2.2 : f.x - len;
        roundRect(cr, x0, f.y - 2.2, 2.2 + len, 3.4, 1.2);
    }
    setRgb(cr, kInk);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke_preserve(cr);
    setRgb(cr, L.boots);
    cairo_fill(cr);
}

void drawTool(cairo_t* cr, const Pose& p, bool front) {
    (void)front;
    if (p.tool == Tool::PickUp || p.tool == Tool::PickDown) {
        bool up = p.tool == Tool::PickUp;
        Pt h = p.nearHand;
        // Only the hand end of the handle follows the pose; the far end has a fixed height near
        // the top or bottom of the cell. The raised pick with its hand at (17, 4.5) ends at (21,
        // 1), the lowered one with its hand at (16.8, 22) at (17.8, 31).
        double ex = h.x + (up ? 4 : 1), ey = up ? 1 : 31;
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, h.x, h.y + (up ? 2 : -2));
        cairo_line_to(cr, ex, ey);
        outline(cr, kInk, 3.6);
        cairo_move_to(cr, h.x, h.y + (up ? 2 : -2));
        cairo_line_to(cr, ex, ey);
        outline(cr, {150, 100, 50}, 2);
        // the head across the end of the handle
        cairo_save(cr);
        cairo_translate(cr, ex, ey);
        // The quarter turn added to the handle's angle lays the head across the handle, with its
        // bulge pointing away from the hand in both pick poses.
        cairo_rotate(cr, std::atan2(ey - h.y, ex - h.x) + M_PI / 2);
        cairo_move_to(cr, -7, 1.5);
        cairo_curve_to(cr, -3, -2.5, 3, -2.5, 7, 1.5);
        cairo_curve_to(cr, 3, -0.5, -3, -0.5, -7, 1.5);
        setRgb(cr, kInk);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke_preserve(cr);
        setRgb(cr, {196, 200, 214});
        cairo_fill(cr);
        cairo_restore(cr);
    } else if (p.tool == Tool::Drill0 || p.tool == Tool::Drill1) {
        int ph = p.tool == Tool::Drill1;
        // The drill has a fixed place and ignores the hand joints, so the drill poses must put
        // their hands within its housing, x 17 to 26 and y 15 to 21. The second phase sits 0.6
        // lower, which makes it shake.
        double x = 17, y = 18 + ph * 0.6;
        roundRect(cr, x, y - 3, 9, 6, 1.5);
        setRgb(cr, kInk);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke_preserve(cr);
        fillLit(cr, {235, 175, 35}, x, y - 3, 9, 6, 0.4);
        cairo_new_path(cr);
        // The bit tapers from the housing at x 26 to a point at x 32, the right edge of the cell.
        polygon(cr, {x + 9, y - 2.2, 32, y, x + 9, y + 2.2});
        setRgb(cr, kInk);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke_preserve(cr);
        setRgb(cr, {200, 204, 216});
        cairo_fill(cr);
        for (int i = 0; i < 3; ++i) {
            // Grooves are 3 apart and the second phase moves them by 1.5, half a step, so
            // alternating the two pictures looks like turning. The 0.08 factor shortens them
            // towards the tip; those beyond x 32 fall outside the layer.
            double xx = x + 10.5 + i * 3 + ph * 1.5;
            cairo_move_to(cr, xx, y - 1.8 + (xx - x - 9) * 0.08);
            cairo_line_to(cr, xx + 1.3, y + 1.8 - (xx - x - 9) * 0.08);
        }
        outline(cr, {80, 84, 96}, 0.8);
        if (ph) {
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, 30, y - 1);
                cairo_line_to(cr, 27 - i * 2, y - 4 - i);
            }
            outline(cr, {255, 220, 80}, 0.8);
        }
    }
}

// Draws the figure facing right (side view) or towards the viewer.
void drawFigure(cairo_t* cr, const Pose& p, const Look& L) {
    cairo_save(cr);
    // Moves everything drawn below, tool included, so pose coordinates never have to allow for
    // bob.
    cairo_translate(cr, 0, p.bob);
    const bool side = p.view == View::Side, back = p.view == View::Back;
    // Darker cloth sets the far arm and leg apart from the near ones; only the side view uses it.
    const Rgb farShirt = shade(L.shirt, 0.72), farPants = shade(L.pants, 0.72);
    const double hipY = 22, shY = 15;
    const double torsoX = side ? 16 + p.lean * 0.5 : 16;

    // air tank behind the back
    if (L.diver && side) {
        // From the side the tank is painted first, so that the arm, torso and head drawn later
        // overlap its front edge.
        roundRect(cr, torsoX - 7.5 + p.lean * 0.3, 12, 4.5, 11, 2);
        setRgb(cr, kInk);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke_preserve(cr);
        fillLit(cr, {240, 200, 40}, torsoX - 7.5, 12, 4.5, 11, 0.4);
        cairo_new_path(cr);
    }
    if (side) {
        // The far arm and leg go down before the near leg and the torso, which then cover the
        // shoulder and hip ends.
        limb(cr, {{torsoX + p.lean * 0.5, shY}, p.farElbow, p.farHand}, 3, farShirt);
        blob(cr, p.farHand.x, p.farHand.y, 1.4, shade(L.glove, 0.8));
        limb(cr, {{torsoX - 1, hipY}, p.farKnee, p.farFoot}, 3.6, farPants);
        boot(cr, p.farFoot, 1, L);
    } else {
        // both legs, both seen from the front or back
        limb(cr, {{13.5, hipY}, p.farKnee, p.farFoot}, 3.6, L.pants);
        boot(cr, p.farFoot, 0, L);
        limb(cr, {{18.5, hipY}, p.nearKnee, p.nearFoot}, 3.6, L.pants);
        boot(cr, p.nearFoot, 0, L);
    }
    if (side) {
        // Drawn before the torso so that the shirt hides the top of the leg.
        limb(cr, {{torsoX, hipY}, p.nearKnee, p.nearFoot}, 3.6, L.pants);
        boot(cr, p.nearFoot, 1, L);
    }
    // torso
    {
        double w = side ? 8 : 11, x0 = torsoX - w / 2;
        // Only the upper corners get the full lean, so the torso becomes a slanted box over hips
        // that stay put. Front and back poses leave lean at 0 and get a straight one.
        cairo_move_to(cr, x0 + p.lean, shY - 2);
        cairo_line_to(cr, x0 + w + p.lean, shY - 2);
        cairo_line_to(cr, x0 + w, hipY + 1.5);
        cairo_line_to(cr, x0, hipY + 1.5);
        cairo_close_path(cr);
        setRgb(cr, kInk);
        cairo_set_line_width(cr, 1.8);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        fillLit(cr, L.shirt, x0, shY - 2, w, hipY - shY + 3, 0.3);
        cairo_new_path(cr);
        // overall bib / belt
        cairo_rectangle(cr, x0 + 0.5, hipY - 1, w - 1, 2);
        setRgb(cr, L.diver ? Rgb{240, 200, 40} : shade(L.pants, 0.8));
        cairo_fill(cr);
        if (!side && !back) {
            // The bib runs from y 16 to 21 and so ends exactly where the belt begins.
            cairo_rectangle(cr, 14, shY + 1, 4, hipY - shY - 2);
            setRgb(cr, L.pants);
            cairo_fill(cr);
            if (L.diver) { // tank straps
                cairo_move_to(cr, 12, shY - 1.5); cairo_line_to(cr, 12.5, hipY - 1);
                cairo_move_to(cr, 20, shY - 1.5); cairo_line_to(cr, 19.5, hipY - 1);
                outline(cr, {240, 200, 40}, 1);
            }
        }
        if (back && L.diver) {
            // Seen from behind the tank is nearest to the viewer, so here it goes over the shirt
            // instead of under it.
            roundRect(cr, 13, 12, 6, 11, 2.5);
            setRgb(cr, kInk);
            cairo_set_line_width(cr, 1.6);
            cairo_stroke_preserve(cr);
            fillLit(cr, {240, 200, 40}, 13, 12, 6, 11, 0.4);
            cairo_new_path(cr);
        }
    }
    // head
    double hx = torsoX + p.lean + (side ? 0.5 : 0), hy = 8.5;
    blob(cr, hx, hy, 4.6, back ? shade(L.skin, 0.8) : L.skin);
    if (!back) {
        setRgb(cr, kInk);
        if (side) {
            cairo_arc(cr, hx + 2.3, hy, 0.8, 0, 2 * M_PI);
            cairo_fill(cr);
            if (p.mouthOpen) { cairo_arc(cr, hx + 2.6, hy + 2.6, 0.9, 0, 2 * M_PI); cairo_fill(cr); }
        } else {
            cairo_arc(cr, hx - 1.8, hy, 0.8, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_arc(cr, hx + 1.8, hy, 0.8, 0, 2 * M_PI);
            cairo_fill(cr);
            if (p.mouthOpen) { cairo_arc(cr, hx, hy + 2.7, 1.1, 0, 2 * M_PI); cairo_fill(cr); }
            else { cairo_move_to(cr, hx - 1.3, hy + 2.5); cairo_line_to(cr, hx + 1.3, hy + 2.5); outline(cr, kInk, 0.8); }
        }
    }
    // helmet or diving mask
    if (L.diver) {
        // glass bowl round the head, hose to the tank
        cairo_arc(cr, hx, hy - 0.3, 6.2, 0, 2 * M_PI);
        // The glass is translucent and has to come after the head and face, which stay visible
        // through it.
        setRgb(cr, {150, 220, 255}, 0.35);
        cairo_fill_preserve(cr);
        outline(cr, {30, 40, 60}, 1.2);
        cairo_arc(cr, hx - 2.5, hy - 3, 1.3, 0, 2 * M_PI);
        setRgb(cr, {255, 255, 255}, 0.9);
        cairo_fill(cr);
        if (side) {
            cairo_move_to(cr, hx - 5, hy + 3);
            // The hose leaves the back of the bowl and ends at y 12, the height of the tank's top.
            cairo_curve_to(cr, hx - 8, hy + 5, hx - 9, hy + 4, hx - 9, 12);
            outline(cr, {40, 40, 46}, 1.5);
        }
    } else {
        cairo_save(cr);
        if (side) {
            cairo_move_to(cr, hx - 5.5, hy - 1);
            // Angles grow clockwise on screen because y points down, so pi to 2 pi is the upper
            // half of the circle. The next point lies 2 beyond the dome's radius and forms the
            // peak at the front.
            cairo_arc(cr, hx, hy - 1.5, 5.5, M_PI, 2 * M_PI);
            cairo_line_to(cr, hx + 7.5, hy - 1);
            cairo_line_to(cr, hx - 5.5, hy - 0.5);
        } else {
            cairo_move_to(cr, hx - 6.5, hy - 1);
            cairo_arc(cr, hx, hy - 1.5, 5.6, M_PI, 2 * M_PI);
            cairo_line_to(cr, hx + 6.5, hy - 1);
            cairo_close_path(cr);
        }
        cairo_close_path(cr);
        setRgb(cr, kInk);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke_preserve(cr);
        fillLit(cr, L.helmet, hx - 6, hy - 7, 12, 7, 0.45);
        cairo_new_path(cr);
        cairo_restore(cr);
        if (!back) {
            double lx = side ? hx + 4.2 : hx, ly = hy - 3.6;
            cairo_arc(cr, lx, ly, 1.6, 0, 2 * M_PI);
            setRgb(cr, {255, 250, 190});
            cairo_fill_preserve(cr);
            outline(cr, kInk, 0.8);
        }
    }
    // near arm (front/back view: both arms)
    if (side) {
        limb(cr, {{torsoX + p.lean * 0.6, shY}, p.nearElbow, p.nearHand}, 3, L.shirt);
        // The tool goes between arm and glove: it covers the sleeve, and the hand then closes over
        // the handle.
        drawTool(cr, p, false);
        blob(cr, p.nearHand.x, p.nearHand.y, 1.5, L.glove);
    } else {
        // Both arms come after the head, so hands raised above it, as in the climbing and pick
        // poses, are not hidden by the helmet.
        limb(cr, {{11.5, shY}, p.farElbow, p.farHand}, 3, L.shirt);
        limb(cr, {{20.5, shY}, p.nearElbow, p.nearHand}, 3, L.shirt);
        drawTool(cr, p, true);
        blob(cr, p.farHand.x, p.farHand.y, 1.5, L.glove);
        blob(cr, p.nearHand.x, p.nearHand.y, 1.5, L.glove);
    }
    cairo_restore(cr);
}

// Points come in the order far leg, near leg, far arm, near arm, each from the middle joint
// outwards. The pose faces right; bob, tool and mouthOpen keep their defaults until the caller
// sets them.
Pose sidePose(double lean, Pt farKnee, Pt farFoot, Pt nearKnee, Pt nearFoot, Pt farElbow, Pt farHand, Pt nearElbow, Pt nearHand) {
    Pose p;
    p.view = View::Side;
    p.lean = lean;
    p.farKnee = farKnee; p.farFoot = farFoot; p.nearKnee = nearKnee; p.nearFoot = nearFoot;
    p.farElbow = farElbow; p.farHand = farHand; p.nearElbow = nearElbow; p.nearHand = nearHand;
    return p;
}

// Takes left before right as seen in the picture, for the back view too, and stores left as far
// and right as near.
Pose frontPose(View v, Pt lKnee, Pt lFoot, Pt rKnee, Pt rFoot, Pt lElbow, Pt lHand, Pt rElbow, Pt rHand) {
    Pose p;
    p.view = v;
    p.farKnee = lKnee; p.farFoot = lFoot; p.nearKnee = rKnee; p.nearFoot = rFoot;
    p.farElbow = lElbow; p.farHand = lHand; p.nearElbow = rElbow; p.nearHand = rHand;
    return p;
}

// The 23 poses in image order (116 + index), with a flag for drawing mirrored.
struct Entry { Pose pose; bool mirror; };

// Builds the named poses first and then lists them, so a pose shared by two entries, such as a
// mirrored pair, is changed in one place.
std::vector<Entry> poses() {
    Pose standFront = frontPose(View::Front, {13, 26.5}, {12.5, 30}, {19, 26.5}, {19.5, 30}, {10, 18.5}, {10, 22}, {22, 18.5}, {22, 22});
    Pose climbRest = frontPose(View::Back, {13, 26.5}, {12.5, 30}, {19, 26.5}, {19.5, 30}, {8.5, 12}, {9, 7}, {23.5, 12}, {23, 7});
    Pose walkMid = sidePose(0, {15.8, 26.5}, {16.2, 30}, {16.4, 26.5}, {16.6, 30}, {15.6, 19}, {15.4, 22.5}, {16.8, 19}, {17.2, 22.5});
    // Lifts the body by half a pixel while the feet pass each other, which gives the walk its
    // slight bounce.
    walkMid.bob = -0.5;
    Pose standSide = sidePose(0, {14.8, 26.5}, {14, 30}, {17.4, 26.5}, {18, 30}, {15, 19}, {14.4, 22.5}, {17.2, 19}, {18, 22.5});
    // Arms swing against the legs: the near foot is in front at x 21 while the near hand is behind
    // at x 12.
    Pose stride = sidePose(0.6, {13.5, 26.8}, {11, 30}, {19.5, 25.8}, {21, 30}, {18.5, 18.5}, {20.5, 21}, {13.8, 18.5}, {12, 21});
    // In each climbing pose the hand and foot of one side are raised together, the left here and
    // the right in climbB.
    Pose climbA = frontPose(View::Back, {12, 25}, {12.5, 27.5}, {19, 26.5}, {19.5, 30}, {8.5, 8}, {9.5, 3}, {23.5, 14}, {23, 10});
    Pose climbB = frontPose(View::Back, {13, 26.5}, {12.5, 30}, {20, 25}, {19.5, 27.5}, {8.5, 14}, {9, 10}, {23.5, 8}, {22.5, 3});
    Pose fall = frontPose(View::Front, {11.5, 26}, {10, 29.5}, {20.5, 26}, {22, 29.5}, {8, 11}, {8.5, 5.5}, {24, 11}, {23.5, 5.5});
    fall.mouthOpen = true;
    fall.bob = 0.5;
    // All three pushing poses share the same arms and hands and vary only legs and lean, so the
    // palms stay still against the load while he walks.
    Pose push0 = sidePose(3, {13.5, 26.5}, {11.5, 30}, {18.8, 26}, {19.5, 30}, {21, 15}, {26, 15.5}, {21.5, 16}, {27, 16.5});
    Pose push1 = sidePose(3.2, {13, 26.5}, {10, 30}, {19.5, 25.5}, {21.5, 30}, {21, 15}, {26, 15.5}, {21.5, 16}, {27, 16.5});
    Pose push2 = sidePose(2.8, {14.5, 26.5}, {13.5, 30}, {17.5, 26}, {16.5, 30}, {21, 15}, {26, 15.5}, {21.5, 16}, {27, 16.5});
    Pose pickUp = frontPose(View::Front, {13, 26.5}, {12, 30}, {19, 26.5}, {20, 30}, {11, 10}, {15, 4.5}, {21, 10}, {17, 4.5});
    pickUp.tool = Tool::PickUp;
    Pose pickDown = frontPose(View::Front, {12.5, 26}, {11.5, 30}, {19.5, 26}, {20.5, 30}, {12, 19}, {15.2, 22}, {20, 19}, {16.8, 22});
    pickDown.tool = Tool::PickDown;
    pickDown.bob = 0.8;
    Pose drill0 = sidePose(1, {14.5, 26.5}, {13, 30}, {18, 26.5}, {19, 30}, {19.5, 19}, {21, 17.5}, {18.5, 20}, {19.5, 18.5});
    drill0.tool = Tool::Drill0;
    Pose drill1 = drill0;
    drill1.tool = Tool::Drill1;
    drill1.bob = 0.5;
    // Position in this list is the image offset and must not change: entry 8, the first climbing
    // step, becomes image 124 in the first look. Only side poses are mirrored.
    return {
        {standFront, false}, {climbRest, false}, {walkMid, false}, {standSide, false}, {stride, false},
        {walkMid, true}, {standSide, true}, {stride, true},
        {climbA, false}, {climbB, false}, {fall, false},
        {push0, false}, {push1, false}, {push2, false},
        {push0, true}, {push1, true}, {push2, true},
        {pickUp, false}, {pickDown, false},
        {drill0, false}, {drill1, false}, {drill0, true}, {drill1, true},
    };
}

} // namespace

void drawMiners(Picture& sheet) {
    // The order of the looks fixes their image blocks: 116 to 138, 139 to 161 and 162 to 184.
    const Look looks[3] = {
        {{246, 196, 40}, {60, 100, 190}, {44, 62, 120}, {96, 60, 30}, {236, 186, 146}, {200, 150, 90}, false},
        {{0, 0, 0}, {30, 110, 120}, {24, 70, 84}, {40, 120, 220}, {236, 186, 146}, {40, 40, 46}, true},
        {{210, 60, 44}, {236, 236, 226}, {50, 120, 70}, {70, 46, 30}, {200, 140, 100}, {150, 110, 70}, false},
    };
    const auto list = poses();
    for (int look = 0; look < 3; ++look)
        for (int i = 0; i < 23; ++i) {
            int img = 116 + 23 * look + i;
            // A new layer for each picture starts empty and with an unflipped matrix, so one
            // mirrored entry cannot affect the next.
            Layer l(32, 32);
            if (list[i].mirror) {
                // Together the two calls map x to 32 - x, so a hand at 27 lands at 5. Cairo
                // applies the later call to the points first; in the opposite order the figure
                // would end up left of the layer.
                cairo_translate(l.cr, 32, 0);
                cairo_scale(l.cr, -1, 1);
            }
            drawFigure(l.cr, list[i].pose, looks[look]);
            // Image 116 goes to (512, 128) and the last one, 184, to (288, 224), so the miners end
            // above y 256, where the interface pieces start.
            paste(sheet, l, tileX(img), tileY(img), Paste::Cut);
        }
}

} // namespace art
