/*
 * Runs one editor frame as a state machine on GJOGO.EDMODO. TELAEDITOR has EDITA find the mouse
 * zone and call the current mode's handler, then draws the scene, the solver's line and the tool's
 * name, as long as the status is still the editor's. Handlers mostly just set the next mode, which
 * acts a frame later, because EDITA reads the mode once. Window cells (EDX1, EDXX1 and the like)
 * become mine cells by adding MAPX and MAPY. Code that changes the mine must call GRAVAUNDO before
 * its first write.
 */
#include "editor/editor.h"

#include <algorithm>
#include <cmath>

#include "core/frameloop.h"
#include "core/images.h"
#include "core/screen.h"
#include "core/world.h"
#include "draw/scene.h"
#include "draw/text.h"
#include "settings/notices.h"

// The dialogs of modes 3, 8 and 9 (save.cpp).
void SAIPARALISTA();
bool PERGUNTAEDITOR(int64_t modo);

namespace {

// A held key gives the same token in two frames running and so counts only once.
bool teclanova(const char* t) { return GKEY == t && GKEY != GKEYBEFORE; }

// A mine cell made blank: no object, background 1, no foreground.
void EMBRANCO(int64_t x, int64_t y) {
    GOBJECT(x, y) = TOBJECT{};
    FUNDO(x, y) = 1;
    FRENTE(x, y) = 0;
}

// Every cell of the window rectangle EDXX1..EDXX2 x EDYY1..EDYY2, in mine cells.
template <class F>
void RETANGULO(F f) {
    // Both corners are included, so equal corners still visit one cell. SWAPEDXY must have ordered
    // them, or the loops do nothing.
    for (int64_t y = EDYY1; y <= EDYY2; ++y)
        for (int64_t x = EDXX1; x <= EDXX2; ++x) f(MAPX + x, MAPY + y);
}

// The window cell under the mouse; only called while the mouse is in the window.
void CELULAMOUSE(int64_t& x, int64_t& y) {
    // The window shows 25 x 17 cells of 32 pixels: x = 799 gives column 24, y = 543 gives row 16.
    x = std::clamp<int64_t>(GMX / 32, 0, 24);
    y = std::clamp<int64_t>(GMY / 32, 0, 16);
}

// ---------------------------------------------------------------- mode 0
void EDITANDO() {
    // Followed on every frame, so that a press already has its starting cell. Over the panel the
    // row is past the window, but only zone 1 uses it.
    EDX1 = GMX / 32;
    EDY1 = GMY / 32;
    if (teclanova("ESC")) {
        GJOGO.EDMODO = EDSAIRMENU;
    } else if (GKEY == "U") {
        MAPY = std::max<int64_t>(MAPY - 1, 0);
    } else if (GKEY == "D") {
        // 43 is 60 rows less the 17 shown, and 75 below is 100 columns less the 25 shown. The
        // arrows are not tested for a new press, so holding one keeps scrolling.
        MAPY = std::min<int64_t>(MAPY + 1, 43);
    } else if (GKEY == "R") {
        MAPX = std::min<int64_t>(MAPX + 1, 75);
    } else if (GKEY == "L") {
        MAPX = std::max<int64_t>(MAPX - 1, 0);
    }

    // Previous, next and the scroll bar act on every frame the button is held; the other zones
    // need a fresh press, or one click would toggle or undo many times.
    const bool repete = GMB > 0 && (POSMOUSE == 3 || POSMOUSE == 4 || POSMOUSE == 6);
    if (GMBDOWN != 1 && !repete) return;
    switch (POSMOUSE) {
        case 1: {
            EDX2 = EDX1;
            EDY2 = EDY1;
            SWAPEDXY();
            // The miner is placed at once, with no drag. Choosing the cell he is already in takes
            // no undo step and leaves the mine unaltered.
            if (ITEMSEL == 0) {
                const int64_t x = MAPX + EDX1, y = MAPY + EDY1;
                if (x != GBONECO.X || y != GBONECO.Y) {
                    GRAVAUNDO();
                    GBONECO.X = x;
                    GBONECO.Y = y;
                    GMINA.ALTERADA = 1;
                }
            } else {
                GJOGO.EDMODO = EDPREENCHENDO;
            }
            break;
        }
        case 2: PRIMEIROITEM = 0; break;
        case 3: PRIMEIROITEM = std::max<int64_t>(PRIMEIROITEM - 1, 0); break;
        case 4: PRIMEIROITEM = std::min<int64_t>(PRIMEIROITEM + 1, MAIORPRIMEIRO); break;
        case 5: PRIMEIROITEM = MAIORPRIMEIRO; break;
        case 6:
            // One item per 4.48 pixels from x = 80: x = 200 gives 26.78, so item 26 before the
            // clamp. The zone begins at x = 46, where the result is negative and becomes 0.
            PRIMEIROITEM = std::clamp<int64_t>(static_cast<int64_t>(std::floor((GMX - 80) / 4.48)), 0,
                                               MAIORPRIMEIRO);
            break;
        // Palette slots are 34 pixels wide: with PRIMEIROITEM = 40, x = 100 picks 40 + 2 = 42.
        case 7: ITEMSEL = std::clamp<int64_t>(PRIMEIROITEM + GMX / 34, 0, NITENS - 1); break;
        case 8: GJOGO.EDMODO = EDLIMPAR; break;
        case 9: GJOGO.EDMODO = EDSAIRLISTA; break;
        case 10:
            GJOGO.EDMODO = EDDESLOCANDO;
            EDMOVENDOUNDO = 0;
            break;
        case 11: GJOGO.EDMODO = EDSALVANDO; break;
        case 12: EDSHOW = (EDSHOW + 1) % 4; break;
        case 13: EDGRID = (EDGRID + 1) % 8; break;
        case 14:
            // -1 leaves no old rectangle behind until the first corner is pressed.
            EDX1 = EDY1 = EDXX1 = EDXX2 = EDYY1 = EDYY2 = -1;
            GJOGO.EDMODO = EDAPAGAR1;
            break;
        case 15: GJOGO.EDMODO = EDTESTAR; break;
        case 16: FAZUNDO(); break;
        case 17: FAZREDO(); break;
        case 18: GJOGO.EDMODO = EDSAIRMENU; break;
        default: break;
    }
}

// ---------------------------------------------------------------- modes 1, 6, 7
// Fill (mode 1) and erase (mode 7) drags: the rectangle follows the mouse while
// it is over the window and acts when the button goes up there. A release over
// the panel leaves the rectangle armed for the next release.
void ARRASTANDO(bool apagar) {
    if (POSMOUSE != 1) return;
    CELULAMOUSE(EDX2, EDY2);
    // Done before the release is looked at, so the rectangle acted on includes this frame's mouse
    // cell.
    SWAPEDXY();
    if (teclanova("ESC")) {
        GJOGO.EDMODO = EDEDITANDO;
        return;
    }
    if (GMBUP != 1) return;
    GJOGO.EDMODO = EDEDITANDO;
    // One snapshot covers the whole rectangle, so a single undo takes it all back.
    GRAVAUNDO();
    GMINA.ALTERADA = 1;
    if (apagar)
        RETANGULO([](int64_t x, int64_t y) { EMBRANCO(x, y); });
    else
        RETANGULO([](int64_t x, int64_t y) { APLICAITEM(ITEMSEL, x, y); });
}

// Mode 6: the first corner follows the mouse until a press in the window fixes it. Esc is heard
// over the panel too.
void PRIMEIROCANTO() {
    if (POSMOUSE == 1) CELULAMOUSE(EDX1, EDY1);
    if (teclanova("ESC")) {
        GJOGO.EDMODO = EDEDITANDO;
        return;
    }
    if (GMBDOWN == 1 && POSMOUSE == 1) {
        EDX2 = EDX1;
        EDY2 = EDY1;
        SWAPEDXY();
        GJOGO.EDMODO = EDAPAGAR2;
    }
}

// ---------------------------------------------------------------- mode 4
void DESLOCA(int64_t dx, int64_t dy) {
    // Each cell takes the content of its neighbour on the side the mine comes
    // from, walking against the move so nothing is read after it was overwritten.
    // The row or column that enters comes from the blank margin.
    auto copia = [&](int64_t x, int64_t y) {
        GOBJECT(x, y) = GOBJECT(x - dx, y - dy);
        FUNDO(x, y) = FUNDO(x - dx, y - dy);
        FRENTE(x, y) = FRENTE(x - dx, y - dy);
    };
    // Moving right, column 99 takes 98 first and column 0 takes -1 last. Walking upwards instead
    // would smear column -1 over the whole mine. What leaves at the far edge is lost, except to
    // undo.
    if (dx > 0)
        for (int64_t x = 99; x >= 0; --x)
            for (int64_t y = 0; y <= 59; ++y) copia(x, y);
    else if (dx < 0)
        for (int64_t x = 0; x <= 99; ++x)
            for (int64_t y = 0; y <= 59; ++y) copia(x, y);
    else if (dy > 0)
        for (int64_t x = 0; x <= 99; ++x)
            for (int64_t y = 59; y >= 0; --y) copia(x, y);
    else
        for (int64_t x = 0; x <= 99; ++x)
            for (int64_t y = 0; y <= 59; ++y) copia(x, y);
    // The start cell moves with the mine, but stays on an edge it already sits on.
    TBONECO& b = GBONECO;
    // Column 98 goes to 99, and 99 stays 99, so the start cell never leaves the mine.
    if (dx > 0 && b.X <= 98) b.X += 1;
    if (dx < 0 && b.X > 0) b.X -= 1;
    if (dy > 0 && b.Y <= 58) b.Y += 1;
    if (dy < 0 && b.Y > 0) b.Y -= 1;
    // At an edge the start cell stays while the mine slides under it, so an object may have
    // arrived there. Only the object goes; background and foreground stay.
    GOBJECT(b.X, b.Y).OBJETO = 0;
}

void DESLOCANDO() {
    // One step per key press: a held arrow does not keep moving the mine.
    if (GKEY == GKEYBEFORE) return;
    int64_t dx = 0, dy = 0;
    if (GKEY == "U") dy = -1;
    else if (GKEY == "D") dy = 1;
    else if (GKEY == "L") dx = -1;
    else if (GKEY == "R") dx = 1;
    if (dx != 0 || dy != 0) {
        // Only the first step of a visit to this mode takes a snapshot, so one undo reverts the
        // whole move however many steps it had.
        if (EDMOVENDOUNDO == 0) {
            GRAVAUNDO();
            EDMOVENDOUNDO = 1;
        }
        GMINA.ALTERADA = 1;
        DESLOCA(dx, dy);
    } else if (GKEY == "[" || GKEY == "]" || GKEY == "ESC") {
        GJOGO.EDMODO = EDEDITANDO;
        EDMOVENDOUNDO = 0;
    }
}

// ---------------------------------------------------------------- mode 2
void LIMPANDO() {
    // The question is chosen by GJOGO.EDMODO, so the mode may go back to editing only after the
    // answer.
    if (CLOSEUNSAVEDMINECONFIRMATION() == 1) {
        GRAVAUNDO();
        for (int64_t y = MAPYMIN; y <= MAPYMAX; ++y)
            for (int64_t x = MAPXMIN; x <= MAPXMAX; ++x) EMBRANCO(x, y);
        GBONECO.X = GBONECO.Y = 0;
    }
    GJOGO.EDMODO = EDEDITANDO;
}

}  // namespace

