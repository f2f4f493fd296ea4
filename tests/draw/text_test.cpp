#include "draw/text.h"

#include <vector>

#include "fixture.h"
#include "settings/language.h"

namespace {

using Texto = Tela;

// A letter advances its width plus 1 + bx and a blank advances 8; the sum then loses 1 + bx once.
// For "AB" with bx 1 that is 4 + 5 - 2 = 7, and for the empty text only the loss remains, giving
// -1 or -2.
TEST_F(Texto, MeasuresAsTheAdvancesAdd) {
    struct {
        std::string texto;
        int64_t bx, largura;
    } casos[] = {
        {"AB", 0, 2 + 1 + 3},          // widths and one gap
        {"AB", 1, 2 + 2 + 3},          // one more per gap, the last widening not counted
        {"A B", 0, 2 + 1 + 8 + 3},     // a blank advances 8 ...
        {"A B", 1, 2 + 2 + 8 + 3},     // ... whatever bx is
        {"A ", 0, 2 + 8},              // a trailing blank counts 8
        {"\"", 0, 7},                  // a byte the font lacks is a blank
        {"F", 0, 7},
        {"", 0, -1},
        {"", 1, -2},
    };
    for (const auto& c : casos) EXPECT_EQ(LARGTEXTO(c.texto, c.bx), c.largura) << '"' << c.texto << "\" bx " << c.bx;
}

TEST_F(Texto, DrawsGlyphsWherePenAdvances) {
    ESCREVE("AB", 100, 50, 0, 0);
    // A covers 100 and 101, column 102 is the gap, and B covers 103 to 105.
    EXPECT_EQ(brancos(50), std::make_pair(int64_t{100}, int64_t{105}));
    EXPECT_EQ(px(102, 50), FUNDOTELA);  // the gap between the glyphs
    EXPECT_EQ(px(100, 49), FUNDOTELA);
    EXPECT_EQ(px(100, 71), FUNDOTELA);  // see-through glyph pixels leave the page

    // The literal is split because B is a hex digit and would otherwise be read as part of the
    // escape.
    ESCREVE("A\xFF" "B", 100, 200, 0, 0);  // the unknown byte is an 8-pixel gap
    EXPECT_EQ(brancos(200), std::make_pair(int64_t{100}, int64_t{113}));
    EXPECT_EQ(px(103, 200), FUNDOTELA);
    EXPECT_EQ(px(110, 200), FUNDOTELA);
    EXPECT_EQ(px(111, 200), BRANCO);
}

// The extra arguments repeat each glyph one pixel to the right and one down. The pen moves on by
// the widened glyph, so the gap between letters stays one pixel.
TEST_F(Texto, HeavierCopiesWidenEachGlyphAndLowerTheLine) {
    ESCREVE("AB", 100, 50, 1, 1);
    // A covers 100..102, the pen moves 4, B covers 104..107.
    EXPECT_EQ(brancos(50), std::make_pair(int64_t{100}, int64_t{107}));
    EXPECT_EQ(px(103, 50), FUNDOTELA);
    EXPECT_EQ(px(100, 71), BRANCO);  // the copy one row down
    EXPECT_EQ(px(100, 72), FUNDOTELA);
}

// The left edge is 399 minus half the width. The odd widths tell the roundings apart: cutting off
// would give 395 for width 7, and rounding halves up would give 397 for width 5.
TEST_F(Texto, CentresOnColumn399WithHalvesToEven) {
    struct {
        std::string texto;
        int64_t bx, esquerda;
    } casos[] = {
        {"D", 0, 396},   // w 5: 396.5 -> 396
        {"F", 0, 396},   // w 7: 395.5 -> 396
        {"E", 0, 396},   // w 6
        {"DD", 0, 394},  // w 11: 393.5 -> 394
        {"DD", 1, 393},  // w 12
    };
    for (const auto& c : casos) {
        // White left by the previous text could lie further left and be taken for the edge of this
        // one.
        PAGINA[0].create(800, 600, FUNDOTELA);
        ESCREVECENTRO(c.texto, 300, c.bx, 0);
        EXPECT_EQ(brancos(300).first, c.esquerda) << c.texto << " bx " << c.bx;
    }
}

TEST_F(Texto, CentringNothingDrawsNothing) {
    // The measured width is -2 here. The whole page is searched, as a negative width shifts the
    // starting column.
    ESCREVECENTRO("", 300, 1, 1);
    EXPECT_FALSE(algum_branco());
}

// ------------------------------------------------------------------ the wider font

// A made-up wider strip: glyph k is 1 + k mod 5 pixels wide and white in rows
// 0..(k mod 19), so each column tells which glyph put it there; row 22 marks the
// last column of each, as in the game's strip.
class Larga : public Tela {
protected:
    static int64_t largura(int64_t k) { return 1 + k % 5; }
    static int64_t altura(int64_t k) { return 1 + k % 19; }
    raster::Image tira(int glifos, int h = 23) {
        int64_t w = 0;
        for (int k = 0; k < glifos; ++k) w += largura(k);
        raster::Image t(static_cast<int>(w), h, 0xFF0000FFu);  // odd blue: no marker
        int64_t x = 0;
        for (int k = 0; k < glifos; ++k) {
            for (int64_t c = x; c < x + largura(k); ++c)
                for (int64_t y = 0; y < 22; ++y) t.row(static_cast<int>(y))[c] = y < altura(k) ? 0xFFFFFFFFu : 0xFF000000u;
            x += largura(k);
            if (h > 22) t.row(22)[x - 1] = 0xFF000000u;
        }
        return t;
    }
    void SetUp() override {
        Tela::SetUp();
        MONTAFONTELARGA(tira(static_cast<int>(LETRASLARGAS.size())));
    }
    void TearDown() override {
        GLETRASLARGAS = false;
        GFONTELARGA.destroy();
    }
    // Rows 0.. of column x, from y0, that are white: the height of the glyph there.
    static int64_t coluna(int64_t x, int64_t y0) {
        int64_t n = 0;
        while (n < 22 && px(x, y0 + n) == BRANCO) ++n;
        return n;
    }
};

TEST_F(Larga, TheWidthTableIsMeasuredFromTheMarkerRow) {
    // Every printable Latin-1 byte is in exactly one of the two sets; the blank,
    // the no-break space and the soft hyphen in neither.
    for (int c = 0x20; c <= 0xFF; ++c) {
        const bool imprimivel = c > 0x20 && c != 0x7F && !(c >= 0x80 && c <= 0xA0) && c != 0xAD;
        EXPECT_EQ((GLIFO(static_cast<unsigned char>(c)) >= 0) + (GLIFOLARGO(static_cast<unsigned char>(c)) >= 0),
                  imprimivel ? 1 : 0) << c;
    }
    int64_t x = 0;
    for (int64_t k = 0; k < static_cast<int64_t>(LETRASLARGAS.size()); ++k) {
        EXPECT_EQ(POSLARGA[k][0], x) << k;
        EXPECT_EQ(POSLARGA[k][1] - POSLARGA[k][0] + 1, largura(k)) << k;
        x += largura(k);
    }
    // A strip that closes only three glyphs has no others; one without its
    // marker row has none at all.
    MONTAFONTELARGA(tira(3));
    EXPECT_EQ(POSLARGA[2][1], largura(0) + largura(1) + largura(2) - 1);
    EXPECT_LT(POSLARGA[3][1], POSLARGA[3][0]);
    MONTAFONTELARGA(tira(10, 22));
    EXPECT_LT(POSLARGA[0][1], POSLARGA[0][0]);
    EXPECT_TRUE(GFONTELARGA.empty());
}

TEST_F(Larga, OnlyAPackThatAsksDrawsAndMeasuresTheWiderGlyphs) {
    const unsigned char enhe = 0xF1, esszett = 0xDF, interrogacao = 0xBF;  // ñ ß ¿
    const std::string linha = "A\xF1\xDF\xBF";
    const int64_t k[3] = {GLIFOLARGO(enhe), GLIFOLARGO(esszett), GLIFOLARGO(interrogacao)};
    // The English and Portuguese way: gaps of 8, nothing drawn but the A.
    EXPECT_EQ(LARGTEXTO(linha, 0), 2 + 1 + 8 * 3 - 1);
    ESCREVE(linha, 100, 50, 0, 0);
    EXPECT_EQ(brancos(50), std::make_pair(int64_t{100}, int64_t{101}));
    {
        // Pack names in the language menu draw with the wider glyphs anyway.
        const COMLETRASLARGAS largas;
        EXPECT_EQ(LARGTEXTO("\xF1", 1), largura(k[0]));
    }
    EXPECT_EQ(LARGTEXTO("\xF1", 1), 8 - 1 - 1);

    GLETRASLARGAS = true;
    EXPECT_EQ(LARGTEXTO(linha, 0), 2 + 1 + largura(k[0]) + 1 + largura(k[1]) + 1 + largura(k[2]));
    EXPECT_EQ(LARGTEXTO(linha, 1), LARGTEXTO(linha, 0) + 3);
    PAGINA[0].create(800, 600, FUNDOTELA);
    ESCREVE(linha, 100, 50, 0, 0);
    // Column by column: A (2 wide, full height from the game's strip), a blank
    // column, then each wider glyph's columns at its own height.
    std::vector<int64_t> esperado = {21, 21, 0};
    for (int i = 0; i < 3; ++i) {
        for (int64_t c = 0; c < largura(k[i]); ++c) esperado.push_back(altura(k[i]));
        esperado.push_back(0);
    }
    std::vector<int64_t> visto;
    for (size_t i = 0; i < esperado.size(); ++i) visto.push_back(coluna(100 + static_cast<int64_t>(i), 50));
    EXPECT_EQ(visto, esperado);
    // A byte neither strip has stays a gap for every pack.
    EXPECT_EQ(LARGTEXTO("\xA0", 0), 7);
}

// ------------------------------------------------------------------ digits

class Digitos : public Tela {
protected:
    void SetUp() override {
        Tela::SetUp();
        // Pictures 197 to 208 get the colours 1 to 12. Starting at 1 keeps the first one apart
        // from the black page.
        for (int i = 197; i <= 208; ++i) GBITMAP[i].create(10, 15, 0xFF000000u | static_cast<uint32_t>(i - 196));
        for (int k = 0; k < 8; ++k) {
            raster::Image& t = GBITMAP[239 + k];
            t.create(90, 15, 0);
            for (int d = 0; d < 10; ++d)
                raster::fill_box(t, 9 * d, 0, 9 * d + 8, 14, 0xFF000000u | uint32_t(k) << 16 | uint32_t(d + 1));
        }
        raster::Image& p = GBITMAP[274];
        p.create(60, 8, 0);
        for (int d = 0; d < 10; ++d) {
            raster::fill_box(p, 6 * d, 0, 6 * d + 5, 7, 0xFF000000u | uint32_t(d + 1) << 8);
            raster::pset(p, 6 * d, 0, 0xFFFF00FFu);  // colour key
        }
    }
    // The status-bar image drawn at position i of a field at (x, y).
    static int imagem(int64_t x, int64_t y, int64_t i) {
        // The sample point lies inside the 10 x 15 picture, and positions are 12 apart. The digit
        // 7 is picture 205 with colour 9, and 9 + 196 gives 205 back.
        const uint32_t p = px(x + 12 * i + 5, y + 7);
        return p == FUNDOTELA ? -1 : static_cast<int>(p & 0xFF) + 196;
    }
};

// A number that needs more than n positions shows a plus in each of them; a shorter one is filled
// on the left with blanks, or with zeros if asked.
TEST_F(Digitos, StatusBarNumbersPadAndOverflow) {
    const int B = 197, MAIS = 208;
    auto D = [](int d) { return 198 + d; };
    struct {
        int32_t valor;
        int64_t n, zeros;
        std::vector<int> imagens;
    } casos[] = {
        {1234, 3, 0, {MAIS, MAIS, MAIS}},
        {7, 3, 0, {B, B, D(7)}},
        {7, 3, 1, {D(0), D(0), D(7)}},
        {0, 1, 0, {D(0)}},
        {123, 3, 1, {D(1), D(2), D(3)}},
        {12, 12, 1, {D(0), D(0), D(0), D(0), D(0), D(0), D(0), D(0), D(0), D(0), D(1), D(2)}},
        {-5, 3, 0, {B, B, D(5)}},  // no image for a sign: it shows blank
    };
    for (const auto& c : casos) {
        PAGINA[0].create(800, 600, FUNDOTELA);
        ESCREVENUMERO(c.valor, c.n, 100, 200, c.zeros);
        const int64_t n = static_cast<int64_t>(c.imagens.size());
        for (int64_t i = 0; i < n; ++i) {
            EXPECT_EQ(imagem(100, 200, i), c.imagens[i]) << c.valor << " position " << i;
            EXPECT_EQ(px(100 + 12 * i + 10, 207), FUNDOTELA) << "2-pixel gap";
        }
        EXPECT_EQ(imagem(100, 200, n), -1) << c.valor << ": nothing past the field";
    }
}

// A count of zero or less is accepted and leaves the page untouched.
TEST_F(Digitos, NoPositionsDrawNothing) {
    ESCREVENUMERO(5, 0, 100, 200, 1);
    ESCREVENUMERO(5, -3, 100, 200, 1);
    EXPECT_EQ(imagem(100, 200, 0), -1);
}

TEST_F(Digitos, PointsAreCentredOnTwelvePixelPitch) {
    ESCREVEPT(250, 400, 100, 0);
    // Three digits: 36 pixels from x = 382.
    EXPECT_EQ(px(381, 107), FUNDOTELA);
    EXPECT_EQ(px(386, 107), 0xFF000003u);  // 2, strip 239
    EXPECT_EQ(px(398, 107), 0xFF000006u);  // 5
    EXPECT_EQ(px(410, 107), 0xFF000001u);  // 0
    EXPECT_EQ(px(391, 107), FUNDOTELA);    // 9-pixel digits, 12 apart
    EXPECT_EQ(px(418, 107), FUNDOTELA);

    struct {
        int64_t k;
        uint32_t tira;
    } fades[] = {{3, 3}, {7, 7}, {20, 7}, {-1, 0}};
    // The fade step is held between 0 and 7, so 20 uses the last strip and -1 the first. One digit
    // starts at 394, and each round draws over the same spot.
    for (auto f : fades) {
        ESCREVEPT(1, 400, 300, f.k);
        EXPECT_EQ(px(398, 307), 0xFF000002u | f.tira << 16) << "k " << f.k;
    }
}

// Only the last two digits are shown, so 123 gives 23; 7 keeps its leading zero and -1 comes out
// as 99. Digits are 6 pixels wide without a gap, hence the samples at 53 and 59.
TEST_F(Digitos, SmallNumbersShowTwoKeyedDigits) {
    struct {
        int64_t valor;
        uint32_t dezenas, unidades;
    } casos[] = {{7, 0, 7}, {99, 9, 9}, {40, 4, 0}, {123, 2, 3}, {-1, 9, 9}};
    for (auto c : casos) {
        PAGINA[0].create(800, 600, FUNDOTELA);
        ESCREVENUMEROPEQ(c.valor, 50, 60);
        EXPECT_EQ(px(53, 64), 0xFF000000u | (c.dezenas + 1) << 8) << c.valor;
        EXPECT_EQ(px(59, 64), 0xFF000000u | (c.unidades + 1) << 8) << c.valor;
        EXPECT_EQ(px(50, 60), FUNDOTELA) << "key pixel drawn";
        EXPECT_EQ(px(62, 64), FUNDOTELA);
    }
}

}  // namespace
