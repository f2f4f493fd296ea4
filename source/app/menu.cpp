#include "app/menu.h"

#include <string>

#include "app/journal.h"
#include "draw/boxes.h"
#include "draw/text.h"
#include "mines/custom.h"
#include "mines/pack.h"
#include "play/lives.h"
#include "play/rewind.h"
#include "scores/top10.h"
#include "settings/config.h"
#include "sound/sound.h"
#include "core/frameloop.h"
#include "core/images.h"
#include "core/screen.h"
#include "core/world.h"
#include "platform/platform.h"
#include "platform/scancodes.h"

// "Só há o idioma português instalado." in Latin-1, the bytes the font draws.
const char* const AVISOUMIDIOMA = "S\xF3 h\xE1 o idioma portugu\xEAs instalado.";

namespace {

constexpr int64_t ENTRADAS = 9;

bool NOVA() { return GKEY != GKEYBEFORE; }

// Latin-1 upper case of one letter: a..z and the accented small letters (not ÷, ÿ).
char MAIUSCULA(char c) {
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7)) return static_cast<char>(u - 0x20);
    return c;
}

// The failed load's message as the loader drew it, over the menu.
void MOSTRAAVISO() {
    if (GAVISOMENU == 50) MENSAGEM(4, 8, GTEXT[0], GTEXT[50], GFALHAMINAARQUIVO, 400, 300, 0);
    else MENSAGEM(4, 8, GTEXT[GAVISOMENU], GTEXT[0], "", 400, 300, 0);
}

}  // namespace

void GUARDAFALHA() {
    if (GJOGO.STATUS == STATUSMENU && GFALHAMINA != 0) GAVISOMENU = GFALHAMINA;
}

void INICIADEMO() {
    GAVISOMENU = 0;
    MUDASTATUS(STATUSDEMO);
    GMINA.PERSONALIZADA = 0;
    INICIAJOGO();
    INICIAVIDA();
    LOADMINE(0, 0);  // the first record of the pack, whatever its number
    INICIADO = 0;
    MENSDEMO = TEMPMENS = POSITDEMO = DEMOW1 = DEMOW2 = DEMOCICLO = 0;
    GKEY = "";
    GUARDAFALHA();
}

void ESCOLHEMENU(int64_t entrada) {
    switch (entrada) {
        case 0:
            OPCAO1 = 0;
            // Into play before the load: a pack that cannot be read leaves the
            // main menu the loader switched to.
            MUDASTATUS(STATUSJOGO);
            NOVOJOGOREBOBINA();  // a new game: not assisted
            INICIAJOGO();
            INICIAVIDA();
            GMINA.PERSONALIZADA = 0;
            LOADMINE(1, 0);
            INICIADO = 0;
            GTIMESTART = CLOCK() + 5.0;
            GUARDAFALHA();
            break;
        case 1:
        case 4:
            OPCAO1 = 0;
            MUDASTATUS(STATUSESCOLHA);
            break;
        case 2:
            MUDASTATUS(STATUSTOP10);
            GTOP10LUGAR = 0;  // no row highlighted
            break;
        case 3: MUDASTATUS(STATUSAJUDA); break;
        case 5:
            GJOGO.STATUS = STATUSIDIOMA;  // stored directly: no entry action
            LOADLANGUAGENAMES();
            break;
        case 6:
        case 7:
            OPCAO1 = 0;
            GBONECO.MINA = 0;
            raster::clear(TELA(), 0xFF000000u);
            TROCATELAS();
            raster::clear(TELA(), 0xFF000000u);
            MENSAGEM(7, 8, GTEXT[92], GTEXT[93], " ", 400, 300, 0);
            SEARCHCUSTOMMINES();
            TROCATELAS();
            raster::clear(TELA(), 0xFF000000u);
            MUDASTATUS(STATUSESCOLHA);
            break;
        case 8: GJOGO.SAIR = 1; break;
        default: break;
    }
}

