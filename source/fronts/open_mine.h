// A mine given on the command line: a link (SITE#m=...) or a .map file, opened
// for play once start-up is done (grutalha LINK, grutalha FILE.map, and
// grutalha-sim --open the same way).
#pragma once
#include <string>

// True when `arg` names a mine to open (a link, or a file ending in .map).
bool EMINAPARAABRIR(const std::string& arg);
// Reads the link or the file now (before start-up): false with a message when
// it is damaged, unreadable or not a sound mine. On success the mine is opened
// by start-up's last step (GAPOSINICIO).
bool PREPARAABERTURA(const std::string& arg, std::string& erro);
