// The game in a real window, from its command line (grutalha's main).
#pragma once

// Parses the command line, prepares the folders and runs the game; returns the
// exit code.
int JOGANAJANELA(int argc, char** argv);