// Each item changes one layer and leaves the other two. Item 2 sets background 1, item 26
// foreground 0 (none), item 38 object 0 (empty) and item 114 object 76. Items 115..117 jump to
// objects 82..84. No undo step is taken here; the caller does that.
void APLICAITEM(int64_t item, int64_t x, int64_t y) {
    if (item == 1)
        FUNDO(x, y) = 0;
    else if (item >= 2 && item <= 25)
        FUNDO(x, y) = static_cast<uint8_t>(item - 1);
    else if (item >= 26 && item <= 37)
        FRENTE(x, y) = static_cast<uint8_t>(item - 26);
    else if (item >= 38 && item <= 114)
        GOBJECT(x, y) = TOBJECT{static_cast<uint8_t>(item - 38)};
    else if (item >= 115 && item <= 117)
        GOBJECT(x, y) = TOBJECT{static_cast<uint8_t>(item - 33)};
}

// The limits are tested in rising order, each return narrowing what follows, so the tests can't be
// reordered. For example (300, 550) is the scroll bar, 6, (300, 570) the palette, 7, and (650,
// 560) the upper button 9. The left and top pixel lines of the window and columns 611 and 612 of
// the panel give 0.
int64_t POSMOUSEED() {
    const int64_t x = GMX, y = GMY;
    if (y <= 543) return (x > 0 && x <= 799 && y > 0) ? 1 : 0;
    if (x == 611 || x == 612) return 0;
    if (y <= 564 && x <= 610) {
        if (x <= 22) return 2;
        if (x <= 45) return 3;
        if (x <= 564) return 6;
        if (x <= 587) return 4;
        return 5;
    }
    if (x <= 610) return 7;
    const bool cima = y <= 571;
    if (x <= 639) return cima ? 8 : 10;
    if (x <= 666) return cima ? 9 : 11;
    if (x <= 718) return 12;
    if (x <= 745) return cima ? 13 : 16;
    if (x <= 772) return cima ? 14 : 17;
    return cima ? 15 : 18;
}

