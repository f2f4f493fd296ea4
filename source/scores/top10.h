// The top-10 table, its file top10.grt, name entry and the top-10 screen.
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

void MONTATOPDEZ();
void SALVATOPDEZ();
void LETOPDEZ();
void LIMPATOPDEZ();

// After a game: inserts the score when it enters the table, takes the name on a
// screen of its own and saves. Returns the place 1..10, or 0.
int64_t ENTERSTOP10();

// Status 11, one frame.
void TELATOPDEZ();
