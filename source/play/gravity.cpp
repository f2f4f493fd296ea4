// The gravity pass. Columns run against the miner's walking direction and rows
// from the bottom up, so an object that moves down lands in a cell already
// visited and moves again only in the next frame.
#include "play/gravity.h"

#include <cmath>

#include "core/world.h"
#include "play/tools.h"

namespace {

bool CARGA(int64_t kind) { return kind >= 77 && kind <= 80; }

void PEDEIMPACTO(int64_t a, int64_t b) {
    if (a >= 1 && a <= 6 && b >= 1 && b <= 4) TOCA[a][b] = 1;
}

// A cell that falls, is pushed, or burns.
void CELULAOCUPADA(int64_t x, int64_t y) {
    TOBJECT& c = GOBJECT(x, y);
    TBONECO& b = GBONECO;
    const int64_t F = GJOGO.QUADROSCELULA;
    c.CONTADOR += 1;
    if (CARGA(c.OBJETO)) PAVIO(x, y);  // may blow the cell empty

    // The miner climbing into the cell the object is dropping into.
    if (b.MOVIMENTO == 3 && b.X == x && b.Y == y + 2 && c.CAINDO == 1 && b.PASSO + c.CONTADOR >= F) {
        if (b.MORTE == 0) {
            b.MORTE = 1;
            c.CONTADOR -= 1;  // the object holds its place this frame
        }
    }

    // Charges never drop: their fall is their fuse. The block drops at once.
    if (c.CAINDO == 1 && ((c.CONTADOR == F && c.OBJETO <= 76) || c.OBJETO > 80)) {
        const uint8_t kind = c.OBJETO;
        TOBJECT& d = GOBJECT(x, y + 1);
        d.EMBALO = 1;
        d.OBJETO = kind;
        d.CONTADOR = 0;
        d.EMPURRAO = 0;
        d.CAINDO = 0;
        ESVAZIACELULA(x, y);
        if (GOBJECT(x, y + 2).CAINDO == 0 && COMPORTCELULA(x, y + 2).VAZIO == 0)
            PEDEIMPACTO(COMPORT[GOBJECTDATA[kind].TIPO].SOMIMPACTO, COMPORTCELULA(x, y + 2).SOMIMPACTO);
    }
}

// A quiet cell: an object with momentum lands, crushes the miner or falls on;
// one without starts to fall when nothing holds it.
void CELULAQUIETA(int64_t x, int64_t y) {
    TOBJECT& c = GOBJECT(x, y);
    TBONECO& b = GBONECO;
    const int64_t F = GJOGO.QUADROSCELULA;
    const TCOMPORT& baixo = COMPORTCELULA(x, y + 1);
    if (c.EMBALO == 1) {
        if (baixo.SOLIDO == 1) {
            c.EMBALO = 0;
            return;
        }
        const auto meio = static_cast<int64_t>(std::floor(static_cast<double>(F - 1) * 0.8));
        const bool embaixo =
            b.X == x && (b.MOVIMENTO == 0 || (b.MOVIMENTO >= 1 && b.MOVIMENTO <= 3 && b.PASSO < meio));
        const bool entrando = (b.X == x - 1 && b.MOVIMENTO == 1) || (b.X == x + 1 && b.MOVIMENTO == 2);
        if (b.MORTE == 0 && b.Y == y + 1 && (embaixo || entrando)) {
            b.MORTE = 1;  // crushed; the object stays put this frame
        } else {
            c.CAINDO = 1;
            c.CONTADOR = 1;
        }
        return;
    }
    if (GOBJECT(x + 1, y + 1).EMPURRAO != 2 && GOBJECT(x - 1, y + 1).EMPURRAO != 1 && baixo.SOLIDO == 0 &&
        COMPORTCELULA(x, y).CAI == 1 && y < GMINA.ALTURA) {
        const bool segura =
            b.X == x || (b.X == x - 1 && b.MOVIMENTO == 1) || (b.X == x + 1 && b.MOVIMENTO == 2);
        if (b.MORTE == 0 && b.Y == y + 1 && segura) {
            c.EMBALO = 0;  // resting on the miner: he holds it up
        } else {
            c.CAINDO = 1;
            c.CONTADOR = 1;
        }
    }
}

}  // namespace

void GRAVIDADE() {
    const int64_t L = GMINA.LARGURA, A = GMINA.ALTURA;
    const TBONECO& b = GBONECO;
    const bool daDireita = b.MOVIMENTO == 1 || (b.MOVIMENTO == 0 && b.DIRECAO == 1);
    for (int64_t i = 0; i <= L; ++i) {
        const int64_t x = daDireita ? L - i : i;
        for (int64_t y = A; y >= 0; --y) {
            const TOBJECT& c = GOBJECT(x, y);
            if (c.CONTADOR > 0 || c.EMPURRAO > 0) CELULAOCUPADA(x, y);
            else CELULAQUIETA(x, y);
        }
    }
}
