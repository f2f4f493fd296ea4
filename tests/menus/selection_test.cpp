// The grids of pack and custom mines and the volume screen.
#include "menus/fixture.h"
#include "app/selection.h"

namespace {

// The middle of button k of a page of n.
int64_t bx(int64_t k) { return 80 + 65 * (k % 10) + 27; }
// Rows are 40 apart and centred on 370, and (n + 9) / 10 counts a part-filled row as a whole one.
// With n = 50 there are five rows, the first starts at 370 - 100 = 270 and its middle is at 288.
int64_t by(int64_t k, int64_t n) { return 370 + 40 * (k / 10) - 20 * ((n + 9) / 10) + 18; }

// No pack is on disk: the two counts are enough for the grid until a mine is loaded. With both at
// 250 no mine is locked.
class PackGrid : public Telas {
protected:
    void SetUp() override {
        Telas::SetUp();
        GJOGO.QUANTMINAS = 250;
        GJOGO.MAIORMINA = 250;
        OPCAOMENU = 1;
        GJOGO.STATUS = STATUSESCOLHA;
    }
};

TEST_F(PackGrid, TheLastPageOfA250MinePackHasFiftyButtonsInFiveCentredRows) {
    GBONECO.MINA = 250;
    aponta(bx(0), 270 + 18);
    EXPECT_EQ(GBONECO.MINA, 201);
    aponta(bx(49), 430 + 18);
    EXPECT_EQ(GBONECO.MINA, 250);
    aponta(bx(0), 230 + 18);  // where a sixth row would start: nothing
    EXPECT_EQ(GBONECO.MINA, 250);
    aponta(bx(0), 470 + 18);
    EXPECT_EQ(GBONECO.MINA, 250);
}

// # and @ move by 100 and stop at the last or first mine: 180 goes to 250, 50 to 1. D and U move
// by 10 only if that stays in the pack: 240 goes to 250, 241 stays. A number outside the pack is
// taken as 1 before the key acts, so 0 with R gives 2 and 251 with L gives 1.
TEST_F(PackGrid, KeysMoveTheHighlightWithinThePack) {
    const struct {
        int64_t antes;
        const char* tecla;
        int64_t depois;
    } casos[] = {
        {180, "#", 250}, {50, "@", 1},   {100, "#", 200}, {150, "@", 50}, {149, "#", 249},
        {240, "D", 250}, {241, "D", 241}, {11, "U", 1},   {10, "U", 10},  {250, "R", 250},
        {249, "R", 250}, {1, "L", 1},    {0, "R", 2},     {251, "L", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tecla) + " on " + std::to_string(c.antes));
        GBONECO.MINA = c.antes;
        com(c.tecla);
        EXPECT_EQ(GBONECO.MINA, c.depois);
        EXPECT_EQ(GJOGO.STATUS, STATUSESCOLHA);
    }
}

TEST_F(PackGrid, TheWheelPagesOnEveryNotchEvenInConsecutiveFrames) {
    GBONECO.MINA = 1;
    for (int64_t roda : {-1, -2}) {
        // The wheel argument is a running position, not a step: -1 and then -2 are two notches
        // forward, and the later return to -1 is one notch back.
        headless::set_mouse(5, 5, 0, roda);
        quadro();
    }
    EXPECT_EQ(GBONECO.MINA, 201);
    headless::set_mouse(5, 5, 0, -1);
    quadro();
    EXPECT_EQ(GBONECO.MINA, 101);
}

TEST_F(PackGrid, ALockedMineIsHighlightedButNotChosen) {
    GJOGO.QUANTMINAS = 10;
    GJOGO.MAIORMINA = 3;
    GBONECO.MINA = 1;
    clica(bx(6), by(6, 10));
    EXPECT_EQ(GBONECO.MINA, 7);
    EXPECT_EQ(GJOGO.STATUS, STATUSESCOLHA);
    com("[");
    EXPECT_EQ(GJOGO.STATUS, STATUSESCOLHA);
    com("ESC");
    EXPECT_EQ(GJOGO.STATUS, STATUSMENU);
}

TEST_F(PackGrid, ChoosingAMineStartsAGameThere) {
    fs::copy_file(fs::path(GRUTALHA_RUN_DIR) / "minas.bin", "minas.bin");
    // Loading a mine replaces the 250 in QUANTMINAS with the real pack's count, which by() needs
    // below: with n = 250 it would give y = -112 and the click would miss.
    LOADMINE(0, 1);
    GJOGO.MAIORMINA = 2;
    GBONECO.MINA = 1;
    GBONECO.PONTOS = 70;
    clica(bx(1), by(1, GJOGO.QUANTMINAS));
    EXPECT_EQ(GJOGO.STATUS, STATUSJOGO);
    EXPECT_EQ(GBONECO.MINA, 2);
    EXPECT_EQ(GBONECO.PONTOS, 0);
    EXPECT_EQ(GBONECO.VIDAS, 2);
    EXPECT_EQ(GMINA.PERSONALIZADA, 0);
    EXPECT_GT(GMINA.TESOUROS, 0);
    EXPECT_EQ(INICIADO, 0);
}

