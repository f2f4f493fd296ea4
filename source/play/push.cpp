// Pushing. Only loose falling objects move: light ones in rows of any length,
// a medium one with at most one more behind it, a heavy one alone.
#include "play/push.h"

#include "core/world.h"
#include "play/gravity.h"

namespace {

// Empty, and nothing is dropping into it from above.
bool LIVRE(int64_t x, int64_t y) { return COMPORTCELULA(x, y).VAZIO == 1 && GOBJECT(x, y - 1).CAINDO == 0; }

// Weighs one object and, through EMPURRAOBJ, the row beyond it. The next cell is x + 1 for
// direction 1 and x - 1 for direction 2. Two medium objects side by side give 1 for the far one
// and 2 for the near one; a third stops them, as its carried weight passes 2.
int64_t AVALIA(int64_t x, int64_t y, int64_t direcao, int64_t n, int64_t d) {
    const TCOMPORT& k = COMPORTCELULA(x, y);
    if (GOBJECT(x, y).CAINDO == 1 || (k.CAI == 1 && COMPORTCELULA(x, y + 1).SOLIDO == 0 && y < GMINA.ALTURA))
        return 5;
    if (x <= 0 || x >= GMINA.LARGURA) return 3;
    const int64_t w = k.PESO;
    const int64_t nx = x + 3 - 2 * direcao;
    if (w + n > 2) return 3;
    switch (w) {
        case 2: return d == 1 && LIVRE(nx, y) ? 2 : 3;
        case 1:
            if (d == 1) {
                if (LIVRE(nx, y)) return 1;
                const int64_t r = EMPURRAOBJ(nx, y, direcao, 1, 2);
                // A 5 from the object beyond becomes 3: this one is blocked, not falling.
                return r <= 1 ? r + 1 : 3;
            }
            if (d == 2 && n <= 1) return LIVRE(nx, y) ? 1 : 3;
            return 3;
        case 0: {
            if (n > 0 && d > 2) return 3;
            if (LIVRE(nx, y)) return n;
            const int64_t r = EMPURRAOBJ(nx, y, direcao, n, d + 1);
            return r <= 1 ? n : 3;
        }
        default: return 3;
    }
}

}  // namespace

// The object beyond is judged, and marked, before this one, so a row is marked from its far end.
int64_t EMPURRAOBJ(int64_t x, int64_t y, int64_t direcao, int64_t peso, int64_t profundidade) {
    const int64_t r = AVALIA(x, y, direcao, peso, profundidade);
    if (r <= 2) {
        GOBJECT(x, y).EMPURRAO = static_cast<uint8_t>(direcao);
        GOBJECT(x, y).CONTADOR = 0;
        GRAVIDADEMARCA(x, y);
    }
    return r;
}

void PASSOEMPURRAO() {
    const int64_t L = GMINA.LARGURA, y = GBONECO.Y;
    // Each object enters the cell the one ahead has just left; the other order would overwrite
    // objects not yet moved.
    const bool daDireita = GBONECO.MOVIMENTO == 1;  // front object first
    for (int64_t i = 0; i <= L; ++i) {
        const int64_t x = daDireita ? L - i : i;
        TOBJECT& c = GOBJECT(x, y);
        if (c.EMPURRAO > 0 && c.CONTADOR >= GJOGO.QUADROSCELULA - 1) {
            TOBJECT movido{};
            movido.OBJETO = c.OBJETO;
            GOBJECT(x + 3 - 2 * c.EMPURRAO, y) = movido;
            GRAVIDADEMARCA(x + 3 - 2 * c.EMPURRAO, y);
            ESVAZIACELULA(x, y);
        }
    }
}
