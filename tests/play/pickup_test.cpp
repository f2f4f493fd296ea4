// Taking things: supplies, treasure and the score, the end of a mine.
#include "fixture.h"

namespace {

using Coleta = Jogo;

TEST_F(Coleta, TreasureScoresAndGivesALifeWhenTheScorePassesAThousand) {
    // The life comes from crossing a multiple of 1000, not from the points themselves: 990 + 30 =
    // 1020 and 1999 + 30 = 2029 each cross one and raise the lives from 2 to 3, while 969 + 30 =
    // 999 stops one short.
    struct Caso {
        int32_t antes;
        int32_t depois;
        int64_t vidas;
    } casos[] = {{990, 1020, 3}, {969, 999, 2}, {1999, 2029, 3}};
    for (const auto& c : casos) {
        SetUp();
        mina({"@@ $G $1", "#1 #1 #1"});  // 30 points, and one more to keep the mine open
        GBONECO.PONTOS = c.antes;
        vivo();
        toca(sc::RIGHT);
        EXPECT_EQ(GBONECO.PONTOS, c.depois) << c.antes;
        EXPECT_EQ(GBONECO.VIDAS, c.vidas) << c.antes;
        EXPECT_EQ(kind(1, 0), 0);
        // Only $G was taken; $1 still lies at column 2, so the mine stays open.
        EXPECT_EQ(GMINA.TESOUROS, 1);
        EXPECT_GT(GMESSAGE[0].DURACAO, 60);  // the drawing of the frame ages it
        EXPECT_EQ(GMESSAGE[0].PONTOS, 30);
        EXPECT_EQ(GMESSAGE[0].X, 1);
    }
}

TEST_F(Coleta, TimeBonus) {
    // With a limit the bonus is what is left of it, 50 - 20 = 30. With limit 0 it counts down from
    // 300, held to 100 at the top (300 - 150 gives 100) but free to go negative (300 - 350 = -50).
    // The last row earns a life because 1950 + 90 would cross 2000, although the points are not
    // added yet.
    struct Caso {
        uint32_t limite;
        int32_t tempo, pontos;
        int64_t bonus, vidas;
    } casos[] = {
        {50, 20, 0, 30, 2}, {0, 150, 0, 100, 2}, {0, 350, 0, -50, 2}, {0, 210, 1950, 90, 3},
    };
    for (const auto& c : casos) {
        GMINA.TEMPOLIMITE = c.limite;
        GBONECO.TEMPO = c.tempo;
        GBONECO.PONTOS = c.pontos;
        GBONECO.VIDAS = 2;
        CALCULABONUSTEMPO();
        EXPECT_EQ(GBONUS, c.bonus) << c.limite << " " << c.tempo;
        EXPECT_EQ(GBONECO.VIDAS, c.vidas) << c.limite << " " << c.tempo;
        EXPECT_EQ(GBONECO.PONTOS, c.pontos);  // added only when the end screen is left
    }
}

TEST_F(Coleta, EachSupplyFeedsItsCounter) {
    // The order must match the item codes: i1 feeds the first counter, i6 the last. The inner loop
    // also checks that the other five stay at 0.
    int64_t TBONECO::*contadores[] = {&TBONECO::OXIGENIO, &TBONECO::BLOCOS, &TBONECO::PICARETAS,
                                      &TBONECO::BROCAS, &TBONECO::DINAMITES, &TBONECO::DINAMITESFORTES};
    for (int item = 1; item <= 6; ++item) {
        SetUp();
        mina({"@@ i" + std::to_string(item) + " $1", "#1 #1 #1"});
        vivo();
        toca(sc::RIGHT);
        EXPECT_EQ(kind(1, 0), 0) << item;
        for (int k = 0; k < 6; ++k) EXPECT_EQ(GBONECO.*contadores[k], k == item - 1 ? 1 : 0) << item;
        EXPECT_EQ(toques(SOMEX[4]), 1);
    }
}

TEST_F(Coleta, WalkingOverALitChargeLeavesItBurningAndEnteringAFallingBlockStopsIt) {
    mina({"@@ .. .. $1", "#1 #1 .. #1", "#1 #1 #1 #1"});
    GOBJECT(1, 0).OBJETO = 77;
    GOBJECT(1, 0).CONTADOR = 5;
    GOBJECT(2, 0).OBJETO = 81;
    GOBJECT(2, 0).CAINDO = 1;
    GOBJECT(2, 0).CONTADOR = 1;
    // Called directly, with no frame run, so neither the charge's count nor gravity can alter the
    // cells in between.
    PEGAOBJ(1, 0);
    EXPECT_EQ(kind(1, 0), 77);
    EXPECT_EQ(GOBJECT(1, 0).CONTADOR, 5);
    PEGAOBJ(2, 0);
    EXPECT_EQ(kind(2, 0), 81);
    EXPECT_EQ(GOBJECT(2, 0).CAINDO, 0);
    EXPECT_EQ(GOBJECT(2, 0).CONTADOR, 0);
}

TEST_F(Coleta, TheLastTreasureEndsTheMine) {
    mina({"@@ $1 ..", "#1 #1 #1"});
    vivo();
    GBONECO.TEMPO = 40;
    // Nonzero beforehand, so that the 0 below proves a reset.
    GJOGO.CICLO = 77;
    toca(sc::RIGHT);
    EXPECT_EQ(GJOGO.STATUS, STATUSMINACONCLUIDA);
    EXPECT_EQ(GJOGO.STATUSANTERIOR, STATUSJOGO);
    EXPECT_EQ(GBONUS, 100);
    EXPECT_EQ(GJOGO.CICLO, 0);
    EXPECT_EQ(GMINA.TESOUROS, 0);

    // In the demo it goes back to the menu with new colours, never all dark.
    for (int i = 0; i < 20; ++i) {
        SetUp();
        mina({"@@ $1 ..", "#1 #1 #1"});
        GJOGO.STATUS = STATUSDEMO;
        // A marker value: finding it unchanged shows that the demo ends without working out a time
        // bonus.
        GBONUS = 7;
        PEGAOBJ(1, 0);
        EXPECT_EQ(GJOGO.STATUS, STATUSMENU);
        EXPECT_EQ(GBONUS, 7);
        EXPECT_NE(GRED + GGREEN + GBLUE, 0);
    }
}

}  // namespace