TEST_F(PackGrid, AMineThatCannotBeLoadedLeavesTheMainMenuWithItsMessage) {
    GBONECO.MINA = 5;  // no minas.bin here
    com("]");
    EXPECT_EQ(GJOGO.STATUS, STATUSMENU);
    EXPECT_EQ(GAVISOMENU, 88);
}

class Volume : public Telas {
protected:
    void SetUp() override {
        Telas::SetUp();
        OPCAOMENU = 4;
        GJOGO.STATUS = STATUSESCOLHA;
    }
};

// The expected values fit (x - 275) / 2 held within 0 to 127: 276 gives 0.5 and so 0, 278 gives
// 1.5 and so 2, 280 gives 2.5 and so 2. The bar takes x from 271 to 529; 271 would give -2 and is
// held at 0.
TEST_F(Volume, AClickOnTheBarSetsTheNearestValueHalvesToEven) {
    const struct {
        int64_t x, volume;
    } casos[] = {{276, 0}, {278, 2}, {280, 2}, {529, 127}, {271, 0}, {400, 62}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.x);
        GJOGO.VOLUME = 64;
        clica(c.x, 360);
        EXPECT_EQ(GJOGO.VOLUME, c.volume);
        EXPECT_EQ(GJOGO.STATUS, STATUSESCOLHA);
    }
    EXPECT_EQ(VOLUMEAPONTADO(270, 360), -1);
    EXPECT_EQ(VOLUMEAPONTADO(530, 360), -1);
    EXPECT_EQ(VOLUMEAPONTADO(400, 330), -1);
    EXPECT_EQ(VOLUMEAPONTADO(400, 399), 62);
}

// 119 + 8 is exactly 127, 120 + 8 is held there, and 5 - 8 must stop at 0 instead of wrapping
// round.
TEST_F(Volume, TheWheelStepsByEightWithinTheRange) {
    const struct {
        int64_t antes, roda, depois;
    } casos[] = {{120, 1, 127}, {5, -1, 0}, {8, -1, 0}, {9, -1, 1}, {64, 1, 72}, {119, 1, 127}};
    for (const auto& c : casos) {
        GJOGO.VOLUME = static_cast<uint8_t>(c.antes);
        com("", 10, 10, false, false, c.roda);
        EXPECT_EQ(GJOGO.VOLUME, c.depois) << c.antes << " " << c.roda;
    }
}

// A held arrow steps by one each frame: 125 reaches 127 in two of the five frames and stays there,
// then three frames down give 124. The file is written on leaving, not at each step.
TEST_F(Volume, HeldArrowsRepeatAndLeavingWritesTheSettings) {
    GJOGO.VOLUME = 125;
    headless::hold(sc::RIGHT, true);
    quadros(5);
    headless::hold(sc::RIGHT, false);
    EXPECT_EQ(GJOGO.VOLUME, 127);
    headless::hold(sc::DOWN, true);
    quadros(3);
    headless::hold(sc::DOWN, false);
    EXPECT_EQ(GJOGO.VOLUME, 124);
    EXPECT_FALSE(fs::exists("config.grt"));
    toca(sc::ESC);
    EXPECT_EQ(GJOGO.STATUS, STATUSMENU);
    EXPECT_EQ(le("config.grt"), "124\r\n1\r\nEnglish\r\n");
}

TEST_F(Volume, AClickOffTheBarLeaves) {
    GJOGO.VOLUME = 30;
    clica(400, 330);
    EXPECT_EQ(GJOGO.STATUS, STATUSMENU);
    EXPECT_EQ(GJOGO.VOLUME, 30);
    EXPECT_TRUE(fs::exists("config.grt"));
}

class CustomGrid : public Telas {
protected:
    // The same shipped mine under each number, so the tests turn on the numbers and not on the
    // contents.
    static void arquivos(std::initializer_list<int> numeros) {
        for (int n : numeros) fs::copy_file(fs::path(GRUTALHA_RUN_DIR) / "minas" / "m001.map", ARQUIVOMINA(n));
    }
    // Main-menu entry 6 (play) or 7 (edit): the scan and the grid's first frame.
    static void abre(int64_t entrada) {
        GJOGO.STATUS = STATUSMENU;
        OPCAOMENU = entrada;
        com("[");
        ASSERT_EQ(GJOGO.STATUS, STATUSESCOLHA);
        // With no mine to edit, it is this first frame of the grid that goes on to the editor,
        // after the check above. That check is an ASSERT inside a helper, so a failure ends abre()
        // but not the test that called it.
        com("");
    }
};

