// MIDI sound: effects, impact sounds and the tunes.
#pragma once
#include <cstdint>

bool INITSOUNDSYSTEM();  // false when no MIDI output can be opened
void FREESOUND();
void LOADSOUNDS();
void SILENCIA();  // silences notes whose time is up; once per frame
void PLAYSOUNDGAMEOVER();
