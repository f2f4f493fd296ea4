// Custom mines: file names, loading, the scan of minas/ and the .map writer.
#include "mines/custom.h"

#include "mines_fixture.h"

#include <cstring>

#include "common/falhas.h"

namespace {

using minefile::Mine;

// Takes over the world set up by MinesTest: each test starts with zeroed game, mine and player
// records in a temporary working folder, which is why the paths below are relative.
class MineCustom : public MinesTest {};

TEST(MineCustomNames, NumberToFileName) {
    const struct {
        int64_t n;
        const char* nome;
    } casos[] = {{0, "minas/m000.map"},
                 {7, "minas/m007.map"},
                 {42, "minas/m042.map"},
                 {999, "minas/m999.map"},
                 {-1, "minas/teste.map"}};
    // The number is padded to three digits, and -1 stands for the editor's test copy instead of a
    // numbered mine.
    for (const auto& c : casos) EXPECT_EQ(ARQUIVOMINA(c.n), c.nome);
}

TEST_F(MineCustom, LoadsForPlayAndForTheEditor) {
    // The helper puts the treasure at (0, 0) and the start at (5, 2), the last cell; the positions
    // expected below follow from these two.
    Mine m = mina(6, 3);
    m.dark = 1;
    m.time = 77;
    grava("minas/m012.map", minefile::encode_map(m));

    GMINA.ALTERADA = 1;
    // Mode 0 moves the mine by (9, 7): the treasure goes from (0, 0) to (9, 7), the start column
    // from 5 to 9 + 5 = 14, and the ring's corner lies one cell outside, at (8, 6).
    LOADCUSTOMMINE(12, 0);  // play: centred and ringed
    ASSERT_EQ(GFALHAMINA, 0);
    EXPECT_EQ(GMINA.NUMERO, 12);
    EXPECT_EQ(GMINA.ALTERADA, 0);  // the editor state starts afresh
    EXPECT_EQ(GMINA.ESCURA, 1);
    EXPECT_EQ(GMINA.TEMPOLIMITE, 77u);
    EXPECT_EQ(GMINA.TESOUROS, 1);
    EXPECT_EQ(GOBJECT(9, 7).OBJETO, 40);
    EXPECT_EQ(GOBJECT(8, 6).OBJETO, KINDBORDA);
    EXPECT_EQ(GBONECO.X, 14);
    EXPECT_EQ(GMINA.LARGURA, 14);

    LOADCUSTOMMINE(12, 1);  // editor: at (0, 0), no ring
    EXPECT_EQ(GOBJECT(0, 0).OBJETO, 40);
    EXPECT_EQ(GOBJECT(-1, -1).OBJETO, 0);
    EXPECT_EQ(GBONECO.X, 5);
    EXPECT_EQ(GBONECO.Y, 2);
    // After a load LARGURA and ALTURA hold the last column and row, so 6 x 3 gives 5 and 2.
    // ESCREVEMINA leaves the full size in them instead.
    EXPECT_EQ(GMINA.LARGURA, 5);
    EXPECT_EQ(GMINA.ALTURA, 2);

    // The test copy leaves the editor's number and unsaved mark alone.
    grava("minas/teste.map", minefile::encode_map(m));
    // Both values differ from what a numbered load leaves behind, so a load that reset them would
    // show.
    GMINA.NUMERO = 31;
    GMINA.ALTERADA = 1;
    LOADCUSTOMMINE(-1, 0);
    ASSERT_EQ(GFALHAMINA, 0);
    EXPECT_EQ(GMINA.NUMERO, 31);
    EXPECT_EQ(GMINA.ALTERADA, 1);
    EXPECT_EQ(GOBJECT(9, 7).OBJETO, 40);
}

TEST_F(MineCustom, RefusesDamagedFilesAndResetsTheGame) {
    Mine boa = mina(4, 4);
    // Builds a map whose size is its only fault. The largest mine is 100 x 60, so 101 and 61 are
    // each one step too far.
    auto tamanho = [&](unsigned w, unsigned h) {
        Mine m;
        m.resize(w, h);
        return minefile::encode_map(m);
    };
    auto cortada = minefile::encode_map(boa);
    // A 4 x 4 map takes 7 + 3 * 16 = 55 bytes; this one has 54, so just the last cell is
    // incomplete.
    cortada.pop_back();
    Mine estranha = boa;
    estranha.kind(1, 1) = 200;
    const struct {
        const char* nome;
        std::vector<uint8_t> bytes;
    } casos[] = {{"W 0", tamanho(0, 3)},
                 {"H 61", tamanho(3, 61)},
                 {"W 101", tamanho(101, 1)},
                 {"header cut short", {4, 4, 0}},
                 {"empty file", {}},
                 {"cell block cut short", cortada},
                 {"kind 200", minefile::encode_map(estranha)}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        grava("minas/m003.map", c.bytes);
        // State that a refusal has to undo: the status must go back to the menu, and the mine and
        // points to those of a fresh game.
        GJOGO.STATUS = STATUSESCOLHA;
        GBONECO.MINA = 3;
        GBONECO.PONTOS = 55;
        EXPECT_FALSE(MINAPERSVALIDA(c.bytes.data(), c.bytes.size())) << "the check alone agrees";
        LOADCUSTOMMINE(3, 0);
        EXPECT_EQ(GFALHAMINA, 50);
        EXPECT_EQ(GJOGO.STATUS, STATUSMENU);
        EXPECT_EQ(GBONECO.MINA, 1);  // a fresh game
        EXPECT_EQ(GBONECO.PONTOS, 0);
        EXPECT_EQ(GMINA.NUMERO, 0);
        EXPECT_EQ(GMINA.LARGURA, 99);
        EXPECT_EQ(GMINA.TESOUROS, 0);
        // Runs one cell past the world on every side, where the ring of a full-size mine would
        // lie, so neither cells nor a ring may remain from a refused file.
        for (int64_t y = -1; y <= 60; ++y)
            for (int64_t x = -1; x <= 100; ++x) ASSERT_EQ(GOBJECT(x, y).OBJETO, 0) << x << "," << y;
    }
    LOADCUSTOMMINE(4, 0);  // no such file
    EXPECT_EQ(GFALHAMINA, 50);
}

TEST_F(MineCustom, EveryCutOfAMapIsLoadedOrRefused) {
    const auto b = minefile::encode_map(mina(5, 4));
    // A 5 x 4 map has 7 + 3 * 20 = 67 bytes. Lengths 0 to 66 must be refused and only 67 loads,
    // which also shows that a good load clears the failure code of the one before.
    for (size_t n = 0; n <= b.size(); ++n) {
        grava("minas/m009.map", std::vector<uint8_t>(b.begin(), b.begin() + n));
        LOADCUSTOMMINE(9, 0);
        EXPECT_EQ(GFALHAMINA, n == b.size() ? 0 : 50) << n;
        EXPECT_EQ(MINAPERSVALIDA(b.data(), n), n == b.size()) << n << ": the check alone agrees";
    }
}

TEST_F(MineCustom, TheScanListsTheFilesPresentAndDrawsItsBar) {
    for (int64_t& e : MINAPERS) e = 123;                   // left over from an earlier scan
    for (int n : {0, 7, 999}) grava(ARQUIVOMINA(n), {1});  // content is not looked at
    fs::create_directory("minas/m5.map");                  // not a mine name
    // Starts with two different page numbers, so that their equality after the scan is the scan's
    // own doing.
    DEFINEPAGINAS(1, 0);
    SEARCHCUSTOMMINES();
    // The count is what gives the list its meaning: a 0 entry is mine 0 here, but unused entries
    // are 0 as well.
    EXPECT_EQ(QUANTPERS, 3);
    EXPECT_EQ(MINAPERS[0], 0);
    EXPECT_EQ(MINAPERS[1], 7);
    EXPECT_EQ(MINAPERS[2], 999);
    for (int i = 3; i < 1000; ++i) ASSERT_EQ(MINAPERS[i], 0) << i;
    EXPECT_EQ(GBONECO.MINA, 0);

    // Drawn on the page on screen: the white frame and the full bar.
    EXPECT_EQ(PAGINATRABALHO, PAGINAVISIVEL);
    const raster::Image& p = TELA();
    EXPECT_EQ(raster::pget(p, 298, 320), 0xFFFFFFFFu);
    EXPECT_EQ(raster::pget(p, 502, 344), 0xFFFFFFFFu);
    // The bar covers columns 300 to 499, 200 pixels, and must stop there: column 500 lies between
    // the bar and the frame.
    EXPECT_EQ(raster::pget(p, 300, 322), 0xFF7080F0u);
    EXPECT_EQ(raster::pget(p, 499, 342), 0xFF7080F0u);
    EXPECT_NE(raster::pget(p, 500, 330), 0xFF7080F0u);

    fs::remove_all("minas");
    SEARCHCUSTOMMINES();
    EXPECT_EQ(QUANTPERS, 0);
    EXPECT_EQ(MINAPERS[0], 0);
}

TEST_F(MineCustom, TheScanWithEveryFileAndWithAllButOne) {
    for (int n = 0; n <= 999; ++n) grava(ARQUIVOMINA(n), {});
    SEARCHCUSTOMMINES();
    EXPECT_EQ(QUANTPERS, 1000);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(MINAPERS[i], i);

    // With 999 files the last entry must not keep the 999 of the scan before.
    fs::remove(ARQUIVOMINA(500));
    // Without 500 each later number moves one place down: 501 lands at index 500 and 999 at index
    // 998, which leaves index 999 to be cleared.
    SEARCHCUSTOMMINES();
    EXPECT_EQ(QUANTPERS, 999);
    EXPECT_EQ(MINAPERS[500], 501);
    EXPECT_EQ(MINAPERS[998], 999);
    EXPECT_EQ(MINAPERS[999], 0);
}

// Both functions answer at least 1, even for an empty mine, and a background of 0 counts as
// content because the blank background is 1.
TEST_F(MineCustom, TheLargestColumnAndRowSkipBlankCellsAndTheStart) {
    const struct {
        const char* nome;
        void (*prepara)();
        int64_t coluna, linha;
    } casos[] = {
        {"empty mine", [] {}, 1, 1},
        {"only (0, 0)", [] { GOBJECT(0, 0).OBJETO = 26; }, 1, 1},
        {"water counts", [] { FUNDO(40, 3) = 0; }, 40, 3},
        {"foreground counts", [] { FRENTE(2, 59) = 1; }, 2, 59},
        {"corner", [] { GOBJECT(99, 59).OBJETO = 1; }, 99, 59},
        {"start cell skipped",
         [] {
             // Background 0 would make (70, 50) the largest cell if the start were not skipped;
             // the answer has to come from (5, 6).
             GBONECO.X = 70;
             GBONECO.Y = 50;
             FUNDO(70, 50) = 0;
             GOBJECT(5, 6).OBJETO = 40;
         },
         5, 6},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case sets only its own cells, so the cells and the start of the case before must go
        // first.
        LIMPAMINA();
        c.prepara();
        EXPECT_EQ(MAIORCOLUNA(), c.coluna);
        EXPECT_EQ(MAIORLINHA(), c.linha);
    }
}

TEST_F(MineCustom, WritesWhatTheLoaderReadsBack) {
    LIMPAMINA();
    GOBJECT(0, 0).OBJETO = 40;
    GOBJECT(9, 2).OBJETO = 84;
    GOBJECT(3, 4).OBJETO = 26;
    FUNDO(1, 1) = 0;
    FUNDO(2, 1) = 255;
    FRENTE(4, 0) = 12;
    GBONECO.X = 5;
    GBONECO.Y = 3;
    GOBJECT(5, 3).OBJETO = 50;  // the start cell's own kind is not kept
    GMINA.ESCURA = 1;
    GMINA.TEMPOLIMITE = 99999;
    ASSERT_TRUE(ESCREVEMINA(ARQUIVOMINA(8)));
    // The largest column is 9, from (9, 2), and the largest row 4, from (3, 4); one more than each
    // gives the stored size of 10 x 5.
    EXPECT_EQ(GMINA.LARGURA, 10);
    EXPECT_EQ(GMINA.ALTURA, 5);
    EXPECT_EQ(GOBJECT(5, 3).OBJETO, 0);
    const auto b = le("minas/m008.map");
    ASSERT_EQ(b.size(), 7u + 3 * 10 * 5);
    // Cells are stored row by row, three bytes each after a header of 7, with the kind last. The
    // start (5, 3) is cell 3 * 10 + 5 = 35, so its kind is byte 7 + 105 + 2 = 114.
    EXPECT_EQ(b[7 + 3 * (3 * 10 + 5) + 2], minefile::STARTMARK);

    LOADCUSTOMMINE(8, 1);
    ASSERT_EQ(GFALHAMINA, 0);
    EXPECT_EQ(GOBJECT(0, 0).OBJETO, 40);
    EXPECT_EQ(GOBJECT(9, 2).OBJETO, 84);
    EXPECT_EQ(GOBJECT(3, 4).OBJETO, 26);
    EXPECT_EQ(FUNDO(1, 1), 0);
    EXPECT_EQ(FUNDO(2, 1), 255);
    EXPECT_EQ(FRENTE(4, 0), 12);
    // Column 10 is outside the stored mine and must read as the blank background.
    EXPECT_EQ(FUNDO(10, 0), 1);
    EXPECT_EQ(GBONECO.X, 5);
    EXPECT_EQ(GBONECO.Y, 3);
    EXPECT_EQ(GMINA.ESCURA, 1);
    EXPECT_EQ(GMINA.TEMPOLIMITE, 99999u);
    EXPECT_EQ(GMINA.NUMERO, 8);
    EXPECT_EQ(GMINA.TESOUROS, 1);
}

TEST_F(MineCustom, AMineWithOnlyItsFirstCellIsStoredAsTwoByTwo) {
    LIMPAMINA();
    GOBJECT(0, 0).OBJETO = 40;
    GBONECO.X = GBONECO.Y = 1;
    ASSERT_TRUE(ESCREVEMINA("minas/m001.map"));
    const auto b = le("minas/m001.map");
    // The least size of two by two makes 7 + 12 = 19 bytes, and the start at (1, 1) is the fourth
    // cell, so its mark is the last byte.
    ASSERT_EQ(b.size(), 7u + 3 * 4);
    EXPECT_EQ(b[0], 2);
    EXPECT_EQ(b[1], 2);
    EXPECT_EQ(b[7 + 3 * 3 + 2], minefile::STARTMARK);
}

TEST_F(MineCustom, AStartCellBeyondEveryOtherCellIsStoredAndComesBack) {
    LIMPAMINA();
    GOBJECT(1, 1).OBJETO = 40;
    GBONECO.X = 30;
    GBONECO.Y = 9;
    ASSERT_TRUE(ESCREVEMINA("minas/m002.map"));
    // MAIORCOLUNA and MAIORLINHA skip the start cell and would give just 2 x 2 here, so the writer
    // must take the start into account by itself.
    EXPECT_EQ(GMINA.LARGURA, 31);
    EXPECT_EQ(GMINA.ALTURA, 10);
    LOADCUSTOMMINE(2, 1);
    ASSERT_EQ(GFALHAMINA, 0);
    EXPECT_EQ(GBONECO.X, 30);
    EXPECT_EQ(GBONECO.Y, 9);
}

TEST_F(MineCustom, AFailedSaveKeepsTheOldMine) {
    LIMPAMINA();
    GOBJECT(3, 3).OBJETO = 40;
    ASSERT_TRUE(ESCREVEMINA("minas/m004.map"));
    const auto antes = le("minas/m004.map");

    // The disk takes no byte more: the save fails, says so, and the old mine stays.
    GOBJECT(20, 20).OBJETO = 41;
    {
        CAPTURAERRO erro;
        // Declared after the capture, so it ends first; both are gone before the file is read back
        // and the next save is tried.
        DISCOCHEIO cheio;
        EXPECT_FALSE(ESCREVEMINA("minas/m004.map"));
        EXPECT_EQ(erro.texto(),
                  "grutalha: cannot save minas/m004.map: " + std::string(strerror(EFBIG)) + "\n");
    }
    EXPECT_EQ(le("minas/m004.map"), antes);
    EXPECT_EQ(TEMPORARIOS("minas"), "");

    // What lies at the old temporary name is left alone; the save goes through.
    fs::create_directory("minas/m004.map.tmp");
    EXPECT_TRUE(ESCREVEMINA("minas/m004.map"));
    EXPECT_NE(le("minas/m004.map"), antes);
    EXPECT_TRUE(fs::is_directory("minas/m004.map.tmp"));
    fs::remove("minas/m004.map.tmp");

    // Without the minas folder every save fails.
    fs::remove_all("minas");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ESCREVEMINA("minas/m004.map"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot save minas/m004.map: "), std::string::npos);
    // A save does not create the missing folder.
    EXPECT_FALSE(fs::exists("minas"));
}

TEST_F(MineCustom, APipeOrFolderForAMineIsRefusedAtOnce) {
    // Opening a pipe for reading normally waits for a writer, and this test has none, so a loader
    // that did so would hang.
    CANO("minas/m003.map");
    fs::create_directory("minas/m004.map");
    ALARME alarme(10);
    for (int64_t n : {3, 4}) {
        GJOGO.STATUS = STATUSJOGO;
        LOADCUSTOMMINE(n, 0);
        EXPECT_EQ(GFALHAMINA, 50) << n;
        EXPECT_EQ(GJOGO.STATUS, STATUSMENU) << n;
    }
}

}  // namespace
