// MIDI sound: effects, impact sounds and the two tunes. Everything leaves the
// game as MIDI short messages through SENDMIDI.
#pragma once
#include <cstdint>

bool INITSOUNDSYSTEM();  // false when no MIDI output can be opened
void LOADSOUNDS();
void SENDMIDI(uint32_t mensagem);
void FREESOUND();
void SILENCIA();  // note-off scheduler, once per frame
void PLAYSOUNDOBJECTIMPACTS();
void PLAYSOUNDDRILL(int64_t j);
void PLAYSOUNDPICKAXE();
void PLAYSOUNDEXPLOSION(int64_t k);
void PLAYSOUNDPICKUPITEM();
void PLAYSOUNDPICKUPTREASURE();
void PLAYSOUNDIMPOSSIBLEACTION();
void PLAYSOUNDMAPUNAVAILABLE();
void PLAYSOUNDPUSHING();
void STOPSOUNDPUSHING();
void PLAYSOUNDMENUMOVE(int64_t a, int64_t b);
void TURNOFFSOUNDS();
void PLAYSOUNDGAMEOVER();
void PLAYSOUNDGAMEOVER(int64_t v);
void PLAYSOUNDTOP10();
void PLAYSOUNDGAMEWON();
void PLAYSOUNDGAMEWON(int64_t v);
void STOPSOUNDGAMEWON();
// The map key sets the refusal note's duration itself.
void DURACAOSOMEX(int64_t i, uint8_t quadros);
