// The proof that a mine can be completed: a tape or a recorded run played on
// the mine opened from a link or a file (custom mine MINAABERTA) through the
// rules alone, without drawing, sound or waiting, before the player plays it.
#pragma once
#include <cstdint>
#include <string>

#include "play/run.h"

struct TPROVA {
    bool concluida = false;
    int64_t quadros = 0;
};

// Plays `corrida` (when not null) or the tape script `roteiro` on the opened mine
// and says whether it completed it, in how many frames. The game is left in the
// main menu with the layers cleared.
TPROVA PROVAMINA(const TCORRIDA* corrida, const std::string& roteiro);