// Dragging from (10, 3) to (4, 8) gives columns 4..10 and rows 3..8. The dragged corners
// themselves stay as they are, so the mouse may cross the first one and come back.
void SWAPEDXY() {
    EDXX1 = std::min(EDX1, EDX2);
    EDXX2 = std::max(EDX1, EDX2);
    EDYY1 = std::min(EDY1, EDY2);
    EDYY2 = std::max(EDY1, EDY2);
}

// SALVAMINA and COMECATESTE refuse a mine for which this is 0.
int64_t CONTATESOUROS() {
    int64_t n = 0;
    for (int64_t y = 0; y <= 59; ++y)
        for (int64_t x = 0; x <= 99; ++x)
            if (GOBJECT(x, y).OBJETO >= 40 && GOBJECT(x, y).OBJETO <= 55) ++n;
    return n;
}

void EDITA() {
    // Set before the handlers run, since they and NOMESOBMOUSE read it.
    POSMOUSE = POSMOUSEED();
    switch (GJOGO.EDMODO) {
        case EDEDITANDO: EDITANDO(); break;
        case EDPREENCHENDO: ARRASTANDO(false); break;
        case EDLIMPAR: LIMPANDO(); break;
        case EDSAIRLISTA:
            if (CLOSEUNSAVEDMINECONFIRMATION() == 1) SAIPARALISTA();
            else GJOGO.EDMODO = EDEDITANDO;
            break;
        case EDDESLOCANDO: DESLOCANDO(); break;
        case EDSALVANDO:
            // Saved, refused or cancelled, the editor goes back to editing.
            SALVAMINA(0);
            GJOGO.EDMODO = EDEDITANDO;
            break;
        case EDAPAGAR1: PRIMEIROCANTO(); break;
        case EDAPAGAR2: ARRASTANDO(true); break;
        case EDTESTAR: COMECATESTE(); break;
        case EDSAIRMENU:
            if (PERGUNTAEDITOR(EDSAIRMENU)) MUDASTATUS(STATUSMENU);
            else GJOGO.EDMODO = EDEDITANDO;
            break;
        default: GJOGO.EDMODO = EDEDITANDO; break;
    }
    // The start cell never holds an object, whatever the frame put there.
    GOBJECT(GBONECO.X, GBONECO.Y).OBJETO = 0;
}

