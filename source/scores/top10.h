// The top-10 table and its file top10.grt.
#pragma once
#include <cstdint>
#include <string>

struct TBESTSCORE {
    std::string NOME;
    int64_t PONTOS = 0;
};
extern TBESTSCORE GBESTSCORE[11];

void LETOPDEZ();
