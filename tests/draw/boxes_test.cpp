/*
 * Draws boxes, frames, the logo and dialogs onto a black page and checks single pixels and the
 * outline of what was drawn. The fixture replaces the artwork with flat colours that encode their
 * origin, so one pixel read back tells which piece, button or icon landed there. Sizes are given
 * in 32-pixel units around a centre, with a 16-pixel border on each side. Outline checks take in
 * the whole page, so tests that draw several times recreate PAGINA[0] in between.
 */
#include "draw/boxes.h"

#include "core/frameloop.h"
#include "draw/text.h"
#include "fixture.h"
#include "settings/language.h"

namespace {

constexpr uint32_t MAGENTA = 0xFFFF00FFu;
constexpr uint32_t SEL = 0xFF10A010u, OUTRO = 0xFF1010A0u, BRILHO = 0xFFA0A010u;

// Piece p (0..8, row by row: corners, edges, centre) of box design d.
uint32_t peca(int d, int p) { return 0xC0000000u | uint32_t(d + 1) << 16 | uint32_t(p + 1) << 8 | 0x40u; }

// Caixas replaces the box designs, the menu strip, the icons and the two answer labels after the
// base fixture's own set-up, so expected values depend on these pictures and not on the game's
// artwork.
class Caixas : public Tela {
protected:
    void SetUp() override {
        Tela::SetUp();
        for (int d = 0; d < 4; ++d) {
            raster::Image& img = GBITMAP[248 + d];
            img.create(64, 64, 0);
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x) {
                    // Cuts at 16 and 48 split the 64 x 64 design into 16-pixel borders and a
                    // 32-pixel middle. Pixel (40, 20) gives 1 * 3 + 1 = 4, the centre piece.
                    const int p = (y < 16 ? 0 : y < 48 ? 1 : 2) * 3 + (x < 16 ? 0 : x < 48 ? 1 : 2);
                    img.row(y)[x] = peca(d, p);
                }
            // Must follow the fill loop, which would otherwise paint over it. It lies 24 pixels
            // into the centre piece in both directions.
            raster::pset(img, 40, 40, MAGENTA);  // one key pixel in the centre piece
        }
        raster::Image& menu = GBITMAP[276];
        menu.create(630, 128, 0);
        raster::fill_box(menu, 576, 0, 629, 32, SEL);
        raster::fill_box(menu, 576, 33, 629, 65, OUTRO);
        raster::fill_box(menu, 576, 66, 629, 102, MAGENTA);
        // Drawn after the key-coloured fill, so just this row of the glow is visible and the rest
        // leaves the button beneath it readable.
        raster::fill_box(menu, 576, 66, 629, 66, BRILHO);  // the glow shows as its top row
        // The number is shifted into green and, from 256 on, spills into red, so each icon still
        // has its own colour.
        for (int i = 253; i <= 258; ++i) GBITMAP[i].create(42, 48, 0xFF000000u | uint32_t(i) << 8);
        // The labels have different odd widths, so centring them lands on half pixels and exposes
        // the rounding.
        GTEXT[58] = "B";  // 3 pixels wide
        GTEXT[59] = "D";  // 5 pixels wide
        // Keeps the mouse away from the buttons unless a test places it.
        GMX = GMY = -100;
    }
    static uint32_t rgb(int64_t x, int64_t y) { return px(x, y) & 0xFFFFFFu; }
    // The smallest rectangle holding every pixel that is not the black page.
    static std::array<int64_t, 4> contorno() {
        // Starts inside out, so the first drawn pixel sets all four sides. An untouched page
        // returns {800, 600, -1, -1}. The right and bottom sides are inclusive.
        std::array<int64_t, 4> r{800, 600, -1, -1};
        for (int64_t y = 0; y < 600; ++y)
            for (int64_t x = 0; x < 800; ++x)
                if (px(x, y) != FUNDOTELA) {
                    r[0] = std::min(r[0], x);
                    r[1] = std::min(r[1], y);
                    r[2] = std::max(r[2], x);
                    r[3] = std::max(r[3], y);
                }
        return r;
    }
};

