/*
 * Runs once per frame for each closing screen: every call redraws the scene and its message, then
 * returns until a new key press lets it change the status. The mine-completed screen either loads
 * the next mine or hands over to the celebration; game over and the celebration both leave through
 * FIMDEJOGO, which ranks the score before a fresh game is set up. XM carries the game-over
 * animation from frame to frame, so ENTRAFIMJOGO has to reset it first.
 */
#include "play/ending.h"

#include <cmath>

#include "core/frameloop.h"
#include "core/images.h"
#include "core/screen.h"
#include "core/world.h"
#include "draw/boxes.h"
#include "draw/scene.h"
#include "mines/pack.h"
#include "scores/screens.h"
#include "scores/state.h"
#include "settings/config.h"
#include "sound/sound.h"
#include "play/lives.h"
#include "play/rewind.h"
#include "play/run.h"
#include "play/testplay.h"

namespace {

// A key held since the previous frame does not count, so the press that led here cannot also
// dismiss the screen.
bool teclanova() { return !GKEY.empty() && GKEY != GKEYBEFORE; }

// New colours for the menu backdrop, never all three off.
void novascores() {
    GRED = static_cast<int64_t>(std::floor(2 * RND()));
    GGREEN = static_cast<int64_t>(std::floor(2 * RND()));
    GBLUE = static_cast<int64_t>(std::floor(2 * RND()));
    if (GRED + GGREEN + GBLUE == 0) GBLUE = 1;
}

void fimdejogo() { FIMDEJOGO(); }

}  // namespace

void FIMDEJOGO() {
    // An assisted game (rewind used) keeps out of the table.
    GTOP10LUGAR = GJOGOASSISTIDO ? 0 : ENTERSTOP10();
    MUDASTATUS(GTOP10LUGAR > 0 ? STATUSTOP10 : STATUSMENU);
    INICIAJOGO();
    INICIAVIDA();
}

// The third line depends on the case: a custom mine with 1200 points and a bonus of 300 shows
// 1500, the last pack mine with 3 lives shows 3 x 1000 = 3000, and other pack mines leave it
// empty.
void LINHASMINACONCLUIDA(std::string& l1, std::string& l2, std::string& l3) {
    const TBONECO& b = GBONECO;
    l2 = GTEXT[77] + ": " + std::to_string(GBONUS);
    l3.clear();
    if (GMINA.PERSONALIZADA != 0) {
        l1 = GTEXT[78];
        l3 = GTEXT[79] + std::to_string(static_cast<int64_t>(b.PONTOS) + GBONUS);
    } else {
        l1 = GTEXT[76];
        if (b.MINA >= GJOGO.QUANTMINAS)
            l3 = GTEXT[94] + ": " + std::to_string(b.VIDAS) + " x 1000 = " + std::to_string(1000 * b.VIDAS);
    }
}

void TELAMINACONCLUIDA() {
    DESENHA();
    if (GJOGO.STATUSANTERIOR == STATUSTESTE) {
        ENDOFTESTCONFIRMATION();
        return;
    }
    std::string l1, l2, l3;
    LINHASMINACONCLUIDA(l1, l2, l3);
    MENSAGEM(2, 6, l1, l2, l3, 400, 300, 0);
    if (GASSISTINDO) {
        // A watched run ends here: the journal takes the next key.
        if (GQUADROASSISTIR) GQUADROASSISTIR();
        return;
    }
    DICATECLA(true);
    if (!teclanova()) return;

    TBONECO& b = GBONECO;
    if (GMINA.PERSONALIZADA != 0) {
        MUDASTATUS(STATUSMENU);  // the would-be total is only shown
        return;
    }
    // Taken before b.MINA is raised: in a pack of 20, finishing mine 19 makes b.MINA 20, and a
    // test made at the end would pay the bonus for lives one mine early.
    const bool ultima = b.MINA == GJOGO.QUANTMINAS;
    if (ultima) {
        MUDASTATUS(STATUSVITORIA);
        QTDNOTASVENCEU = 0;
        ULTNOTAGAMEOVER = 0;
        GJOGO.CICLO = -1;
    } else {
        b.MINA += 1;
        if (static_cast<uint64_t>(GJOGO.MAIORMINA) < static_cast<uint64_t>(b.MINA)) {
            GJOGO.MAIORMINA = b.MINA;
            REGRAVACONFIG();
        }
        INICIAVIDA();
        MUDASTATUS(STATUSJOGO);
        LOADMINE(b.MINA, 0);
        // The next life waits for a new key or for the clock to pass GTIMESTART, five seconds on.
        INICIADO = 0;
        GTIMESTART = CLOCK() + 5.0;
    }
    b.PONTOS = static_cast<int32_t>(b.PONTOS + GBONUS);
    if (ultima) b.PONTOS = static_cast<int32_t>(b.PONTOS + 1000 * b.VIDAS);
}

void TELAFIMJOGO() {
    DESENHA();
    PLAYSOUNDGAMEOVER();
    raster::Image& tela = TELA();
    const raster::Image& fim = GBITMAP[212];
    if (XM <= 29) {
        raster::put(tela, 240 + 3 * XM, ARREDONDA(8.5 * XM), fim, 0, 0, 113, 29, raster::Mode::Key);
        raster::put(tela, 452 - 3 * XM, ARREDONDA(580 - 8.5 * XM), fim, 18, 33, 110, 31, raster::Mode::Key);
        XM += 1;
    } else if (XM <= 59) {
        // The jitter narrows from 30 pixels at XM 30 to 1 at XM 59.
        const double r = RND(), s = RND();
        raster::put(tela, ARREDONDA(334 + (60 - XM) * r), ARREDONDA(268 + (60 - XM) * s), fim, raster::Mode::Key);
        XM += 1;
    } else if (XM <= 1999) {
        const double r = RND(), s = RND();
        raster::put(tela, ARREDONDA(334 + (260 - XM) * r / 75), ARREDONDA(268 + (260 - XM) * s / 75), fim,
                    raster::Mode::Key);
        XM += 1;
    } else {
        // Nobody pressed a key: the screen moves on by itself.
        PLAYSOUNDTOP10();
        // The made-up key passes the teclanova test below, so the timeout leaves by the same path
        // as a real press.
        GKEY = "A";
    }
    DICATECLA(true);
    if (!teclanova()) return;
    PLAYSOUNDTOP10();
    fimdejogo();
    GDEMOTIMER = CLOCK();
    novascores();
}

void TELAVITORIA() {
    for (int i = 0; i < 20; ++i) {
        const int64_t x = static_cast<int64_t>(std::floor(100 * RND()));
        const int64_t y = static_cast<int64_t>(std::floor(60 * RND()));
        FRENTE(x, y) = 0;
        FUNDO(x, y) = 1;
        GOBJECT(x, y).OBJETO = static_cast<uint8_t>(40 + std::floor(16 * RND()));
    }
    PLAYSOUNDGAMEWON();
    DESENHA();
    GJOGO.FASE = GJOGO.QUADROSCELULA - 1;
    MENSAGEM(0, 12, GTEXT[80], GTEXT[81], "", 400, 300, 0);
    if (!teclanova()) return;
    STOPSOUNDGAMEWON();
    fimdejogo();
    // Clears the random objects this screen scattered over the map.
    LIMPAMINA();
    GDEMOTIMER = CLOCK();
    novascores();
    GJOGO.CICLO = 0;
}

void ENTRAMINACONCLUIDA() { OPCAO1 = 0; }

void ENTRAFIMJOGO() {
    PLAYSOUNDGAMEOVER();
    XM = 0;
}
