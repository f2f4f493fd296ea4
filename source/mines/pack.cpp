#include "pack.h"

#include <cstdio>

#include "../core/world.h"

void LIMPAMINA() {
    for (int64_t y = MAPYMIN; y <= MAPYMAX; ++y) {
        for (int64_t x = MAPXMIN; x <= MAPXMAX; ++x) {
            FRENTE(x, y) = 0;
            FUNDO(x, y) = 1;
            GOBJECT(x, y) = TOBJECT{};
        }
    }
    GMINA.LARGURA = 99;
    GMINA.ALTURA = 59;
    GMINA.XINICIAL = GMINA.YINICIAL = 0;
    GBONECO.X = GBONECO.Y = 0;
    MAPX = MAPY = 0;
}

bool VALIDMINESIZE() {
    return GMINA.LARGURA >= 1 && GMINA.LARGURA <= 100 && GMINA.ALTURA >= 1 && GMINA.ALTURA <= 60;
}

// Temporary: reads only the mine count of the pack header; placing mines comes
// with the mine-file module.
void LOADMINE(int64_t, int64_t) {
    LIMPAMINA();
    GMINA.TESOUROS = 0;
    if (FILE* f = std::fopen("minas.bin", "rb")) {
        unsigned char b[2];
        if (std::fread(b, 1, 2, f) == 2) GJOGO.QUANTMINAS = b[0] | (b[1] << 8);
        std::fclose(f);
    }
}
