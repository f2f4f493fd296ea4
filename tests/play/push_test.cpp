// Pushing loose objects along the miner's row.
#include "fixture.h"

namespace {

using Empurrao = Jogo;

std::string linha(int y) {
    std::string s;
    for (int x = 0; x <= GMINA.LARGURA; ++x) {
        const int k = GOBJECT(x, y).OBJETO;
        s += x ? " " : "";
        s += x == GBONECO.X && y == GBONECO.Y ? "@@" : minefile::legend_code(k);
    }
    return s;
}

// The miner pushes right once; the row as it stands after the move.
TEST_F(Empurrao, WhatMovesWhenTheMinerPushes) {
    struct Caso {
        const char* antes;
        const char* depois;  // the same row when nothing moves
    } casos[] = {
        {"@@ l1 l1 l1 l1 l1 .. #1", ".. @@ l1 l1 l1 l1 l1 #1"},  // a row of light ones
        {"@@ m1 l1 l1 .. #1 #1 #1", "@@ m1 l1 l1 .. #1 #1 #1"},  // medium with two behind
        {"@@ m1 l1 .. #1 #1 #1 #1", ".. @@ m1 l1 #1 #1 #1 #1"},  // medium with one behind
        {"@@ m1 m2 .. #1 #1 #1 #1", ".. @@ m1 m2 #1 #1 #1 #1"},
        {"@@ l1 m1 .. #1 #1 #1 #1", ".. @@ l1 m1 #1 #1 #1 #1"},  // light, medium, free
        {"@@ l1 l1 m1 .. #1 #1 #1", "@@ l1 l1 m1 .. #1 #1 #1"},  // the medium one too far back
        {"@@ w1 .. #1 #1 #1 #1 #1", ".. @@ w1 #1 #1 #1 #1 #1"},  // heavy alone
        {"@@ w1 l1 .. #1 #1 #1 #1", "@@ w1 l1 .. #1 #1 #1 #1"},  // heavy never pushes another
        {"@@ l1 #1 #1 #1 #1 #1 #1", "@@ l1 #1 #1 #1 #1 #1 #1"},  // blocked
        {"@@ o1 .. #1 #1 #1 #1 #1", "@@ o1 .. #1 #1 #1 #1 #1"},  // boulders never move
        {"@@ l1 $1 .. #1 #1 #1 #1", "@@ l1 $1 .. #1 #1 #1 #1"},  // nor does treasure
    };
    for (const auto& c : casos) {
        SetUp();
        mina({".. .. .. .. .. .. .. ..", c.antes, "#1 #1 #1 #1 #1 #1 #1 #1"});
        vivo();
        toca(sc::RIGHT);
        quadros(8);
        EXPECT_EQ(linha(1), c.depois) << c.antes;
        for (int x = 0; x <= GMINA.LARGURA; ++x) {
            EXPECT_EQ(GOBJECT(x, 1).EMPURRAO, 0) << c.antes << " column " << x;
            EXPECT_EQ(GOBJECT(x, 1).CONTADOR, 0) << c.antes << " column " << x;
        }
    }
}

TEST_F(Empurrao, ObjectsThatFallOrWouldFallAreNotPushed) {
    struct Caso {
        const char* nome;
        std::vector<std::string> linhas;
        int64_t resultado;
    } casos[] = {
        {"over a gap", {"@@ l1 .. ..", "#1 .. #1 #1"}, 5},
        {"into a cell an object falls into", {".. .. l2 ..", "@@ l1 .. ..", "#1 #1 #1 #1"}, 3},
    };
    for (const auto& c : casos) {
        SetUp();
        mina(c.linhas);
        const int64_t y = GBONECO.Y;
        if (std::string(c.nome) == "into a cell an object falls into") GOBJECT(2, 0).CAINDO = 1;
        EXPECT_EQ(EMPURRAOBJ(1, y, 1, 0, 1), c.resultado) << c.nome;
        EXPECT_EQ(GOBJECT(1, y).EMPURRAO, 0) << c.nome;
    }
    // A falling object is refused too, and the miner only turns.
    SetUp();
    mina({"@@ l1 ..", "#1 #1 #1"});
    GOBJECT(1, 0).CAINDO = 1;
    GBONECO.DIRECAO = 2;
    vivo();
    toca(sc::RIGHT);
    EXPECT_EQ(GBONECO.MOVIMENTO, 0);
    EXPECT_EQ(GBONECO.DIRECAO, 1);
}

TEST_F(Empurrao, ObjectsMoveSevenFramesAfterTheKeyAndFallAtOnceOverAGap) {
    mina({"@@ l1 .. ..", "#1 #1 .. #1", "#1 #1 #1 #1"});
    vivo();
    toca(sc::RIGHT);
    EXPECT_EQ(GBONECO.EMPURRANDO, 1);
    EXPECT_EQ(toques(SOMEX[7]), 1);
    EXPECT_EQ(GOBJECT(1, 0).EMPURRAO, 1);
    EXPECT_EQ(GOBJECT(1, 0).CONTADOR, 1);
    quadros(6);
    EXPECT_EQ(kind(1, 0), 64);
    quadro();  // seven frames after the key
    EXPECT_EQ(kind(1, 0), 0);
    EXPECT_EQ(kind(2, 0), 64);
    EXPECT_EQ(GOBJECT(2, 0).CAINDO, 1);  // over the gap it falls in the same frame
    EXPECT_EQ(GBONECO.PASSO, 8);
    quadro();
    EXPECT_EQ(GBONECO.X, 1);
    EXPECT_EQ(GBONECO.EMPURRANDO, 0);
}

TEST_F(Empurrao, PushingLeftMovesTheFrontObjectFirst) {
    mina({".. l1 l2 l3 @@", "#1 #1 #1 #1 #1"});
    vivo();
    toca(sc::LEFT);
    quadros(8);
    EXPECT_EQ(linha(0), "l1 l2 l3 @@ ..");
}

}  // namespace
