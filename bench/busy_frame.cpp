/*
 * Builds one repeatable world state in the game's globals for the drawing code to render.
 * PREPARAARTE has to run first, since it loads the pictures and lays out the mine;
 * MONTAQUADROCHEIO then sets the moving parts and may be called again for each frame.
 */
#include "busy_frame.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "core/images.h"
#include "core/screen.h"
#include "core/world.h"

void PREPARAARTE() {
    static bool feito = false;
    if (feito) return;
    feito = true;
    // The working directory changes for the whole process, so relative paths used afterwards start
    // from the data folder.
    if (chdir(GRUTALHA_DATA_DIR) != 0) {
        std::fprintf(stderr, "cannot enter %s\n", GRUTALHA_DATA_DIR);
        std::exit(1);
    }
    PAGINA[0].create(800, 600, 0xFF000000u);
    PAGINA[1].create(800, 600, 0xFF000000u);
    DEFINEPAGINAS(0, 1);
    MONTACOMPORT();
    MONTAOBJECTDATA();
    MONTAANIMACAO();
    MONTAPONTOTESOURO();
    MONTAIMAGENS([](int) {});
    // The mine: a fixed pattern, the same on every run.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x) {
            // h runs from 0 to 16, one index for each of the 17 entries of kinds; a table of
            // another length needs another modulus.
            const int h = (x * 7 + y * 13) % 17;
            FUNDO(x, y) = (x + 2 * y) % 3 == 0 ? 0 : static_cast<uint8_t>(2 + (x + y) % 23);
            FRENTE(x, y) = h < 3 ? static_cast<uint8_t>(1 + (x + y) % 11) : 0;
            static const uint8_t kinds[] = {0, 0, 0, 0, 0, 1, 5, 9, 16, 27, 38, 41, 48, 57, 65, 68, 72};
            GOBJECT(x, y) = TOBJECT{};
            GOBJECT(x, y).OBJETO = kinds[h];
        }
}

void MONTAQUADROCHEIO(bool escura, int64_t passo) {
    GJOGO.STATUS = STATUSJOGO;
    GJOGO.QUADROSCELULA = 8;
    GJOGO.PIXELSQUADRO = 4;
    GJOGO.CICLO = 7;
    GMINA.LARGURA = 99;
    GMINA.ALTURA = 59;
    GMINA.ESCURA = escura ? 1 : 0;
    GMINA.TESOUROS = 17;
    GMINA.TEMPOLIMITE = 300;
    GBONECO.X = 50;
    GBONECO.Y = 30;
    GBONECO.MOVIMENTO = 1;
    GBONECO.DIRECAO = 1;
    GBONECO.PASSO = passo;
    // For passo 3 this gives 1600 + 8 = 1608.
    GBONECO.XPIXEL = 32 * 50 + 4 * (passo - 1);  // as the previous frame left them
    GBONECO.YPIXEL = 32 * 30;
    GBONECO.MORTE = 0;
    GBONECO.AR = 60;
    GBONECO.PONTOS = 1234;
    GBONECO.MINA = 7;
    GBONECO.VIDAS = 3;
    GBONECO.TEMPO = 125;
    GBONECO.OXIGENIO = GBONECO.BLOCOS = GBONECO.PICARETAS = 2;
    GBONECO.BROCAS = GBONECO.DINAMITES = GBONECO.DINAMITESFORTES = 1;
    // The pattern puts objects 27 and 72 in these two cells, so the miner's cell and the one he
    // enters are emptied.
    GOBJECT(50, 30) = TOBJECT{};
    GOBJECT(51, 30) = TOBJECT{};
    INICIADO = 1;
    // Eleven blasts past their shaking frames, around the miner.
    for (int e = 0; e < 11; ++e) EXPLOSAO[e] = TEXPLOSAO{40 + 2 * e, 26 + (e % 4) * 3, e % 2 ? 2 : 1, 12 + e};
    for (int m = 0; m < 10; ++m) GMESSAGE[m] = TMESSAGE{20 + 4 * m, 5 * (m + 1), 41 + 2 * m, 25 + m % 9};
}
