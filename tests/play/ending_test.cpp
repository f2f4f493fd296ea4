// The end of a mine, of a life and of a game, and the tape reader.
#include "common/pasta_temp.h"
#include "fixture.h"
#include "mines/custom.h"
#include "play/ending.h"
#include "play/tape.h"
#include "scores/top10.h"

namespace {

// Every test starts just after mine 2 was completed, with 2 lives, 100 points and a bonus of 40,
// so the expected totals below follow from these numbers: 100 + 40 = 140.
class Fim : public Jogo {
protected:
    PastaTempDir pasta;  // config.grt and top10.grt are written here
    void SetUp() override {
        Jogo::SetUp();
        // The temporary folder has to be entered before the copy, because the destination of the
        // copy is a relative path.
        pasta.entra();
        fs::copy_file(fs::path(GRUTALHA_RUN_DIR) / "minas.bin", "minas.bin");  // mines 1..3 at least
        MONTATOPDEZ();
        GJOGO.QUANTMINAS = 5;  // as if the pack went on past what it holds
        GJOGO.MAIORMINA = 3;
        GBONECO.MINA = 2;
        GBONECO.VIDAS = 2;
        GBONECO.PONTOS = 100;
        GBONUS = 40;
        GJOGO.STATUS = STATUSMINACONCLUIDA;
        GJOGO.STATUSANTERIOR = STATUSJOGO;
    }
    void TearDown() override { pasta.sai(); }
    // Emptying the previous key makes `t` count as newly pressed; a key equal in both variables
    // counts as held and is ignored by the screen.
    static void teclanova(const char* t) {
        GKEYBEFORE = "";
        GKEY = t;
    }
};

}  // namespace

TEST_F(Fim, TheMineCompletedMessage) {
    struct Case {
        int64_t mina, personalizada;
        const char *l1, *l2, *l3;
    };
    // The base fixture fills GTEXT with "text " plus its index, so each string shows which entry
    // was used. "text 79140" is entry 79 followed directly by the total, 100 + 40 = 140.
    const Case cases[] = {
        {2, 0, "text 76", "text 77: 40", ""},
        {5, 0, "text 76", "text 77: 40", "text 94: 2 x 1000 = 2000"},
        {7, 1, "text 78", "text 77: 40", "text 79140"},
    };
    for (const Case& c : cases) {
        GBONECO.MINA = c.mina;
        GMINA.PERSONALIZADA = static_cast<uint8_t>(c.personalizada);
        std::string l1, l2, l3;
        LINHASMINACONCLUIDA(l1, l2, l3);
        EXPECT_EQ(l1, c.l1);
        EXPECT_EQ(l2, c.l2);
        EXPECT_EQ(l3, c.l3);
    }
}

TEST_F(Fim, AKeyAfterAMineLeadsOn) {
    struct Case {
        const char* name;
        int64_t mina, personalizada, maiormina;
        int64_t status, mina_depois, pontos, maior_depois;
        bool config_escrita;
    };
    // Finishing mine 5, the last, adds the lives bonus as well: 100 + 40 + 2 x 1000 = 2140. The
    // config file is expected only where the mine led to is above the highest reached so far, as
    // when mine 2 leads to 3 with a highest of 2.
    const Case cases[] = {
        {"next pack mine, already reached", 1, 0, 3, STATUSJOGO, 2, 140, 3, false},
        {"next pack mine, new highest", 2, 0, 2, STATUSJOGO, 3, 140, 3, true},
        {"the last mine: lives bonus too", 5, 0, 5, STATUSVITORIA, 5, 2140, 5, false},
        {"a custom mine: the total is only shown", 7, 1, 3, STATUSMENU, 7, 100, 3, false},
    };
    for (const Case& c : cases) {
        // Each case needs the starting state again, so the fixture is set up and torn down by
        // hand. The framework does both as well, so entering and leaving the folder must bear
        // being called twice in a row.
        SetUp();
        // Without a leftover file, its existence afterwards can only come from this case.
        fs::remove("config.grt");
        GBONECO.MINA = c.mina;
        GMINA.PERSONALIZADA = static_cast<uint8_t>(c.personalizada);
        GJOGO.MAIORMINA = c.maiormina;
        teclanova("]");
        TELAMINACONCLUIDA();
        EXPECT_EQ(GJOGO.STATUS, c.status) << c.name;
        EXPECT_EQ(GBONECO.MINA, c.mina_depois) << c.name;
        EXPECT_EQ(GBONECO.PONTOS, c.pontos) << c.name;
        EXPECT_EQ(GJOGO.MAIORMINA, c.maior_depois) << c.name;
        EXPECT_EQ(fs::exists("config.grt"), c.config_escrita) << c.name;
        TearDown();
    }
}

TEST_F(Fim, TheSameKeyHeldDoesNotLeave) {
    GKEYBEFORE = GKEY = "]";
    TELAMINACONCLUIDA();
    EXPECT_EQ(GJOGO.STATUS, STATUSMINACONCLUIDA);
}

TEST_F(Fim, GameOverMovesOnByItselfAfter2000Frames) {
    GBONECO.PONTOS = 0;  // a score of 0 never enters the table
    MUDASTATUS(STATUSFIMJOGO);
    int quadros = 0;
    // The cap of 3000 ends the loop if the screen never leaves. The status holds for 2000 calls
    // and changes in the next one, hence the 2001 counted.
    while (GJOGO.STATUS == STATUSFIMJOGO && quadros < 3000) {
        GKEYBEFORE = GKEY;
        GKEY = "";
        TELAFIMJOGO();
        ++quadros;
    }
    EXPECT_EQ(quadros, 2001);
    EXPECT_EQ(GJOGO.STATUS, STATUSMENU);
    EXPECT_EQ(GBONECO.VIDAS, 2);  // a fresh game behind the menu
    EXPECT_GE(GRED + GGREEN + GBLUE, 1);
}

