// The player's records: for each mine, the best completed run (score, then
// frames) and the run itself, kept in the player's data folder.
//
//   records.txt          one line a mine: KEY score=S frames=F date=YYYY-MM-DD assisted=0|1
//   runs/pack-7.run      the kept run of pack mine 7 (play/run.h)
//   runs/map-XXXX.run    the kept run of a custom mine, by the key of its bytes
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "play/run.h"

struct TRECORDE {
    int64_t pontos = 0, quadros = 0;
    std::string data;
    bool assistida = false;
};

// The records file's text and its reading (lines that cannot be read are left out).
std::string ESCREVERECORDES(const std::map<std::string, TRECORDE>& r);
std::map<std::string, TRECORDE> LERECORDES(const std::string& texto);
// The records in the player's folder (empty when there is no file).
std::map<std::string, TRECORDE> RECORDES();
// The kept run of a mine's key: false when there is none or it is damaged.
bool CORRIDAGUARDADA(const std::string& chave, TCORRIDA& c);
std::string ARQUIVOCORRIDA(const std::string& chave);
// A run beats a record: a higher score, or the same in fewer frames.
bool MELHORQUE(const TCORRIDA& c, const TRECORDE& r);
// Keeps a completed run when it beats the mine's record (the recorder calls it
// at the end of every attempt). True when it was kept.
bool GUARDACORRIDA(const TCORRIDA& c);
