#include "lives.h"

#include <cmath>

#include "../core/frameloop.h"
#include "../core/screen.h"
#include "../core/world.h"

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
