// The player's files as one file, to move between the browser and the desktop:
// the settings (config.grt), the top-10 (top10.grt), the records and kept runs,
// and the custom mines. Our own format:
//   grutalha player files 1
//   NAME LENGTH            then LENGTH bytes and a line end, for each file
// NAME is one of config.grt, top10.grt, records.txt, runs/pack-N.run,
// runs/map-HEX.run, minas/mNNN.map; nothing else is ever read or written.
#pragma once
#include <string>

// Every player file there is, as one file.
std::string EXPORTAJOGADOR();
// Reads a file made by EXPORTAJOGADOR through the game's own checks (each file
// read as the game reads it: the settings and the top-10 by their readers and
// written anew, a run or a mine refused when the game would refuse it) and
// writes what passed into the player's folders. False, writing nothing, when the
// file is not one of ours or is cut short; `relato` says what was taken and
// what was left out.
bool IMPORTAJOGADOR(const std::string& bytes, std::string& relato);