TEST_F(Caixas, BoxIsBuiltFromNinePiecesAroundTheCentre) {
    // Two units wide and one high: 2 * 32 + 32 = 96 pixels, so columns 400 - 48 = 352 to 447, and
    // rows 268 to 331.
    DESBOX(2, 1, 4, 400, 300);  // 96 x 64
    EXPECT_EQ(contorno(), (std::array<int64_t, 4>{352, 268, 447, 331}));
    struct {
        int64_t x, y;
        int p;
    } pontos[] = {{352, 268, 0}, {367, 283, 0}, {368, 268, 1}, {431, 283, 1}, {432, 268, 2}, {447, 283, 2},
                  {352, 284, 3}, {367, 315, 3}, {400, 300, 4}, {432, 300, 5}, {352, 316, 6}, {400, 331, 7},
                  {447, 331, 8}};
    for (auto p : pontos) EXPECT_EQ(rgb(p.x, p.y), peca(0, p.p) & 0xFFFFFFu) << p.x << "," << p.y;
}

TEST_F(Caixas, ZeroSizeKeepsCornersAndTheOtherDirectionsEdges) {
    // With no width the left and right borders meet at column 400, and neither the top and bottom
    // edges nor the centre piece appear.
    DESBOX(0, 1, 4, 400, 300);
    EXPECT_EQ(contorno(), (std::array<int64_t, 4>{384, 268, 415, 331}));
    EXPECT_EQ(rgb(384, 300), peca(0, 3) & 0xFFFFFFu);
    EXPECT_EQ(rgb(415, 300), peca(0, 5) & 0xFFFFFFu);

    PAGINA[0].create(800, 600, FUNDOTELA);
    DESBOX(2, 0, 4, 400, 300);
    EXPECT_EQ(contorno(), (std::array<int64_t, 4>{352, 284, 447, 315}));
    EXPECT_EQ(rgb(400, 284), peca(0, 1) & 0xFFFFFFu);
}

TEST_F(Caixas, StyleChoosesDesignAndTranslucency) {
    struct {
        int64_t s;
        int design;
        bool solido;
    } casos[] = {{0, 0, false}, {1, 1, false}, {3, 3, false}, {4, 0, true}, {5, 1, true}, {7, 3, true},
                 {13, 1, true}};  // out of range wraps round
    // The style's low two bits pick the design and the next bit makes it solid: 13 is 8 + 5, which
    // draws like 5, design 1 and solid.
    for (auto c : casos) {
        PAGINA[0].create(800, 600, FUNDOTELA);
        DESBOX(1, 1, c.s, 400, 300);
        const uint32_t p = peca(c.design, 4);
        // A translucent box is mixed with the page by the piece's own alpha, 0xC0; a solid one
        // shows the piece's colour unchanged.
        const uint32_t esperado = c.solido ? p : raster::blend_pixel(FUNDOTELA, p, p >> 24);
        EXPECT_EQ(rgb(400, 300), esperado & 0xFFFFFFu) << "style " << c.s;
        if (c.solido) {
            EXPECT_EQ(px(384 + 24, 284 + 24), FUNDOTELA) << "key pixel drawn, style " << c.s;
        }
    }
}

TEST_F(Caixas, ThickFrameInsideTheRectangle) {
    const uint32_t cores[] = {0xFF00FF00u, 0xFFFFFF00u, 0xFFFF4040u, 0xFF9F0000u};
    for (int c = 0; c < 4; ++c) {
        PAGINA[0].create(800, 600, FUNDOTELA);
        DLINHA(10, 20, 50, 40, c);
        EXPECT_EQ(contorno(), (std::array<int64_t, 4>{10, 20, 50, 40}));
        // The frame is three pixels thick and includes both corners: columns 10 to 12 and 48 to
        // 50, rows 20 to 22 and 38 to 40. The two points checked below are the first ones inside
        // it.
        for (auto [x, y] : {std::pair{10, 20}, {12, 30}, {30, 22}, {48, 38}, {50, 40}, {30, 38}})
            EXPECT_EQ(px(x, y), cores[c]) << c << ": " << x << "," << y;
        EXPECT_EQ(px(13, 23), FUNDOTELA);
        EXPECT_EQ(px(47, 37), FUNDOTELA);
    }
}

