// The main menu and the language menu.
#include "menus/fixture.h"
#include "app/app.h"
#include "play/play.h"
#include "scores/top10.h"

namespace {

// Tests of a single choice call com(). Those about held keys, idle time or the whole loop run real
// frames, since com() empties GKEYBEFORE and sets the mouse state itself.
class MainMenu : public Telas {
protected:
    // The centre of icon i.
    static int64_t icone(int64_t i) { return 80 * i + 80; }
    static void pacote() { fs::copy_file(fs::path(GRUTALHA_RUN_DIR) / "minas.bin", "minas.bin"); }
};

TEST_F(MainMenu, ArrowKeysWrapAroundAndPlayTheMoveSound) {
    const struct {
        int64_t antes;
        const char* tecla;
        int64_t depois;
    } casos[] = {{8, "R", 0}, {8, "D", 0}, {0, "L", 8}, {0, "U", 8}, {3, "R", 4}, {5, "U", 4}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tecla) + " from " + std::to_string(c.antes));
        OPCAOMENU = c.antes;
        // somdemenu() drops what is already logged and then plays the sound itself, so it has to
        // run before com(): the midi() below then returns just what the handler sent.
        const auto som = somdemenu(c.antes, c.depois);
        com(c.tecla);
        EXPECT_EQ(OPCAOMENU, c.depois);
        EXPECT_EQ(midi(), som);
        EXPECT_EQ(GJOGO.STATUS, STATUSMENU);
    }
}

// Five whole frames with the key down count as one press, 0 to 1. com() could not show this,
// because it makes its token new on each call.
TEST_F(MainMenu, HeldKeyMovesOnceNotEveryFrame) {
    headless::hold(sc::RIGHT, true);
    quadros(5);
    EXPECT_EQ(OPCAOMENU, 1);
}

TEST_F(MainMenu, OnlyAMovingPointerSelectsAndAClickChooses) {
    OPCAOMENU = 0;
    com("", icone(4), 330, false);  // resting there
    EXPECT_EQ(OPCAOMENU, 0);
    EXPECT_TRUE(midi().empty());

    const auto som = somdemenu(0, 4);
    com("", icone(4), 330, true);
    EXPECT_EQ(OPCAOMENU, 4);
    EXPECT_EQ(midi(), som);
    EXPECT_EQ(GJOGO.STATUS, STATUSMENU);

    com("", 790, 330, true);  // off the icons: the entry stays
    EXPECT_EQ(OPCAOMENU, 4);

    clica(icone(3), 330);  // a click selects and chooses in the same frame
    EXPECT_EQ(OPCAOMENU, 3);
    EXPECT_EQ(GJOGO.STATUS, STATUSAJUDA);
}

// Entries 1, 4, 6 and 7 share STATUSESCOLHA and are told apart by OPCAOMENU, so a handler that
// reset it would open the wrong screen. Entry 0 needs a pack and has its own test; entry 8 follows
// the loop.
TEST_F(MainMenu, EachEntryLeadsToItsScreen) {
    GJOGO.STATUSANTERIOR = 42;
    const struct {
        int64_t entrada;
        int64_t status;
    } casos[] = {{1, STATUSESCOLHA}, {2, STATUSTOP10}, {3, STATUSAJUDA}, {4, STATUSESCOLHA},
                 {5, STATUSIDIOMA},  {6, STATUSESCOLHA}, {7, STATUSESCOLHA}};
    for (const auto& c : casos) {
        SCOPED_TRACE("entry " + std::to_string(c.entrada));
        GJOGO.STATUS = STATUSMENU;
        // 42 is a marker: if it is still there after the key, the previous status was not written.
        // The 3 below must likewise be cleared on the way to the table.
        GJOGO.STATUSANTERIOR = 42;
        GTOP10LUGAR = 3;
        OPCAOMENU = c.entrada;
        com("[");
        EXPECT_EQ(GJOGO.STATUS, c.status);
        EXPECT_EQ(OPCAOMENU, c.entrada);  // the selection screen reads it
        if (c.entrada == 2) {
            EXPECT_EQ(GTOP10LUGAR, 0);
        }
        // The language menu is entered without a change of status.
        EXPECT_EQ(GJOGO.STATUSANTERIOR, c.entrada == 5 ? int64_t{42} : int64_t{STATUSMENU});
    }
    for (const char* t : {"ESC", "]"}) {
        // A fresh TJOGO for each token, so that the SAIR set by the first cannot satisfy the check
        // for the second.
        GJOGO = TJOGO{};
        OPCAOMENU = 8;
        com(t);
        EXPECT_EQ(GJOGO.SAIR, 1) << t;
    }
}

