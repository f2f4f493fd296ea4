// Block, pickaxe, drill, charges and explosions.
#include "fixture.h"

namespace {

using Ferramentas = Jogo;

TEST_F(Ferramentas, RefusedToolKeysPlayTheImpossibleActionSound) {
    struct Caso {
        const char* nome;
        const char* celula;  // the miner's own cell
        const char* abaixo;
        int tecla;
    } casos[] = {
        {"block in a ladder", "H1", "#1", sc::Z},
        {"small charge in a ladder", "H1", "#1", sc::V},
        {"large charge in a ladder", "H1", "#1", sc::B},
        {"pickaxe over diggable ground", "..", "d1", sc::X},
        {"pickaxe over unbreakable rock", "..", "#1", sc::X},
        {"drill with nothing to drill", "..", "b1", sc::C},
    };
    for (const auto& c : casos) {
        SetUp();
        mina({std::string("d1 @@ d1"), std::string("#1 ") + c.abaixo + " #1"});
        GOBJECT(1, 0).OBJETO = std::string(c.celula) == "H1" ? 38 : 0;
        GBONECO.BLOCOS = GBONECO.PICARETAS = GBONECO.BROCAS = 1;
        GBONECO.DINAMITES = GBONECO.DINAMITESFORTES = 1;
        vivo();
        toca(c.tecla);
        EXPECT_EQ(toques(SOMEX[6]), 1) << c.nome;
        EXPECT_EQ(GBONECO.BLOCOS + GBONECO.PICARETAS + GBONECO.BROCAS + GBONECO.DINAMITES +
                      GBONECO.DINAMITESFORTES,
                  5)
            << c.nome;
    }
    // Every tool key with nothing in stock.
    for (int tecla : {sc::Z, sc::X, sc::C, sc::V, sc::B}) {
        SetUp();
        mina({"b1 @@ b1", "#1 b1 #1"});
        vivo();
        toca(tecla);
        EXPECT_EQ(toques(SOMEX[6]), 1) << tecla;
    }
}

TEST_F(Ferramentas, HeldPickaxeIsUsedOnceAndBreaksTheCellBelowFifteenFramesAfterTheKey) {
    mina({"@@ ..", "b1 #1", ".. #1", "#1 #1"});
    GBONECO.PICARETAS = 2;
    vivo();
    segura(sc::X);
    quadro();
    EXPECT_EQ(GBONECO.PICARETAS, 1);
    quadros(14);
    EXPECT_EQ(kind(0, 1), 15);
    quadro();
    EXPECT_EQ(kind(0, 1), 0);
    EXPECT_EQ(GBONECO.PICARETANDO, 0);
    quadro();  // he falls into it in the next frame; the held key does nothing more
    EXPECT_EQ(GBONECO.MOVIMENTO, 5);
    quadros(40);
    solta(sc::X);
    EXPECT_EQ(GBONECO.PICARETAS, 1);
    EXPECT_EQ(GBONECO.Y, 2);
}

TEST_F(Ferramentas, TheDrillBreaksTheSideCellAndCanBeTurnedOnce) {
    mina({"b1 @@ b2", "#1 #1 #1"});
    GBONECO.BROCAS = 1;
    GBONECO.LADOFERRAMENTA = 1;
    vivo();
    toca(sc::C);
    EXPECT_EQ(GBONECO.BROCANDO, 1);
    EXPECT_EQ(GBONECO.LADOFERRAMENTA, 1);
    EXPECT_EQ(toques(SOM[5][1]), 1);
    quadros(3);
    segura(sc::LEFT);  // turned while the first half runs; the count goes on
    quadro();
    solta(sc::LEFT);
    EXPECT_EQ(GBONECO.LADOFERRAMENTA, 2);
    EXPECT_EQ(GBONECO.BROCAVIROU, 1);
    segura(sc::RIGHT);  // only once
    quadro();
    solta(sc::RIGHT);
    EXPECT_EQ(GBONECO.LADOFERRAMENTA, 2);
    quadros(9);
    EXPECT_EQ(kind(0, 0), 15);
    quadro();  // 15 frames after the key
    EXPECT_EQ(kind(0, 0), 0);
    EXPECT_EQ(kind(2, 0), 16);
    EXPECT_EQ(GBONECO.BROCANDO, 0);
    EXPECT_EQ(GBONECO.X, 1);
}

TEST_F(Ferramentas, TheDrillStopsAndIsLostWhenItsTargetStartsToFall) {
    mina({"@@ o1 ..", "#1 #1 ..", "#1 #1 #1"});
    GOBJECT(1, 1).OBJETO = 15;  // breakable rock holds the boulder up
    GBONECO.BROCAS = 2;
    vivo();
    toca(sc::C);
    EXPECT_EQ(GBONECO.LADOFERRAMENTA, 1);
    quadros(2);
    GOBJECT(1, 1).OBJETO = 0;  // the support is gone: the target starts to fall
    quadros(2);
    EXPECT_EQ(GBONECO.BROCANDO, 0);
    EXPECT_EQ(GBONECO.BROCAS, 1);
    quadros(20);
    EXPECT_EQ(kind(1, 1), 56);  // it fell whole
}

TEST_F(Ferramentas, ALitChargeExplodesFortySixFramesAfterTheKey) {
    for (int tecla : {sc::V, sc::B}) {
        SetUp();
        mina({".. .. .. @@ .. .. ..", "#1 #1 #1 #1 #1 #1 #1"});
        GBONECO.DINAMITES = GBONECO.DINAMITESFORTES = 1;
        vivo();
        toca(tecla);
        const int carga = tecla == sc::V ? 77 : 79;
        EXPECT_TRUE(kind(3, 0) == carga || kind(3, 0) == carga + 1);
        // He walks off, far enough.
        segura(sc::RIGHT);
        quadros(24);
        solta(sc::RIGHT);
        quadros(21);
        EXPECT_NE(kind(3, 0), 0);  // 45 frames after the key
        quadro();
        EXPECT_EQ(kind(3, 0), 0);
        EXPECT_EQ(EXPLOSAO[1].FORCA, tecla == sc::V ? 1 : 2);
        EXPECT_EQ(toques(SOMEX[tecla == sc::V ? 1 : 2]), 1);
        EXPECT_EQ(GBONECO.MORTE, 0);
    }
}

TEST_F(Ferramentas, ChargesInReachGoOffInAChain) {
    mina({"c1 c1 .. .. @@", "#1 #1 #1 #1 #1"});
    GOBJECT(0, 0).CONTADOR = 47;  // about to go off
    vivo();
    quadro();
    EXPECT_EQ(kind(0, 0), 0);
    EXPECT_EQ(kind(1, 0), 0);
    EXPECT_EQ(toques(SOMEX[1]), 2);
    EXPECT_EQ(GJOGO.ULTEXPLOSAO, 2);
    // The inner one takes its record first.
    EXPECT_EQ(EXPLOSAO[1].X, 1);
    EXPECT_EQ(EXPLOSAO[2].X, 0);
    EXPECT_EQ(GBONECO.MORTE, 0);
}

TEST_F(Ferramentas, SmallBlastTakesOneRowAndLargeOneThree) {
    mina({"b1 $1 b1", "b1 c1 b1", "b1 $2 b1", "#1 #1 #1"});
    EXPLODE(1, 1, 0);
    EXPECT_EQ(kind(0, 1) + kind(2, 1) + kind(1, 1), 0);
    EXPECT_EQ(kind(1, 0), 40);
    EXPECT_EQ(kind(1, 2), 41);

    SetUp();
    mina({"b1 d1 b1 #1", "H1 c3 l1 #1", "o1 $2 m1 #1", "$1 $3 $4 #1", "#1 #1 #1 #1"});
    EXPLODE(1, 1, 1);
    for (int x = 0; x <= 2; ++x)
        for (int y = 0; y <= 2; ++y) EXPECT_EQ(kind(x, y), 0) << x << "," << y;
    EXPECT_EQ(kind(3, 1), 26);  // unbreakable
    EXPECT_EQ(kind(1, 3), 42);  // two below is safe
    EXPECT_EQ(GMINA.TESOUROS, 4);  // the destroyed one still counts: the mine cannot be completed
}

// The miner's place and move against the blast; x = 5, y = 5.
TEST_F(Ferramentas, MinerHitTest) {
    struct Caso {
        int64_t forca, X, Y, movimento, passo;
        bool morre;
    } casos[] = {
        {1, 3, 5, 0, 0, false},  // two columns from a large charge
        {1, 3, 5, 1, 3, false},  // walking towards it
        {1, 3, 5, 1, 4, true},
        {1, 6, 5, 1, 4, true},   // walking out of it
        {1, 6, 5, 1, 5, false},
        {1, 4, 5, 2, 5, false},
        {1, 7, 5, 2, 4, true},
        {1, 5, 3, 5, 4, true},   // falling into the top row
        {1, 5, 3, 4, 3, false},
        {1, 5, 7, 3, 4, true},   // climbing into the bottom row
        {1, 5, 6, 4, 5, false},  // leaving downwards
        {0, 5, 4, 0, 0, false},  // right above a small charge
        {0, 5, 6, 0, 0, false},  // right below it
        {0, 5, 6, 3, 2, false},  // climbing up into its row
        {0, 5, 6, 3, 3, true},
        {0, 5, 4, 5, 3, false},  // dropping into its row
        {0, 5, 4, 5, 4, true},
        {0, 5, 5, 3, 5, false},  // leaving its row
        {0, 5, 5, 4, 4, true},
        {2, 4, 4, 0, 0, true},
    };
    for (const auto& c : casos) {
        SetUp();
        mina({"..", "#1"});
        GMINA.LARGURA = 10;
        GMINA.ALTURA = 10;
        GBONECO.X = c.X;
        GBONECO.Y = c.Y;
        GBONECO.MOVIMENTO = c.movimento;
        GBONECO.PASSO = c.passo;
        EXPLODE(5, 5, c.forca);
        EXPECT_EQ(GBONECO.MORTE, c.morre ? 1 : 0)
            << "power " << c.forca << " at " << c.X << "," << c.Y << " move " << c.movimento << " step " << c.passo;
    }
}

TEST_F(Ferramentas, AStoredChargeLightsItselfOnlyWhenItLosesItsSupport) {
    mina({"c1 .. c3 @@", ".. .. #1 #1", "#1 #1 #1 #1"});
    vivo();
    quadro();  // the unsupported one starts to burn where it is
    EXPECT_EQ(GOBJECT(0, 0).CAINDO, 1);
    EXPECT_EQ(GOBJECT(0, 0).CONTADOR, 1);
    const int f = ate([] { return kind(0, 0) == 0; }, 100);
    EXPECT_EQ(f, 47);  // its count runs from 1 to 48 without ever dropping
    EXPECT_EQ(kind(0, 1), 0);
    EXPECT_EQ(EXPLOSAO[1].X, 0);
    EXPECT_EQ(EXPLOSAO[1].Y, 0);
    EXPECT_EQ(kind(2, 0), 79);  // out of reach, it stays unlit
    EXPECT_EQ(GOBJECT(2, 0).CONTADOR, 0);
}

TEST_F(Ferramentas, TheDroppedBlockShieldsTheMiner) {
    mina({"o1", "..", "@@", "#1"});
    GBONECO.BLOCOS = 1;
    vivo();
    toca(sc::Z);
    EXPECT_EQ(kind(0, 2), 81);
    EXPECT_EQ(GBONECO.BLOCOS, 0);
    quadros(30);
    EXPECT_EQ(kind(0, 1), 56);
    EXPECT_EQ(GBONECO.MORTE, 0);
}

}  // namespace
