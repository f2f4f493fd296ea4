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

// --import FILE: a file of the player's files (Export in the browser), read now
// and taken into the player's folders once start-up is done, before any mine is
// opened. False with a message when it cannot be read.
bool PREPARAIMPORTACAO(const std::string& arquivo, std::string& erro);
