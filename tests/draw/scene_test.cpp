// The scene renderer, against small made-up pictures: picture n is a plain
// rectangle of colour COR(n), so a page pixel or a recorded put tells which
// picture went where. Image 0 (the empty object) is all key colour.
#include "draw/scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "core/frameloop.h"
#include "core/images.h"
#include "core/screen.h"
#include "core/world.h"
#include "editor/editor.h"
#include "settings/language.h"

namespace {

// The picture number sits in the low bits of an opaque colour, so COR(209) is 0xFF1000D1. No
// picture number can give PRETO or the key colour 0xFFFF00FF.
constexpr uint32_t COR(int64_t n) { return 0xFF100000u | static_cast<uint32_t>(n); }
constexpr uint32_t PRETO = 0xFF000000u;

// Each test sets up a small world in the globals, draws frames with DESENHA() or desenha(), and
// then checks either the recorded puts or the pixels left on the page. The tests share those
// globals, so SetUp() must put back everything a test may change.
class Cena : public ::testing::Test {
  protected:
    void SetUp() override {
        PAGINA[0].create(800, 600, PRETO);
        PAGINA[1].create(800, 600, PRETO);
        DEFINEPAGINAS(0, 1);
        // All pictures start at 32 x 32; the special sizes below replace some of them, so this
        // loop has to come first.
        for (int n = 0; n < NBITMAPS; ++n) GBITMAP[n].create(32, 32, COR(n));
        GBITMAP[0].create(32, 32, 0xFFFF00FFu);
        for (int n = 197; n <= 208; ++n) GBITMAP[n].create(10, 15, COR(n));
        GBITMAP[209].create(100, 16, COR(209));
        GBITMAP[210].create(800, 56, COR(210));
        GBITMAP[238].create(58, 15, COR(238));
        for (int n = 239; n <= 246; ++n) GBITMAP[n].create(90, 15, COR(n));
        GBITMAP[274].create(60, 8, COR(274));
        GBITMAP[275].create(448, 444, COR(275));
        MONTACOMPORT();
        MONTAOBJECTDATA();
        MONTAANIMACAO();
        // One background everywhere, with no foreground and no objects: a put of picture 1 is then
        // a plain cell, and a test adds only the cells it is about.
        for (int y = MAPYMIN; y <= MAPYMAX; ++y)
            for (int x = MAPXMIN; x <= MAPXMAX; ++x) {
                FUNDO(x, y) = 1;
                FRENTE(x, y) = 0;
                GOBJECT(x, y) = TOBJECT{};
            }
        for (auto& e : EXPLOSAO) e = TEXPLOSAO{};
        for (auto& m : GMESSAGE) m = TMESSAGE{};
        GJOGO = TJOGO{};
        GJOGO.STATUS = STATUSJOGO;
        // With 8 steps to a cell and 4 pixels to a step, a full move covers 32 pixels, one cell.
        // The expected offsets in the tests below are step times 4.
        GJOGO.QUADROSCELULA = 8;
        GJOGO.PIXELSQUADRO = 4;
        GMINA = TMINA{};
        // A mine this wide and high scrolls. Tests that want screen and map positions to coincide
        // shrink it to 24 x 16, where the view stays at the origin.
        GMINA.LARGURA = 99;
        GMINA.ALTURA = 59;
        GBONECO = TBONECO{};
        GBONECO.X = 50;
        GBONECO.Y = 30;
        GBONECO.AR = 10;
        INICIADO = 1;
        MAPX = MAPY = 0;
        MENSDEMO = DEMOCICLO = 0;
        // A fixed seed gives random effects such as the shaking view the same starting point in
        // every test.
        RANDOMIZE(7);
    }
    // desenha() lends the recorder a local vector. Unhooking again here keeps that address from
    // outliving the vector if an exception left desenha() early.
    void TearDown() override { GRAVADESENHOS(nullptr); }

