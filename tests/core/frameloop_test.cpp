// Key tokens, mouse state, page flips and their pacing, statuses.
#include <gtest/gtest.h>

#include "core/frameloop.h"
#include "core/screen.h"
#include "core/world.h"
#include "headless.h"
#include "platform.h"
#include "scancodes.h"

class FrameLoop : public ::testing::Test {
protected:
    void SetUp() override {
        headless::reset();
        REINICIAQUADRO();
        GJOGO = TJOGO{};
        GJOGO.MSQUADRO = 33;
        ABRETELA("test");
        CLOCK();
    }
};

TEST_F(FrameLoop, KeyTokens) {
    struct Case {
        std::vector<int> held;
        const char* token;
    };
    const Case cases[] = {
        {{}, ""},
        {{37}, "?"},  // K is no token
        {{sc::LSHIFT}, "?"},
        {{sc::ENTER}, "["},
        {{sc::ENTER, sc::ESC}, "ESC"},
        {{sc::SPACE}, "]"},
        {{sc::DELETE}, "<"},
        {{sc::TAB}, "TAB"},
        {{sc::PGUP}, "@"},
        {{sc::PGDN}, "#"},
        {{sc::Z, sc::X}, "Z"},
        {{sc::UP, sc::LEFT}, "U"},
        {{sc::RIGHT, sc::LEFT}, "R"},
        {{sc::LEFT, sc::DOWN}, "L"},
        {{sc::DOWN, sc::ESC, sc::Q}, "D"},
        {{37, sc::P}, "P"},
    };
    for (const Case& c : cases) {
        headless::reset();
        for (int k : c.held) headless::hold(k, true);
        EXPECT_EQ(LETECLAS(), c.token) << "case " << (&c - cases);
    }
}

TEST_F(FrameLoop, HeldKeyIsNewOnlyInItsFirstFrame) {
    headless::hold(sc::SPACE, true);
    int novas = 0;
    for (int i = 0; i < 3; ++i) {
        GKEYBEFORE = GKEY;
        GKEY = LETECLAS();
        EXPECT_EQ(GKEY, "]");
        novas += GKEY != GKEYBEFORE;
    }
    EXPECT_EQ(novas, 1);
}

TEST_F(FrameLoop, MouseState) {
    headless::set_mouse(10, 20, 0, 0);
    GETMOUSESTATE();
    EXPECT_EQ(GMMOVE, 1);
    headless::set_mouse(10, 20, 1, 2);
    GETMOUSESTATE();
    EXPECT_EQ(GMB, 1);
    EXPECT_EQ(GMBDOWN, 1);
    EXPECT_EQ(GMMOVE, 0);
    EXPECT_EQ(MOUSEWDIR, 1);
    headless::set_mouse(11, 20, 1, 1);
    GETMOUSESTATE();
    EXPECT_EQ(GMBDOWN, 0);
    EXPECT_EQ(GMMOVE, 1);
    EXPECT_EQ(MOUSEWDIR, -1);
    headless::set_mouse(11, 20, 2, 1);  // right button only: GMB follows the left one
    GETMOUSESTATE();
    EXPECT_EQ(GMB, 0);
    EXPECT_EQ(GMBUP, 1);
    EXPECT_EQ(MOUSEWDIR, 0);
}

TEST_F(FrameLoop, PacingAlternatesAgainstThe33msTarget) {
    headless::keep_sleeps(true);
    CLOCK();
    for (int d : {0, 5, 20}) {
        headless::reset();
        headless::keep_sleeps(true);
        REINICIAQUADRO();
        CLOCK();
        for (int i = 0; i < 7; ++i) {
            headless::advance_clock(d);  // drawing time
            TROCATELAS();
        }
        const std::vector<int64_t> want = {33 - d, 1, 32 - d, 1, 32 - d, 1, 32 - d};
        EXPECT_EQ(headless::sleeps(), want) << "drawing time " << d;
    }
}

TEST_F(FrameLoop, ShiftFastForwardsAndSlowFramesWaitOne) {
    headless::keep_sleeps(true);
    CLOCK();
    headless::advance_clock(50);
    TROCATELAS();
    headless::hold(sc::RSHIFT, true);
    TROCATELAS();
    EXPECT_EQ(headless::sleeps(), (std::vector<int64_t>{1, 1}));
}

TEST_F(FrameLoop, FlipShowsTheDrawnPageAndSwaps) {
    raster::Image shown;
    headless::set_flip_hook([&](int64_t, const raster::Image& p) { shown = p; });
    DEFINEPAGINAS(0, 1);
    SCRATIVA = 0;
    raster::clear(TELA(), 0xFF112233);
    TROCATELAS();
    EXPECT_EQ(shown.px[0], 0xFF112233u);
    EXPECT_EQ(SCRATIVA, 1);
    EXPECT_EQ(&TELA(), &PAGINA[1]);
}

TEST_F(FrameLoop, LimpaTecladoEmptiesQueueAndTurnsTheAnswerIntoAToken) {
    headless::queue_key("a");
    headless::queue_key("b");
    GLMKEY = "\r";
    LIMPATECLADO(1);
    EXPECT_EQ(plat::next_key(), "");
    EXPECT_EQ(GKEY, "[");
    EXPECT_EQ(GKEYBEFORE, "[");
    GKEY = "U";
    GLMKEY = "x";
    LIMPATECLADO(1);
    EXPECT_EQ(GKEY, "U");
}

TEST_F(FrameLoop, StatusChangesRunEntryActions) {
    GJOGO.STATUS = STATUSJOGO;
    OPCAO1 = 1;
    MUDASTATUS(STATUSMINACONCLUIDA);
    EXPECT_EQ(GJOGO.STATUSANTERIOR, STATUSJOGO);
    EXPECT_EQ(OPCAO1, 0);
    XM = 7;
    MUDASTATUS(STATUSFIMJOGO);
    EXPECT_EQ(XM, 0);
    EXPECT_EQ(GJOGO.STATUSANTERIOR, STATUSMINACONCLUIDA);
    headless::advance_clock(3000);
    MUDASTATUS(STATUSMENU);
    EXPECT_NEAR(GDEMOTIMER, 3.0, 0.01);
    EXPECT_EQ(GJOGO.STATUS, STATUSMENU);
}
