// The top-10 table in memory and the top-10 screen's state.
#pragma once
#include <cstdint>
#include <string>

struct TBESTSCORE {
    std::string NOME;
    uint64_t PONTOS = 0;
};
// Entries 0..9 are the table, best first; entry 10 takes the one pushed out.
extern TBESTSCORE GBESTSCORE[11];

// The row the top-10 screen highlights (1..10, 0 = none) and the screen's step:
// 0 the table, 1 asking to empty it, 2 asking to reset the mine progress.
extern int64_t GTOP10LUGAR, GTOP10PASSO;
