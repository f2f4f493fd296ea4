// The play frame: statuses 2 (play), 3 (demo) and 4 (test play) run the same
// steps in the same order every frame; the three differ only where noted.
#include "play/play.h"

#include <cmath>

#include "core/frameloop.h"
#include "core/screen.h"
#include "core/world.h"
#include "draw/boxes.h"
#include "draw/scene.h"
#include "draw/dialog.h"
#include "mines/custom.h"
#include "mines/pack.h"
#include "platform/platform.h"
#include "settings/language.h"
#include "settings/notices.h"
#include "sound/sound.h"
#include "play/demo.h"
#include "play/gravity.h"
#include "play/lives.h"
#include "play/pickup.h"
#include "play/push.h"
#include "play/rewind.h"
#include "play/run.h"
#include "play/tape.h"
#include "play/testplay.h"
#include "play/tools.h"

namespace {

// Demo: any key the player holds ends it; otherwise the script steers the miner
// whenever no tool is working.
void GANCHODEMO() {
    for (int k = 1; k < 128; ++k) {
        if (plat::key_held(k)) {
            MUDASTATUS(STATUSMENU);
            break;
        }
    }
    if (GBONECO.BROCANDO == 0 && GBONECO.PICARETANDO == 0) {
        GKEY = PROXIMATECLADEMO();
        if (GKEY == "ESC") MUDASTATUS(STATUSMENU);
    }
}

// One clock unit every 8 ticks (64 frames) while the miner lives.
void RELOGIOJOGO() {
    TBONECO& b = GBONECO;
    if (b.MORTE == 0 && INICIADO > 0 && GJOGO.CICLO % 8 == 0 && GJOGO.FASE == 0) b.TEMPO += 1;
    // Time out, in play only. Only a living miner runs out of time: once he is
    // dying the test would set him dying again in every frame of the wait, and
    // he would blow up over and over instead of waiting for the next life.
    if (GJOGO.STATUS == STATUSJOGO && b.MORTE == 0 && GMINA.TEMPOLIMITE != 0 &&
        static_cast<int64_t>(b.TEMPO) >= static_cast<int64_t>(GMINA.TEMPOLIMITE))
        b.MORTE = 1;
}


void TECLAMAPA() {
    const TBONECO& b = GBONECO;
    const int64_t L = GMINA.LARGURA, A = GMINA.ALTURA;
    if (L > 24 || A > 16) {
        if (L <= 24 || b.X <= 12) MAPX = 0;
        else if (b.X >= L - 12) MAPX = L - 24;
        else MAPX = b.X - 12;
        if (A <= 16 || b.Y <= 8) MAPY = 0;
        else if (b.Y > A - 8) MAPY = A - 16;
        else MAPY = b.Y - 8;
        MUDASTATUS(STATUSMAPA);
    } else {
        PLAYSOUNDMAPUNAVAILABLE();
        DURACAOSOMEX(6, 4);
    }
}

// Map, pause, give up (or leave the test) and quit: new presses only, while the
// life runs.
void TECLASCOMANDO() {
    if (GKEY == GKEYBEFORE || GBONECO.MORTE != 0 || INICIADO != 1) return;
    if (GKEY == "M") {
        TECLAMAPA();
    } else if (GKEY == "P") {
        MUDASTATUS(STATUSPAUSA);
    } else if (GKEY == "ESC") {
        if (GJOGO.STATUS == STATUSTESTE) {
            TURNOFFSOUNDS();
            GQUADROQUEBRADO = true;  // the question reads keys: no replay could redo this frame
            if (PERGUNTASIMNAO(GTEXT[95], false)) ENCERRATESTE();
        } else {
            GBONECO.MORTE = 1;  // the miner gives up this life
        }
    } else if (GKEY == "Q") {
        GQUADROQUEBRADO = true;
        if (PERGUNTASIMNAO(GTEXT[57], true)) GJOGO.SAIR = 1;
    }
}

// A move whose last frame was the previous one puts the miner in his new cell.
void COMPLETAMOVIMENTO() {
    TBONECO& b = GBONECO;
    if (b.MOVIMENTO <= 0 || b.PASSO != GJOGO.QUADROSCELULA) return;
    b.DIRECAO = b.MOVIMENTO;
    switch (b.MOVIMENTO) {
        case 1: b.X += 1; break;
        case 2: b.X -= 1; break;
        case 3: b.Y -= 1; break;
        case 4:
        case 5: b.Y += 1; break;
        default: break;
    }
    b.MOVIMENTO = 0;
    b.EMPURRANDO = 0;
    b.PASSO = 0;
}

// Nothing solid under a miner outside a ladder (or something falling or deadly
// there): he drops one cell, and any tool stops.
bool QUEDABONECO() {
    TBONECO& b = GBONECO;
    if (COMPORTCELULA(b.X, b.Y).SUBIVEL != 0 || b.Y >= GMINA.ALTURA || INICIADO != 1 || b.MOVIMENTO != 0)
        return false;
    const TCOMPORT& baixo = COMPORTCELULA(b.X, b.Y + 1);
    if (baixo.SOLIDO != 0 && GOBJECT(b.X, b.Y + 1).CAINDO != 1 && baixo.MATA != 1) return false;
    b.MOVIMENTO = 5;
    b.DIRECAO = 5;
    b.BROCANDO = 0;
    b.PICARETANDO = 0;
    b.PASSO = 1;
    if (baixo.MATA == 1) b.MORTE = 1;
    return true;
}

// Start a move into (x, y), taking what lies there at once.
void ENTRA(int64_t movimento, int64_t x, int64_t y) {
    GBONECO.MOVIMENTO = movimento;
    GBONECO.PASSO = 1;
    PEGAOBJ(x, y);
}

void ANDALADO(int64_t direcao) {
    TBONECO& b = GBONECO;
    b.DIRECAO = direcao;
    b.LADOFERRAMENTA = direcao;
    const bool cabe = direcao == 1 ? b.X < GMINA.LARGURA : b.X > 0;
    if (!cabe) return;
    const int64_t x = b.X + (direcao == 1 ? 1 : -1);
    const TCOMPORT& alvo = COMPORTCELULA(x, b.Y);
    if (alvo.MATA == 1) {
        b.MORTE = 1;
    } else if (alvo.ACESSO > 0 && GOBJECT(x, b.Y - 1).CAINDO == 0) {
        ENTRA(direcao, x, b.Y);
    } else if (EMPURRAOBJ(x, b.Y, direcao, 0, 1) <= 2) {
        b.EMPURRANDO = 1;
        b.MOVIMENTO = direcao;
        b.PASSO = 1;
        PLAYSOUNDPUSHING();
    }
}

void TECLASMOVIMENTO() {
    TBONECO& b = GBONECO;
    const std::string& k = GKEY;
    if (k == "U") {
        b.DIRECAO = 3;
        if (b.Y > 0 && COMPORTCELULA(b.X, b.Y).SUBIVEL == 1) {
            const TCOMPORT& acima = COMPORTCELULA(b.X, b.Y - 1);
            if (acima.MATA == 1) b.MORTE = 1;
            else if (acima.ACESSO > 0) ENTRA(3, b.X, b.Y - 1);
        }
    } else if (k == "D") {
        b.DIRECAO = 5;
        if (b.Y < GMINA.ALTURA) {
            const TCOMPORT& baixo = COMPORTCELULA(b.X, b.Y + 1);
            if (baixo.MATA == 1) {
                b.MORTE = 1;
            } else if (baixo.SUBIVEL == 1) {
                b.MOVIMENTO = 4;  // down a ladder: nothing to take
                b.DIRECAO = 4;
                b.PASSO = 1;
            } else if (baixo.ACESSO > 0) {
                b.DIRECAO = 5;
                ENTRA(5, b.X, b.Y + 1);
            }
        }
    } else if (k == "L") {
        ANDALADO(2);
    } else if (k == "R") {
        ANDALADO(1);
    } else if ((k == "Z" || k == "X" || k == "C" || k == "V" || k == "B") && GKEYBEFORE != k) {
        TECLAFERRAMENTA(k);
    }
}

// Exactly one thing moves the miner in a frame.
void CONTROLABONECO() {
    TBONECO& b = GBONECO;
    if (INICIADO == 0) {
        // The key that starts the life does nothing else; test play waits for one.
        // A replayed frame never starts it: rewind keeps no frame that did.
        if (GREPETINDO) return;
        if ((!GKEY.empty() && GKEY != GKEYBEFORE) || (CLOCK() >= GTIMESTART && GJOGO.STATUS != STATUSTESTE))
            INICIADO = 1;
        return;
    }
    if (b.MORTE >= 1) {
        SEQUENCIAMORTE();
        return;
    }
    if (QUEDABONECO()) return;
    if (b.PICARETANDO > 0) {
        PASSOPICARETA();
        return;
    }
    if (b.BROCANDO > 0) {
        PASSOBROCA();
        return;
    }
    if (b.MOVIMENTO > 0) {
        b.PASSO += 1;
        return;
    }
    TECLASMOVIMENTO();
}

// Once per tick: breath runs out under water and comes back above it.
void FOLEGO() {
    TBONECO& b = GBONECO;
    if (b.MORTE != 0 || INICIADO != 1 || GJOGO.FASE != 0) return;
    // Past the middle of a vertical move the target cell counts.
    const bool meio = b.PASSO >= GJOGO.QUADROSCELULA / 2;
    const bool sob = (FUNDO(b.X, b.Y) == 0 && !(b.MOVIMENTO == 3 && meio && FUNDO(b.X, b.Y - 1) != 0)) ||
                     ((b.MOVIMENTO == 4 || b.MOVIMENTO == 5) && meio && FUNDO(b.X, b.Y + 1) == 0);
    if (sob) {
        if (b.AR > 10) b.MERGULHO = 1;
        b.AR -= 1;
        if (b.AR < 0) {
            if (b.OXIGENIO > 0) {
                b.OXIGENIO -= 1;
                b.AR = 99;
                b.MERGULHO = 1;
            } else {
                b.AR = 0;
                b.MORTE = 1;  // drowned
            }
        }
    } else {
        b.MERGULHO = 0;
        if (b.AR <= 9) b.AR += 1;
    }
}

// The rewind mark in the status bar of an assisted game, between the lives and
// the clock, and the first rewind's notice for a while.
void MARCAREBOBINA() {
    if (GJOGO.STATUS != STATUSJOGO) return;
    if (GJOGOASSISTIDO) {
        raster::Image& t = TELA();
        const uint32_t cor = 0xFFFFD040u;
        for (int64_t k = 0; k < 2; ++k)  // two small triangles pointing left
            for (int64_t i = 0; i < 6; ++i)
                raster::line(t, 617 + 7 * k + i, 583 - i, 617 + 7 * k + i, 583 + i, cor);
    }
    if (GAVISOREBOBINA > 0) {
        --GAVISOREBOBINA;
        MENSAGEM(4, 8, TEXTOAVISO("rewind1"), TEXTOAVISO("rewind2"), "", 400, 96, 0);
    }
}

}  // namespace

