// Editing with the mouse and keys: the screen zones, the palette, placing the
// start cell, fill and erase rectangles, shifting and clearing the mine.
#include <cstring>

#include "fixture.h"

namespace {

using E = Editor;

// A copy of the layers (object kinds only) and the start cell, to compare with.
struct Foto {
    // Plain byte arrays have no padding between elements, so memcmp can compare each layer whole.
    uint8_t fundo[MAPH][MAPW], frente[MAPH][MAPW], obj[MAPH][MAPW];
    int64_t x, y;
    Foto() {
        std::memcpy(fundo, GFUNDO, sizeof fundo);
        std::memcpy(frente, GFRENTE, sizeof frente);
        // The kinds are picked out one by one because each GOBJECTS cell is a struct, and its
        // other fields must not affect the comparison.
        for (int j = 0; j < MAPH; ++j)
            for (int i = 0; i < MAPW; ++i) obj[j][i] = GOBJECTS[j][i].OBJETO;
        x = GBONECO.X;
        y = GBONECO.Y;
    }
    bool operator==(const Foto& o) const {
        return std::memcmp(fundo, o.fundo, sizeof fundo) == 0 && std::memcmp(frente, o.frente, sizeof frente) == 0 &&
               std::memcmp(obj, o.obj, sizeof obj) == 0 && x == o.x && y == o.y;
    }
};

// Panel buttons: a point inside each.
constexpr int64_t LIMPARX = 625, LIMPARY = 560, DESLOCARX = 625, DESLOCARY = 585;
// Buttons in one column differ only by y: the upper row ends at 571 and the lower one begins at
// 572, so y 560 and y 585 reach different buttons at the same x.
constexpr int64_t APAGARX = 758, APAGARY = 560, DESFAZX = 730, DESFAZY = 585;

// Cases sit on both sides of an edge: x 22 is still zone 2 and x 23 already zone 3. Row 0 and
// column 0 of the mine window give zone 0, yet x 0 counts as palette at y 565.
TEST(EditorZonas, EveryZoneAndItsEdges) {
    struct {
        int64_t x, y, zona;
    } casos[] = {
        {400, 300, 1}, {1, 1, 1},     {799, 543, 1},  {0, 300, 0},    {5, 0, 0},      {-1, -1, 0},
        {10, 544, 2},  {22, 564, 2},  {23, 550, 3},   {45, 550, 3},   {46, 550, 6},   {564, 550, 6},
        {565, 550, 4}, {587, 564, 4}, {588, 550, 5},  {610, 550, 5},  {611, 570, 0},  {612, 590, 0},
        {0, 565, 7},   {610, 599, 7}, {613, 571, 8},  {639, 572, 10}, {640, 560, 9},  {666, 590, 11},
        {667, 560, 12}, {718, 590, 12}, {719, 571, 13}, {745, 572, 16}, {746, 560, 14}, {772, 590, 17},
        {773, 571, 15}, {799, 599, 18},
    };
    for (const auto& c : casos) {
        // Writing the pointer globals directly tests POSMOUSEED alone, with no frame run.
        GMX = c.x;
        GMY = c.y;
        EXPECT_EQ(POSMOUSEED(), c.zona) << c.x << "," << c.y;
    }
}

// The expected values follow offsets: background is item - 1 up to 25, foreground is item - 26 up
// to 37, kind is item - 38 from 38 on. At 115 the offset becomes 33, so the kinds jump from 76 to
// 82. Items 0, 118 and -1 leave all three layers alone.
TEST(EditorItens, EachItemSetsItsLayerAndLeavesTheOthers) {
    // Starting from background 9, foreground 5 and kind 60 in the cell.
    struct {
        int64_t item;
        int fundo, frente, obj;
    } casos[] = {
        {0, 9, 5, 60},   {1, 0, 5, 60},   {2, 1, 5, 60},   {3, 2, 5, 60},  {25, 24, 5, 60},
        {26, 9, 0, 60},  {27, 9, 1, 60},  {37, 9, 11, 60}, {38, 9, 5, 0},  {39, 9, 5, 1},
        {114, 9, 5, 76}, {115, 9, 5, 82}, {117, 9, 5, 84}, {118, 9, 5, 60}, {-1, 9, 5, 60},
    };
    for (const auto& c : casos) {
        // Every case starts from the same cell again, because the case before may have overwritten
        // a layer.
        FUNDO(7, 7) = 9;
        FRENTE(7, 7) = 5;
        GOBJECT(7, 7).OBJETO = 60;
        APLICAITEM(c.item, 7, 7);
        EXPECT_EQ(FUNDO(7, 7), c.fundo) << "item " << c.item;
        EXPECT_EQ(FRENTE(7, 7), c.frente) << "item " << c.item;
        EXPECT_EQ(GOBJECT(7, 7).OBJETO, c.obj) << "item " << c.item;
    }
}

// No palette item is chosen first, so the click uses the one the editor starts with, the miner.
// Moving the start cell and deleting the object share one snapshot, which is why a single undo
// reverses both.
TEST_F(E, PlacingTheMinerOnAnObjectDeletesItAndUndoBringsBothBack) {
    GOBJECT(5, 6).OBJETO = 60;
    clica(px(5), px(6));
    EXPECT_EQ(GBONECO.X, 5);
    EXPECT_EQ(GBONECO.Y, 6);
    EXPECT_EQ(GOBJECT(5, 6).OBJETO, 0);
    EXPECT_EQ(GMINA.ALTERADA, 1);

    clica(DESFAZX, DESFAZY);
    EXPECT_EQ(GBONECO.X, 0);
    EXPECT_EQ(GBONECO.Y, 0);
    EXPECT_EQ(GOBJECT(5, 6).OBJETO, 60);
}

TEST_F(E, ClickingTheStartCellWithTheMinerTakesNoSnapshot) {
    GBONECO.X = GBONECO.Y = 2;
    MAPX = 1;  // window cell (1, 2) is mine cell (2, 2)
    clica(px(1), px(2));
    // A snapshot here would cost the user an undo step that changes nothing.
    EXPECT_EQ(MATRIZATUAL, 0);
    EXPECT_EQ(GMINA.ALTERADA, 0);
    EXPECT_EQ(GBONECO.X, 2);
}

// The rectangle is kept in window cells and moved by MAPX and MAPY when it fills: window cells 1
// to 4 become mine columns 11 to 14 and rows 6 to 9.
TEST_F(E, AFillReleasedOverThePanelStaysArmedAndFillsOnTheNextReleaseInTheWindow) {
    MAPX = 10;
    MAPY = 5;
    escolhe(39);  // kind 1
    mouse(px(1), px(1), true);
    EXPECT_EQ(GJOGO.EDMODO, EDPREENCHENDO);
    mouse(px(3), px(2), true);
    EXPECT_EQ(EDXX2, 3);
    mouse(300, 580, false);  // let go over the palette
    EXPECT_EQ(GJOGO.EDMODO, EDPREENCHENDO);
    EXPECT_EQ(MATRIZATUAL, 0);
    EXPECT_EQ(GOBJECT(11, 6).OBJETO, 0);

    // The button is already up, so this frame holds no release: it only moves the second corner,
    // while EDXX1 keeps the cell of the first press.
    mouse(px(4), px(4), false);  // back over the window: the rectangle follows
    EXPECT_EQ(EDXX1, 1);
    EXPECT_EQ(EDXX2, 4);
    EXPECT_EQ(EDYY2, 4);
    // A new press must not move the first corner while the fill is armed, or only the cell under
    // the pointer would be filled.
    mouse(px(4), px(4), true);
    mouse(px(4), px(4), false);
    EXPECT_EQ(GJOGO.EDMODO, EDEDITANDO);
    EXPECT_EQ(MATRIZATUAL, 1);
    EXPECT_EQ(GMINA.ALTERADA, 1);
    // The loop reaches one cell beyond the rectangle on each side, so a fill that is too large
    // shows up as well as one that is too small.
    for (int64_t y = 5; y <= 10; ++y)
        for (int64_t x = 10; x <= 15; ++x)
            EXPECT_EQ(GOBJECT(x, y).OBJETO, (x >= 11 && x <= 14 && y >= 6 && y <= 9) ? 1 : 0) << x << "," << y;
}

TEST_F(E, EscCancelsAFillWithNothingChanged) {
    escolhe(39);
    mouse(px(1), px(1), true);
    // The mouse button stays down through both frames of this key press, so the check below also
    // proves that a held button does not arm a new fill after the cancel.
    toca(sc::ESC);
    EXPECT_EQ(GJOGO.EDMODO, EDEDITANDO);
    mouse(px(1), px(1), false);
    EXPECT_EQ(GOBJECT(1, 1).OBJETO, 0);
    EXPECT_EQ(MATRIZATUAL, 0);
}

// Item 2 gives background 1, the value a blank cell has. It must still act as an ordinary
// background item and not as an eraser. Press and release in the same cell make a rectangle of one
// cell.
TEST_F(E, AFillOfTheEmptyBackgroundKeepsTheObjects) {
    GOBJECT(2, 2).OBJETO = 60;
    FUNDO(2, 2) = 5;
    escolhe(2);
    mouse(px(2), px(2), true);
    mouse(px(2), px(2), false);
    EXPECT_EQ(FUNDO(2, 2), 1);
    EXPECT_EQ(GOBJECT(2, 2).OBJETO, 60);
}

TEST_F(E, TheStartCellLosesWhateverAFillPutsThere) {
    GBONECO.X = GBONECO.Y = 1;
    escolhe(39);
    mouse(px(0), px(0), true);
    // No frame with the button down comes between the corners, so the release itself has to set
    // the second corner to (2, 2).
    mouse(px(2), px(2), false);
    EXPECT_EQ(GOBJECT(0, 0).OBJETO, 1);
    EXPECT_EQ(GOBJECT(1, 1).OBJETO, 0);
}

// Erasing goes through two modes: the button leads to EDAPAGAR1, which waits for a press in the
// window, and that press fixes a corner and leads to EDAPAGAR2. The release then erases and
// returns to editing.
TEST_F(E, AnEraseRectangleBlanksItsCells) {
    for (int64_t x = 1; x <= 4; ++x)
        for (int64_t y = 1; y <= 5; ++y) {
            GOBJECT(x, y).OBJETO = 1;
            FUNDO(x, y) = 3;
            FRENTE(x, y) = 2;
        }
    clica(APAGARX, APAGARY);
    EXPECT_EQ(GJOGO.EDMODO, EDAPAGAR1);
    mouse(px(3), px(4), false);
    mouse(px(3), px(4), true);
    EXPECT_EQ(GJOGO.EDMODO, EDAPAGAR2);
    // The drag runs up and to the left, from (3, 4) to (2, 2), so the corners arrive in reverse
    // order and must be sorted before the cells are erased.
    mouse(px(2), px(2), true);
    mouse(px(2), px(2), false);
    EXPECT_EQ(GJOGO.EDMODO, EDEDITANDO);
    EXPECT_EQ(GMINA.ALTERADA, 1);
    for (int64_t x = 1; x <= 4; ++x)
        for (int64_t y = 1; y <= 5; ++y) {
            // Blank means object 0, background 1 and foreground 0. The filled cells around the
            // rectangle must keep their values.
            const bool apagada = x >= 2 && x <= 3 && y >= 2 && y <= 4;
            EXPECT_EQ(GOBJECT(x, y).OBJETO, apagada ? 0 : 1) << x << "," << y;
            EXPECT_EQ(FUNDO(x, y), apagada ? 1 : 3);
            EXPECT_EQ(FRENTE(x, y), apagada ? 0 : 2);
        }
}

TEST_F(E, ShiftingRightTwiceKeepsAStartCellInColumn99AndLosesTheLastColumn) {
    GBONECO.X = 99;
    GBONECO.Y = 3;
    GOBJECT(97, 5).OBJETO = 60;
    GOBJECT(99, 6).OBJETO = 1;
    FUNDO(0, 0) = 7;
    GOBJECT(98, 3).OBJETO = 1;  // moves onto the start cell and is taken away there
    clica(DESLOCARX, DESLOCARY);
    // Outside this mode the arrow keys scroll the window, so the rest of the test would mean
    // nothing.
    ASSERT_EQ(GJOGO.EDMODO, EDDESLOCANDO);
    toca(sc::RIGHT);
    toca(sc::RIGHT);
    EXPECT_EQ(GBONECO.X, 99);
    EXPECT_EQ(GOBJECT(99, 5).OBJETO, 60);
    // The treasure-free cell (99, 6) received what stood at (97, 6), while its own object was
    // pushed out of the mine.
    EXPECT_EQ(GOBJECT(99, 6).OBJETO, 0);
    EXPECT_EQ(GOBJECT(99, 3).OBJETO, 0);
    EXPECT_EQ(FUNDO(2, 0), 7);
    EXPECT_EQ(FUNDO(0, 0), 1);
    EXPECT_EQ(FUNDO(100, 0), 1);  // the margin stays blank
    // Two shifts have been made but only the first one of the stay takes a snapshot.
    EXPECT_EQ(MATRIZATUAL, 1);
    toca(sc::ENTER);
    EXPECT_EQ(GJOGO.EDMODO, EDEDITANDO);
    EXPECT_EQ(EDMOVENDOUNDO, 0);
}

// The keys add up to one row down, but they do not cancel out: background 4 at (99, 59) is pushed
// out by the first shift and no later shift brings it back. Only the snapshot can restore it.
TEST_F(E, FiveShiftsInOneStayAreOneUndo) {
    GOBJECT(10, 10).OBJETO = 60;
    FRENTE(0, 0) = 3;
    FUNDO(99, 59) = 4;
    GBONECO.X = 5;
    GBONECO.Y = 0;
    const Foto antes;
    clica(DESLOCARX, DESLOCARY);
    for (int k : {sc::DOWN, sc::DOWN, sc::RIGHT, sc::LEFT, sc::UP}) toca(k);
    EXPECT_EQ(GOBJECT(10, 11).OBJETO, 60);
    EXPECT_EQ(MATRIZATUAL, 1);
    toca(sc::ESC);
    ASSERT_EQ(GJOGO.EDMODO, EDEDITANDO);
    clica(DESFAZX, DESFAZY);
    EXPECT_TRUE(Foto() == antes);
}

TEST_F(E, HoldingThePaletteArrowScrollsOneItemAFrameUpTo100) {
    mouse(576, 550, true);
    EXPECT_EQ(PRIMEIROITEM, 1);
    for (int i = 0; i < 4; ++i) mouse(576, 550, true);
    EXPECT_EQ(PRIMEIROITEM, 5);
    // From 5, 120 more frames would reach 125 without the limit.
    for (int i = 0; i < 120; ++i) mouse(576, 550, true);
    EXPECT_EQ(PRIMEIROITEM, 100);
    mouse(576, 550, false);
    // A place is 34 pixels wide, so x is 583 and the place is 17, counted from 0. With item 100
    // first, that is item 117, which places kind 117 - 33 = 84.
    clica(34 * 17 + 5, 590);  // the last place of the strip
    EXPECT_EQ(ITEMSEL, 117);
    mouse(px(3), px(3), true);
    mouse(px(3), px(3), false);
    EXPECT_EQ(GOBJECT(3, 3).OBJETO, 84);
}

TEST_F(E, TheScrollBarAndItsEndButtons) {
    clica(540, 550);  // (540 - 80) / 4.48 is past 100
    EXPECT_EQ(PRIMEIROITEM, 100);
    // (300 - 80) / 4.48 is about 49.1, and the fraction is dropped.
    clica(300, 550);
    EXPECT_EQ(PRIMEIROITEM, 49);
    clica(50, 550);  // left of 80: not below 0
    EXPECT_EQ(PRIMEIROITEM, 0);
    clica(600, 550);
    EXPECT_EQ(PRIMEIROITEM, 100);
    clica(10, 550);
    EXPECT_EQ(PRIMEIROITEM, 0);
}

// The window shows 25 x 17 cells of a 100 x 60 mine, so the scroll stops at 100 - 25 = 75 and 60 -
// 17 = 43. A hundred frames are enough to run into both stops.
TEST_F(E, ArrowKeysScrollTheWindowWithinTheMine) {
    headless::hold(sc::RIGHT, true);
    quadros(100);
    headless::hold(sc::RIGHT, false);
    headless::hold(sc::DOWN, true);
    quadros(100);
    headless::hold(sc::DOWN, false);
    EXPECT_EQ(MAPX, 75);
    EXPECT_EQ(MAPY, 43);
    // A click now lands on the mine cell under the window cell.
    clica(px(24), px(16));
    EXPECT_EQ(GBONECO.X, 99);
    EXPECT_EQ(GBONECO.Y, 59);
}

TEST_F(E, ClearingTheMineOnYesBlanksEverythingButKeepsTheUnsavedMark) {
    GOBJECT(3, 3).OBJETO = 60;
    FUNDO(-1, -1) = 4;
    GBONECO.X = GBONECO.Y = 7;
    mouse(LIMPARX, LIMPARY, true);  // the question runs in the next frame
    ASSERT_EQ(GJOGO.EDMODO, EDLIMPAR);
    // Script times count from the present flip, so the click is queued after the frame that
    // pressed the button and before the one that opens the question.
    clicanabox(1, SIMX, SIMY);
    vai();
    quadro();
    EXPECT_EQ(GJOGO.EDMODO, EDEDITANDO);
    EXPECT_EQ(GOBJECT(3, 3).OBJETO, 0);
    EXPECT_EQ(FUNDO(-1, -1), 1);
    EXPECT_EQ(GBONECO.X, 0);
    // The mark was 0 before and clearing does not set it, although the snapshot checked next lets
    // the user undo the clearing.
    EXPECT_EQ(GMINA.ALTERADA, 0);
    EXPECT_EQ(MATRIZATUAL, 1);
}

TEST_F(E, TheQuestionsStartOnNoAndTheArrowsToggle) {
    // Esc on the editor asks whether to leave for the main menu: Enter answers
    // no at once, an arrow then Enter answers yes.
    segura1(sc::ESC);
    ASSERT_EQ(GJOGO.EDMODO, EDSAIRMENU);
    digita(1, "\r");
    vai();
    quadro();
    EXPECT_EQ(GJOGO.STATUS, STATUSEDITOR);
    EXPECT_EQ(GJOGO.EDMODO, EDEDITANDO);

    segura1(sc::ESC);
    // The arrow goes down at flip 1 and up at flip 2, so it has moved the choice before Enter
    // arrives at flip 4.
    aperta(1, sc::LEFT);
    digita(4, "\r");
    vai();
    quadro();
    EXPECT_EQ(GJOGO.STATUS, STATUSMENU);
}

TEST_F(E, ACloseRequestEndsAQuestionWithNoAnswer) {
    GOBJECT(3, 3).OBJETO = 60;
    mouse(LIMPARX, LIMPARY, true);
    headless::Event e;
    e.kind = headless::Event::Close;
    // Two flips on, the question is already open, so the close request reaches the dialog and not
    // the editor.
    e.flip = headless::flips() + 2;
    headless::set_script({e});
    quadro();
    EXPECT_TRUE(GPEDIUFECHAR);
    EXPECT_EQ(GOBJECT(3, 3).OBJETO, 60);
}

// Closing the window in the editor: with unsaved changes the editor's own
// question comes first; yes or a second close request ends the game, no keeps
// the mine in the editor.
TEST_F(E, ClosingTheWindowAsksFirstWhenChangesAreUnsaved) {
    struct Caso {
        const char* nome;
        bool alterada;
        std::vector<int> teclas;  // pressed while the question is open
        bool segundo_fechar;
        bool fica;
    };
    const Caso casos[] = {
        {"nothing unsaved: it ends at once", false, {}, false, false},
        {"no keeps the mine", true, {sc::ENTER}, false, true},
        {"yes ends the game", true, {sc::LEFT, sc::ENTER}, false, false},
        {"a second close ends the game", true, {}, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A case that ends the game leaves SAIR at 1, so the state is put back before each one.
        GJOGO.SAIR = 0;
        GPEDIUFECHAR = false;
        GJOGO.EDMODO = EDEDITANDO;
        GMINA.ALTERADA = c.alterada ? 1 : 0;
        GOBJECT(3, 3).OBJETO = 60;
        headless::Event fecha;
        fecha.kind = headless::Event::Close;
        fecha.flip = headless::flips();
        roteiro.push_back(fecha);
        // Keys are three flips apart, leaving room for each release one flip after its press: LEFT
        // takes flips 3 and 4, ENTER 6 and 7.
        int64_t f = 3;
        for (int t : c.teclas) {
            aperta(f, t);
            f += 3;
        }
        if (c.segundo_fechar) {
            fecha.flip = headless::flips() + f;
            roteiro.push_back(fecha);
        }
        vai();
        // QUADRO is called directly because its result is under test: false tells the frame loop
        // to end.
        EXPECT_EQ(QUADRO(), c.fica);
        EXPECT_EQ(GJOGO.SAIR, c.fica ? 0 : 1);
        if (c.fica) {
            EXPECT_EQ(GJOGO.STATUS, STATUSEDITOR);
            EXPECT_EQ(GMINA.ALTERADA, 1);
            EXPECT_EQ(GOBJECT(3, 3).OBJETO, 60);
            // Answering no also withdraws the close request.
            EXPECT_FALSE(GPEDIUFECHAR);
        }
        // Events left unread must not reach the next case.
        headless::set_script({});
    }
}

// Both ends of the range count, and 39 and 56 lie just outside it. The two treasures stand in
// opposite corners, so a loop that misses the first or last row or column would find fewer.
TEST_F(E, CountingTreasuresSeesKinds40To55InTheMineOnly) {
    GOBJECT(0, 0).OBJETO = 40;
    GOBJECT(99, 59).OBJETO = 55;
    GOBJECT(5, 5).OBJETO = 39;
    GOBJECT(6, 5).OBJETO = 56;
    GOBJECT(100, 5).OBJETO = 45;  // margin
    EXPECT_EQ(CONTATESOUROS(), 2);
}

}  // namespace