TEST_F(Caixas, LogoIsDrawnWithTheColourKey) {
    GBITMAP[211].create(220, 96, 0xFF204060u);
    raster::pset(GBITMAP[211], 0, 0, MAGENTA);
    PUTLOGO(290, 40);
    EXPECT_EQ(px(290, 40), FUNDOTELA);
    EXPECT_EQ(px(291, 40), 0xFF204060u);
    // The outline still starts at (290, 40) although that pixel is skipped, because its neighbours
    // in the same row and column are drawn.
    EXPECT_EQ(contorno(), (std::array<int64_t, 4>{290, 40, 509, 135}));
}

// ------------------------------------------------------------------ dialog

const std::string LONGA(40, 'F');  // 40 * 9 - 2 = 358 pixels with bx = 1, 319 with bx = 0

TEST_F(Caixas, DialogBoxSizeFollowsLinesKindAndWidth) {
    struct {
        int64_t k;
        std::string l1, l2, l3;
        int64_t hw, hh;
    } casos[] = {
        {0, "A", "", "", 1, 1},  // width at least 10
        {0, LONGA, "", "", 12, 1},
        {0, "A", "A", "A", 1, 3},
        {0, "A", "", std::string(20, 'F'), 5, 1},  // line 3 counts for the width without line 2
        {2, "A", "", "", 3, 2},                    // icon: wider, at least two high
        {4, "A", "A", "A", 3, 3},
        {5, "A", "", "", 7, 3},   // question: at least 7 wide, two more high
        {5, "A", "A", "", 7, 4},
        {5, LONGA, "", "", 14, 3},
        {1, "A", "", "", 7, 3},   // a question without icon
    };
    for (const auto& c : casos) {
        PAGINA[0].create(800, 600, FUNDOTELA);
        MENSAGEM(4, c.k, c.l1, c.l2, c.l3, 400, 300, 0);
        // For hw 7 and hh 3 this gives columns 272 to 527 and rows 236 to 363.
        const std::array<int64_t, 4> caixa{400 - 16 * c.hw - 16, 300 - 16 * c.hh - 16, 400 + 16 * c.hw + 15,
                                           300 + 16 * c.hh + 15};
        EXPECT_EQ(contorno(), caixa) << "k " << c.k << " lines " << c.l1.size() << "/" << c.l2.size() << "/"
                                     << c.l3.size();
    }
}

TEST_F(Caixas, DialogLinesAreCentredFromTheInnerTop) {
    MENSAGEM(4, 0, "A", "DD", "", 400, 300, 0);  // hh 2: inner top 268
    EXPECT_EQ(brancos(272), std::make_pair(int64_t{399}, int64_t{401}));  // bold: 2 wide + 1
    EXPECT_EQ(brancos(271).first, -1);
    EXPECT_EQ(brancos(304), std::make_pair(int64_t{395}, int64_t{405}));  // 11 wide, 11 / 2 = 5

    // With an icon the text moves 24 pixels right; a third line without a second
    // one is not drawn.
    PAGINA[0].create(800, 600, FUNDOTELA);
    MENSAGEM(4, 4, "A", "", "FFFF", 400, 300, 0);  // hh 2
    EXPECT_EQ(brancos(272).first, 423);
    EXPECT_EQ(brancos(304).first, -1);
}

TEST_F(Caixas, IconByKindInTheInnerTopLeftCorner) {
    struct {
        int64_t k;
        int icone;  // 0: none
    } casos[] = {{0, 0}, {1, 0}, {2, 253}, {3, 253}, {5, 254}, {8, 256}, {12, 258}, {13, 258}, {14, 0}, {40, 0}};
    for (auto c : casos) {
        PAGINA[0].create(800, 600, FUNDOTELA);
        MENSAGEM(4, c.k, "A", "", "", 400, 300, 0);
        // Kinds 14 and 40 have no icon but keep the larger icon-sized box, so the probed corner
        // shows the centre piece.
        const int64_t hw = c.k % 2 ? 7 : c.k > 1 ? 3 : 1, hh = c.k % 2 ? 3 : c.k > 1 ? 2 : 1;
        const uint32_t p = rgb(400 - 16 * hw, 300 - 16 * hh);
        if (c.icone) EXPECT_EQ(p, uint32_t(c.icone) << 8) << "k " << c.k;
        else EXPECT_EQ(p, peca(0, 4) & 0xFFFFFFu) << "k " << c.k;
    }
}

