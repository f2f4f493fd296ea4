/*
 * Stands in for the frame loop: it starts the mine, feeds it a run or a tape, and calls REGRASJOGO
 * until the mine is completed, the miner dies or the input runs out. It works on the live game
 * state, so the end clears what it set. A mine that does not load leaves the loop unentered and
 * the result not completed.
 */
#include "play/proof.h"

#include "core/frameloop.h"
#include "core/reset.h"
#include "core/world.h"
#include "mines/custom.h"
#include "platform/platform.h"
#include "play/play.h"
#include "play/tape.h"
#include "sound/sound.h"

TPROVA PROVAMINA(const TCORRIDA* corrida, const std::string& roteiro) {
    TPROVA p;
    plat::midi_volume(0);  // the proof is silent
    COMECAMINA(MINAABERTA, 1);
    if (corrida) {
        INICIAREPRODUCAO(*corrida);
    } else {
        COMECAFITA(roteiro);
    }
    GKEY.clear();
    int64_t parada = -1;
    // The frame loop's steps that the rules see, frame after frame; judged as
    // grutalha-sim judges a tape.
    for (int64_t f = 1; f <= 200000 && GJOGO.STATUS == STATUSJOGO; ++f) {
        GJOGO.STATUSINICIO = GJOGO.STATUS;
        for (auto& linha : TOCA)
            for (auto& c : linha) c = 0;
        GJOGO.FASE = GJOGO.QUADROSCELULA > 0 ? (GJOGO.FASE + 1) % GJOGO.QUADROSCELULA : 0;
        if (GJOGO.FASE == 0) GJOGO.CICLO = (GJOGO.CICLO + 1) % 1500;
        GKEYBEFORE = GKEY;
        GKEY.clear();
        REGRASJOGO();
        // In a replay this stops at the run's own length, so the extra frames below are not
        // counted.
        p.quadros = corrida ? GREPRODUZQUADRO : f;
        if (GBONECO.MORTE != 0) break;
        if (GJOGO.STATUS == STATUSMINACONCLUIDA) {
            p.concluida = true;
            break;
        }
        const bool acabou = corrida ? GREPRODUZQUADRO >= corrida->quadrostotal() : GFITAACABOU;
        if (acabou && parada < 0) parada = f;
        // Input ending in frame 100 lets the rules run on to frame 580.
        if (parada >= 0 && f - parada >= 480) break;
    }
    GREPRODUZINDO = false;
    GFITA.clear();
    GFITAACABOU = false;
    TURNOFFSOUNDS();
    MUDASTATUS(STATUSMENU);
    INICIAJOGO();
    INICIAVIDA();
    LIMPAMINA();
    GKEY.clear();
    GKEYBEFORE.clear();
    return p;
}
