// Falling objects: when they start, how fast they fall, whom they crush and
// which impact sounds they ask for.
#include "fixture.h"

namespace {

using Gravidade = Jogo;

TEST_F(Gravidade, AnObjectRestingOnTheMinerFallsOnlyIntoTheCellHeLeft) {
    mina({".. o1 ..", ".. @@ ..", "#1 #1 #1"});
    vivo();
    quadros(40);
    EXPECT_EQ(kind(1, 0), 56);
    EXPECT_EQ(GOBJECT(1, 0).CAINDO, 0);

    segura(sc::RIGHT);
    quadro();
    solta(sc::RIGHT);
    for (int f = 2; f <= 8; ++f) {
        quadro();
        EXPECT_EQ(GOBJECT(1, 0).CAINDO, 0) << "held up while he walks out, frame " << f;
    }
    quadro();  // the step completes: the stone starts at once
    EXPECT_EQ(GBONECO.X, 2);
    EXPECT_EQ(GOBJECT(1, 0).CAINDO, 1);
    quadros(6);
    EXPECT_EQ(kind(1, 0), 56);
    quadro();  // 7 frames later it is in the cell he left
    EXPECT_EQ(kind(1, 1), 56);
    EXPECT_EQ(GBONECO.MORTE, 0);
}

// A stone two cells above the miner's cell: who survives its arrival.
TEST_F(Gravidade, MomentumKillsAStandingMinerInTheFrameAfterItArrivesAboveHim) {
    struct Caso {
        const char* nome;
        std::vector<std::string> linhas;
        int tecla;  // held from the first frame, 0 none
        bool morre;
    } casos[] = {
        {"standing", {"o1", "..", "@@", "#1"}, 0, true},
        {"standing in a ladder", {"o1", "..", "@@", "#1"}, -1, false},
        {"digging down away from it", {"o1", "..", "@@", "d1", "d1", "d1", "d1", "d1", "d1", "#1"}, sc::DOWN, false},
    };
    for (const auto& c : casos) {
        SetUp();
        mina(c.linhas);
        if (c.tecla == -1) GOBJECT(0, 2).OBJETO = 38;
        vivo();
        if (c.tecla > 0) segura(c.tecla);
        int chegou = -1, morreu = -1;
        for (int f = 1; f <= 40; ++f) {
            quadro();
            if (chegou < 0 && kind(0, 1) == 56) chegou = f;
            if (morreu < 0 && GBONECO.MORTE != 0) morreu = f;
        }
        if (c.tecla > 0) solta(c.tecla);
        ASSERT_EQ(chegou, 8) << c.nome;  // starts in frame 1, moves when its count reaches 8
        if (c.morre) EXPECT_EQ(morreu, chegou + 1) << c.nome;
        else EXPECT_EQ(morreu, -1) << c.nome;
    }
}

// A stone with momentum in (1, 0) and the miner in row 1: one gravity pass.
TEST_F(Gravidade, WhoIsCrushedByAnArrivingObject) {
    struct Caso {
        int64_t X, movimento, passo;
        bool morre;
    } casos[] = {
        {1, 0, 0, true},  {1, 1, 4, true},  {1, 1, 5, false}, {1, 2, 4, true}, {1, 3, 4, true},
        {1, 3, 5, false}, {1, 5, 1, false}, {1, 4, 1, false}, {0, 1, 1, true}, {2, 2, 7, true},
        {0, 2, 1, false}, {2, 1, 1, false},
    };
    for (const auto& c : casos) {
        SetUp();
        mina({".. o1 ..", ".. .. ..", "#1 #1 #1"});
        GOBJECT(1, 0).EMBALO = 1;
        GBONECO.X = c.X;
        GBONECO.Y = 1;
        GBONECO.MOVIMENTO = c.movimento;
        GBONECO.PASSO = c.passo;
        GRAVIDADE();
        EXPECT_EQ(GBONECO.MORTE, c.morre ? 1 : 0) << c.X << " " << c.movimento << " " << c.passo;
        EXPECT_EQ(GOBJECT(1, 0).CAINDO, c.morre ? 0 : 1) << c.X << " " << c.movimento << " " << c.passo;
    }
}

TEST_F(Gravidade, ClimbingIntoAFallingObjectKillsWhenStepPlusCountReachesACell) {
    // The stone starts falling in the frame of the key; the miner climbs from
    // row 2 into row 1 under it.
    mina({"o1", "..", "@@", "#1"});
    GOBJECT(0, 2).OBJETO = 38;
    GOBJECT(0, 1).OBJETO = 26;  // holds the stone until the key frame
    vivo();
    quadro();
    GOBJECT(0, 1).OBJETO = 0;
    segura(sc::UP);
    quadro();
    solta(sc::UP);
    // Key frame: PASSO 1, CONTADOR 1 (started this frame); each frame adds 1 to both.
    EXPECT_EQ(GBONECO.PASSO, 1);
    EXPECT_EQ(GOBJECT(0, 0).CONTADOR, 1);
    quadros(2);
    EXPECT_EQ(GBONECO.MORTE, 0);  // 3 + 3 = 6
    quadro();
    EXPECT_EQ(GBONECO.MORTE, 1);  // 4 + 4 = 8
    EXPECT_EQ(GOBJECT(0, 0).CONTADOR, 3);  // it held its place
}

TEST_F(Gravidade, TheBottomRowNeverFalls) {
    mina({".. @@", "o1 .."});
    GOBJECT(0, 2).OBJETO = 0;  // even with the ring under it open
    vivo();
    quadros(20);
    EXPECT_EQ(kind(0, 1), 56);
    EXPECT_EQ(GOBJECT(0, 1).CAINDO, 0);
}

TEST_F(Gravidade, TheBlockFallsOneCellEveryTwoFramesAStoneEveryEight) {
    mina({"[] o1 @@", ".. .. ..", ".. .. ..", ".. .. ..", ".. .. ..", "#1 #1 #1"});
    GOBJECT(2, 1).OBJETO = 26;
    vivo();
    int bloco = -1, pedra = -1;
    for (int f = 1; f <= 60; ++f) {
        quadro();
        if (bloco < 0 && kind(0, 4) == 81) bloco = f;
        if (pedra < 0 && kind(1, 4) == 56) pedra = f;
    }
    EXPECT_EQ(bloco, 8);   // 4 cells at 2 frames each
    EXPECT_EQ(pedra, 32);  // 4 cells at 8 frames each
}

TEST_F(Gravidade, ImpactRequests) {
    struct Caso {
        const char* nome;
        const char* chao;  // what the stone lands on
        int a, b;          // impact classes, 0 = none asked for
    } casos[] = {
        {"ladder", "H1", 2, 1},
        {"diggable ground", "d1", 2, 1},
        {"a resting stone", "o1", 2, 2},
        {"a light load", "l1", 2, 3},
        {"unbreakable rock", "#1", 2, 2},
    };
    for (const auto& c : casos) {
        SetUp();
        mina({std::string("o1 @@"), ".. #1", std::string(c.chao) + " #1", "#1 #1"});
        vivo();
        quadros(7);
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 4; ++j) EXPECT_EQ(TOCA[i][j], 0) << c.nome;
        quadro();  // it moves into row 1, just above what it lands on
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 4; ++j) EXPECT_EQ(TOCA[i][j], i == c.a && j == c.b ? 1 : 0) << c.nome << i << j;
    }

    // Dropping into the empty cell above the miner asks for nothing.
    SetUp();
    mina({"o1", "..", "..", "@@", "#1"});
    vivo();
    quadros(16);
    EXPECT_EQ(kind(0, 2), 56);
    for (const auto& l : TOCA)
        for (auto v : l) EXPECT_EQ(v, 0);
}

TEST_F(Gravidade, AnObjectFallingThroughABlastIsGoneForGood) {
    mina({"o1 .. ..", ".. .. ..", ".. .. ..", ".. .. ..", "#1 #1 @@"});
    GOBJECT(2, 3).OBJETO = 26;
    vivo();
    quadros(9);  // it has moved into row 1 and falls on
    ASSERT_EQ(kind(0, 1), 56);
    EXPLODE(1, 1, 1);
    quadros(30);
    for (int y = 0; y <= 3; ++y) EXPECT_EQ(kind(0, y), 0) << y;
}

}  // namespace
