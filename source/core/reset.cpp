/*
 * Puts the shared records back to their starting values in separate parts: a game, a life, the
 * pace, the mine's cells and the editor's bookkeeping. None of these functions calls another, so a
 * caller combines the ones it needs. Starting a game leaves the miner's tools and position alone,
 * and CLEAREDITORMINE leaves the cells alone.
 */
#include "core/reset.h"

#include <cmath>

#include "core/editorstate.h"
#include "core/frameloop.h"
#include "core/screen.h"
#include "core/world.h"

// VIDASINICIAIS must be set before this. The generator is reseeded from the timer, so a fixed seed
// has to be given afterwards.
void INICIAJOGO() {
    RANDOMIZE();
    GJOGO.ULTEXPLOSAO = 0;
    GJOGO.SAIR = 0;
    GJOGO.APARENCIA = static_cast<int64_t>(std::floor(2 * RND()));
    GJOGO.FASE = 0;
    GJOGO.CICLO = 0;
    GBONECO.MINA = 1;
    GBONECO.VIDAS = GJOGO.VIDASINICIAIS;
    GBONECO.PONTOS = 0;
}

void RITMOJOGO() {
    GJOGO.QUADROSCELULA = 8;
    GJOGO.MSQUADRO = 33;
    GJOGO.PIXELSQUADRO = 4;
}

void INICIAVIDA() {
    TBONECO& b = GBONECO;
    b.MORTE = b.EMPURRANDO = b.PASSO = b.XPIXEL = b.YPIXEL = b.DIRECAO = b.MOVIMENTO = 0;
    b.MERGULHO = b.OXIGENIO = b.BLOCOS = b.PICARETAS = b.BROCAS = b.DINAMITES = 0;
    b.DINAMITESFORTES = b.PICARETANDO = b.BROCANDO = b.LADOFERRAMENTA = b.BROCAVIROU = 0;
    b.TEMPO = 0;
    b.IMAGEM = 116;
    b.AR = 10;
    INICIADO = 0;
    GTIMESTART = CLOCK() + 5.0;
    GJOGO.ULTEXPLOSAO = 0;
    for (auto& e : EXPLOSAO) e.FORCA = e.QUADRO = 0;
}

void LIMPAMINA() {
    for (int64_t y = MAPYMIN; y <= MAPYMAX; ++y) {
        for (int64_t x = MAPXMIN; x <= MAPXMAX; ++x) {
            FRENTE(x, y) = 0;
            FUNDO(x, y) = 1;
            GOBJECT(x, y) = TOBJECT{};
        }
    }
    // The last used column and row, not counts: columns run 0..99.
    GMINA.LARGURA = 99;
    GMINA.ALTURA = 59;
    GMINA.XINICIAL = GMINA.YINICIAL = 0;
    GBONECO.X = GBONECO.Y = 0;
    MAPX = MAPY = 0;
}

void CLEAREDITORMINE() {
    // Nothing to undo or redo. The snapshots themselves stay: only a slot written
    // after this can ever be restored.
    MATRIZATUAL = MATRIZUNDOLIMITE = MATRIZREDOLIMITE = 0;
    EDMOVENDOUNDO = 0;
    GMINA.ALTERADA = 0;
    GLMKEY.clear();
    PRIMEIROITEM = ITEMSEL = 0;
    EDSHOW = 2;
    EDGRID = 0;
    GMINA.TEMPOLIMITE = 0;
    GMINA.NUMERO = 0;
    GMINA.ESCURA = 0;
}
