#include "sound.h"

#include "../platform/platform.h"

// Temporary: only the MIDI output is opened and closed; the effects and tunes
// come with the sound module.
bool INITSOUNDSYSTEM() { return plat::midi_open(); }
void LOADSOUNDS() {}
void SENDMIDI(uint32_t mensagem) { plat::midi_short(mensagem); }
void FREESOUND() { plat::midi_close(); }
void SILENCIA() {}
void PLAYSOUNDOBJECTIMPACTS() {}
void PLAYSOUNDDRILL(int64_t) {}
void PLAYSOUNDPICKAXE() {}
void PLAYSOUNDEXPLOSION(int64_t) {}
void PLAYSOUNDPICKUPITEM() {}
void PLAYSOUNDPICKUPTREASURE() {}
void PLAYSOUNDIMPOSSIBLEACTION() {}
void PLAYSOUNDMAPUNAVAILABLE() {}
void PLAYSOUNDPUSHING() {}
void STOPSOUNDPUSHING() {}
void PLAYSOUNDMENUMOVE(int64_t, int64_t) {}
void TURNOFFSOUNDS() {}
void PLAYSOUNDGAMEOVER() {}
void PLAYSOUNDGAMEOVER(int64_t) {}
void PLAYSOUNDTOP10() {}
void PLAYSOUNDGAMEWON() {}
void PLAYSOUNDGAMEWON(int64_t) {}
void STOPSOUNDGAMEWON() {}
void DURACAOSOMEX(int64_t, uint8_t) {}
