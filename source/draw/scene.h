// The scene renderer: one complete frame of the mine view, for play, the demo,
// the map view and the editor.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/raster.h"

// Draws the frame into the work page and advances the animations it owns (blast
// frames, floating points, the demo's caption counter, the miner's sprite and
// pixel position): call it exactly once per shown frame.
void DESENHA();
// What DESENHA changes in the play state, without drawing: the miner's picture
// and pixel place, the blasts' and floating points' frames, the shake's random
// draws. A frame replayed by rewind calls it in place of DESENHA.
void ANDACENA();

// The view DESENHA chose last: map cell (CX, CY) in the top-left screen cell,
// shifted by (OX, OY) pixels, cells c0..c1 x r0..r1 drawn.
struct TVISTA {
    int64_t CX = 0, CY = 0, OX = 0, OY = 0;
    int64_t C0 = 0, C1 = 0, R0 = 0, R1 = 0;
};
extern TVISTA GVISTA;

// One drawing operation of DESENHA, as the benchmark replays it: a put of a
// picture rectangle, or a filled box (also lines one pixel wide).
struct TDESENHO {
    enum Tipo { PUT, CAIXA } TIPO = PUT;
    const raster::Image* IMG = nullptr;
    int64_t X = 0, Y = 0, SX = 0, SY = 0, SW = 0, SH = 0;  // PUT; CAIXA uses X, Y, SW, SH
    raster::Mode MODO = raster::Mode::Copy;
    int N = 255;
    uint32_t COR = 0;
};
// While set, DESENHA also appends what it draws to this list (nullptr stops it).
// Numbers and floating points are listed as the digit puts they make.
void GRAVADESENHOS(std::vector<TDESENHO>* destino);

// The view's still cells come from pictures made once: a cell whose object
// stands still, that nothing moving reaches and the miner is not near, is drawn
// as one copy of its background, object, foreground and shimmer composed before
// (kept by what they are, for as long as their pictures stay the same). The page
// is byte for byte the one drawn layer by layer. On by default; tests and the
// benchmark compare with it off.
void CACHECELULAS(bool ligado);
