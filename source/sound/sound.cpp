#include "sound.h"

#include "../platform/platform.h"

// Temporary: only the MIDI output is opened and closed; the effects and tunes
// come with the sound module.
bool INITSOUNDSYSTEM() { return plat::midi_open(); }
void FREESOUND() { plat::midi_close(); }
void LOADSOUNDS() {}
void SILENCIA() {}
void PLAYSOUNDGAMEOVER() {}
