/*
 * Carries the miner from the explosion to his next life, a restarted test or game over. MORTE
 * holds the stage between frames: 1 explodes, 2 and above wait for a new key.
 */
#include "play/lives.h"

#include "core/frameloop.h"
#include "core/screen.h"
#include "core/world.h"
#include "mines/custom.h"
#include "mines/pack.h"
#include "play/tools.h"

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
    // The count runs from 2 to 99 and wraps to 2, since 0 would revive him and 1 would explode him
    // again.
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