namespace {

// Indexed by POSMOUSEED's zone number, so the order must match it; the two blank rows stand for
// zones 0 and 1.
const char* const FERRAMENTAS[19][2] = {
    {"", ""},
    {"", ""},
    {"tool.first", "First items of the palette"},
    {"tool.previous", "Previous item"},
    {"tool.next", "Next item"},
    {"tool.last", "Last items of the palette"},
    {"tool.scroll", "Scroll bar of the palette"},
    {"tool.palette", "Palette: what the mouse draws"},
    {"tool.clear", "Clear the whole mine"},
    {"tool.list", "Back to the list of mines"},
    {"tool.move", "Move the whole mine (arrows)"},
    {"tool.save", "Save the mine"},
    {"tool.show", "Layers shown"},
    {"tool.grid", "Grid"},
    {"tool.erase", "Erase a rectangle"},
    {"tool.test", "Test play"},
    {"tool.undo", "Undo"},
    {"tool.redo", "Redo"},
    {"tool.menu", "Back to the main menu"},
};

// The name of the tool under a mouse that has rested there for a moment, in
// the row of the palette's scroll bar.
void NOMESOBMOUSE() {
    // Kept between frames: the zone and since when the mouse has rested there. A move, a held
    // button or a new zone restarts the 0.6 s.
    static int64_t zona = 0;
    static double desde = 0;
    if (POSMOUSE != zona || GMMOVE == 1 || GMB != 0) {
        zona = POSMOUSE;
        desde = CLOCK();
    }
    if (GJOGO.EDMODO != EDEDITANDO || zona < 2 || zona > 18 || CLOCK() - desde < 0.6) return;
    const std::string nome = NOMEFERRAMENTA(zona);
    raster::fill_box(TELA(), 47, 545, 563, 563, 0xFF101820u);
    raster::box(TELA(), 47, 545, 563, 563, 0xFFE0B040u);
    // 305 is the middle of the box, (47 + 563) / 2: a name 100 pixels wide starts at 255.
    ESCREVE(nome, 305 - LARGTEXTO(nome, 0) / 2, 545, 0, 0);
}

}  // namespace

