// The top-10 table and its file top10.grt.
#pragma once
#include "scores/state.h"

void MONTATOPDEZ();
void SALVATOPDEZ();
void LETOPDEZ();
void LIMPATOPDEZ();