TEST_F(Fim, WhatTheKeyAfterADeathDoes) {
    struct Case {
        const char* name;
        int64_t status, vidas;
        int64_t status_depois, vidas_depois;
    };
    // A life is taken when play resumes, not when the miner dies: 1 becomes 0 and the mine
    // restarts, while a death at 0 ends the game. Test play restarts at 0 without taking any.
    const Case cases[] = {
        {"the last life: game over", STATUSJOGO, 0, STATUSFIMJOGO, 0},
        {"one life left: the mine again", STATUSJOGO, 1, STATUSJOGO, 0},
        {"test play: again, no life counted", STATUSTESTE, 0, STATUSTESTE, 0},
        {"test play, twice", STATUSTESTE, 0, STATUSTESTE, 0},
    };
    for (const Case& c : cases) {
        mina({"@@ .. $1"});
        GMINA.PERSONALIZADA = 1;
        GBONECO.MINA = 0;
        ESCREVEMINA(ARQUIVOMINA(-1));      // the test play's copy
        ESCREVEMINA(ARQUIVOMINA(0));       // and the custom mine itself
        GBONECO.VIDAS = c.vidas;
        GBONECO.X = 1;                     // somewhere else than the start
        GJOGO.STATUS = GJOGO.STATUSINICIO = c.status;
        INICIADO = 1;
        GBONECO.MORTE = 1;
        // The death counter starts at 1 and must have advanced to at least 2 before the key is
        // pressed.
        quadros(3);
        EXPECT_GE(GBONECO.MORTE, 2) << c.name;
        toca(sc::SPACE);
        EXPECT_EQ(GJOGO.STATUS, c.status_depois) << c.name;
        EXPECT_EQ(GBONECO.VIDAS, c.vidas_depois) << c.name;
        // Game over loads no mine, so the reset state is checked only where play goes on.
        if (c.status_depois != STATUSFIMJOGO) {
            EXPECT_EQ(GBONECO.MORTE, 0) << c.name;
            EXPECT_EQ(INICIADO, 0) << c.name;
            EXPECT_EQ(GMINA.TESOUROS, 1) << c.name;  // reloaded from the file
        }
    }
}

TEST_F(Fim, TheCelebrationRainsTreasuresAndEndsOnAKey) {
    // With the grid emptied first, the treasures counted below all come from the single call that
    // follows.
    LIMPAMINA();
    GJOGO.STATUS = STATUSVITORIA;
    GKEYBEFORE = GKEY = "";
    TELAVITORIA();
    int tesouros = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x) tesouros += CLASSECELULA(x, y) == TESOURO;
    EXPECT_GE(tesouros, 1);
    EXPECT_LE(tesouros, 20);
    EXPECT_EQ(GJOGO.FASE, GJOGO.QUADROSCELULA - 1);
    GBONECO.PONTOS = 5000;
    GBONECO.NOME = "Ze";
    // The name entry reads keys after the next flips.
    std::vector<headless::Event> ev(1);
    ev[0].kind = headless::Event::Type;
    // The Enter is timed one flip ahead so that it reaches the name entry, not the celebration
    // screen. It has to be scripted before the call, since the entry runs inside it and would
    // otherwise wait until the stall limit fails the test. Enter alone keeps the name "Ze".
    ev[0].flip = headless::flips() + 1;
    ev[0].text = "\r";
    headless::set_script(ev);
    teclanova("A");
    TELAVITORIA();
    EXPECT_EQ(GJOGO.STATUS, STATUSTOP10);
    // Places count from 1 while the table is indexed from 0, so place 1 is entry 0.
    EXPECT_EQ(GTOP10LUGAR, 1);
    EXPECT_EQ(GBESTSCORE[0].NOME, "Ze");
    EXPECT_EQ(GJOGO.CICLO, 0);
}

TEST(Fita, ReadsTokensWithBlanksAndComments) {
    struct Case {
        const char* text;
        const char* script;
    };
    // Every token takes three characters in the script, and shorter ones are padded with a blank:
    // "IV" becomes "IV ", while "ICR" fits as it is. Blanks, line breaks and comments between
    // tokens vanish.
    const Case cases[] = {
        {"R05 D07\nL03 ###", "R05D07L03###"},
        {"; a comment\nR05 ; another\nIV\nICR ICL IC\nIX W20 M01 ###", "R05IV ICRICLIC IX W20M01###"},
        {"IDL", "IDL"},  // only the drill takes a side; the L is the next token
    };
    for (const Case& c : cases) {
        std::string roteiro, erro;
        if (std::string(c.text) == "IDL") {
            EXPECT_FALSE(LEFITA(c.text, roteiro, erro));  // "L" without digits
            continue;
        }
        ASSERT_TRUE(LEFITA(c.text, roteiro, erro)) << c.text << ": " << erro;
        EXPECT_EQ(roteiro, c.script);
    }
    for (const char* bad : {"R5", "Q01", "IQ", "##", "R0x"}) {
        std::string roteiro, erro;
        EXPECT_FALSE(LEFITA(bad, roteiro, erro)) << bad;
        EXPECT_NE(erro.find("line 1"), std::string::npos);
    }
}
