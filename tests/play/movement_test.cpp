// The play frame: walking, ladders, falling, digging, the start of a life, the
// game clock, the command keys and breath.
#include "fixture.h"

namespace {

using Movimento = Jogo;

TEST_F(Movimento, HeldRightWalksOneCellEvery8FramesWithNoIdleFrame) {
    mina({"@@ .. .. .. .. ..", "#1 #1 #1 #1 #1 #1"});
    vivo();
    segura(sc::RIGHT);
    std::vector<int64_t> xs, passos;
    for (int f = 1; f <= 33; ++f) {
        quadro();
        xs.push_back(GBONECO.X);
        passos.push_back(GBONECO.PASSO);
    }
    for (int f = 1; f <= 33; ++f) {
        EXPECT_EQ(xs[f - 1], (f - 1) / 8) << "frame " << f;
        EXPECT_EQ(passos[f - 1], (f - 1) % 8 + 1) << "frame " << f;  // never an idle 0
    }
}

TEST_F(Movimento, ALadderHoldsTheMinerAndSteppingOffFallsInTheFrameTheStepCompletes) {
    mina({".. .. ..", "H1 @@ ..", ".. .. ..", "#1 #1 #1"});
    GBONECO.X = 0;  // in the ladder, nothing under it
    vivo();
    quadros(20);
    EXPECT_EQ(GBONECO.Y, 1);
    EXPECT_EQ(GBONECO.MOVIMENTO, 0);

    segura(sc::RIGHT);
    quadro();
    solta(sc::RIGHT);
    quadros(7);
    EXPECT_EQ(GBONECO.PASSO, 8);
    quadro();  // the step completes and the fall begins in the same frame
    EXPECT_EQ(GBONECO.X, 1);
    EXPECT_EQ(GBONECO.MOVIMENTO, 5);
    EXPECT_EQ(GBONECO.PASSO, 1);
}

TEST_F(Movimento, VerticalKeys) {
    struct Caso {
        const char* nome;
        std::vector<std::string> linhas;
        int tecla;
        int64_t movimento, direcao;
        int abaixo;  // kind of the cell below right after the key, -1 unchecked
    } casos[] = {
        // Above a ladder, not in it: "U" only turns him.
        {"up on top of a ladder", {".. .. ..", ".. @@ ..", ".. H1 ..", "#1 #1 #1"}, sc::UP, 0, 3, -1},
        {"up inside a ladder", {".. .. ..", ".. @@ ..", "#1 #1 #1"}, sc::UP, 3, 3, -1},
        {"down a ladder", {".. @@ ..", ".. H1 ..", "#1 #1 #1"}, sc::DOWN, 4, 4, 38},
        {"digging down takes the ground at once", {".. @@ ..", ".. d1 ..", "#1 #1 #1"}, sc::DOWN, 5, 5, 0},
        {"down into rock", {".. @@ ..", ".. b1 ..", "#1 #1 #1"}, sc::DOWN, 0, 5, 15},
    };
    for (const auto& c : casos) {
        SetUp();
        mina(c.linhas);
        if (std::string(c.nome) == "up inside a ladder") GOBJECT(1, 1).OBJETO = 38;
        vivo();
        toca(c.tecla);
        EXPECT_EQ(GBONECO.MOVIMENTO, c.movimento) << c.nome;
        EXPECT_EQ(GBONECO.DIRECAO, c.direcao) << c.nome;
        if (c.abaixo >= 0) {
            EXPECT_EQ(kind(1, 1), c.abaixo) << c.nome;
        }
    }
}

TEST_F(Movimento, ALifeStartsAfterFiveSecondsInPlayAndWaitsForAKeyInTestPlay) {
    mina({"@@ .. $1", "#1 #1 #1"});
    const int f = ate([] { return INICIADO == 1; }, 400);
    ASSERT_GT(f, 0);
    EXPECT_GE(CLOCK(), GTIMESTART);
    EXPECT_LT(CLOCK() - 0.1, GTIMESTART);

    SetUp();
    mina({"@@ .. $1", "#1 #1 #1"});
    GJOGO.STATUS = STATUSTESTE;
    quadros(400);  // over 13 seconds
    EXPECT_EQ(INICIADO, 0);
    segura(sc::RIGHT);
    quadro();  // the key starts the life and does nothing else
    EXPECT_EQ(INICIADO, 1);
    EXPECT_EQ(GBONECO.MOVIMENTO, 0);
    quadro();
    EXPECT_EQ(GBONECO.MOVIMENTO, 1);
}

TEST_F(Movimento, TimeOutKillsAtTheTenthClockUnitAndTheMinerBlowsUpOnce) {
    mina({"@@ .. $1", "#1 #1 #1"}, {}, 10);
    vivo();
    int f = ate([] { return GBONECO.MORTE != 0; }, 1000);
    EXPECT_EQ(GBONECO.TEMPO, 10);
    EXPECT_EQ(f, 640);  // the clock counts at every 64th frame: CICLO starts at 0 here
    EXPECT_EQ(GBONECO.MORTE, 2);  // he blew up in the same frame
    EXPECT_EQ(toques(SOMEX[3]), 1);

    // The wait for the next life: the clock stays put and he does not blow up again.
    quadros(300);
    EXPECT_EQ(toques(SOMEX[3]), 1);
    EXPECT_EQ(GJOGO.ULTEXPLOSAO, 1);
    EXPECT_GE(GBONECO.MORTE, 2);
    EXPECT_EQ(GBONECO.TEMPO, 10);

    SetUp();
    mina({"@@ .. $1", "#1 #1 #1"}, {}, 0);
    vivo();
    quadros(1300);
    EXPECT_EQ(GBONECO.MORTE, 0);
    EXPECT_EQ(GBONECO.TEMPO, 20);
}

TEST_F(Movimento, EscGivesUpTheLifeInPlay) {
    mina({".. @@ .. $1", "#1 #1 #1 #1"});
    vivo();
    quadro();
    toca(sc::ESC);
    EXPECT_EQ(GBONECO.MORTE, 2);
    EXPECT_EQ(EXPLOSAO[1].FORCA, 2);
    EXPECT_EQ(EXPLOSAO[1].X, 1);
    // The wait ends only with a new key; releasing one is none.
    quadros(30);
    EXPECT_GE(GBONECO.MORTE, 2);
    EXPECT_EQ(GJOGO.STATUS, STATUSJOGO);
}

// The quit question (and test play's leave question) run inside the frame until
// a key answers; only the first button confirms.
TEST_F(Movimento, QuestionsAnswerOnlyWithTheFirstButton) {
    using E = headless::Event;
    auto aperta = [](int64_t f, int c) { E e; e.kind = E::Press; e.flip = f; e.scancode = c; return e; };
    auto larga = [](int64_t f, int c) { E e; e.kind = E::Release; e.flip = f; e.scancode = c; return e; };
    struct Caso {
        const char* nome;
        int64_t status;
        int tecla;
        std::vector<int> resposta;  // keys pressed one per shown question frame
        bool sai;
    } casos[] = {
        {"quit, escape", STATUSJOGO, sc::Q, {sc::ESC}, false},
        {"quit, second button", STATUSJOGO, sc::Q, {sc::RIGHT, sc::SPACE}, false},
        {"quit, first button", STATUSJOGO, sc::Q, {sc::ENTER}, true},
        {"quit, back to the first button", STATUSJOGO, sc::Q, {sc::LEFT, sc::UP, sc::SPACE}, true},
        {"leave the test, escape", STATUSTESTE, sc::ESC, {sc::ESC}, false},
        {"leave the test, second button", STATUSTESTE, sc::ESC, {sc::DOWN, sc::ENTER}, false},
        {"quit, window closed", STATUSJOGO, sc::Q, {-1}, false},  // no answer: the loop does not hang
    };
    for (const auto& c : casos) {
        SetUp();
        mina({"@@ .. $1", "#1 #1 #1"});
        GJOGO.STATUS = c.status;
        vivo();
        quadro();
        int64_t f = headless::flips();
        std::vector<E> ev{aperta(f, c.tecla), larga(f + 1, c.tecla)};
        for (int k : c.resposta) {
            ++f;
            if (k < 0) {
                E e;
                e.kind = E::Close;
                e.flip = f;
                ev.push_back(e);
                continue;
            }
            ev.push_back(aperta(f, k));
            ev.push_back(larga(f + 1, k));
        }
        headless::set_script(ev);
        quadro();
        EXPECT_EQ(GJOGO.SAIR, c.sai ? 1 : 0) << c.nome;
        EXPECT_EQ(GJOGO.STATUS, c.status) << c.nome;
        EXPECT_EQ(GBONECO.MORTE, 0) << c.nome;
        EXPECT_EQ(GPEDIUFECHAR, c.resposta[0] < 0) << c.nome;
    }
}

TEST_F(Movimento, MapKeyOpensTheMapOnlyForAMineLargerThanTheView) {
    std::string linha, chao;
    for (int i = 0; i < 30; ++i) linha += i ? " .." : "..", chao += i ? " #1" : "#1";
    std::vector<std::string> linhas(19, linha);
    linhas.push_back(chao);
    mina(linhas);
    GBONECO.X = 20;
    GBONECO.Y = 15;
    GOBJECT(20, 16).OBJETO = 26;
    vivo();
    toca(sc::M);
    EXPECT_EQ(GJOGO.STATUS, STATUSMAPA);
    EXPECT_EQ(MAPX, 5);
    EXPECT_EQ(MAPY, 3);
    EXPECT_EQ(GJOGO.STATUSANTERIOR, STATUSJOGO);

    SetUp();
    mina({"@@ .. $1", "#1 #1 #1"});
    vivo();
    toca(sc::M);
    EXPECT_EQ(GJOGO.STATUS, STATUSJOGO);
    EXPECT_EQ(toques(SOMEX[6]), 1);
    EXPECT_EQ(SOMEX[6].DURACAO, 4);
}

// Breath runs by ticks: a rested miner lasts 10 ticks under water.
TEST_F(Movimento, DrowningAndRefills) {
    struct Caso {
        int64_t oxigenio;
        int tick_morte;
    } casos[] = {{0, 11}, {1, 111}};
    for (const auto& c : casos) {
        SetUp();
        mina({"@@ .. $1", "#1 #1 #1"}, {"00 01 01", "01 01 01"});
        GBONECO.OXIGENIO = c.oxigenio;
        vivo();
        int ticks = 0;
        while (GBONECO.MORTE == 0 && ticks < 500) {
            quadro();
            if (GJOGO.FASE == 0) ++ticks;
            if (c.oxigenio == 1 && ticks == 11) {
                EXPECT_EQ(GBONECO.AR, 99);
                EXPECT_EQ(GBONECO.OXIGENIO, 0);
                EXPECT_EQ(GBONECO.MERGULHO, 1);
            }
        }
        EXPECT_EQ(ticks, c.tick_morte) << "oxygen " << c.oxigenio;
    }
}

// Past the middle of a vertical move the target cell decides; one tick, the
// move's step raised to `passo` before breath is taken.
TEST_F(Movimento, UnderWaterDuringVerticalMoves) {
    struct Caso {
        const char* nome;
        int64_t Y, movimento, passo;
        bool sob;
    } casos[] = {
        {"dropping in, before the middle", 0, 5, 3, false},
        {"dropping in, at the middle", 0, 5, 4, true},
        {"down a ladder, at the middle", 0, 4, 4, true},
        {"climbing out, before the middle", 1, 3, 3, true},
        {"climbing out, at the middle", 1, 3, 4, false},
        {"already in and resting with full breath", 1, 0, 0, true},
    };
    for (const auto& c : casos) {
        SetUp();
        mina({"@@ ..", "H1 ..", "#1 #1"}, {"01 01", "00 01", "01 01"});
        GBONECO.Y = c.Y;
        GBONECO.MOVIMENTO = c.movimento;
        GBONECO.PASSO = c.passo > 0 ? c.passo - 1 : 0;
        GBONECO.AR = c.movimento == 0 ? 50 : 10;
        vivo();
        while (GJOGO.FASE != 7) {
            quadro();
            GBONECO.PASSO = c.passo > 0 ? c.passo - 1 : 0;
        }
        quadro();
        const int64_t ar = c.movimento == 0 ? 50 : 10;
        EXPECT_EQ(GBONECO.AR, c.sob ? ar - 1 : ar) << c.nome;
        EXPECT_EQ(GBONECO.MERGULHO, c.sob && ar > 10 ? 1 : 0) << c.nome;
    }
}

TEST_F(Movimento, BreathComesBackOneTickAtATimeOutOfWater) {
    mina({"@@ .. $1", "#1 #1 #1"});
    GBONECO.AR = 3;
    GBONECO.MERGULHO = 1;
    vivo();
    while (GJOGO.FASE != 7) quadro();
    quadro();
    EXPECT_EQ(GBONECO.AR, 4);
    EXPECT_EQ(GBONECO.MERGULHO, 0);
    quadros(7);
    EXPECT_EQ(GBONECO.AR, 4);
}

}  // namespace
