// The mines journal: F3 in the main menu, the pack's names and pars, the
// player's records, and the author's run of mine 1 watched to its end.
#include "app/journal.h"

#include "menus/fixture.h"
#include "play/run.h"
#include "play/tape.h"
#include "settings/notices.h"

namespace {

class Diario : public Telas {
  protected:
    void SetUp() override {
        Telas::SetUp();
        // The shipped pack, its names, par and tapes, as the runtime folder has them.
        const fs::path run = GRUTALHA_RUN_DIR;
        fs::copy_file(run / "minas.bin", "minas.bin");
        fs::copy_file(run / "minas.par", "minas.par");
        fs::copy(run / "fitas", "fitas");
        for (const char* l : {"English.names", "Português.names", "English.notices"})
            fs::copy_file(run / "lang" / l, fs::path("lang") / l);
        fs::copy_file(run / "minas/m000.map", "minas/m000.map");
        CARREGAAVISOS("lang/English.lng");
        GJOGO.QUANTMINAS = 0;
    }
    void TearDown() override {
        GASSISTINDO = GREPRODUZINDO = false;
        GFITA.clear();
        Telas::TearDown();
    }
};

TEST_F(Diario, F3OpensItWithEveryPackMineNamedAndItsParAndTheCustomMines) {
    std::ofstream("records.txt") << "pack:1 score=6 frames=181 date=2027-01-05 assisted=0\n";
    toca(61);
    ASSERT_EQ(GJOGO.STATUS, STATUSDIARIO);
    ASSERT_EQ(LINHASDIARIO(), 51);
    const struct {
        int64_t linha;
        const char* nome;
        int64_t par;
    } casos[] = {{0, "First steps", 162}, {29, "Back door", 331}, {49, "Grutalha", 4157}};
    for (const auto& c : casos) {
        const TLINHADIARIO& l = LINHADIARIO(c.linha);
        EXPECT_EQ(l.numero, c.linha + 1);
        EXPECT_EQ(l.nome, c.nome);
        EXPECT_EQ(l.par, c.par);
    }
    for (int64_t i = 0; i < 50; ++i) EXPECT_EQ(LINHADIARIO(i).nome.rfind("Mine ", 0), std::string::npos) << i;
    EXPECT_TRUE(LINHADIARIO(0).feita);
    EXPECT_EQ(LINHADIARIO(0).pontos, 6);
    EXPECT_EQ(LINHADIARIO(0).quadros, 181);
    EXPECT_FALSE(LINHADIARIO(1).feita);
    EXPECT_TRUE(LINHADIARIO(50).personalizada);
    EXPECT_EQ(LINHADIARIO(50).numero, 0);
    // In Portuguese, the Portuguese names (found beside the pack in use).
    CARREGAAVISOS("lang/Português.lng");
    ENTRADIARIO();
    EXPECT_EQ(LINHADIARIO(0).nome, "Primeiros passos");
    EXPECT_EQ(LINHADIARIO(5).nome, "\xC1guas fundas");  // Latin-1, as the font draws
    com("ESC");
    EXPECT_EQ(GJOGO.STATUS, STATUSMENU);
}

TEST_F(Diario, AMineNotReachedCannotBePlayedNorWatchedAndAMineWithoutARunSaysSo) {
    MUDASTATUS(STATUSDIARIO);
    com("D");  // mine 2, not reached
    for (const char* k : {"[", "A", "V"}) {
        com(k);
        EXPECT_EQ(GJOGO.STATUS, STATUSDIARIO) << k;
    }
    com("U");
    com("V");  // mine 1: no kept run
    EXPECT_EQ(GJOGO.STATUS, STATUSDIARIO);
    com("[");
    EXPECT_EQ(GJOGO.STATUS, STATUSJOGO);
    EXPECT_FALSE(GASSISTINDO);
    EXPECT_EQ(GBONECO.MINA, 1);
}

TEST_F(Diario, TheAuthorsRunOfMineOneIsWatchedToItsEndAndAKeyGoesBackToTheJournal) {
    MUDASTATUS(STATUSDIARIO);
    com("A");
    ASSERT_EQ(GJOGO.STATUS, STATUSJOGO);
    ASSERT_TRUE(GASSISTINDO);
    int quadros_feitos = 0;
    while (GJOGO.STATUS == STATUSJOGO && quadros_feitos < 3000) {
        quadro();
        ++quadros_feitos;
    }
    ASSERT_EQ(GJOGO.STATUS, STATUSMINACONCLUIDA);
    EXPECT_EQ(GMINA.TESOUROS, 0);
    EXPECT_EQ(GBONECO.PONTOS, 6);
    // Nothing the watch played is kept as the player's.
    EXPECT_FALSE(fs::exists("records.txt"));
    quadro();
    toca(sc::SPACE);
    EXPECT_EQ(GJOGO.STATUS, STATUSDIARIO);
    EXPECT_FALSE(GASSISTINDO);
    EXPECT_TRUE(GFITA.empty());
}

TEST_F(Diario, EscStopsAWatchedRun) {
    MUDASTATUS(STATUSDIARIO);
    com("A");
    quadros(30);
    ASSERT_EQ(GJOGO.STATUS, STATUSJOGO);
    toca(sc::ESC);
    EXPECT_EQ(GJOGO.STATUS, STATUSDIARIO);
    EXPECT_FALSE(GASSISTINDO);
    quadros(3);
    EXPECT_EQ(GJOGO.STATUS, STATUSDIARIO);  // the same Esc does not leave the journal too
}

// A file dropped on the window, in the main menu: a sound .map is offered for
// keeping as the first free custom mine; anything else gets the custom mine's message.
TEST_F(Diario, ADroppedMineIsOfferedForKeepingAndAnythingElseIsRefused) {
    const fs::path pasta = fs::current_path();
    std::ofstream(pasta / "not-a-mine.map") << "no mine";
    const struct {
        std::string arquivo;
        int resposta;
        bool guardada;
    } casos[] = {
        {(pasta / "minas/m000.map").string(), sc::ESC, false},  // asked, and no
        {(pasta / "not-a-mine.map").string(), sc::ENTER, false},
        {(pasta / "missing.map").string(), sc::ENTER, false},
        {(pasta / "minas/m000.map").string(), sc::ENTER, true},
    };
    for (const auto& c : casos) {
        GAVISOMENU = 0;
        MUDASTATUS(STATUSMENU);
        headless::Event e;
        e.kind = headless::Event::Drop;
        e.text = c.arquivo;
        e.flip = headless::flips();
        // The answer comes while the question waits (the queue is emptied as it opens).
        headless::Event sim = e, solta = e;
        sim.kind = headless::Event::Press;
        sim.scancode = solta.scancode = c.resposta;
        solta.kind = headless::Event::Release;
        sim.flip = solta.flip = e.flip + 1;
        headless::set_script({e, sim, solta});
        quadro();
        quadros(2);
        EXPECT_EQ(fs::exists("minas/m001.map"), c.guardada) << c.arquivo;
        const bool sao = c.arquivo.find("m000") != std::string::npos;
        EXPECT_EQ(GAVISOMENU, sao ? 0 : 50) << c.arquivo;
    }
    EXPECT_EQ(le("minas/m001.map"), le("minas/m000.map"));
}

}  // namespace
