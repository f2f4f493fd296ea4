// The attract-mode demo: its script reader, and the shipped demo mine played
// from the main menu to the end.
#include "menus/fixture.h"
#include "play/demo.h"

namespace {

class Demo : public Telas {
protected:
    void SetUp() override {
        Telas::SetUp();
        fs::copy_file(fs::path(GRUTALHA_RUN_DIR) / "minas.bin", "minas.bin");
        TECLASDEMO = ROTEIRODEMO();
    }
    // Idle in the main menu until the demo starts.
    static void comeca() {
        for (int i = 0; i < 2000 && GJOGO.STATUS == STATUSMENU; ++i) quadro();
        ASSERT_EQ(GJOGO.STATUS, STATUSDEMO);
    }
    // A script read with the miner standing at (x, y).
    static void roteiro(const std::string& s, int64_t x = 0, int64_t y = 0) {
        TECLASDEMO = s;
        POSITDEMO = DEMOW1 = DEMOW2 = MENSDEMO = TEMPMENS = 0;
        GBONECO.X = x;
        GBONECO.Y = y;
        GBONECO.MOVIMENTO = GBONECO.PASSO = 0;
    }
    // The tokens of n calls, joined with "|".
    static std::string chamadas(int n) {
        std::string r;
        for (int i = 0; i < n; ++i) r += (i ? "|" : "") + PROXIMATECLADEMO();
        return r;
    }
};

TEST_F(Demo, ThePlayedScriptShowsEveryCaptionInOrderAndEndsAtItsEndToken) {
    comeca();
    const int64_t tesouros = GMINA.TESOUROS;
    std::vector<int64_t> legendas;
    int quadros_demo = 0;
    while (GJOGO.STATUS == STATUSDEMO && quadros_demo < 20000) {
        quadro();
        ++quadros_demo;
        ASSERT_EQ(GBONECO.MORTE, 0) << "the miner died at (" << GBONECO.X << ", " << GBONECO.Y << ")";
        if (MENSDEMO != 0 && (legendas.empty() || legendas.back() != MENSDEMO)) legendas.push_back(MENSDEMO);
    }
    EXPECT_EQ(GJOGO.STATUS, STATUSMENU);
    std::vector<int64_t> ordem{1, 22};
    for (int64_t m = 2; m <= 21; ++m) ordem.push_back(m);
    EXPECT_EQ(legendas, ordem);
    EXPECT_EQ(TECLASDEMO.substr(static_cast<size_t>(3 * POSITDEMO), 3), "###");
    // Where the script leaves him, with treasure taken but the mine not completed.
    EXPECT_EQ(GBONECO.X, 24);
    EXPECT_EQ(GBONECO.Y, 9);
    EXPECT_GT(GMINA.TESOUROS, 0);
    EXPECT_LT(GMINA.TESOUROS, tesouros);
    // The menu runs on, and idles into the next demo.
    comeca();
    EXPECT_EQ(POSITDEMO, 0);
}

TEST_F(Demo, AHeldKeyADeathOrTheLastTreasureEndInTheMainMenu) {
    const struct {
        const char* como;
        void (*faz)();
        bool ja;  // in the very next frame
    } casos[] = {
        {"key",
         [] {
             // K goes down, and up again while the menu waits for a quiet keyboard.
             headless::Event e;
             e.kind = headless::Event::Press;
             e.scancode = 37;
             e.flip = headless::flips();
             headless::Event r = e;
             r.kind = headless::Event::Release;
             r.flip = e.flip + 1;
             headless::set_script({e, r});
         },
         true},
        {"death", [] { GBONECO.MORTE = 1; }, true},
        {"last treasure", [] { GMINA.TESOUROS = 1; }, false},  // the next one he walks into
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.como);
        GJOGO.STATUS = STATUSMENU;
        MUDASTATUS(STATUSMENU);
        comeca();
        quadros(300);  // past the first caption, walking
        ASSERT_EQ(GJOGO.STATUS, STATUSDEMO);
        c.faz();
        int n = 0;
        while (GJOGO.STATUS == STATUSDEMO && n < 300) {
            quadro();
            ++n;
        }
        EXPECT_EQ(GJOGO.STATUS, STATUSMENU);
        if (c.ja) {
            EXPECT_EQ(n, 1);
        }
    }
}

TEST_F(Demo, ScriptTokens) {
    const struct {
        const char* script;
        int64_t x, y;
        int n;
        const char* tokens;
    } casos[] = {
        // A target already reached costs no call.
        {"R03L05D02U02M07", 5, 2, 1, " "},
        {"R07", 5, 0, 3, "R|R|R"},
        {"L03U01", 5, 2, 1, "L"},
        {"U01", 5, 2, 2, "U|U"},
        {"W03R09", 5, 0, 5, "|||R|R"},
        // A wait of nothing, and the end of a script without its end token.
        {"W00R06", 5, 0, 1, "R"},
        {"R05", 5, 0, 2, "ESC|ESC"},
        {"ID IX IZ IB ###", 0, 0, 6, "V|X|Z|B|ESC|ESC"},
        {"?01", 0, 0, 2, "|"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.script);
        roteiro(c.script, c.x, c.y);
        EXPECT_EQ(chamadas(c.n), c.tokens);
    }
}

TEST_F(Demo, ACaptionHoldsTheMinerFor250Calls) {
    roteiro("M05R09");
    for (int i = 0; i < 250; ++i) ASSERT_EQ(PROXIMATECLADEMO(), " ") << i;
    EXPECT_EQ(MENSDEMO, 5);
    EXPECT_EQ(PROXIMATECLADEMO(), "R");
    EXPECT_EQ(MENSDEMO, 0);
}

TEST_F(Demo, TheDrillTokenSetsItsSideAndMovesAreJudgedWhereTheMinerIsGoing) {
    for (const auto& [script, lado] : {std::pair{"ICR", 1}, std::pair{"ICL", 2}, std::pair{"IC ", 7}}) {
        roteiro(script);
        GBONECO.LADOFERRAMENTA = 7;
        EXPECT_EQ(PROXIMATECLADEMO(), "C");
        EXPECT_EQ(GBONECO.LADOFERRAMENTA, lado) << script;
    }
    // The step to column 6 ends in this frame: the next token is read at once.
    roteiro("R06D03", 5, 2);
    GBONECO.MOVIMENTO = 1;
    GBONECO.PASSO = GJOGO.QUADROSCELULA;
    EXPECT_EQ(PROXIMATECLADEMO(), "D");
    roteiro("R06", 5, 2);
    GBONECO.MOVIMENTO = 1;
    GBONECO.PASSO = 3;
    EXPECT_EQ(PROXIMATECLADEMO(), "R");
}

}  // namespace