void DESENHAJOGO(bool desenha) {
    if (!desenha) {
        // What drawing the frame would change in the play state.
        ANDACENA();
        if (INICIADO == 0 && GMINA.TESOUROS > 0)
            for (auto& m : GMESSAGE) m.DURACAO = 0;
        return;
    }
    if (INICIADO == 0 && GMINA.TESOUROS > 0) {
        DESENHA();
        std::string linha2;
        if (GJOGO.STATUS == STATUSTESTE) {
            linha2 = GTEXT[96];
        } else {
            // Rewound into the wait, it counts down from the start again once let go.
            const auto resta = GREPETINDO ? 5 : static_cast<int64_t>(std::floor(GTIMESTART - CLOCK() + 1));
            linha2 = GTEXT[61] + " . . . " + std::to_string(resta);
        }
        MENSAGEM(1, 2, GTEXT[60], linha2, "", 400, 300, 0);
        for (auto& m : GMESSAGE) m.DURACAO = 0;
    } else {
        PLAYSOUNDOBJECTIMPACTS();
        DESENHA();
    }
    MARCAREBOBINA();
}

bool REGRASJOGO() {
    if (GJOGO.STATUS == STATUSDEMO) GANCHODEMO();
    else if (!GFITA.empty()) GANCHOFITA();
    else if (GREPRODUZINDO) GANCHOREPRODUCAO();
    RELOGIOJOGO();
    if (GJOGO.STATUS == STATUSJOGO || GJOGO.STATUS == STATUSTESTE) TECLASCOMANDO();
    if (GJOGO.STATUS != GJOGO.STATUSINICIO || GJOGO.SAIR == 1) {
        TURNOFFSOUNDS();
        return false;  // the frame belongs to the new status: nothing moves, nothing is drawn
    }
    if (GBONECO.EMPURRANDO == 1) PASSOEMPURRAO();
    else STOPSOUNDPUSHING();
    COMPLETAMOVIMENTO();
    CONTROLABONECO();
    FOLEGO();
    if (INICIADO == 1) GRAVIDADE();
    return true;
}