TEST_F(MainMenu, NewGameStartsAtTheFirstPackMine) {
    pacote();
    GBONECO.PONTOS = 500;
    com("]");
    EXPECT_EQ(GJOGO.STATUS, STATUSJOGO);
    EXPECT_EQ(GBONECO.MINA, 1);
    EXPECT_EQ(GBONECO.PONTOS, 0);
    EXPECT_EQ(GMINA.PERSONALIZADA, 0);
    EXPECT_GT(GMINA.TESOUROS, 0);
    EXPECT_EQ(INICIADO, 0);
    // The start lies five seconds ahead. Such a tight comparison needs a clock that stands still
    // between the handler and this line.
    EXPECT_DOUBLE_EQ(GTIMESTART, CLOCK() + 5.0);
}

TEST_F(MainMenu, WithoutThePackTheMenuStaysAndShowsWhyUntilAKey) {
    com("[");
    EXPECT_EQ(GJOGO.STATUS, STATUSMENU);
    EXPECT_EQ(GAVISOMENU, 88);
    // The key that closes the message does nothing else.
    OPCAOMENU = 0;
    // If this key also chose entry 0, the missing pack would put 88 back into GAVISOMENU; the 0
    // shows that closing the message used the key up.
    com("[");
    EXPECT_EQ(GAVISOMENU, 0);
    EXPECT_EQ(GJOGO.STATUS, STATUSMENU);
    com("R");
    EXPECT_EQ(OPCAOMENU, 1);
}

TEST_F(MainMenu, EightIdleSecondsStartTheDemo) {
    pacote();
    const double desde = GDEMOTIMER;
    // The bound of 2000 frames turns a demo that does not come into a failed assertion instead of
    // an endless loop.
    for (int i = 0; i < 2000 && GJOGO.STATUS == STATUSMENU; ++i) quadro();
    ASSERT_EQ(GJOGO.STATUS, STATUSDEMO);
    EXPECT_NEAR(CLOCK() - desde, 8.0, 0.1);
    EXPECT_EQ(GMINA.PERSONALIZADA, 0);
    EXPECT_GT(GMINA.TESOUROS, 0);
    EXPECT_EQ(POSITDEMO, 0);
    EXPECT_EQ(MENSDEMO, 0);
}

// Each half has to outlast the eight idle seconds, or it would pass without the key or the mouse
// having any effect.
TEST_F(MainMenu, AnyHeldKeyOrAMovingMouseKeepsTheMenu) {
    pacote();
    headless::hold(37, true);  // K: no token of its own
    quadros(1200);
    EXPECT_EQ(GJOGO.STATUS, STATUSMENU);
    headless::hold(37, false);
    for (int i = 0; i < 1200; ++i) {
        // x alternates between 0 and 1 so that the position changes from one frame to the next.
        headless::set_mouse(i % 2, 590, 0, 0);
        quadro();
    }
    EXPECT_EQ(GJOGO.STATUS, STATUSMENU);
}

class LanguageMenu : public Telas {
protected:
    // Each test begins inside the menu. The packs and GCURRLANGNAME must be in place before entry
    // 5 is chosen, because the menu opens on the pack in use.
    void SetUp() override {
        Telas::SetUp();
        for (const char* n : {"alfa", "beta", "gama"}) pacote(fs::path("lang") / (std::string(n) + ".lng"), 20, n);
        GCURRLANGNAME = "beta";
        OPCAOMENU = 5;
        com("[");
    }
    // The y of the middle of entry i of n + 1.
    static int64_t linha(int64_t i, int64_t n) { return 396 + 32 * i - 16 * n; }
};

TEST_F(LanguageMenu, OpensOnThePackInUse) {
    ASSERT_EQ(GJOGO.STATUS, STATUSIDIOMA);
    // GLANGCOUNT is the last index, not the number of packs: three packs give 2.
    EXPECT_EQ(GLANGCOUNT, 2);
    EXPECT_EQ(GCURRLANGINDEX, 1);
}

TEST_F(LanguageMenu, HighlightStopsAtTheEnds) {
    for (const char* t : {"U", "L", "U"}) com(t);
    EXPECT_EQ(GCURRLANGINDEX, 0);
    for (const char* t : {"D", "R", "D", "D"}) com(t);
    EXPECT_EQ(GCURRLANGINDEX, 2);
    EXPECT_EQ(GJOGO.STATUS, STATUSIDIOMA);
}

