/*
 * Applies the effects of entering a cell: supplies raise a counter, treasure scores, and the last
 * treasure ends the mine. Spare lives are judged against the score before points are added, so
 * CONVERTPOINTSTOEXTRALIFE must run ahead of each addition.
 */
#include "play/pickup.h"

#include <cmath>

#include "core/frameloop.h"
#include "core/screen.h"
#include "core/world.h"
#include "sound/sound.h"

void PEGAOBJ(int64_t x, int64_t y) {
    TOBJECT& c = GOBJECT(x, y);
    TBONECO& b = GBONECO;
    const int64_t v = GOBJECTDATA[c.OBJETO % NKINDS].VALOR;
    if (v >= 1 && v <= 6) {
        // The order must match VALOR 1 to 6, which indexes this list directly.
        int64_t* const contador[] = {&b.OXIGENIO, &b.BLOCOS, &b.PICARETAS, &b.BROCAS, &b.DINAMITES,
                                     &b.DINAMITESFORTES};
        *contador[v - 1] += 1;
        PLAYSOUNDPICKUPITEM();
    } else if (v >= 7 && v <= 22) {
        PLAYSOUNDPICKUPTREASURE();
        const int64_t p = PONTOTESOURO[v];
        CONVERTPOINTSTOEXTRALIFE(p);
        MARCAPT(p, x, y);
        b.PONTOS = static_cast<int32_t>(b.PONTOS + p);
        GMINA.TESOUROS -= 1;
        if (GMINA.TESOUROS == 0) {
            GJOGO.CICLO = 0;
            if (GJOGO.STATUS == STATUSJOGO || GJOGO.STATUS == STATUSTESTE) {
                GJOGO.STATUSANTERIOR = GJOGO.STATUS;
                MUDASTATUS(STATUSMINACONCLUIDA);
                // The last treasure's points are already in PONTOS, so the bonus is tested for a
                // spare life against the updated score.
                CALCULABONUSTEMPO();
            } else if (GJOGO.STATUS == STATUSDEMO) {
                MUDASTATUS(STATUSMENU);
                GRED = static_cast<int64_t>(std::floor(2 * RND()));
                GGREEN = static_cast<int64_t>(std::floor(2 * RND()));
                GBLUE = static_cast<int64_t>(std::floor(2 * RND()));
                if (GRED + GGREEN + GBLUE == 0) GBLUE = 1;
            }
        }
    }
    // A lit charge keeps its fuse when the miner walks over it.
    if (c.OBJETO >= 77 && c.OBJETO <= 80) return;
    // Kinds whose ACESSO is not 1 stay in the cell; only their motion state is reset.
    if (COMPORT[GOBJECTDATA[c.OBJETO % NKINDS].TIPO].ACESSO == 1) c.OBJETO = 0;
    c.CAINDO = 0;
    c.EMBALO = 0;
    c.EMPURRAO = 0;
    c.CONTADOR = 0;
}

void MARCAPT(int64_t pontos, int64_t x, int64_t y) {
    // Ten slots are used in rotation, so an eleventh marker replaces the oldest.
    GMESSAGE[PROXMSG] = TMESSAGE{63, pontos, x, y};
    PROXMSG = (PROXMSG + 1) % 10;
}

void CONVERTPOINTSTOEXTRALIFE(int64_t pontos) {
    const int64_t agora = GBONECO.PONTOS;
    // Whole thousands are compared: 980 plus 50 goes from 0 to 1 and earns a life. Crossing
    // several thousands at once still earns one.
    if (agora / 1000 < (agora + pontos) / 1000) GBONECO.VIDAS += 1;
}

void CALCULABONUSTEMPO() {
    const int64_t tempo = GBONECO.TEMPO;
    // Without a limit the count starts from 300: a time of 250 gives 50, while 120 gives 180, cut
    // to 100.
    GBONUS = GMINA.TEMPOLIMITE == 0 ? 300 - tempo : static_cast<int64_t>(GMINA.TEMPOLIMITE) - tempo;
    if (GBONUS > 100) GBONUS = 100;
    CONVERTPOINTSTOEXTRALIFE(GBONUS);
}
