// The gravity pass. Columns run against the miner's walking direction and rows
// from the bottom up, so an object that moves down lands in a cell already
// visited and moves again only in the next frame.
#include "play/gravity.h"

#include <cmath>
#include <cstddef>
#include <cstring>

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
// one without starts to fall when nothing holds it. The cheapest tests come
// first: most cells hold something that never falls. CELULA reads a cell that
// may be off the map; the caller has checked the ones it passes.
template <TOBJECT& (*CELULA)(int64_t, int64_t)>
inline void CELULAQUIETA(TOBJECT& c, int64_t x, int64_t y) {
    if (c.EMBALO == 1) {
        TBONECO& b = GBONECO;
        const int64_t F = GJOGO.QUADROSCELULA;
        if (FLAGSOBJETO[CELULA(x, y + 1).OBJETO] & F_SOLIDO) {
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
    if (!(FLAGSOBJETO[c.OBJETO] & F_CAI) || y >= GMINA.ALTURA) return;
    if (FLAGSOBJETO[CELULA(x, y + 1).OBJETO] & F_SOLIDO) return;
    if (CELULA(x + 1, y + 1).EMPURRAO == 2 || CELULA(x - 1, y + 1).EMPURRAO == 1) return;
    TBONECO& b = GBONECO;
    const bool segura = b.X == x || (b.X == x - 1 && b.MOVIMENTO == 1) || (b.X == x + 1 && b.MOVIMENTO == 2);
    if (b.MORTE == 0 && b.Y == y + 1 && segura) {
        c.EMBALO = 0;  // resting on the miner: he holds it up
    } else {
        c.CAINDO = 1;
        c.CONTADOR = 1;
    }
}

// One column from the bottom up.
static_assert(sizeof(TOBJECT) == 8 && offsetof(TOBJECT, EMBALO) == 2 && offsetof(TOBJECT, EMPURRAO) == 3 &&
              offsetof(TOBJECT, CONTADOR) == 4);
constexpr uint64_t EMMOVIMENTO = 0xFFFFFFFFFFFF0000ull;  // EMBALO, EMPURRAO and CONTADOR in one word

template <TOBJECT& (*CELULA)(int64_t, int64_t)>
void COLUNA(int64_t x, int64_t A) {
    for (int64_t y = A; y >= 0; --y) {
        TOBJECT& c = CELULA(x, y);
        uint64_t v;
        std::memcpy(&v, &c, sizeof v);
        // The common case in one test: nothing moving here, and nothing that falls.
        if ((v & EMMOVIMENTO) == 0 && !(FLAGSOBJETO[v & 0xFF] & F_CAI)) continue;
        if (c.CONTADOR > 0 || c.EMPURRAO > 0) CELULAOCUPADA(x, y);
        else CELULAQUIETA<CELULA>(c, x, y);
    }
}

// The cells the pass acts on (something moving or something that falls), a
// column a word, bit y - MAPYMIN for row y. A set bit may be stale (the cell has
// emptied since); a cell the pass acts on always has its bit.
uint64_t ATIVAS[MAPW];
GravidadeModo MODO = GravidadeModo::Inteira;
int64_t DIFERENCAS = 0;

bool ATIVA(uint64_t v) { return (v & EMMOVIMENTO) != 0 || (FLAGSOBJETO[v & 0xFF] & F_CAI); }

// The same column, visiting only the cells whose bits are set, in the same
// order. The pass writes only the cell it visits and the one below it (visited
// already: rows go bottom up), and a blast only empties cells, so the bits of
// the cells still to visit stay a true cover while the column runs.
template <TOBJECT& (*CELULA)(int64_t, int64_t)>
void COLUNAATIVA(int64_t x, int64_t A) {
    uint64_t& bits = ATIVAS[x - MAPXMIN];
    uint64_t resto = bits & ((2ull << (A - MAPYMIN)) - 1) & ~((1ull << (0 - MAPYMIN)) - 1);
    while (resto != 0) {
        const int k = 63 - __builtin_clzll(resto);
        resto &= ~(1ull << k);
        const int64_t y = k + MAPYMIN;
        TOBJECT& c = CELULA(x, y);
        uint64_t v;
        std::memcpy(&v, &c, sizeof v);
        if ((v & EMMOVIMENTO) == 0 && !(FLAGSOBJETO[v & 0xFF] & F_CAI)) {
            bits &= ~(1ull << k);  // stale
            continue;
        }
        if (c.CONTADOR > 0 || c.EMPURRAO > 0) {
            CELULAOCUPADA(x, y);
            if (y + 1 <= MAPYMAX) bits |= 1ull << (k + 1);  // it may have dropped into the cell below
        } else {
            CELULAQUIETA<CELULA>(c, x, y);
        }
    }
}

template <bool ATIVO>
void PASSE() {
    const int64_t L = GMINA.LARGURA, A = GMINA.ALTURA;
    const TBONECO& b = GBONECO;
    const bool daDireita = b.MOVIMENTO == 1 || (b.MOVIMENTO == 0 && b.DIRECAO == 1);
    // A quiet cell reads the row below it and the columns beside it: when all of
    // those are on the map, no read needs the bounds rule.
    const bool dentro = L + 1 <= MAPXMAX && A + 1 <= MAPYMAX;
    for (int64_t i = 0; i <= L; ++i) {
        const int64_t x = daDireita ? L - i : i;
        if constexpr (ATIVO) {
            if (dentro) COLUNAATIVA<GOBJECTDENTRO>(x, A);
            else COLUNAATIVA<GOBJECT>(x, A);
        } else {
            if (dentro) COLUNA<GOBJECTDENTRO>(x, A);
            else COLUNA<GOBJECT>(x, A);
        }
    }
}

// Both passes from the same state; the whole pass's result stands, and a
// difference is counted.
void CONFERE() {
    static TOBJECT antes[MAPH][MAPW], ativo[MAPH][MAPW];
    std::memcpy(antes, GOBJECTS, sizeof antes);
    const TBONECO boneco = GBONECO;
    const TJOGO jogo = GJOGO;
    TEXPLOSAO explosao[11];
    std::memcpy(explosao, EXPLOSAO, sizeof explosao);
    uint8_t toca[sizeof TOCA];
    std::memcpy(toca, TOCA, sizeof toca);

    PASSE<true>();
    std::memcpy(ativo, GOBJECTS, sizeof ativo);
    const TBONECO boneco_ativo = GBONECO;
    const int64_t ult_ativo = GJOGO.ULTEXPLOSAO;
    TEXPLOSAO explosao_ativo[11];
    std::memcpy(explosao_ativo, EXPLOSAO, sizeof explosao_ativo);
    uint8_t toca_ativo[sizeof TOCA];
    std::memcpy(toca_ativo, TOCA, sizeof toca_ativo);

    std::memcpy(GOBJECTS, antes, sizeof antes);
    GBONECO = boneco;
    GJOGO = jogo;
    std::memcpy(EXPLOSAO, explosao, sizeof explosao);
    std::memcpy(TOCA, toca, sizeof toca);
    PASSE<false>();
    const bool igual = std::memcmp(ativo, GOBJECTS, sizeof ativo) == 0 && boneco_ativo.MORTE == GBONECO.MORTE &&
                       ult_ativo == GJOGO.ULTEXPLOSAO &&
                       std::memcmp(explosao_ativo, EXPLOSAO, sizeof explosao_ativo) == 0 &&
                       std::memcmp(toca_ativo, TOCA, sizeof toca_ativo) == 0;
    if (!igual) {
        ++DIFERENCAS;
        GRAVIDADEREFAZ();
    }
}

}  // namespace

void GRAVIDADE() {
    switch (MODO) {
        case GravidadeModo::Inteira: PASSE<false>(); break;
        case GravidadeModo::Ativa: PASSE<true>(); break;
        case GravidadeModo::Confere: CONFERE(); break;
    }
}

void GRAVIDADEMODO(GravidadeModo modo) {
    MODO = modo;
    DIFERENCAS = 0;
    GRAVIDADEREFAZ();
}

int64_t GRAVIDADEDIFERENCAS() { return DIFERENCAS; }

void GRAVIDADEREFAZ() {
    for (int i = 0; i < MAPW; ++i) {
        uint64_t bits = 0;
        for (int j = 0; j < MAPH; ++j) {
            uint64_t v;
            std::memcpy(&v, &GOBJECTS[j][i], sizeof v);
            if (ATIVA(v)) bits |= 1ull << j;
        }
        ATIVAS[i] = bits;
    }
}

uint64_t* GRAVIDADEATIVAS() { return ATIVAS; }

void GRAVIDADEMARCA(int64_t x, int64_t y) {
    if (NOMAPA(x, y)) ATIVAS[x - MAPXMIN] |= 1ull << (y - MAPYMIN);
}
