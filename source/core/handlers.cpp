// The handler of each status; the frame loop runs the one of GJOGO.STATUS.
#include "../editor/editor.h"
#include "../mines/selection.h"
#include "../play/ending.h"
#include "../play/play.h"
#include "../play/screens.h"
#include "../scores/top10.h"
#include "frameloop.h"
#include "menu.h"
#include "screen.h"
#include "world.h"

// Picks the screen by a fixed switch and runs it once per call. Play, demo and test play share
// QUADROJOGO, which gets no argument telling them apart. A status without a case paints the page
// opaque black, so nothing drawn there earlier stays visible.
void EXECUTASTATUS(int64_t status) {
    switch (status) {
        case STATUSMENU: TELAMENU(); break;
        case STATUSIDIOMA: TELAIDIOMA(); break;
        case STATUSESCOLHA: TELAESCOLHA(); break;
        case STATUSPAUSA: TELAPAUSA(); break;
        case STATUSMAPA: TELAMAPA(); break;
        case STATUSAJUDA: TELAAJUDA(); break;
        case STATUSTOP10: TELATOPDEZ(); break;
        case STATUSMINACONCLUIDA: TELAMINACONCLUIDA(); break;
        case STATUSFIMJOGO: TELAFIMJOGO(); break;
        case STATUSVITORIA: TELAVITORIA(); break;
        case STATUSJOGO:
        case STATUSDEMO:
        case STATUSTESTE: QUADROJOGO(); break;
        case STATUSEDITOR: TELAEDITOR(); break;
        default: raster::clear(TELA(), 0xFF000000u); break;
    }
}
