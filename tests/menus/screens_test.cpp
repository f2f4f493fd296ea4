// Pause, the map view and the instructions screen.
#include "menus/fixture.h"
#include "play/play.h"

namespace {

using Pause = Telas;
using Estados = Telas;

// The entry actions the app's status table gives: the end-of-mine question on its
// first answer, the game-over animation from its start, the idle demo counted
// from the return to the menu.
TEST_F(Estados, StatusChangesRunTheirEntryActions) {
    GJOGO.STATUS = STATUSJOGO;
    // A non-zero answer left over from before makes the reset visible; XM = 7 below does the same
    // for the animation.
    OPCAO1 = 1;
    MUDASTATUS(STATUSMINACONCLUIDA);
    EXPECT_EQ(GJOGO.STATUSANTERIOR, STATUSJOGO);
    EXPECT_EQ(OPCAO1, 0);
    XM = 7;
    MUDASTATUS(STATUSFIMJOGO);
    EXPECT_EQ(XM, 0);
    EXPECT_EQ(GJOGO.STATUSANTERIOR, STATUSMINACONCLUIDA);
    // The clock moves on first, so that the timer SetUp started cannot pass for the one this
    // change of status must set.
    headless::advance_clock(3000);
    const double agora = CLOCK();
    MUDASTATUS(STATUSMENU);
    EXPECT_NEAR(GDEMOTIMER, agora, 0.01);
    EXPECT_EQ(GJOGO.STATUS, STATUSMENU);
}

TEST_F(Pause, TheHeldPDoesNotLeaveANewKeyDoesWithoutReenteringPlay) {
    for (int64_t de : {STATUSJOGO, STATUSTESTE}) {
        SCOPED_TRACE(de);
        GJOGO.STATUS = de;
        // This stores the status it came from in STATUSANTERIOR, which is where leaving the pause
        // returns to. The loop covers both play and the test run.
        MUDASTATUS(STATUSPAUSA);
        GKEY = "P";  // the key that opened the pause, still down
        headless::hold(sc::P, true);
        quadros(5);
        EXPECT_EQ(GJOGO.STATUS, STATUSPAUSA);
        headless::hold(sc::P, false);
        // Letting go is not a key press, so the pause must outlast these frames; they also make
        // the next P a new key.
        quadros(2);
        EXPECT_EQ(GJOGO.STATUS, STATUSPAUSA);
        headless::hold(sc::P, true);
        quadro();
        headless::hold(sc::P, false);
        EXPECT_EQ(GJOGO.STATUS, de);
        EXPECT_EQ(GJOGO.STATUSANTERIOR, de);  // stored back, not through a change of status
    }
}

// Opens the map the way a player does, from a running game, and scrolls it with held keys through
// whole frames.
class MapView : public Telas {
protected:
    // A 30 x 20 mine in play, the miner at (x, y) and alive.
    void SetUp() override {
        Telas::SetUp();
        LIMPAMINA();
        // LARGURA and ALTURA hold the last column and row here, so 29 and 19 mean 30 x 20 cells.
        GMINA.LARGURA = 29;
        GMINA.ALTURA = 19;
        INICIAJOGO();
        INICIAVIDA();
        INICIADO = 1;
        GJOGO.STATUS = STATUSJOGO;
    }
    // The "M" key in play.
    static void abre(int64_t x, int64_t y) {
        GBONECO.X = x;
        GBONECO.Y = y;
        headless::hold(sc::M, true);
        // M opens the map in this frame. The frame after it runs with the key up, so the test
        // starts from a quiet keyboard.
        quadro();
        headless::hold(sc::M, false);
        quadro();
    }
    // The map scrolls one cell per frame while the key is down, so n is the distance asked for; it
    // stops sooner at the edge of the mine.
    static void segura(int scancode, int n) {
        headless::hold(scancode, true);
        quadros(n);
        headless::hold(scancode, false);
    }
};

TEST_F(MapView, OpensNearTheMinerAndScrollsNoFurtherThanTheMine) {
    abre(20, 15);
    ASSERT_EQ(GJOGO.STATUS, STATUSMAPA);
    // From the origin (5, 3) there are 25 columns and 17 rows left to the far edge of the 30 x 20
    // mine, so going further would show cells outside it.
    EXPECT_EQ(MAPX, 5);  // the largest origin
    EXPECT_EQ(MAPY, 3);

    GJOGO.STATUS = STATUSJOGO;
    abre(3, 3);
    ASSERT_EQ(GJOGO.STATUS, STATUSMAPA);
    EXPECT_EQ(MAPX, 0);
    EXPECT_EQ(MAPY, 0);
    segura(sc::DOWN, 10);
    segura(sc::RIGHT, 10);
    EXPECT_EQ(MAPX, 5);
    EXPECT_EQ(MAPY, 3);
    // Two frames up from row 3 give row 1, which shows the step size; the ten-frame scrolls only
    // show the limits.
    segura(sc::UP, 2);
    EXPECT_EQ(MAPY, 1);
    segura(sc::LEFT, 10);
    segura(sc::UP, 10);
    EXPECT_EQ(MAPX, 0);
    EXPECT_EQ(MAPY, 0);
    EXPECT_EQ(GJOGO.STATUS, STATUSMAPA);

    headless::hold(sc::SPACE, true);
    quadro();
    EXPECT_EQ(GJOGO.STATUS, STATUSJOGO);
    // The old status is put back directly, as in the pause. A change through MUDASTATUS would have
    // left STATUSMAPA here.
    EXPECT_EQ(GJOGO.STATUSANTERIOR, STATUSJOGO);
}

TEST_F(MapView, TheClockRunsEveryFiveTicks) {
    // The map must be entered before the counters are zeroed, so that the count of ticks starts
    // from here.
    MUDASTATUS(STATUSMAPA);
    GJOGO.CICLO = 0;
    GJOGO.FASE = 0;
    GBONECO.TEMPO = 0;
    // Eight frames make one tick and five ticks one unit of time, so 400 frames are 50 ticks and
    // add 10 to TEMPO.
    quadros(8 * 50);  // ticks 1..50
    EXPECT_EQ(GBONECO.TEMPO, 10);
    EXPECT_EQ(GJOGO.STATUS, STATUSMAPA);
    EXPECT_EQ(GBONECO.MORTE, 0);
}

TEST_F(MapView, RunningOutOfTimeThereKillsTheMinerBackInTheMine) {
    for (int64_t de : {STATUSJOGO, STATUSTESTE}) {
        SCOPED_TRACE(de);
        GJOGO.STATUS = de;
        MUDASTATUS(STATUSMAPA);
        GBONECO.MORTE = 0;
        // Two units are left. At five ticks of eight frames each they take about 80 frames, well
        // inside the limit of 200, and TEMPO must stop at 9 exactly.
        GBONECO.TEMPO = 7;
        GMINA.TEMPOLIMITE = 9;
        for (int i = 0; i < 200 && GJOGO.STATUS == STATUSMAPA; ++i) quadro();
        EXPECT_EQ(GJOGO.STATUS, de);
        EXPECT_EQ(GBONECO.MORTE, 1);
        EXPECT_EQ(GBONECO.TEMPO, 9);
    }
}

using Instructions = Telas;

// Enter opens the screen and stays down for three more frames, then the pointer moves for five.
// Neither may close it, or the screen would vanish as soon as it was opened.
TEST_F(Instructions, AClickOrANewKeyLeavesAMovingMouseOrAHeldKeyDoesNot) {
    OPCAOMENU = 3;
    headless::hold(sc::ENTER, true);
    quadro();
    ASSERT_EQ(GJOGO.STATUS, STATUSAJUDA);
    quadros(3);  // Enter still down
    headless::hold(sc::ENTER, false);
    for (int i = 0; i < 5; ++i) {
        headless::set_mouse(100 + i, 100, 0, 0);
        quadro();
    }
    EXPECT_EQ(GJOGO.STATUS, STATUSAJUDA);
    headless::set_mouse(105, 100, 1, 0);
    // A value other than zero shows that returning to the menu restarts the cycle count.
    GJOGO.CICLO = 77;
    quadro();
    EXPECT_EQ(GJOGO.STATUS, STATUSMENU);
    EXPECT_EQ(GJOGO.CICLO, 0);
    EXPECT_EQ(GJOGO.FASE, 0);

    // The button goes up again so that, in the second half, the key alone can be what leaves the
    // screen.
    headless::set_mouse(105, 100, 0, 0);
    GJOGO.STATUS = STATUSAJUDA;
    toca(sc::A);
    EXPECT_EQ(GJOGO.STATUS, STATUSMENU);
}

}  // namespace
