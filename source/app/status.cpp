// The status table and the frame loop. This is the one place that knows every
// screen: a new screen gets its status number in core/world.h and its line here.
#include "app/app.h"

#include "app/help.h"
#include "app/journal.h"
#include "app/menu.h"
#include "app/selection.h"
#include "core/editorstate.h"
#include "core/frameloop.h"
#include "core/menustate.h"
#include "core/reset.h"
#include "core/screen.h"
#include "core/world.h"
#include "draw/notices.h"
#include "editor/editor.h"
#include "play/demo.h"
#include "play/ending.h"
#include "play/play.h"
#include "play/records.h"
#include "play/run.h"
#include "play/screens.h"
#include "scores/screens.h"
#include "sound/sound.h"

void REGISTRASTATUS() {
    for (auto& e : GSTATUS) e = TSTATUS{};
    //                              screen               entry action         close request
    GSTATUS[STATUSMENU] =          {TELAMENU,           ENTRAMENU};
    GSTATUS[STATUSESCOLHA] =       {TELAESCOLHA,        nullptr};
    GSTATUS[STATUSJOGO] =          {QUADROJOGO,         nullptr};
    GSTATUS[STATUSDEMO] =          {QUADROJOGO,         nullptr};
    GSTATUS[STATUSTESTE] =         {QUADROJOGO,         nullptr};
    GSTATUS[STATUSPAUSA] =         {TELAPAUSA,          nullptr};
    GSTATUS[STATUSFIMJOGO] =       {TELAFIMJOGO,        ENTRAFIMJOGO};
    GSTATUS[STATUSMAPA] =          {TELAMAPA,           nullptr};
    GSTATUS[STATUSAJUDA] =         {TELAAJUDA,          nullptr};
    GSTATUS[STATUSMINACONCLUIDA] = {TELAMINACONCLUIDA,  ENTRAMINACONCLUIDA};
    GSTATUS[STATUSVITORIA] =       {TELAVITORIA,        nullptr};
    GSTATUS[STATUSTOP10] =         {TELATOPDEZ,         ENTRATOPDEZ};
    GSTATUS[STATUSIDIOMA] =        {TELAIDIOMA,         nullptr};
    GSTATUS[STATUSEDITOR] =        {TELAEDITOR,         ENTRAEDITOR,         FECHAEDITOR};
    GSTATUS[STATUSDIARIO] =        {TELADIARIO,         ENTRADIARIO};
    GINICIOQUADRO = SILENCIA;
    GFIMQUADRO = MOSTRAFALHAS;
    GAJUDA = AJUDA;        // F1 over every screen
    GTECLAS = TELATECLAS;  // F2 in the main menu
    GFIMCORRIDA = [](const TCORRIDA& c) { GUARDACORRIDA(c); };
    GQUADROASSISTIR = QUADROASSISTIR;
}

bool GSAIRVOLTAMENU = false;

namespace {
// The game left by the player, when leaving is not ending: the main menu again,
// through the name entry when the game in progress has a top-10 score.
void VOLTAAOMENU() {
    GJOGO.SAIR = 0;
    TURNOFFSOUNDS();
    if (GJOGO.STATUS == STATUSJOGO || GJOGO.STATUS == STATUSPAUSA || GJOGO.STATUS == STATUSMAPA) {
        FIMDEJOGO();
        LIMPAMINA();
    } else {
        if (GJOGO.STATUS == STATUSTESTE) LIMPAMINA();
        INICIAJOGO();
        INICIAVIDA();
        MUDASTATUS(STATUSMENU);
    }
    GDEMOTIMER = CLOCK();
}
}  // namespace

void JOGA() {
    LOGLN("JOGA: entrada", 0);
    if (GRED + GGREEN + GBLUE == 0) GBLUE = 1;
    TECLASDEMO = ROTEIRODEMO();
    OPCAOMENU = 0;  // the main menu opens on its first entry
    GKEY = "";
    for (;;) {
        bool aberta = true;
        while (GJOGO.SAIR == 0 && (aberta = QUADRO())) {
        }
        if (!aberta || !GSAIRVOLTAMENU) break;
        VOLTAAOMENU();
    }
    LOGLN("JOGA: saida", 0);
}
