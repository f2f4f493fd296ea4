// Key tokens, mouse state, page flips and their pacing, statuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/frameloop.h"
#include "core/screen.h"
#include "core/world.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/scancodes.h"

// The frame loop keeps its state in globals, so each test starts by resetting them. MSQUADRO is
// set after GJOGO is replaced, which would otherwise wipe it.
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
    // With several keys held, one token wins: ESC over ENTER, UP over LEFT, RIGHT over LEFT, LEFT
    // over DOWN, DOWN over ESC. The last case shows that an unknown key gives "?" only when no
    // token key is held.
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
        // Releases the keys of the previous case, which would otherwise still be held and could
        // win.
        headless::reset();
        for (int k : c.held) headless::hold(k, true);
        EXPECT_EQ(LETECLAS(), c.token) << "case " << (&c - cases);
    }
}

TEST_F(FrameLoop, HeldKeyIsNewOnlyInItsFirstFrame) {
    headless::hold(sc::SPACE, true);
    int novas = 0;
    for (int i = 0; i < 3; ++i) {
        // The old token must be saved before the new read. From the second pass on, "]" is
        // compared with "]" and no longer counts as new.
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
    // The third argument is a button mask, 1 for left and 2 for right; the fourth is a running
    // wheel position. Going from 0 to 2 expects a direction of 1, so only the sign of the change
    // matters.
    headless::set_mouse(10, 20, 1, 2);
    GETMOUSESTATE();
    EXPECT_EQ(GMB, 1);
    EXPECT_EQ(GMBDOWN, 1);
    EXPECT_EQ(GMMOVE, 0);
    EXPECT_EQ(MOUSEWDIR, 1);
    headless::set_mouse(11, 20, 1, 1);
    // The left button is still down, but GMBDOWN marks only the read in which it went down.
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
        // The reset gives each drawing time an empty list of sleeps, and recording is then
        // switched on again.
        headless::reset();
        headless::keep_sleeps(true);
        REINICIAQUADRO();
        CLOCK();
        for (int i = 0; i < 7; ++i) {
            headless::advance_clock(d);  // drawing time
            TROCATELAS();
        }
        // For a drawing time of 20 the sleeps are 13, 1, 12, 1, 12, 1, 12: after the first flip,
        // short and long waits take turns.
        const std::vector<int64_t> want = {33 - d, 1, 32 - d, 1, 32 - d, 1, 32 - d};
        EXPECT_EQ(headless::sleeps(), want) << "drawing time " << d;
    }
}

TEST_F(FrameLoop, ShiftFastForwardsAndSlowFramesWaitOne) {
    headless::keep_sleeps(true);
    CLOCK();
    // Drawing for 50 ms overruns the 33 ms target, yet the flip still sleeps 1 ms rather than
    // none.
    headless::advance_clock(50);
    TROCATELAS();
    headless::hold(sc::RSHIFT, true);
    TROCATELAS();
    EXPECT_EQ(headless::sleeps(), (std::vector<int64_t>{1, 1}));
}

TEST_F(FrameLoop, FlipShowsTheDrawnPageAndSwaps) {
    raster::Image shown;
    // The hook copies the page, so the check does not depend on what is drawn into it after the
    // flip.
    headless::set_flip_hook([&](int64_t, const raster::Image& p) { shown = p; });
    DEFINEPAGINAS(0, 1);
    SCRATIVA = 0;
    raster::clear(TELA(), 0xFF112233);
    TROCATELAS();
    EXPECT_EQ(shown.px[0], 0xFF112233u);
    EXPECT_EQ(SCRATIVA, 1);
    // Comparing addresses proves that TELA hands out the page itself, not a copy.
    EXPECT_EQ(&TELA(), &PAGINA[1]);
}

TEST_F(FrameLoop, LimpaTecladoEmptiesQueueAndTurnsTheAnswerIntoAToken) {
    headless::queue_key("a");
    headless::queue_key("b");
    GLMKEY = "\r";
    LIMPATECLADO(1);
    EXPECT_EQ(plat::next_key(), "");
    EXPECT_EQ(GKEY, "[");
    // Both tokens are set, so the Enter that gave the answer does not look newly pressed to code
    // comparing the two.
    EXPECT_EQ(GKEYBEFORE, "[");
    GKEY = "U";
    GLMKEY = "x";
    LIMPATECLADO(1);
    // An answer other than Enter, here "x", leaves the current token alone.
    EXPECT_EQ(GKEY, "U");
}

// The status table: MUDASTATUS runs the entry action of the new status before
// storing it, and QUADRO runs the screen of the status it starts in; a status
// with no screen, or none in the table, shows a black page.
namespace registro {
std::vector<std::string> vistos;
// Each handler logs the status it sees when it runs, so the list proves both the order and the
// moment of the change.
void tela2() { vistos.push_back("tela2 em " + std::to_string(GJOGO.STATUS)); }
void entra2() { vistos.push_back("entra2 de " + std::to_string(GJOGO.STATUS)); }
void inicio() { vistos.push_back("inicio"); }
}  // namespace registro

TEST_F(FrameLoop, TheStatusTableRunsEntryActionsAndScreens) {
    using namespace registro;
    vistos.clear();
    for (auto& e : GSTATUS) e = TSTATUS{};
    GSTATUS[2] = {tela2, entra2};
    GINICIOQUADRO = inicio;
    GJOGO.STATUS = 7;
    MUDASTATUS(2);
    EXPECT_EQ(GJOGO.STATUSANTERIOR, 7);
    EXPECT_EQ(GJOGO.STATUS, 2);
    ASSERT_TRUE(QUADRO());
    EXPECT_EQ(vistos, (std::vector<std::string>{"entra2 de 7", "inicio", "tela2 em 2"}));

    // Three ways to have no screen: a cleared entry, the index just past the table, and a negative
    // one.
    for (int64_t semtela : {int64_t{5}, int64_t{NSTATUS}, int64_t{-1}}) {
        SCOPED_TRACE(semtela);
        // The page is painted white first so that black can only come from the calls below.
        raster::clear(TELA(), 0xFFFFFFFFu);
        MUDASTATUS(semtela);  // no entry action: nothing runs
        EXECUTASTATUS(semtela);
        EXPECT_EQ(TELA().px[0], 0xFF000000u);
    }
    EXPECT_EQ(vistos.size(), 3u);
    // The table and the hook are globals; clearing them keeps these handlers out of later tests.
    for (auto& e : GSTATUS) e = TSTATUS{};
    GINICIOQUADRO = nullptr;
}
