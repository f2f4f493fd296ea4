// The player's files as one file (the browser's Export, grutalha --import):
// everything comes back in a fresh folder, through the game's own checks.
#include "app/bundle.h"

#include "core/userdirs.h"
#include "menus/fixture.h"
#include "play/records.h"
#include "scores/state.h"
#include "scores/top10.h"
#include "settings/config.h"

namespace {

class Pacote : public Telas {
  protected:
    // The player's files are exported from a and imported into b, which starts with nothing but an
    // empty minas folder.
    fs::path a, b;
    void SetUp() override {
        Telas::SetUp();
        a = fs::current_path() / "a";
        b = fs::current_path() / "b";
        for (const auto& d : {a, b}) fs::create_directories(d / "minas");
        GPASTACONFIG = GPASTAJOGADOR = a.string();
    }
    // Both folders are globals and would otherwise still point into this test's folder when the
    // next test starts.
    void TearDown() override {
        GPASTACONFIG.clear();
        GPASTAJOGADOR.clear();
        Telas::TearDown();
    }
};

TEST_F(Pacote, ExportThenImportInAFreshFolderBringsBackSettingsTopTenRecordsRunsAndMines) {
    GJOGO.VOLUME = 40;
    GJOGO.MAIORMINA = 7;
    GCURRLANGNAME = "English";
    REGRAVACONFIG();
    MONTATOPDEZ();
    GBESTSCORE[0].NOME = "Ana, the miner";
    GBESTSCORE[0].PONTOS = 999;
    SALVATOPDEZ();
    TCORRIDA c;
    c.mina = "pack:3";
    c.concluida = true;
    c.pontos = 9;
    c.quadros.assign(40, TQUADROCORRIDA{});
    ASSERT_TRUE(GUARDACORRIDA(c));
    // A real mine is copied because the import checks contents: m005.map gets through, while the
    // text in m006.map is refused.
    fs::copy_file(fs::path(GRUTALHA_RUN_DIR) / "minas/m000.map", a / "minas/m005.map");
    std::ofstream(a / "minas/m006.map") << "not a mine";
    // This write needs the runs folder, which SetUp() does not make; storing the run above has to
    // come first.
    std::ofstream(a / "runs/pack-9.run") << "grutalha run 1\nmine pack:9\n";
    std::ofstream(a / "notes.txt") << "not ours";
    const std::string pacote = EXPORTAJOGADOR();

    // From here on b is the player's folder. The settings and scores in memory are changed too, so
    // the values checked at the end can only have come from the import.
    GPASTACONFIG = GPASTAJOGADOR = b.string();
    GJOGO.VOLUME = 64;
    GJOGO.MAIORMINA = 1;
    LIMPATOPDEZ();
    std::string relato;
    ASSERT_TRUE(IMPORTAJOGADOR(pacote, relato)) << relato;
    // Refused files do not fail the import; the report names them and the rest is taken.
    EXPECT_NE(relato.find("minas/m006.map"), std::string::npos) << relato;
    EXPECT_NE(relato.find("runs/pack-9.run"), std::string::npos) << relato;
    for (const char* f : {"config.grt", "top10.grt", "records.txt", "runs/pack-3.run", "minas/m005.map"})
        EXPECT_EQ(le(b / f), le(a / f)) << f;
    for (const char* f : {"minas/m006.map", "runs/pack-9.run", "notes.txt"})
        EXPECT_FALSE(fs::exists(b / f)) << f;
    // The game's state follows what was taken.
    EXPECT_EQ(GJOGO.VOLUME, 40);
    EXPECT_EQ(GJOGO.MAIORMINA, 7u);
    EXPECT_EQ(GBESTSCORE[0].NOME, "Ana, the miner");
}

TEST_F(Pacote, AFileThatIsNotOursOrIsDamagedWritesNothing) {
    const std::string cab = "grutalha player files 1\n";
    // An entry is a name and a length on one line, then that many bytes and a line end. In the
    // case with length 3 and abcd, the byte after abc is d, so the entry is damaged.
    const std::string casos[] = {
        "",
        "grutalha player files 2\n",
        cab + "config.grt 100\n64\n",     // cut short
        cab + "../config.grt 3\n64\n\n",  // a name not ours
        cab + "minas/m1.map 3\nabc\n",
        cab + "records.txt x\n\n",
        cab + "records.txt 3\nabcd\n",  // no line end where the length ends
        cab + "records.txt 99999999999\n",
    };
    GPASTACONFIG = GPASTAJOGADOR = b.string();
    for (const auto& k : casos) {
        std::string relato;
        EXPECT_FALSE(IMPORTAJOGADOR(k, relato)) << k;
        EXPECT_FALSE(relato.empty());
        // Nothing may be left behind, even where the first line is right and the fault comes
        // later.
        EXPECT_TRUE(fs::is_empty(b / "minas")) << k;
        EXPECT_FALSE(fs::exists(b / "config.grt")) << k;
        EXPECT_FALSE(fs::exists(b / "records.txt")) << k;
    }
}

}  // namespace