void TELAMENU() {
    DRAWBACKGROUND();
    PUTLOGO(290, 40);

    int64_t sobre = -1;
    for (int64_t i = 0; i < ENTRADAS; ++i) {
        if (GAVISOMENU == 0 && 80 * i + 48 < GMX && GMX < 80 * i + 111 && 300 < GMY && GMY <= 362) {
            sobre = i;
            // Only a moving pointer selects: one resting on an icon does not.
            if (GMMOVE == 1 && OPCAOMENU != i) {
                PLAYSOUNDMENUMOVE(OPCAOMENU, i);
                OPCAOMENU = i;
            }
        }
        if (OPCAOMENU == i) {
            raster::put(TELA(), 80 * i + 32, 284, GBITMAP[277], raster::Mode::Alpha);
            raster::put(TELA(), 80 * i + 48, 300, GBITMAP[276], 64 * i, 64, 64, 64, raster::Mode::Key);
        } else {
            raster::put(TELA(), 80 * i + 48, 300, GBITMAP[276], 64 * i, 0, 64, 64, raster::Mode::Key);
        }
    }
    ESCREVECENTRO(GTEXT[2 + OPCAOMENU], 380, 1, 1);

    if (!GKEY.empty() || GMMOVE == 1) GDEMOTIMER = CLOCK();
    if (GAVISOMENU != 0) {
        // The message takes the first key or click; the menu waits behind it.
        MOSTRAAVISO();
        DICATECLA(true);
        if ((!GKEY.empty() && NOVA()) || GMBDOWN == 1) GAVISOMENU = 0;
        if (CLOCK() > GDEMOTIMER + 8.0) INICIADEMO();
        return;
    }
    // A .map dropped on the window is offered for keeping.
    OFERECESOLTO();
    // F3, new in this frame: the mines journal.
    static bool f3antes = false;
    constexpr int TECLAF3 = 61;  // its set-1 scancode
    const bool f3 = plat::key_held(TECLAF3);
    const bool f3novo = f3 && !f3antes;
    f3antes = f3;
    if (f3novo) {
        MUDASTATUS(STATUSDIARIO);
        return;
    }
    if (sobre >= 0 && GMBDOWN == 1) {
        OPCAOMENU = sobre;
        GKEY = "[";  // a click chooses the entry
    }
    if (NOVA()) {
        if (GKEY == "D" || GKEY == "R") {
            const int64_t nova = (OPCAOMENU + 1) % ENTRADAS;
            PLAYSOUNDMENUMOVE(OPCAOMENU, nova);
            OPCAOMENU = nova;
        } else if (GKEY == "U" || GKEY == "L") {
            const int64_t nova = (OPCAOMENU + ENTRADAS - 1) % ENTRADAS;
            PLAYSOUNDMENUMOVE(OPCAOMENU, nova);
            OPCAOMENU = nova;
        } else if (GKEY == "ESC") {
            GJOGO.SAIR = 1;
        } else if (GKEY == "[" || GKEY == "]") {
            ESCOLHEMENU(OPCAOMENU);
        }
    }
    // Only a menu still on screen goes idle: an entry chosen in this frame, or
    // the quit, wins over the demo.
    if (GJOGO.STATUS == STATUSMENU && GJOGO.SAIR == 0 && CLOCK() > GDEMOTIMER + 8.0) INICIADEMO();
}

void TELAIDIOMA() {
    DRAWBACKGROUND();
    PUTLOGO(290, 40);
    if (GLANGCOUNT <= 0) {
        MENSAGEM(5, 8, AVISOUMIDIOMA, "", "", 400, 300, 0);
        if (!GKEY.empty() && NOVA()) MUDASTATUS(STATUSMENU);
        return;
    }
    const int64_t n = GLANGCOUNT;
    DESBOX(10, n + 3, 0, 400, 370);
    ESCREVECENTRO(GTEXT[7], 326 - 16 * n, 1, 1);

    int64_t sobre = -1;
    for (int64_t i = 0; i <= n; ++i) {
        if (252 < GMX && GMX <= 546 && 381 + 32 * i - 16 * n <= GMY && GMY <= 411 + 32 * i - 16 * n) {
            sobre = i;
            if (GMMOVE == 1) GCURRLANGINDEX = i;
        }
        std::string nome = GLANGNAME[i];
        if (!nome.empty()) nome[0] = MAIUSCULA(nome[0]);
        // Each pack's name is in its own language ("Español"), whatever the
        // pack in use draws.
        const COMLETRASLARGAS largas;
        ESCREVECENTRO(nome, 386 + 32 * i - 16 * n, 1, 0);
    }
    const int64_t c = GCURRLANGINDEX;
    raster::box(TELA(), 250, 378 + 32 * c - 16 * n, 550, 413 + 32 * c - 16 * n, 0xFF007FFFu);
    raster::box(TELA(), 251, 379 + 32 * c - 16 * n, 549, 412 + 32 * c - 16 * n, 0xFF007FFFu);

    if (sobre >= 0 && GMBDOWN == 1) {
        GCURRLANGINDEX = sobre;
        GKEY = "[";
    }
    if (!NOVA()) return;
    if (GKEY == "U" || GKEY == "L") {
        if (GCURRLANGINDEX > 0) --GCURRLANGINDEX;
    } else if (GKEY == "D" || GKEY == "R") {
        if (GCURRLANGINDEX < n) ++GCURRLANGINDEX;
    } else if (GKEY == "[" || GKEY == "]") {
        GCURRLANGNAME = GLANGNAME[GCURRLANGINDEX];
        LOADLANGUAGE(GCURRLANGNAME);
        REGRAVACONFIG();  // also when the pack chosen is the one in use
        MUDASTATUS(STATUSMENU);
    } else if (GKEY == "ESC") {
        MUDASTATUS(STATUSMENU);
    }
}

// Entering status 0: the keys let go first, and the idle demo counts from now.
void ENTRAMENU() {
    LIMPATECLADO(0);
    GDEMOTIMER = CLOCK();  // the demo starts after 8 idle seconds
}