// In this grid GBONECO.MINA is an index from 0, not a mine number. The first mine's number serves
// as the opening index if the list reaches that far: 1 is valid among three entries, 7 is not
// among two, which gives 0.
TEST_F(CustomGrid, OpensOnTheEntryNumberedLikeTheFirstMineElseOnTheFirst) {
    arquivos({1, 2, 5});
    abre(6);
    EXPECT_EQ(QUANTPERS, 3);
    EXPECT_EQ(GBONECO.MINA, 1);  // mine 2
    for (const auto& f : fs::directory_iterator("minas")) fs::remove(f.path());
    arquivos({7, 9});
    abre(6);
    EXPECT_EQ(GBONECO.MINA, 0);  // mine 7
}

// A row step that would leave the list does nothing, so 5 with D stays, while # goes to the last
// entry, 3 to 11. The indexes 12 and -1 are taken as 0 before the key acts.
TEST_F(CustomGrid, KeysStayInsideTheList) {
    QUANTPERS = 12;
    for (int i = 0; i < 12; ++i) MINAPERS[i] = 10 + i;
    OPCAOMENU = 6;
    GJOGO.STATUS = STATUSESCOLHA;
    const struct {
        int64_t antes;
        const char* tecla;
        int64_t depois;
    } casos[] = {{5, "U", 5},   {5, "D", 5},   {1, "D", 11},  {11, "U", 1},  {11, "R", 11}, {0, "L", 0},
                 {3, "#", 11},  {11, "@", 0},  {4, "R", 5},   {4, "L", 3},   {12, "R", 1},  {-1, "L", 0},
                 {5, "TAB", 5}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tecla) + " on " + std::to_string(c.antes));
        GBONECO.MINA = c.antes;
        com(c.tecla);
        EXPECT_EQ(GBONECO.MINA, c.depois);
        EXPECT_EQ(GJOGO.STATUS, STATUSESCOLHA);
    }
    com("ESC");
    EXPECT_EQ(GJOGO.STATUS, STATUSMENU);
    EXPECT_EQ(GBONECO.MINA, 1);
}

TEST_F(CustomGrid, WithNoMineToPlayAMessageWaitsForAKeyOrClick) {
    abre(6);
    EXPECT_EQ(GJOGO.STATUS, STATUSESCOLHA);
    com("", 10, 10, true);
    EXPECT_EQ(GJOGO.STATUS, STATUSESCOLHA);
    clica(10, 10);
    EXPECT_EQ(GJOGO.STATUS, STATUSMENU);
}

TEST_F(CustomGrid, WithNoMineToEditTheEditorOpensOnANewMine) {
    GOBJECT(3, 3).OBJETO = 40;
    GMINA.NUMERO = 9;
    abre(7);
    EXPECT_EQ(GJOGO.STATUS, STATUSEDITOR);
    EXPECT_EQ(GOBJECT(3, 3).OBJETO, 0);
    EXPECT_EQ(GMINA.NUMERO, 0);
    EXPECT_EQ(GMINA.LARGURA, 99);
}

TEST_F(CustomGrid, TabStartsANewMineOnlyInTheEditingGrid) {
    arquivos({4});
    abre(6);
    com("TAB");
    EXPECT_EQ(GJOGO.STATUS, STATUSESCOLHA);
    abre(7);
    com("TAB");
    EXPECT_EQ(GJOGO.STATUS, STATUSEDITOR);
    EXPECT_EQ(GMINA.NUMERO, 0);
}

TEST_F(CustomGrid, ChoosingPlaysOrEditsTheMine) {
    arquivos({3, 4});
    abre(6);
    clica(bx(1), by(1, 2));
    EXPECT_EQ(GJOGO.STATUS, STATUSJOGO);
    EXPECT_EQ(GBONECO.MINA, 4);
    EXPECT_EQ(GMINA.PERSONALIZADA, 1);
    EXPECT_EQ(GOBJECT(-1, -1).OBJETO, 0);  // centred with its ring away from the corner
    EXPECT_GT(GMINA.TESOUROS, 0);

    abre(7);
    // The list 3, 4 opens on index 0, as 3 is no index of it, and R lights mine 4.
    com("R");
    headless::set_mouse(0, 0, 0, 0);  // the button is up again by the time the editor opens
    com("]");
    EXPECT_EQ(GJOGO.STATUS, STATUSEDITOR);
    EXPECT_EQ(GMINA.NUMERO, 4);
    EXPECT_EQ(GBONECO.MINA, 4);
    EXPECT_NE(GOBJECT(-1, -1).OBJETO, KINDBORDA);  // placed at (0, 0), no ring
}

TEST_F(CustomGrid, AMineThatCannotBeLoadedLeavesTheMainMenuNotPlayOrTheEditor) {
    for (int64_t entrada : {6, 7}) {
        SCOPED_TRACE(entrada);
        fs::remove_all("minas");
        fs::create_directories("minas");
        // The explicit length is needed: without it the string would end at its first byte, a
        // zero, and the file would be empty.
        grava(ARQUIVOMINA(2), std::string("\x00\x05\x00\x00\x00\x00\x00", 7));  // no width
        GAVISOMENU = 0;
        abre(entrada);
        com("[");
        EXPECT_EQ(GJOGO.STATUS, STATUSMENU);
        EXPECT_EQ(GAVISOMENU, 50);
    }
}

}  // namespace
