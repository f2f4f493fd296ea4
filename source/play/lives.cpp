#include "lives.h"

#include <cmath>

#include "../core/frameloop.h"
#include "../core/screen.h"
#include "../core/world.h"
#include "../mines/custom.h"
#include "../mines/pack.h"
#include "tools.h"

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

void SEQUENCIAMORTE() {
    TBONECO& b = GBONECO;
    if (b.MORTE == 1) {
        // He blows up in this frame; the wait starts with the next one.
        EXPLODE(b.X, b.Y, 2);
        b.MORTE = 2;
        if (GJOGO.STATUS == STATUSDEMO) {
            b.MORTE = 0;
            MUDASTATUS(STATUSMENU);
        }
        return;
    }
    b.MORTE = (b.MORTE + 1) % 100;
    if (b.MORTE <= 1) b.MORTE = 2;
    if (GKEY.empty() || GKEY == GKEYBEFORE) return;

    GJOGO.FASE = 0;
    GJOGO.CICLO = 0;
    if (GJOGO.STATUS == STATUSTESTE) {
        LOADCUSTOMMINE(-1, 0);  // test play costs no life
        INICIADO = 0;
        INICIAVIDA();
    } else if (b.VIDAS <= 0) {
        MUDASTATUS(STATUSFIMJOGO);
    } else {
        b.VIDAS -= 1;
        if (GMINA.PERSONALIZADA == 0) LOADMINE(b.MINA, 0);
        else LOADCUSTOMMINE(b.MINA, 0);
        INICIADO = 0;
        INICIAVIDA();
    }
}