TEST_F(LanguageMenu, PointingMovesTheHighlightSilentlyAndAClickChooses) {
    midi();
    // n is the last index, as in GLANGCOUNT: with n = 2 the three entries lie at y = 364, 396 and
    // 428, centred on 396.
    aponta(400, linha(2, 2));
    EXPECT_EQ(GCURRLANGINDEX, 2);
    aponta(600, linha(0, 2));  // beside the list
    EXPECT_EQ(GCURRLANGINDEX, 2);
    EXPECT_TRUE(midi().empty());
    clica(400, linha(0, 2));
    EXPECT_EQ(GCURRLANGNAME, "alfa");
    EXPECT_EQ(GTEXT[3], "alfa3");
    EXPECT_EQ(GJOGO.STATUS, STATUSMENU);
}

TEST_F(LanguageMenu, ChoosingThePackInUseStillWritesTheSettings) {
    ASSERT_FALSE(fs::exists("config.grt"));
    com("]");
    EXPECT_EQ(GJOGO.STATUS, STATUSMENU);
    EXPECT_EQ(le("config.grt"), "64\r\n1\r\nbeta\r\n");
    EXPECT_EQ(GTEXT[0], "beta0");
}

TEST_F(LanguageMenu, EscLeavesWithoutWriting) {
    // Lights gama first, so that a name changed by highlighting alone would be caught below.
    com("D");
    com("ESC");
    EXPECT_EQ(GJOGO.STATUS, STATUSMENU);
    EXPECT_EQ(GCURRLANGNAME, "beta");
    EXPECT_FALSE(fs::exists("config.grt"));
}

TEST_F(LanguageMenu, WithOnePackOrNoneOnlyTheMessageShowsAndAnyNewKeyLeaves) {
    for (int packs : {1, 0}) {
        SCOPED_TRACE(packs);
        fs::remove_all("lang");
        fs::create_directories("lang");
        if (packs == 1) pacote("lang/alfa.lng", 5, "x");
        GJOGO.STATUS = STATUSMENU;
        OPCAOMENU = 5;
        com("[");
        ASSERT_EQ(GJOGO.STATUS, STATUSIDIOMA);
        clica(400, linha(0, 0));  // no list to click on
        EXPECT_EQ(GJOGO.STATUS, STATUSIDIOMA);
        com("?");
        EXPECT_EQ(GJOGO.STATUS, STATUSMENU);
        EXPECT_FALSE(fs::exists("config.grt"));
    }
}

}  // namespace

// Leaving is not ending (the browser's game): Q then Yes in play takes a score
// that enters the table through its name entry to the table, Escape in the main
// menu keeps the frame loop going, and only a close request ends it.
TEST_F(MainMenu, WhenLeavingIsNotEndingOnlyACloseEndsTheLoop) {
    pacote();
    MONTATOPDEZ();
    COMECAMINA(1, 0);
    INICIADO = 1;
    GBONECO.PONTOS = 500;
    // This global makes leaving return to the menu. It is put back after JOGA() so that later
    // tests in the same process do not inherit it.
    GSAIRVOLTAMENU = true;
    const int64_t f = headless::flips();
    auto tecla = [](headless::Event::Kind k, int64_t flip, int sc) {
        headless::Event e;
        e.kind = k;
        e.flip = flip;
        e.scancode = sc;
        return e;
    };
    headless::Event nome;
    nome.kind = headless::Event::Type;
    nome.flip = f + 8;
    nome.text = "AB";
    headless::Event fecha;
    fecha.kind = headless::Event::Close;
    fecha.flip = f + 60;
    using K = headless::Event;
    // Q at f + 1 asks, Enter at f + 4 answers Yes, AB at f + 8 is the name and Enter at f + 12
    // ends it. Esc at f + 20 leaves the table, and Esc at f + 30 falls in the main menu.
    headless::set_script({tecla(K::Press, f + 1, sc::Q), tecla(K::Release, f + 2, sc::Q),
                          tecla(K::Press, f + 4, sc::ENTER), tecla(K::Release, f + 5, sc::ENTER), nome,
                          tecla(K::Press, f + 12, sc::ENTER), tecla(K::Release, f + 13, sc::ENTER),
                          tecla(K::Press, f + 20, sc::ESC), tecla(K::Release, f + 21, sc::ESC),
                          tecla(K::Press, f + 30, sc::ESC), tecla(K::Release, f + 31, sc::ESC), fecha});
    JOGA();
    GSAIRVOLTAMENU = false;
    EXPECT_EQ(GBESTSCORE[0].NOME, "AB");
    EXPECT_EQ(GBESTSCORE[0].PONTOS, 500u);
    EXPECT_EQ(GJOGO.STATUS, STATUSMENU);
    EXPECT_GE(headless::flips(), f + 60);  // Escape in the menu did not end it
}