TEST_F(Caixas, QuestionButtonsSitOnTheInnerBottom) {
    // One line, k 5: hh 3, inner bottom Yb = 348.
    for (int64_t sel : {0, 1}) {
        PAGINA[0].create(800, 600, FUNDOTELA);
        MENSAGEM(4, 5, "A", "", "", 400, 300, sel);
        // Answer 0 is the left button and 1 the right. Their tops are at row 310, and the glow
        // starts two rows higher, at 308.
        const int64_t xsel = sel ? 410 : 334, xoutro = sel ? 334 : 410;
        EXPECT_EQ(px(xsel, 308), BRILHO) << "glow over the selected button";
        EXPECT_EQ(px(xsel + 1, 340), SEL);
        EXPECT_EQ(px(xoutro + 1, 340), OUTRO);
        EXPECT_EQ(px(xsel + 53, 342), SEL);  // 54 x 33
        EXPECT_NE(px(xsel + 53, 343), SEL);
        EXPECT_NE(px(xsel + 54, 342), SEL);
    }
}

TEST_F(Caixas, AnswerLabelsCentreOnTheButtonsWithHalvesToEven) {
    // "B" is 3 wide and "D" 5: 400 - 38 - 1.5 = 360.5 -> 360 and 400 + 38 - 2.5 = 435.5 -> 436.
    MENSAGEM(4, 5, "A", "", "", 400, 300, 0);
    // Both labels share this row, so the pair runs from the left end of "B" to the right end of
    // "D": 436 + 5 - 1 = 440.
    EXPECT_EQ(brancos(316), std::make_pair(int64_t{360}, int64_t{440}));
    // One column right: 361.5 -> 362 and 436.5 -> 436.
    PAGINA[0].create(800, 600, FUNDOTELA);
    MENSAGEM(4, 5, "A", "", "", 401, 300, 0);
    // The left label moves two pixels and the right one none, which plain rounding up or down
    // would not give.
    EXPECT_EQ(brancos(316), std::make_pair(int64_t{362}, int64_t{440}));
}

TEST_F(Caixas, MouseHitBoxesOfTheAnswers) {
    // Yb = 348: rows 310..343; left 334..390, right 410..466.
    struct {
        int64_t x, y, esperado;
    } casos[] = {
        {334, 310, 1}, {333, 310, 0}, {390, 343, 1}, {391, 320, 0}, {400, 320, 0}, {409, 320, 0},
        {410, 320, 2}, {466, 343, 2}, {467, 320, 0}, {350, 309, 0}, {350, 344, 0},
    };
    for (auto c : casos) {
        // The position has to be set before the call, since MENSAGEM works out MOUSESIMNAO while
        // drawing. The areas reach three columns and one row past the drawn 54 x 33 buttons, and
        // the gap between them gives 0.
        GMX = c.x;
        GMY = c.y;
        MENSAGEM(4, 5, "A", "", "", 400, 300, 0);
        EXPECT_EQ(MOUSESIMNAO, c.esperado) << c.x << "," << c.y;
    }
    // Kinds without buttons always report 0.
    GMX = 350;
    GMY = 320;
    MENSAGEM(4, 5, "A", "", "", 400, 300, 0);
    // Makes sure a non-zero answer is in place, so the 0 below shows that a dialog without buttons
    // clears it.
    ASSERT_EQ(MOUSESIMNAO, 1);
    MENSAGEM(4, 4, "A", "", "", 400, 300, 0);
    EXPECT_EQ(MOUSESIMNAO, 0);
}

}  // namespace
