// The game as start-up leaves it, minus the pictures and the files: fresh headless
// front and frame loop, the fixed tables, the sound entries and the start values.
#pragma once
#include "core/frameloop.h"
#include "core/reset.h"
#include "core/screen.h"
#include "core/world.h"
#include "platform/headless.h"
#include "sound/sound.h"

inline void MUNDODETESTE() {
    headless::reset();
    REINICIAQUADRO();
    ABRETELA("test");
    CLOCK();
    MONTACOMPORT();
    MONTAOBJECTDATA();
    MONTAANIMACAO();
    MONTAPONTOTESOURO();
    INITSOUNDSYSTEM();
    LOADSOUNDS();
    GJOGO = TJOGO{};
    RITMOJOGO();
    GJOGO.VIDASINICIAIS = 2;
    GMINA = TMINA{};
    GBONECO = TBONECO{};
}
