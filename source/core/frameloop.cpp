#include "frameloop.h"

#include <cmath>

#include "../platform/platform.h"
#include "../editor/editor.h"
#include "../play/demo.h"
#include "../scores/top10.h"
#include "../sound/sound.h"
#include "menu.h"
#include "screen.h"
#include "world.h"

std::string GKEY, GKEYBEFORE, GLMKEY;
int64_t GMX = 0, GMY = 0, GMB = 0, GMBDOWN = 0, GMBUP = 0, GMMOVE = 0, MOUSEWDIR = 0;
int64_t SCRATIVA = 0;
uint64_t ATIMER = 0, NTIMER = 0;
bool GPEDIUFECHAR = false;

namespace {
bool RELOGIOINICIADO = false;
double RELOGIOZERO = 0;
int64_t MOUSEANTX = 0, MOUSEANTY = 0, MOUSEANTB = 0, MOUSEANTW = 0;
}  // namespace

void REINICIAQUADRO() {
    GKEY.clear();
    GKEYBEFORE.clear();
    GLMKEY.clear();
    GMX = GMY = GMB = GMBDOWN = GMBUP = GMMOVE = MOUSEWDIR = 0;
    SCRATIVA = 0;
    ATIMER = NTIMER = 0;
    GPEDIUFECHAR = false;
    RELOGIOINICIADO = false;
    RELOGIOZERO = 0;
    MOUSEANTX = MOUSEANTY = MOUSEANTB = MOUSEANTW = 0;
}

std::string LETECLA() {
    std::string k = plat::next_key();
    if (k == "\xFFk") GPEDIUFECHAR = true;
    return k;
}

double CLOCK() {
    const double t = plat::timer();
    if (!RELOGIOINICIADO) {
        RELOGIOINICIADO = true;
        RELOGIOZERO = t;
        return 0.0;
    }
    return t - RELOGIOZERO;
}

std::string LETECLAS() {
    std::string token;
    for (int k = 0; k < 128; ++k) {
        if (plat::key_held(k)) {
            token = "?";
            break;
        }
    }
    // Later entries win: Up beats Right beats Left beats Down beats the rest.
    static const struct {
        int scancode;
        const char* token;
    } tabela[] = {
        {28, "["}, {1, "ESC"}, {57, "]"}, {83, "<"}, {25, "P"},  {30, "A"}, {48, "B"},
        {46, "C"}, {50, "M"},  {16, "Q"}, {47, "V"}, {45, "X"},  {44, "Z"}, {15, "TAB"},
        {73, "@"}, {81, "#"},  {80, "D"}, {75, "L"}, {77, "R"},  {72, "U"},
    };
    for (const auto& t : tabela)
        if (plat::key_held(t.scancode)) token = t.token;
    return token;
}

void GETMOUSESTATE() {
    const plat::Mouse m = plat::mouse();
    GMX = m.x;
    GMY = m.y;
    GMB = m.buttons & 1;
    GMBDOWN = (GMB == 1 && MOUSEANTB == 0) ? 1 : 0;
    GMBUP = (GMB == 0 && MOUSEANTB == 1) ? 1 : 0;
    GMMOVE = (GMX != MOUSEANTX || GMY != MOUSEANTY) ? 1 : 0;
    MOUSEWDIR = (m.wheel > MOUSEANTW) - (m.wheel < MOUSEANTW);
    MOUSEANTX = GMX;
    MOUSEANTY = GMY;
    MOUSEANTB = GMB;
    MOUSEANTW = m.wheel;
}

void TROCATELAS() {
    DEFINEPAGINAS(1 - SCRATIVA, SCRATIVA);
    plat::present(PAGINA[SCRATIVA], true);
    SCRATIVA = 1 - SCRATIVA;
    ATIMER = NTIMER;
    NTIMER = static_cast<uint64_t>(std::floor(CLOCK() * 1000.0));
    int64_t espera = GJOGO.MSQUADRO - static_cast<int64_t>(NTIMER - ATIMER);
    if (espera <= 0) espera = 1;
    if (plat::key_held(42) || plat::key_held(54)) espera = 1;  // Shift: fast forward
    plat::sleep_ms(espera);
}

void LIMPATECLADO(int64_t flag) {
    if (flag != 0) {
        std::string token;
        if (GLMKEY == " ") token = "]";
        else if (GLMKEY == "\r") token = "[";
        else if (GLMKEY == "\x1b") token = "ESC";
        if (!token.empty()) GKEY = GKEYBEFORE = token;
    }
    // Nothing is drawn while waiting: one showing of a page being drawn on is enough.
    if (PAGINATRABALHO == PAGINAVISIVEL) plat::present(PAGINA[PAGINAVISIVEL], false);
    for (;;) {
        bool algum = false;
        for (int k = 0; k < 128; ++k)
            if (plat::key_held(k)) algum = true;
        plat::sleep_ms(1);
        if (!algum) break;
    }
    while (!LETECLA().empty()) plat::sleep_ms(1);
}

// What entering a status does, before the status is stored.
static void ENTRADASTATUS(int64_t s) {
    switch (s) {
        case STATUSMENU:
            LIMPATECLADO(0);
            GDEMOTIMER = CLOCK();  // the demo starts after 8 idle seconds
            break;
        case STATUSFIMJOGO:
            PLAYSOUNDGAMEOVER();
            XM = 0;
            break;
        case STATUSMINACONCLUIDA: OPCAO1 = 0; break;
        case STATUSTOP10:
            LETOPDEZ();
            GTOP10PASSO = 0;  // the table first, never a question left open
            break;
        case STATUSEDITOR:
            GJOGO.EDMODO = 0;
            EDSHOW = 2;
            EDMON = 0;
            EDGRID = 0;
            break;
        default: break;
    }
}

void MUDASTATUS(int64_t s) {
    GJOGO.STATUSANTERIOR = GJOGO.STATUS;
    ENTRADASTATUS(s);
    GJOGO.STATUS = s;
}

bool QUADRO() {
    GJOGO.STATUSINICIO = GJOGO.STATUS;
    SILENCIA();
    if (LETECLA() == "\xFFk" || GPEDIUFECHAR) {
        GJOGO.SAIR = 1;
        return false;
    }
    for (auto& linha : TOCA)
        for (auto& c : linha) c = 0;
    GJOGO.FASE = GJOGO.QUADROSCELULA > 0 ? (GJOGO.FASE + 1) % GJOGO.QUADROSCELULA : 0;
    if (GJOGO.FASE == 0) GJOGO.CICLO = (GJOGO.CICLO + 1) % 1500;
    GKEYBEFORE = GKEY;
    GKEY = LETECLAS();
    GETMOUSESTATE();
    EXECUTASTATUS(GJOGO.STATUS);
    TROCATELAS();
    return true;
}

void JOGA() {
    LOGLN("JOGA: entrada", 0);
    if (GRED + GGREEN + GBLUE == 0) GBLUE = 1;
    TECLASDEMO = ROTEIRODEMO();
    OPCAOMENU = 0;  // the main menu opens on its first entry
    GKEY = "";
    while (GJOGO.SAIR == 0 && QUADRO()) {
    }
    LOGLN("JOGA: saida", 0);
}