std::string NOMEFERRAMENTA(int64_t zona) {
    if (zona < 2 || zona > 18) return "";
    return TEXTONOSSO(FERRAMENTAS[zona][0], FERRAMENTAS[zona][1]);
}

void TELAEDITOR() {
    VESOLUCAO();
    if (GJOGO.STATUS != STATUSEDITOR) return;  // F6 went to test play
    EDITA();
    // A handler may have left for the menu, the list or test play; the editor's frame is then not
    // drawn.
    if (GJOGO.STATUS != STATUSEDITOR) return;
    // The scene goes first, since the other two draw over it on the same page.
    DESENHA();
    DESENHASOLUCAO();
    NOMESOBMOUSE();
}

void ENTRAEDITOR() {
    GJOGO.EDMODO = 0;
    EDSHOW = 2;
    EDMON = 0;
    EDGRID = 0;
}

bool FECHAEDITOR() {
    if (GMINA.ALTERADA == 0) {
        ENCERRASOLUCAO();
        return true;
    }
    // The editor's own question about leaving with unsaved changes; a second
    // close request while it is open quits too.
    GPEDIUFECHAR = false;
    // A second close request makes the question answer no, so the flag is read after it. It had to
    // be cleared before, or the question would count as refused.
    if (PERGUNTAEDITOR(EDSAIRMENU) || GPEDIUFECHAR) {
        ENCERRASOLUCAO();
        return true;
    }
    GJOGO.EDMODO = EDEDITANDO;
    return false;
}
