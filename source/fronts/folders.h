// The folders a run of the game uses, settled before start-up: the data folder
// (found by the search of platform/folders.h, then made the working folder, its
// pictures checked) and the player's folders (created, and given what an older
// build left in the data folder).
#pragma once
#include <string>
#include <vector>

struct TPASTAS {
    std::string dados, config, jogador;  // config and jogador "" = the data folder
    std::vector<int> travas;  // the locks on the player folders, held until the program ends
    bool ocupada = false;     // another game holds a player folder (`jogador` names it)
    std::string sem_trava;    // why a player folder could not be locked ("" when it was)
};

// `dados` and `usuario` are the --data and --user-dir values ("" when not
// given). With `xdg` (the game) the player's files go to the XDG folders unless
// a user folder is given; without it (grutalha-sim) they stay in the data
// folder unless --user-dir is given. A player folder is locked for the whole
// run (the settings folder too): when another game holds one, prints "Grutalha is
// already running with the player folder DIR", sets `ocupada` and returns false;
// when a lock cannot be taken at all, prints why and returns false as well. Stale temporary files of
// the safe writer are cleared from it. On failure prints one line, prefixed with
// `programa`, naming what is missing and the folders searched, and returns false.
bool PREPARAPASTAS(const char* programa, const std::string& dados, const std::string& usuario, bool xdg,
                   TPASTAS& saida);

// The folders a run would use, for --help ("" options: the search as it stands).
std::string DESCREVEPASTAS(const std::string& dados, const std::string& usuario, bool xdg);
