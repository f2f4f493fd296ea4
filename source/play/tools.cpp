/*
 * Spends the miner's tools and carries their work through to the broken cell or the blast.
 * TECLAFERRAMENTA starts a use; a block or a charge goes into the grid at once, while the pickaxe
 * and the drill only start a counter that PASSOPICARETA and PASSOBROCA advance until the cell is
 * emptied. A lit charge lives in its cell, where PAVIO reads its CONTADOR and calls EXPLODE when
 * the fuse is out. Working times are multiples of QUADROSCELULA.
 */
#include "play/tools.h"

#include "core/frameloop.h"
#include "core/world.h"
#include "play/gravity.h"
#include "sound/sound.h"

namespace {

// Two kinds for each force, the two looks of the blink: 77 and 78 are force 0, 79 and 80 force 1.
bool CARGA(int64_t kind) { return kind >= 77 && kind <= 80; }

// The pickaxe and the drill break what is fragile enough and not falling.
bool BROCAVEL(int64_t x, int64_t y) {
    return COMPORTCELULA(x, y).FRAGILIDADE == 2 && GOBJECT(x, y).CAINDO == 0;
}

int64_t LADOX(int64_t lado) { return GBONECO.X + (lado == 1 ? 1 : -1); }

bool ACENDE(int64_t& estoque, uint8_t kind) {
    TBONECO& b = GBONECO;
    if (estoque <= 0 || COMPORTCELULA(b.X, b.Y).VAZIO != 1) return false;
    estoque -= 1;
    GOBJECT(b.X, b.Y).OBJETO = kind;
    GOBJECT(b.X, b.Y).CONTADOR = 1;
    GRAVIDADEMARCA(b.X, b.Y);
    return true;
}

// Each refusal comes before the first change, so false means that no stock was spent and no cell
// touched.
bool USA(const std::string& tecla) {
    TBONECO& b = GBONECO;
    if (tecla == "Z") {
        if (b.BLOCOS <= 0 || COMPORTCELULA(b.X, b.Y).SOLIDO != 0) return false;
        GOBJECT(b.X, b.Y).OBJETO = KINDBLOCO;
        GRAVIDADEMARCA(b.X, b.Y);
        b.BLOCOS -= 1;
        return true;
    }
    if (tecla == "X") {
        if (b.PICARETAS <= 0 || COMPORTCELULA(b.X, b.Y + 1).FRAGILIDADE != 2) return false;
        b.PICARETAS -= 1;
        b.PICARETANDO = 1;
        return true;
    }
    if (tecla == "C") {
        if (b.BROCAS <= 0 || (!BROCAVEL(b.X - 1, b.Y) && !BROCAVEL(b.X + 1, b.Y))) return false;
        const int64_t preferido = b.LADOFERRAMENTA == 1 ? 1 : 2;
        // The side of the last use is tried first. The test above found at least one side that can
        // be drilled, so the other one, 3 - preferido, is good when this one is not.
        b.LADOFERRAMENTA = BROCAVEL(LADOX(preferido), b.Y) ? preferido : 3 - preferido;
        b.BROCAS -= 1;
        b.BROCANDO = 1;
        b.BROCAVIROU = 0;
        PLAYSOUNDDRILL(COMPORTCELULA(LADOX(b.LADOFERRAMENTA), b.Y).SOMIMPACTO);
        return true;
    }
    if (tecla == "V") return ACENDE(b.DINAMITES, 77);
    if (tecla == "B") return ACENDE(b.DINAMITESFORTES, 79);
    return false;
}

// Is the miner inside the blast, counting a move in progress? Entering a blast
// cell counts from past 40 % of the move, leaving one is safe from past 60 %.
bool ATINGIDO(int64_t x, int64_t y, int64_t forca) {
    const TBONECO& b = GBONECO;
    const double S = static_cast<double>(b.PASSO), F = static_cast<double>(GJOGO.QUADROSCELULA);
    const int64_t D = b.MOVIMENTO;
    bool coluna = false;
    // X and Y are still the cell being left during a move. With QUADROSCELULA at 10, a miner two
    // columns left of the blast and moving right is hit from PASSO 4; one column left and moving
    // left, he is hit up to PASSO 6.
    if (b.X == x - 2) coluna = D == 1 && S >= 0.4 * F;
    else if (b.X == x - 1) coluna = !(D == 2 && S > 0.6 * F);
    else if (b.X == x) coluna = true;
    else if (b.X == x + 1) coluna = !(D == 1 && S > 0.6 * F);
    else if (b.X == x + 2) coluna = D == 2 && S >= 0.4 * F;
    if (!coluna) return false;
    // Force 0 reaches only the charge's own row, force 1 also the rows above and below it.
    if (forca == 0) {
        if (b.Y == y - 1) return D >= 4 && S >= 0.4 * F;
        if (b.Y == y) return !(D >= 3 && S > 0.6 * F);
        if (b.Y == y + 1) return D == 3 && S >= 0.3 * F;
        return false;
    }
    if (b.Y == y - 2) return D >= 4 && S >= 0.4 * F;
    if (b.Y == y - 1) return !(D == 3 && S > 0.6 * F);
    if (b.Y == y) return true;
    if (b.Y == y + 1) return !(D >= 4 && S > 0.6 * F);
    if (b.Y == y + 2) return D == 3 && S >= 0.4 * F;
    return false;
}

}  // namespace

