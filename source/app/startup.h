// Start-up and shutdown: the game from its first to its last moment.
#pragma once
#include <cstdint>

// Runs the whole game in the current working directory and returns the
// process exit code: 0 after a normal run, 1 when no MIDI output could be opened.
int GRUTALHA();

void DRAWPROGRESSBAR(double p);

// Called once after start-up has reached the main menu, just before the frame
// loop; null in the game. grutalha-sim sets it to go straight into play at a
// chosen mine.
extern void (*GAPOSINICIO)();

// Version shown in the log banner.
extern const char* const VERSAO;
