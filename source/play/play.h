// Play, the demo and test play share one frame handler: the game clock, the
// command keys, the miner's moves and tools, breath, gravity and drawing.
#pragma once
#include <cstdint>

// The handler of statuses 2 (play), 3 (demo) and 4 (test play); the frame loop
// runs it once per frame.
void QUADROJOGO();
// The rules of that frame without its drawing: false when the frame belongs to
// a new status (nothing moved). The benchmarks time play with it.
bool REGRASJOGO();
// The drawing of that frame (`desenha` false: only what drawing changes in the
// play state, for frames that rewind replays unseen).
void DESENHAJOGO(bool desenha);

// Starts a game at pack mine `numero` (personalizada 0) or at custom mine
// `numero` (personalizada 1), as the mine selection screen does. A mine that
// cannot be loaded leaves the game in the main menu, where the loader put it.
void COMECAMINA(int64_t numero, int64_t personalizada);