    // Draws one frame and returns its puts in drawing order. The call is not neutral: a frame also
    // advances blasts, floating points and the demo counter, so calling it twice moves the world
    // on by two frames.
    std::vector<TDESENHO> desenha() {
        std::vector<TDESENHO> v;
        GRAVADESENHOS(&v);
        DESENHA();
        GRAVADESENHOS(nullptr);
        return v;
    }
    // Turns the picture pointer back into its index in GBITMAP; a put with no picture gives -1 and
    // so falls outside the ranges the tests filter for.
    static int64_t num(const TDESENHO& d) { return d.IMG ? d.IMG - GBITMAP : -1; }
    // Keeps the puts of pictures a to b, both included, in their drawing order, so that tests may
    // rely on positions in the result.
    static std::vector<TDESENHO> de(const std::vector<TDESENHO>& v, int64_t a, int64_t b) {
        std::vector<TDESENHO> r;
        for (const auto& d : v)
            if (num(d) >= a && num(d) <= b) r.push_back(d);
        return r;
    }
    static uint32_t px(int64_t x, int64_t y) { return raster::pget(TELA(), x, y); }
    // Left edge of the map on screen: the pixel where map column 0 starts.
    static int64_t origem_x() { return 32 * GVISTA.CX - GVISTA.OX; }
    // Map row r lands at screen y 32 * r - origem_y(). With CY 22 and OY -12 this gives 716, so
    // row 30 (pixel 960) appears at y 244.
    static int64_t origem_y() { return 32 * GVISTA.CY - GVISTA.OY; }
};

// At rest the expected CX is X - 12 held between 0 and LARGURA - 24, and CY is Y - 8 held between
// 0 and ALTURA - 16. For 99 x 59 the far limits are 75 and 43.
TEST_F(Cena, ViewFollowsTheMinerAndStopsAtTheEdges) {
    const struct {
        // In mov, 1 is right, 2 left, 3 up and 5 down. Going left or up, the view already starts
        // from the target cell: left at step 3 gives CX 37 and OX -(32 - 12) = -20.
        int64_t larg, alt, x, y, mov, passo, cx, ox, cy, oy;
    } casos[] = {
        // Narrow and low mines never scroll.
        {24, 16, 20, 14, 1, 3, 0, 0, 0, 0},
        // Near the left and top edges the view stays put.
        {99, 59, 11, 7, 0, 0, 0, 0, 0, 0},
        // Standing in the middle: the miner in screen column 12, row 8.
        {99, 59, 50, 30, 0, 0, 38, 0, 22, 0},
        // Moving right / down: the view slides with him.
        {99, 59, 50, 30, 1, 3, 38, -12, 22, 0},
        {99, 59, 50, 30, 5, 3, 38, 0, 22, -12},
        // Moving left / up: one cell further back, sliding forward.
        {99, 59, 50, 30, 2, 3, 37, -20, 22, 0},
        {99, 59, 50, 30, 3, 2, 38, 0, 21, -24},
        // Leaving column 12 to the left, row 8 upwards: no scroll.
        {99, 59, 12, 8, 2, 5, 0, 0, 0, 0},
        {99, 59, 12, 8, 3, 5, 0, 0, 0, 0},
        // Leaving column LARGURA - 12 to the right, row ALTURA - 8 downwards: no scroll.
        {99, 59, 87, 51, 1, 4, 75, 0, 43, 0},
        {99, 59, 87, 51, 5, 4, 75, 0, 43, 0},
        // Past them the view rests at the far edge.
        {99, 59, 95, 57, 1, 4, 75, 0, 43, 0},
    };
    // The miner moves on one axis at a time, so each row also checks that the other axis keeps a
    // zero offset.
    for (const auto& c : casos) {
        GMINA.LARGURA = static_cast<uint8_t>(c.larg);
        GMINA.ALTURA = static_cast<uint8_t>(c.alt);
        GBONECO.X = c.x;
        GBONECO.Y = c.y;
        GBONECO.MOVIMENTO = c.mov;
        GBONECO.PASSO = c.passo;
        DESENHA();
        EXPECT_EQ(GVISTA.CX, c.cx) << c.x << "," << c.y << " m" << c.mov;
        EXPECT_EQ(GVISTA.OX, c.ox) << c.x << "," << c.y << " m" << c.mov;
        EXPECT_EQ(GVISTA.CY, c.cy) << c.x << "," << c.y << " m" << c.mov;
        EXPECT_EQ(GVISTA.OY, c.oy) << c.x << "," << c.y << " m" << c.mov;
    }
}

// Column 13 is the last place from which a step left still scrolls: the view goes from origin 32
// to 0 and then rests at the edge.
TEST_F(Cena, WalkingLeftFromColumn13ScrollsOneCellInEightSteps) {
    GBONECO.X = 13;
    GBONECO.MOVIMENTO = 2;
    DESENHA();
    std::vector<int64_t> origens;
    for (int64_t p = 1; p <= 8; ++p) {
        GBONECO.PASSO = p;
        DESENHA();
        origens.push_back(origem_x());
        // The miner stays in screen column 12 while the map moves under him.
        EXPECT_EQ(GBONECO.XPIXEL - origem_x(), 32 * 12) << p;
    }
    // Each step takes 4 pixels off the starting origin of 32, so step 1 gives 28 and step 8 gives
    // 0, without a jump where the cell changes.
    EXPECT_EQ(origens, (std::vector<int64_t>{28, 24, 20, 16, 12, 8, 4, 0}));
}

// The miner still stands at (50, 30), which would give CX 38 and CY 22 in play. Getting 30 and 12
// shows that MAPX and MAPY decide here.
TEST_F(Cena, MapViewAndEditorUseTheirOwnOrigin) {
    MAPX = 30;
    MAPY = 12;
    for (int64_t st : {STATUSMAPA, STATUSEDITOR}) {
        GJOGO.STATUS = st;
        DESENHA();
        EXPECT_EQ(GVISTA.CX, 30);
        EXPECT_EQ(GVISTA.CY, 12);
        EXPECT_EQ(GVISTA.OX, 0);
    }
}

// Puts are recorded as they happen, so a smaller index means further down in the picture. The
// chain compared is background, object, miner, foreground.
TEST_F(Cena, LayersGoDownInOrderWithMovingObjectsShifted) {
    GMINA.LARGURA = 24;
    GMINA.ALTURA = 16;
    GBONECO.X = 3;
    GBONECO.Y = 3;
    FUNDO(1, 1) = 5;
    GOBJECT(1, 1).OBJETO = 20;                // image 55
    GOBJECT(2, 1) = TOBJECT{21, 1, 0, 0, 3};  // falling, 12 pixels down
    GOBJECT(4, 1) = TOBJECT{22, 0, 0, 2, 2};  // pushed left, 8 pixels
    FRENTE(1, 1) = 4;                         // image 28
    const auto v = desenha();
    // Index of the first put of picture n, or -1 if it was not drawn.
    auto acha = [&](int64_t n) {
        for (size_t i = 0; i < v.size(); ++i)
            if (num(v[i]) == n) return static_cast<int64_t>(i);
        return int64_t{-1};
    };
    // A missing background would give -1 and pass the first comparison below, so its presence is
    // checked first. A later layer that is missing breaks the chain by itself.
    ASSERT_GE(acha(5), 0);
    EXPECT_LT(acha(5), acha(55));
    EXPECT_LT(acha(55), acha(GBONECO.IMAGEM));
    EXPECT_LT(acha(GBONECO.IMAGEM), acha(28));
    // Cell (2, 1) starts at pixel (64, 32), and step 3 at 4 pixels a step lowers the object by 12.
    // The pushed one starts at x 128 and is 8 pixels further left after two steps.
    EXPECT_EQ(v[acha(56)].X, 64);
    EXPECT_EQ(v[acha(56)].Y, 32 + 12);
    EXPECT_EQ(v[acha(57)].X, 128 - 8);
    EXPECT_EQ(v[acha(28)].MODO, raster::Mode::Alpha);
    // One more cell than visible each way: 26 x 18 background puts.
    EXPECT_EQ(de(v, 1, 24).size() + de(v, 237, 237).size(), 26u * 18u);
    EXPECT_EQ(px(32 + 5, 32 + 5), COR(28));  // the foreground covers the rest
}

// Background 0 is water: it is drawn as picture 237 with one of the twenty pictures 213 to 232
// blended over it.
TEST_F(Cena, WaterShimmersInPatternTiedToTheScreen) {
    GMINA.LARGURA = 24;
    GMINA.ALTURA = 16;
    FUNDO(2, 3) = 0;
    GJOGO.CICLO = 3;  // phase 39 mod 20 = 19
    const auto v = desenha();
    const auto agua = de(v, 237, 237);
    ASSERT_EQ(agua.size(), 1u);
    const auto brilho = de(v, 213, 232);
    ASSERT_EQ(brilho.size(), 1u);
    // The phase 19, the column 2 and six times the row 3 add up to 39, which leaves 19 after mod
    // 20, hence picture 232. The view rests at the origin, so screen and map cells are the same
    // here.
    EXPECT_EQ(num(brilho[0]), 213 + (19 + 2 + 18) % 20);
    EXPECT_EQ(brilho[0].MODO, raster::Mode::Blend);
    EXPECT_EQ(brilho[0].N, 95);
}

TEST_F(Cena, ShimmerOverOnePictureInOnePassDrawsTheSameBytes) {
    // A shimmer falling on one opaque picture (the water, or an object standing in
    // it) is drawn as a copy of that picture blended once; the page must be what
    // the picture and the shimmer drawn in turn give. Random pictures, some with
    // key pixels; objects standing, falling and pushed over water, foregrounds,
    // the miner in the water and a blast that shakes the view, lit and dark.
    uint32_t semente = 4242;
    auto proximo = [&] { return semente = semente * 1664525u + 1013904223u; };
    for (int n = 1; n < NBITMAPS; ++n)
        for (uint32_t& p : GBITMAP[n].px) {
            p = proximo() | 0xFF000000u;
            if (n % 2 == 1 && proximo() % 6 == 0) p = 0xFFFF00FFu;
            if (n >= 25 && n <= 36) p = (p & 0x00FFFFFFu) | (proximo() % 3) * 0x7F000000u;
        }
    GMINA.LARGURA = 24;
    GMINA.ALTURA = 16;
    for (int y = 0; y <= 16; ++y)
        for (int x = 0; x <= 24; ++x) {
            FUNDO(x, y) = (x + y) % 3 != 0 ? 0 : static_cast<uint8_t>(1 + (x * y) % 20);
            TOBJECT& o = GOBJECT(x, y);
            o.OBJETO = (x * 7 + y * 3) % 5 == 0 ? 0 : static_cast<uint8_t>(1 + (x * 5 + y) % 40);
            if ((x + y) % 11 == 0) o.CAINDO = 1, o.CONTADOR = 3;
            else if ((x * y) % 13 == 1) o.EMPURRAO = static_cast<uint8_t>(1 + x % 2), o.CONTADOR = 2;
            FRENTE(x, y) = (x * y) % 9 == 4 ? static_cast<uint8_t>(1 + x % 12) : 0;
        }
    GBONECO.X = 8;  // in the water
    GBONECO.Y = 6;
    GBONECO.MOVIMENTO = 1;
    GBONECO.PASSO = 3;
    EXPLOSAO[0] = TEXPLOSAO{10, 7, 2, 3};
    const TBONECO boneco = GBONECO;
    const TEXPLOSAO explosao = EXPLOSAO[0];
    auto pagina = [&](bool classificadas, std::vector<TDESENHO>* lista) {
        for (raster::Image& img : GBITMAP) {
            if (classificadas) raster::classify(img);
            else img.keys = raster::Keys::Unknown;  // as pictures never classified
        }
        GBONECO = boneco;
        EXPLOSAO[0] = explosao;
        RANDOMIZE(7);
        for (size_t i = 0; i < TELA().px.size(); ++i) TELA().px[i] = 0xFF000000u | static_cast<uint32_t>(i * 40503u);
        TELA().fora_ok = false;  // written straight into its pixels: nothing is known of them
        GRAVADESENHOS(lista);
        DESENHA();
        GRAVADESENHOS(nullptr);
        return TELA().px;
    };
    for (int escura : {0, 1})
        for (int64_t ciclo : {3, 4, 11}) {
            GMINA.ESCURA = escura;
            GJOGO.CICLO = ciclo;
            std::vector<TDESENHO> v;
            const std::vector<uint32_t> uma = pagina(true, &v);
            EXPECT_TRUE(pagina(false, nullptr) == uma) << "dark " << escura << " cycle " << ciclo;
            // Both ways were taken: made pictures, and shimmers drawn apart.
            auto feita = [](const TDESENHO& d) {
                return d.IMG && std::none_of(std::begin(GBITMAP), std::end(GBITMAP),
                                             [&](const raster::Image& g) { return d.IMG == &g; });
            };
            EXPECT_GT(std::count_if(v.begin(), v.end(), feita), 0);
            EXPECT_GT(de(v, 213, 232).size(), 0u);
        }
}

// The lit area reaches five cells each way from the miner. Around column 3 that would be -2 to 8,
// and the cut at the map edge leaves nine columns.
TEST_F(Cena, DarkMineDrawsElevenCellsAroundTheMinerUnderTheMask) {
    GMINA.ESCURA = 1;
    GMINA.LARGURA = 24;
    GMINA.ALTURA = 16;
    GBONECO.X = 3;
    GBONECO.Y = 10;
    // Filling the page with a foreign colour first makes the clearing visible; on the black page
    // from SetUp() the check at (799, 0) would prove nothing.
    raster::clear(TELA(), 0xFFABCDEFu);
    const auto v = desenha();
    // Columns 0..8 (clamped at the left edge), rows 5..15.
    EXPECT_EQ(de(v, 1, 1).size(), 9u * 11u);
    EXPECT_EQ(px(799, 0), PRETO);  // the page was cleared
    const auto mascara = de(v, 275, 275);
    ASSERT_EQ(mascara.size(), 1u);
    // The mask is 448 pixels wide, so its middle is 224 from its left edge. Starting at -112, the
    // middle falls on x 112, the centre of the miner's cell (3 * 32 + 16).
    EXPECT_EQ(mascara[0].X, 3 * 32 - 208);
    EXPECT_EQ(mascara[0].Y, 10 * 32 - 208);
    EXPECT_EQ(mascara[0].SW, 444);
    EXPECT_EQ(mascara[0].MODO, raster::Mode::Alpha);

    // The editor ignores the darkness.
    GJOGO.STATUS = STATUSEDITOR;
    // ESCURA is still set, so only the status can bring back the full 26 x 18 cells.
    const auto e = desenha();
    EXPECT_EQ(de(e, 1, 1).size(), 26u * 18u);
    EXPECT_TRUE(de(e, 275, 275).empty());
}

// The four values are cell x, cell y, FORCA and QUADRO. Two blasts of different force run together
// in slots 4 and 7, which also shows that slots are drawn in ascending order.
TEST_F(Cena, BlastLivesThirtyFourFramesThenFreesItsSlot) {
    GMINA.LARGURA = 24;
    GMINA.ALTURA = 16;
    EXPLOSAO[4] = TEXPLOSAO{5, 6, 1, 1};
    EXPLOSAO[7] = TEXPLOSAO{10, 10, 2, 1};
    for (int q = 1; q <= 34; ++q) {
        const auto v = de(desenha(), 185, 196);
        // Three puts from slot 4 come first, then nine from slot 7. The check is fatal because the
        // indices up to 11 below need all twelve.
        ASSERT_EQ(v.size(), 3u + 9u) << q;
        // A picture lasts three frames, except the first with two and the last with two: frames 1
        // and 2 show 185, frames 3 to 5 show 186, frames 33 and 34 show 196.
        for (const auto& d : v) EXPECT_EQ(num(d), 185 + q / 3) << q;
        // FORCA 1: the cell and its neighbours left and right.
        // (The view shakes through the first nine frames.)
        EXPECT_EQ(v[0].X - GVISTA.OX, 4 * 32);
        EXPECT_EQ(v[2].X - GVISTA.OX, 6 * 32);
        EXPECT_EQ(v[0].Y - GVISTA.OY, 6 * 32);
        // FORCA 2: the 3 x 3 block.
        EXPECT_EQ(v[3].Y - GVISTA.OY, 9 * 32);
        EXPECT_EQ(v[11].Y - GVISTA.OY, 11 * 32);
    }
    EXPECT_EQ(EXPLOSAO[4].FORCA, 0);
    EXPECT_EQ(EXPLOSAO[4].QUADRO, 0);
    EXPECT_TRUE(de(desenha(), 185, 196).empty());
    EXPECT_EQ(EXPLOSAO[4].QUADRO, 1);  // a free slot stands at frame 1
}

// In a mine of this size the miner never scrolls the view, so an offset other than zero can only
// come from the blast.
TEST_F(Cena, YoungBlastsShakeTheView) {
    GMINA.LARGURA = 24;
    GMINA.ALTURA = 16;
    EXPLOSAO[0] = TEXPLOSAO{5, 5, 1, 1};
    bool mexeu = false;
    for (int q = 1; q <= 9; ++q) {
        DESENHA();
        EXPECT_TRUE(GVISTA.OX >= -5 && GVISTA.OX <= 6 && GVISTA.OY >= -5 && GVISTA.OY <= 6);
        // A single frame may happen to draw a zero offset, so it is enough that one of the nine
        // moved.
        mexeu = mexeu || GVISTA.OX != 0 || GVISTA.OY != 0;
    }
    EXPECT_TRUE(mexeu);
    DESENHA();  // frame 10: still
    EXPECT_EQ(GVISTA.OX, 0);
    EXPECT_EQ(GVISTA.OY, 0);
}

// The values are the frames left, the number shown and the cell. The number 25 takes two digits,
// hence two puts a frame.
TEST_F(Cena, FloatingPointsRiseAndFadeFor63Frames) {
    GMINA.LARGURA = 24;
    GMINA.ALTURA = 16;
    GMESSAGE[3] = TMESSAGE{63, 25, 4, 5};
    for (int64_t d = 63; d >= 1; --d) {
        const auto v = de(desenha(), 239, 246);
        ASSERT_EQ(v.size(), 2u) << d;
        // Less time left picks a later strip: 63 frames left give picture 243 and the last frame
        // gives 246.
        EXPECT_EQ(num(v[0]), 239 + (127 - d) / 16) << d;
        // From 163 with 63 frames left the number climbs to 148 in the last frame, one pixel every
        // four frames.
        EXPECT_EQ(v[0].Y, 5 * 32 - 12 + d / 4) << d;
        // The cell's centre is x 144; half of two digits at 12 pixels each is 12, so the first
        // digit starts at 132.
        EXPECT_EQ(v[0].X, 4 * 32 + 16 - 12) << d;
    }
    EXPECT_EQ(GMESSAGE[3].DURACAO, 0);
    EXPECT_TRUE(de(desenha(), 239, 246).empty());
}

TEST_F(Cena, StatusBarShowsBreathAndOverflowingScore) {
    for (int64_t ar : {0, 37, 99}) {
        GBONECO.AR = ar;
        const auto bar = de(desenha(), 209, 209);
        ASSERT_EQ(bar.size(), 1u);
        // The bar begins at x 151 and is one pixel longer than AR, so even 0 leaves one column.
        // For 37 the last bar pixel is 188 and 189 shows the panel again.
        EXPECT_EQ(bar[0].SW, ar + 1);
        EXPECT_EQ(px(151 + ar, 576), COR(209));
        EXPECT_EQ(px(152 + ar, 576), COR(210));
    }
    GBONECO.PONTOS = 1234567;
    DESENHA();
    // Seven digits do not fit the six positions, so every position shows the plus picture 208
    // instead of a cut number.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(px(7 + 12 * i, 577), COR(208)) << i;
    GBONECO.PONTOS = 250;
    DESENHA();
    // 250 is padded on the left with the blank picture 197 up to position 2; the digit 2 follows
    // at position 3 as picture 198 + 2.
    EXPECT_EQ(px(7 + 12 * 2, 577), COR(197));
    EXPECT_EQ(px(7 + 12 * 3, 577), COR(200));
}

// What counts is TEMPOLIMITE minus TEMPO. With 20 left the symbol is steady; from 19 on it shows
// only in odd cycles, and 19, 14 and 4 left select sources 36, 24 and 0. Past the limit it stays
// at 0, and a finished mine shows 48 without blinking.
TEST_F(Cena, ClockSymbolIsSteadyUntil19SecondsLeftThenBlinks) {
    GMINA.TEMPOLIMITE = 100;
    const struct {
        int64_t status, tempo, ciclo, fonte;  // fonte -1: not drawn
    } casos[] = {
        {STATUSJOGO, 80, 1, 48},          {STATUSJOGO, 81, 1, 36}, {STATUSJOGO, 81, 2, -1},
        {STATUSJOGO, 86, 3, 24},          {STATUSJOGO, 96, 5, 0},  {STATUSJOGO, 104, 5, 0},
        {STATUSMINACONCLUIDA, 96, 2, 48},
    };
    for (const auto& c : casos) {
        GJOGO.STATUS = c.status;
        GBONECO.TEMPO = static_cast<int32_t>(c.tempo);
        GJOGO.CICLO = c.ciclo;
        const auto v = de(desenha(), 238, 238);
        if (c.fonte < 0) {
            EXPECT_TRUE(v.empty()) << c.tempo;
        } else {
            ASSERT_EQ(v.size(), 1u) << c.tempo;
            EXPECT_EQ(v[0].SX, c.fonte) << c.tempo;
            EXPECT_EQ(v[0].SW, 10);
        }
    }
    // A limit of 0 means a mine without a clock, so no symbol appears at all.
    GMINA.TEMPOLIMITE = 0;
    EXPECT_TRUE(de(desenha(), 238, 238).empty());
}

TEST_F(Cena, ColonBlinksWhileTheClockRuns) {
    // A bar picture whose row 37 (screen row 581) differs from the rows below it.
    raster::Image& barra = GBITMAP[210];
    // The dots take the colour of this row. Painted differently, it makes a drawn dot stand out
    // from the panel, which otherwise has one colour.
    for (int x = 0; x < 800; ++x) barra.row(37)[x] = 0xFF123456u;
    GJOGO.CICLO = 3;
    DESENHA();
    EXPECT_EQ(px(679, 582), 0xFF123456u);
    EXPECT_EQ(px(680, 590), 0xFF123456u);
    // Each change alone must stop the colon: an even cycle, a game not started, a dead miner, or
    // the victory status. The plus signs turn the lambdas into plain function pointers, so the
    // list has one type.
    for (auto mudar : {+[] { GJOGO.CICLO = 4; }, +[] { INICIADO = 0; }, +[] { GBONECO.MORTE = 3; },
                       +[] { GJOGO.STATUS = STATUSVITORIA; }}) {
        // Starting over keeps the changes from adding up. It also recreates picture 210, so the
        // row must be painted again; barra still refers to the same array element.
        SetUp();
        for (int x = 0; x < 800; ++x) barra.row(37)[x] = 0xFF123456u;
        GJOGO.CICLO = 3;
        mudar();
        DESENHA();
        EXPECT_EQ(px(679, 582), COR(210));
    }
}

// The miner's own picture is read from IMAGEM, while the tool is a separate put among pictures 259
// to 273. The pickaxe goes in the cell below him, the drill in the cell at his side.
TEST_F(Cena, MinerPicturesFollowHisToolAndMove) {
    GMINA.LARGURA = 24;
    GMINA.ALTURA = 16;
    GBONECO.X = 5;
    GBONECO.Y = 5;
    GBONECO.XPIXEL = 160;
    GBONECO.YPIXEL = 160;
    struct Caso {
        const char* nome;
        void (*montar)();
        int64_t imagem, ferramenta, fx, fy;  // ferramenta -1: none
    };
    const Caso casos[] = {
        {"pickaxe", [] { GBONECO.PICARETANDO = 3; }, 134, 259, 160, 192},
        {"pickaxe late", [] { GBONECO.PICARETANDO = 14; }, 133, 263, 160, 192},
        {"drill left",
         [] {
             GBONECO.BROCANDO = 16;
             GBONECO.LADOFERRAMENTA = 2;
         },
         137, 273, 128, 160},
        {"drill right",
         [] {
             GBONECO.BROCANDO = 5;
             GBONECO.LADOFERRAMENTA = 1;
         },
         136, 265, 192, 160},
        {"standing, second look",
         [] {
             GBONECO.DIRECAO = 2;
             GJOGO.APARENCIA = 1;
         },
         122 + 46, -1, 0, 0},
        {"diving",
         [] {
             GBONECO.MERGULHO = 1;
             GJOGO.APARENCIA = 1;
         },
         116 + 23, -1, 0, 0},
        {"pushing right",
         [] {
             GBONECO.MOVIMENTO = 1;
             GBONECO.EMPURRANDO = 1;
             GBONECO.PASSO = 2;
         },
         129, -1, 0, 0},
        // No such move exists (pushing while falling): he is drawn standing.
        {"bad move",
         [] {
             GBONECO.MOVIMENTO = 5;
             GBONECO.EMPURRANDO = 1;
             GBONECO.DIRECAO = 1;
         },
         119, -1, 0, 0},
    };
    for (const auto& c : casos) {
        // A case sets only the fields it needs, so all of them go back to zero first; a leftover
        // tool or move would decide the picture of the next case.
        GBONECO.PICARETANDO = GBONECO.BROCANDO = GBONECO.MOVIMENTO = GBONECO.EMPURRANDO = 0;
        GBONECO.PASSO = GBONECO.DIRECAO = GBONECO.MERGULHO = 0;
        GJOGO.APARENCIA = 0;
        GBONECO.XPIXEL = GBONECO.YPIXEL = 160;
        c.montar();
        const auto v = desenha();
        EXPECT_EQ(GBONECO.IMAGEM, c.imagem) << c.nome;
        const auto bits = de(v, 259, 273);
        if (c.ferramenta < 0) {
            EXPECT_TRUE(bits.empty()) << c.nome;
        } else {
            ASSERT_EQ(bits.size(), 1u) << c.nome;
            EXPECT_EQ(num(bits[0]), c.ferramenta) << c.nome;
            EXPECT_EQ(bits[0].X, c.fx) << c.nome;
            EXPECT_EQ(bits[0].Y, c.fy) << c.nome;
        }
    }
    // Pixel position: the cell plus the progress of the move.
    GBONECO.MOVIMENTO = 3;
    GBONECO.PASSO = 5;
    // Move 3 is upwards: five steps of 4 pixels take 20 off the row's 160 and leave x alone.
    DESENHA();
    EXPECT_EQ(GBONECO.YPIXEL, 160 - 20);
    EXPECT_EQ(GBONECO.XPIXEL, 160);
    // Not drawn while dead or in game over.
    GBONECO.MORTE = 2;
    // -1 is no picture number, so finding it unchanged after the frame shows that no picture was
    // chosen for him.
    GBONECO.IMAGEM = -1;
    DESENHA();
    EXPECT_EQ(GBONECO.IMAGEM, -1);
}

// An unknown object kind, a negative blast frame, an overlong message and a huge pickaxe counter
// would each lead outside the picture tables if used unchecked as an index.
TEST_F(Cena, UnknownObjectKindsAndWildCountersDrawNothingWrong) {
    GMINA.LARGURA = 24;
    GMINA.ALTURA = 16;
    GOBJECT(2, 2).OBJETO = 200;
    EXPLOSAO[0] = TEXPLOSAO{3, 3, 1, -40};
    GMESSAGE[0] = TMESSAGE{500, 9, 1, 1};
    GBONECO.PICARETANDO = 1000;
    const auto v = desenha();
    for (const auto& d : v) EXPECT_TRUE(num(d) >= 0 && num(d) < NBITMAPS);
    // The blast at (3, 3) covers row 3 only, so the centre of cell (2, 2) must show the bare
    // background.
    EXPECT_EQ(px(2 * 32 + 16, 2 * 32 + 16), COR(1));
}

TEST_F(Cena, DemoCaptionsAndTheArrow) {
    GJOGO.STATUS = STATUSDEMO;
    for (int k = 0; k < 101; ++k) POSLETRA[k][0] = 0, POSLETRA[k][1] = 3;
    GBITMAP[247].create(838, 22, 0xFFFFFFFFu);
    // With all other texts empty, a caption taken from a wrong text number leaves its place
    // without white and the test fails.
    for (int i = 0; i < NTEXTOS; ++i) GTEXT[i].clear();
    GTEXT[13] = "A";
    GTEXT[48] = "B";
    GTEXT[49] = "C";
    MENSDEMO = 2;
    DESENHA();
    EXPECT_EQ(DEMOCICLO, 1);
    EXPECT_EQ(px(398, 445 + 5), 0xFFFFFFFFu);  // one line, centred, at y 445
    MENSDEMO = 22;
    DESENHA();
    EXPECT_EQ(DEMOCICLO, 2);
    EXPECT_EQ(px(398, 430 + 5), 0xFFFFFFFFu);
    EXPECT_EQ(px(398, 460 + 5), 0xFFFFFFFFu);
    // Caption 22 has two lines, 15 pixels above and below the single-line position, and also the
    // orange arrow.
    EXPECT_EQ(px(480, 480), 0xFFFFA000u);
    EXPECT_EQ(px(537, 533), 0xFFFFA000u);
    GJOGO.STATUS = STATUSJOGO;
    DESENHA();
    EXPECT_EQ(DEMOCICLO, 2);  // only the demo counts
}

TEST_F(Cena, EditorPanelMarksTheHoveredZoneAndTheSelectedItem) {
    GJOGO.STATUS = STATUSEDITOR;
    GJOGO.EDMODO = 0;
    EDSHOW = 2;
    EDGRID = 4;  // no lines, numbers shown
    PRIMEIROITEM = 10;
    ITEMSEL = 12;
    GBITMAP[279].create(611, 21, 0xFFFF00FFu);
    GBITMAP[280].create(187, 56, 0xFFFF00FFu);
    GBITMAP[278].create(73, 19, 0);
    POSMOUSE = 9;
    DESENHA();
    EXPECT_EQ(px(641, 545), 0xFFFFFFFFu);
    EXPECT_EQ(px(665, 570), 0xFFFFFFFFu);
    EXPECT_EQ(px(666, 570), 0xFFA0A0A0u);
    // Items are 34 pixels apart starting from PRIMEIROITEM, so item 12 with 10 first is at
    // position 2 and its frame begins at x 67.
    EXPECT_EQ(px(2 * 34 - 1, 565), 0xFF40FF40u);      // item 12 is the third in the strip
    EXPECT_EQ(px(2 * 34 + 1 + 5, 568 + 5), COR(11));  // and shows background picture 11
    EXPECT_EQ(px(20, 20), COR(1));                    // no grid lines
    POSMOUSE = 7;
    GMX = 200;
    DESENHA();
    // Here the marked zone depends on GMX: 200 / 34 is column 5, which starts at 170, so the frame
    // lines fall on 169 and 204.
    EXPECT_EQ(px(169, 599), 0xFFFFFFFFu);
    EXPECT_EQ(px(204, 599), 0xFFFFFFFFu);
}

// Rewind replays frames without drawing them through ANDACENA: it must leave the
// play state exactly as DESENHA does, frame after frame, for every state the
// drawing changes (the miner's picture and place while moving, digging and
// drilling, under water, the blasts and their shake, the floating points).
TEST_F(Cena, AndacenaChangesThePlayStateAsDrawingDoes) {
    struct Estado {
        TBONECO b;
        TEXPLOSAO e[11];
        TMESSAGE m[10];
        uint64_t rnd;
    };
    auto estado = [] {
        Estado s{GBONECO, {}, {}, ESTADORND()};
        std::copy(std::begin(EXPLOSAO), std::end(EXPLOSAO), s.e);
        std::copy(std::begin(GMESSAGE), std::end(GMESSAGE), s.m);
        return s;
    };
    auto poe = [](const Estado& s) {
        GBONECO = s.b;
        std::copy(std::begin(s.e), std::end(s.e), EXPLOSAO);
        std::copy(std::begin(s.m), std::end(s.m), GMESSAGE);
        DEFINEESTADORND(s.rnd);
    };
    auto iguais = [](const Estado& a, const Estado& b) {
        EXPECT_EQ(a.b.IMAGEM, b.b.IMAGEM);
        EXPECT_EQ(a.b.XPIXEL, b.b.XPIXEL);
        EXPECT_EQ(a.b.YPIXEL, b.b.YPIXEL);
        for (int i = 0; i < 11; ++i)
            EXPECT_TRUE(a.e[i].FORCA == b.e[i].FORCA && a.e[i].QUADRO == b.e[i].QUADRO) << "blast " << i;
        for (int i = 0; i < 10; ++i) EXPECT_EQ(a.m[i].DURACAO, b.m[i].DURACAO) << "points " << i;
        EXPECT_EQ(a.rnd, b.rnd);
    };
    const struct {
        const char* nome;
        void (*prepara)();
    } casos[] = {
        {"walking right", [] { GBONECO.MOVIMENTO = 1, GBONECO.PASSO = 3; }},
        {"climbing", [] { GBONECO.MOVIMENTO = 3, GBONECO.PASSO = 6; }},
        {"digging with the pickaxe", [] { GBONECO.PICARETANDO = 5; }},
        {"drilling left, diving", [] { GBONECO.BROCANDO = 9, GBONECO.LADOFERRAMENTA = 2, GBONECO.MERGULHO = 1; }},
        {"a young blast and an old one, points rising",
         [] {
             EXPLOSAO[1] = TEXPLOSAO{40, 20, 2, 3};
             EXPLOSAO[4] = TEXPLOSAO{52, 31, 1, 33};
             GMESSAGE[0] = TMESSAGE{63, 25, 51, 30};
             GMESSAGE[3] = TMESSAGE{2, 10, 49, 29};
         }},
        {"dying", [] { GBONECO.MORTE = 5, GBONECO.XPIXEL = 7; }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        c.prepara();
        Estado desenhado = estado(), andado = desenhado;
        for (int quadro = 0; quadro < 12; ++quadro) {
            poe(desenhado);
            DESENHA();
            desenhado = estado();
            poe(andado);
            ANDACENA();
            andado = estado();
            iguais(desenhado, andado);
            // The next frame moves on as the rules would.
            for (Estado* s : {&desenhado, &andado})
                if (s->b.MOVIMENTO > 0) s->b.PASSO = s->b.PASSO % 8 + 1;
        }
    }
}

}  // namespace

namespace {

// A dark mine clears only what was drawn on its page since it was last black:
// frames of it on a page the menu's backdrop, a lit frame or a box over the
// view had filled are those drawn on a fresh black page, as the miner walks
// from one edge of the map to the other.
TEST_F(Cena, ADarkFrameOnAUsedPageIsTheFrameOnABlackOne) {
    GMINA.ESCURA = 1;
    const struct {
        const char* caso;
        void (*antes)();
    } casos[] = {
        {"the menu's backdrop", [] { raster::fill_box(TELA(), 0, 0, 799, 599, COR(7)); }},
        {"a lit frame",
         [] {
             GMINA.ESCURA = 0;
             DESENHA();
             GMINA.ESCURA = 1;
         }},
        {"a box over the view", [] { raster::fill_box(TELA(), 10, 10, 300, 200, COR(9)); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        PAGINA[0].create(800, 600, PRETO);
        c.antes();
        for (const int64_t x : {1, 5, 30, 50, 90, 98}) {
            GBONECO.X = x;
            DESENHA();
            const std::vector<uint32_t> usada = TELA().px;
            raster::Image& t = TELA();
            t.create(800, 600, PRETO);
            DESENHA();
            EXPECT_TRUE(usada == t.px) << "x " << x;
        }
    }
}

}  // namespace

namespace {

// Still cells drawn from their composed pictures give the page drawn layer by
// layer, byte for byte: random pictures (some with key pixels, some not
// classified, some foregrounds see-through, some larger than a cell), water, objects standing, falling
// and pushed, the miner walking, digging and drilling by the edges of the view,
// a blast shaking it, over many frames of the shimmer, in play, the demo, the
// map view and the top 10's backdrop; and again after a picture changed.
TEST_F(Cena, StillCellsFromComposedPicturesAreTheLayeredPage) {
    uint32_t semente = 99;
    auto proximo = [&] { return semente = semente * 1664525u + 1013904223u; };
    for (int n = 1; n < NBITMAPS; ++n) {
        for (uint32_t& p : GBITMAP[n].px) {
            p = proximo() | 0xFF000000u;
            if (n % 3 == 1 && proximo() % 5 == 0) p = 0xFFFF00FFu;
            if (n >= 25 && n <= 36) p = (p & 0x00FFFFFFu) | (proximo() % 3) * 0x7F000000u;
        }
        if (n % 17 != 5) raster::classify(GBITMAP[n]);  // a few never classified
    }
    // Pictures larger than a cell: an object's and a foreground's.
    for (const int n : {static_cast<int>(GOBJECTDATA[7].IMAGEM), 24 + 5}) {
        GBITMAP[n].create(40, 36, 0);
        for (uint32_t& p : GBITMAP[n].px) p = proximo() % 4 == 0 ? 0xFFFF00FFu : proximo() | 0xFF000000u;
        raster::classify(GBITMAP[n]);
    }
    for (int y = 0; y <= 59; ++y)
        for (int x = 0; x <= 99; ++x) {
            FUNDO(x, y) = (x + 2 * y) % 3 != 0 ? 0 : static_cast<uint8_t>(1 + (x * y) % 20);
            TOBJECT& o = GOBJECT(x, y);
            o = TOBJECT{};
            o.OBJETO = (x * 7 + y * 3) % 4 == 0 ? 0 : static_cast<uint8_t>(1 + (x * 5 + y) % 40);
            // Counts past a cell's frames too (a fall more than a cell on).
            if ((x + y) % 9 == 0) o.CAINDO = 1, o.CONTADOR = static_cast<uint8_t>(1 + x % 11);
            else if ((x * y) % 11 == 1) o.EMPURRAO = static_cast<uint8_t>(1 + x % 2), o.CONTADOR = static_cast<uint8_t>(1 + y % 10);
            FRENTE(x, y) = (x * y) % 7 == 4 ? static_cast<uint8_t>(1 + x % 12) : 0;
        }
    const struct {
        const char* caso;
        int64_t status, x, y, movimento, passo, picaretando, brocando;
        bool explosao;
    } casos[] = {
        {"walking right", STATUSJOGO, 40, 20, 1, 3, 0, 0, false},
        {"climbing at the top", STATUSJOGO, 30, 3, 3, 5, 0, 0, false},
        {"digging down", STATUSJOGO, 60, 30, 0, 0, 4, 0, false},
        {"drilling by the right edge", STATUSJOGO, 97, 40, 0, 0, 0, 5, false},
        {"falling by the left edge, a blast shaking", STATUSJOGO, 2, 50, 4, 6, 0, 0, true},
        {"the demo", STATUSDEMO, 50, 30, 2, 2, 0, 0, false},
        {"the top 10's backdrop", STATUSTOP10, 50, 30, 0, 0, 0, 0, false},
        {"the map view", STATUSMAPA, 45, 25, 0, 0, 0, 0, false},
    };
    MAPX = 30;  // where the map view and the top 10 look
    MAPY = 20;
    auto pagina = [&](bool cache) {
        CACHECELULAS(cache);
        raster::Image& t = TELA();
        for (size_t i = 0; i < t.px.size(); ++i) t.px[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u);
        t.fora_ok = false;
        RANDOMIZE(5);
        const TBONECO b = GBONECO;
        const auto explosoes = std::to_array(EXPLOSAO);
        DESENHA();
        GBONECO = b;
        std::copy(explosoes.begin(), explosoes.end(), std::begin(EXPLOSAO));
        CACHECELULAS(true);
        return t.px;
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        GJOGO.STATUS = c.status;
        GBONECO.X = c.x;
        GBONECO.Y = c.y;
        GBONECO.MOVIMENTO = c.movimento;
        GBONECO.PASSO = c.passo;
        GBONECO.PICARETANDO = c.picaretando;
        GBONECO.BROCANDO = c.brocando;
        GBONECO.LADOFERRAMENTA = 1;
        EXPLOSAO[0] = c.explosao ? TEXPLOSAO{3, 50, 2, 3} : TEXPLOSAO{};
        for (int64_t ciclo = 0; ciclo < 24; ++ciclo) {
            GJOGO.CICLO = ciclo;
            const auto camadas = pagina(false);
            const auto compostas = pagina(true);
            size_t k = 0;
            while (k < camadas.size() && camadas[k] == compostas[k]) ++k;
            EXPECT_EQ(k, camadas.size()) << "cycle " << ciclo << " first at x " << k % 800 << " y " << k / 800
                                         << " view " << GVISTA.CX << "," << GVISTA.CY << " " << GVISTA.OX << ","
                                         << GVISTA.OY;
        }
    }
    // A changed picture (the water) is composed anew.
    GJOGO.STATUS = STATUSJOGO;
    for (uint32_t& p : GBITMAP[237].px) p ^= 0x00123456u;
    raster::classify(GBITMAP[237]);
    const auto camadas = pagina(false);
    EXPECT_TRUE(pagina(true) == camadas);
}

}  // namespace
