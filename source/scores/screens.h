// Name entry after a game and the top-10 screen (status 11).
#pragma once
#include <cstdint>

// After a game: inserts the score when it enters the table, takes the name on a
// screen of its own and saves. Returns the place 1..10, or 0.
int64_t ENTERSTOP10();
// True while ENTERSTOP10 takes the name (a touch front shows its letters then).
extern bool GNOMEEMCURSO;

// Entering status 11: the table read afresh, shown first with no question open.
void ENTRATOPDEZ();
// Status 11, one frame.
void TELATOPDEZ();