void TECLAFERRAMENTA(const std::string& tecla) {
    if (!USA(tecla)) PLAYSOUNDIMPOSSIBLEACTION();
}

void PASSOPICARETA() {
    TBONECO& b = GBONECO;
    if (b.PICARETANDO % 3 == 1) PLAYSOUNDPICKAXE();
    b.PICARETANDO += 1;
    // The count starts at 1, so with QUADROSCELULA at 8 the rock breaks on the 15th call.
    if (b.PICARETANDO >= 2 * GJOGO.QUADROSCELULA) {
        b.PICARETANDO = 0;
        // The broken cell is left wholly empty: no motion state survives it.
        ESVAZIACELULA(b.X, b.Y + 1);
    }
}

void PASSOBROCA() {
    TBONECO& b = GBONECO;
    const int64_t F = GJOGO.QUADROSCELULA;
    b.BROCANDO += 1;
    const int64_t alvo = LADOX(b.LADOFERRAMENTA);
    if (GOBJECT(alvo, b.Y).CAINDO == 1) {
        b.BROCANDO = 0;  // the target fell away: the use is lost
        return;
    }
    if (b.BROCANDO >= 2 * F) {
        ESVAZIACELULA(alvo, b.Y);
        b.BROCANDO = 0;
        // Turning does not restart the count: the new side gets only the time that is left.
        b.BROCAVIROU = 0;
    } else if (b.BROCAVIROU == 0 && b.BROCANDO <= F) {
        // Once, in the first half of the work, the drill may be turned round.
        if (GKEY == "L" && b.LADOFERRAMENTA == 1 && BROCAVEL(b.X - 1, b.Y)) {
            b.BROCAVIROU = 1;
            b.LADOFERRAMENTA = 2;
        } else if (GKEY == "R" && b.LADOFERRAMENTA == 2 && BROCAVEL(b.X + 1, b.Y)) {
            b.BROCAVIROU = 1;
            b.LADOFERRAMENTA = 1;
        }
    }
}

void PAVIO(int64_t x, int64_t y) {
    TOBJECT& c = GOBJECT(x, y);
    // The force is read back from the kind before the blink rewrites it: 80 gives 1, and with
    // CONTADOR at 4 the kind becomes 79.
    const int64_t forca = (c.OBJETO - 77) / 2;
    c.OBJETO = static_cast<uint8_t>(77 + 2 * forca + c.CONTADOR % 2);  // blinks
    if (c.CONTADOR >= 6 * GJOGO.QUADROSCELULA) EXPLODE(x, y, forca);
}

void EXPLODE(int64_t x, int64_t y, int64_t forca) {
    PLAYSOUNDEXPLOSION(forca + 1);
    // Force 2 differs from 1 only in its sound; its reach and its EXPLOSAO record are those of 1.
    if (forca == 2) forca = 1;
    // The charge must be gone before the loop, or a neighbouring charge set off there would find
    // it and set it off again without end.
    ESVAZIACELULA(x, y);
    for (int64_t dx = -1; dx <= 1; ++dx) {
        for (int64_t dy = -forca; dy <= forca; ++dy) {
            const int64_t cx = x + dx, cy = y + dy;
            const int64_t kind = GOBJECT(cx, cy).OBJETO;
            if (CARGA(kind)) EXPLODE(cx, cy, (kind - 77) / 2);  // the chain goes off at once
            else if (COMPORTCELULA(cx, cy).FRAGILIDADE > 0) ESVAZIACELULA(cx, cy);
        }
    }
    // Tested after the chain, so a miner already killed by a nested blast is left as he is.
    if (GBONECO.MORTE == 0 && GBONECO.X >= x - 2 && GBONECO.X <= x + 2 && ATINGIDO(x, y, forca))
        GBONECO.MORTE = 1;
    // The records form a ring of 11: after slot 10 comes slot 0, written over whatever it held.
    GJOGO.ULTEXPLOSAO = (GJOGO.ULTEXPLOSAO + 1) % 11;
    EXPLOSAO[GJOGO.ULTEXPLOSAO] = TEXPLOSAO{x, y, forca + 1, 1};
}
