#include "core/frameloop.h"

#include <cmath>

#include "platform/platform.h"
#include "platform/scancodes.h"
#include "core/screen.h"
#include "core/world.h"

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

// GSTATUS and GINICIOQUADRO keep their values; the input, page and clock state goes back to zero,
// so the next CLOCK call sets a new origin.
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

void (*GAJUDA)() = nullptr;
void (*GTECLAS)() = nullptr;
int64_t GAJUDACONTEXTO = AJUDATELA;

namespace {
bool NAAJUDA = false;  // the help (or the keys screen) is open: no second one over it

// Runs one of the screens over the screen at hand; the clock stands still meanwhile.
void SOBRE(void (*tela)()) {
    if (!tela || NAAJUDA) return;
    NAAJUDA = true;
    const double antes = plat::timer();
    tela();
    if (RELOGIOINICIADO) RELOGIOZERO += plat::timer() - antes;
    NAAJUDA = false;
}
}  // namespace

std::string LETECLA() {
    std::string k = plat::next_key();
    if (k == sc::CLOSE_REQUEST) GPEDIUFECHAR = true;
    if (k == sc::queued_code(sc::F1)) {
        SOBRE(GAJUDA);
        return "";
    }
    if (k == sc::queued_code(sc::F2)) {
        if (GJOGO.STATUS == STATUSMENU && GAJUDACONTEXTO == AJUDATELA) SOBRE(GTECLAS);
        return "";
    }
    return k;
}

namespace {
int64_t TROCAS = 0;  // page flips so far
}  // namespace

std::string ESVAZIATECLA() {
    std::string k = plat::next_key();
    if (k == sc::CLOSE_REQUEST) GPEDIUFECHAR = true;
    if (k == sc::queued_code(sc::F1) || k == sc::queued_code(sc::F2)) return "\xFF?";  // not empty: the emptying goes on
    return k;
}

double ESPERANDO(bool esperando) {
    static int64_t ultima = -2;  // the flip count at the last waiting frame
    static double desde = 0;
    const double agora = CLOCK();
    // A wait goes on only from one frame to the next.
    if (!esperando || ultima + 1 < TROCAS || ultima > TROCAS) desde = agora;
    ultima = esperando ? TROCAS : -2;
    return agora - desde;
}

// The first call fixes the origin and returns 0; later calls return the seconds elapsed since
// then.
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
            // A held key that has no row in the table still gives "?", so the token is empty only
            // when no key is found held.
            token = "?";
            break;
        }
    }
    // Later entries win: Up beats Right beats Left beats Down beats the rest.
    static const struct {
        int scancode;
        const char* token;
    } tabela[] = {
        {sc::ENTER, "["}, {sc::ESC, "ESC"}, {sc::SPACE, "]"}, {sc::DELETE, "<"}, {sc::P, "P"},
        {sc::A, "A"},     {sc::B, "B"},     {sc::C, "C"},     {sc::M, "M"},       {sc::Q, "Q"},
        {sc::V, "V"},     {sc::X, "X"},     {sc::Z, "Z"},     {sc::TAB, "TAB"},   {sc::PGUP, "@"},
        {sc::PGDN, "#"},  {sc::DOWN, "D"},  {sc::LEFT, "L"},  {sc::RIGHT, "R"},   {sc::UP, "U"},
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
    // Press, release and movement are 1 only in the frame of the change, so the MOUSEANT values
    // must be replaced after these comparisons. The wheel gives a direction, not a distance: going
    // from 3 to 5 yields 1.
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
    ++TROCAS;
    DEFINEPAGINAS(1 - SCRATIVA, SCRATIVA);
    plat::present(PAGINA[SCRATIVA], true);
    SCRATIVA = 1 - SCRATIVA;
    ATIMER = NTIMER;
    NTIMER = static_cast<uint64_t>(std::floor(CLOCK() * 1000.0));
    int64_t espera = GJOGO.MSQUADRO - static_cast<int64_t>(NTIMER - ATIMER);
    if (espera <= 0) espera = 1;
    const bool depressa = plat::key_held(sc::LSHIFT) || plat::key_held(sc::RSHIFT);  // Shift: fast forward
    if (depressa) espera = 1;
    // Two frames a target: a real clock keeps them half a target apart.
    plat::frame_wait(espera, 500.0 * static_cast<double>(GJOGO.MSQUADRO), depressa);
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
    while (!ESVAZIATECLA().empty()) plat::sleep_ms(1);
}

TSTATUS GSTATUS[NSTATUS];
void (*GINICIOQUADRO)() = nullptr;
void (*GFIMQUADRO)() = nullptr;

namespace {
// The table's row of a status; an empty one for a number outside it.
const TSTATUS& LINHASTATUS(int64_t s) {
    static const TSTATUS nenhuma;
    return s >= 0 && s < NSTATUS ? GSTATUS[s] : nenhuma;
}
}  // namespace

void EXECUTASTATUS(int64_t status) {
    if (const auto tela = LINHASTATUS(status).TELA) tela();
    else raster::clear(TELA(), 0xFF000000u);
}

void MUDASTATUS(int64_t s) {
    GJOGO.STATUSANTERIOR = GJOGO.STATUS;
    // The entry action still finds the old status in GJOGO.STATUS; a status it stored there itself
    // would be overwritten by s.
    if (const auto entrada = LINHASTATUS(s).ENTRADA) entrada();
    GJOGO.STATUS = s;
}

void AVANCAQUADRO() {
    for (auto& linha : TOCA)
        for (auto& c : linha) c = 0;
    GJOGO.FASE = GJOGO.QUADROSCELULA > 0 ? (GJOGO.FASE + 1) % GJOGO.QUADROSCELULA : 0;
    if (GJOGO.FASE == 0) GJOGO.CICLO = (GJOGO.CICLO + 1) % 1500;
}

bool QUADRO() {
    GJOGO.STATUSINICIO = GJOGO.STATUS;
    if (GINICIOQUADRO) GINICIOQUADRO();
    if (LETECLA() == sc::CLOSE_REQUEST || GPEDIUFECHAR) {
        const auto fechar = LINHASTATUS(GJOGO.STATUS).FECHAR;
        if (!fechar || fechar()) {
            GJOGO.SAIR = 1;
            return false;
        }
        GPEDIUFECHAR = false;  // the status kept the game going
    }
    AVANCAQUADRO();
    GKEYBEFORE = GKEY;
    GKEY = LETECLAS();
    // The window losing the focus during play is the pause key, new in this frame.
    if (plat::focus_lost() && (GJOGO.STATUS == STATUSJOGO || GJOGO.STATUS == STATUSTESTE)) {
        GKEYBEFORE.clear();
        GKEY = "P";
    }
    GETMOUSESTATE();
    EXECUTASTATUS(GJOGO.STATUS);
    if (GFIMQUADRO) GFIMQUADRO();
    TROCATELAS();
    return true;
}