void QUADROJOGO() {
    if (QUADROREBOBINA()) return;  // rewind held: an earlier frame is shown
    // The player's own attempts are recorded; tapes and replays are not.
    const bool grava = GJOGO.STATUS == STATUSJOGO && GFITA.empty() && !GREPRODUZINDO;
    INICIOQUADROREBOBINA();
    if (grava) GRAVAANTES();
    const bool regras = REGRASJOGO();
    if (grava) GRAVADEPOIS(regras);
    if (regras) {
        DESENHAJOGO(true);
        // Before a life starts and after a death the game waits for a key.
        const bool espera = (INICIADO == 0 && GMINA.TESOUROS > 0) || GBONECO.MORTE >= 2;
        DICATECLA(GJOGO.STATUS != STATUSDEMO && !GREPRODUZINDO && espera);
    }
    FIMQUADROREBOBINA(regras);
    if (GQUADROASSISTIR) GQUADROASSISTIR();
}

void COMECAMINA(int64_t numero, int64_t personalizada) {
    // Into play first, so that a mine that fails to load leaves the main menu
    // the loader switched to, not play on a cleared map.
    MUDASTATUS(STATUSJOGO);
    NOVOJOGOREBOBINA();
    INICIAJOGO();
    INICIAVIDA();
    GBONECO.MINA = numero;
    GMINA.PERSONALIZADA = personalizada != 0 ? 1 : 0;
    if (personalizada != 0) LOADCUSTOMMINE(numero, 0);
    else LOADMINE(numero, 0);
    INICIADO = 0;
    GTIMESTART = CLOCK() + 5.0;
}
