// The editor's undo ring: 50 whole snapshots of the three layers (object kinds
// only) and the start cell, kept in static arrays so that taking one allocates
// nothing. MATRIZATUAL is where the next snapshot goes (after an undo or redo,
// the slot of the mine shown); undo walks back to MATRIZUNDOLIMITE, redo forward
// to MATRIZREDOLIMITE. None of this touches GMINA.ALTERADA.
#include <cstring>

#include "core/world.h"
#include "editor/editor.h"

namespace {

uint8_t UNDOFUNDO[NUNDO][MAPH][MAPW];
uint8_t UNDOFRENTE[NUNDO][MAPH][MAPW];
uint8_t UNDOOBJETO[NUNDO][MAPH][MAPW];

int64_t seguinte(int64_t i) { return (i + 1) % NUNDO; }
int64_t anterior(int64_t i) { return (i + NUNDO - 1) % NUNDO; }

void GUARDA(int64_t slot) {
    std::memcpy(UNDOFUNDO[slot], GFUNDO, sizeof GFUNDO);
    std::memcpy(UNDOFRENTE[slot], GFRENTE, sizeof GFRENTE);
    for (int y = 0; y < MAPH; ++y)
        for (int x = 0; x < MAPW; ++x) UNDOOBJETO[slot][y][x] = GOBJECTS[y][x].OBJETO;
    BONECOX[slot] = GBONECO.X;
    BONECOY[slot] = GBONECO.Y;
}

void RESTAURA(int64_t slot) {
    std::memcpy(GFUNDO, UNDOFUNDO[slot], sizeof GFUNDO);
    std::memcpy(GFRENTE, UNDOFRENTE[slot], sizeof GFRENTE);
    for (int y = 0; y < MAPH; ++y)
        for (int x = 0; x < MAPW; ++x) GOBJECTS[y][x] = TOBJECT{UNDOOBJETO[slot][y][x]};
    GBONECO.X = BONECOX[slot];
    GBONECO.Y = BONECOY[slot];
}

}  // namespace

void GRAVAUNDO() {
    GUARDA(MATRIZATUAL);
    MATRIZATUAL = seguinte(MATRIZATUAL);
    MATRIZREDOLIMITE = MATRIZATUAL;  // whatever could be redone is gone
    if (MATRIZATUAL == MATRIZUNDOLIMITE) MATRIZUNDOLIMITE = seguinte(MATRIZUNDOLIMITE);
}

void FAZUNDO() {
    // The newest state has no slot yet: keep it so that a redo can come back.
    if (MATRIZATUAL == MATRIZREDOLIMITE) GUARDA(MATRIZATUAL);
    if (MATRIZATUAL == MATRIZUNDOLIMITE) return;
    MATRIZATUAL = anterior(MATRIZATUAL);
    RESTAURA(MATRIZATUAL);
}

void FAZREDO() {
    if (MATRIZATUAL == MATRIZREDOLIMITE) return;
    MATRIZATUAL = seguinte(MATRIZATUAL);
    RESTAURA(MATRIZATUAL);
}
