// Where the player's own files go. The game reads its data (pictures, language
// packs, the mine pack) from the working folder, the data folder the program
// chose at start; the player's settings, scores and custom mines go to these
// folders instead, so that an installed, read-only data folder is never written.
#pragma once
#include <string>

// The folder of config.grt, and the folder of top10.grt and minas/. Empty means
// the working folder (grutalha-sim and the tests keep everything there).
extern std::string GPASTACONFIG, GPASTAJOGADOR;

// The path of a file of the player's: `nome` in its folder.
std::string ARQUIVOCONFIG(const std::string& nome);
std::string ARQUIVOJOGADOR(const std::string& nome);
