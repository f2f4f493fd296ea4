// The top-10 table and its file top10.grt.
#pragma once
#include <string>

#include "scores/state.h"

void MONTATOPDEZ();
// The file's text for the table: a name that a bare field would cut is quoted,
// so every name reads back exactly.
std::string TEXTOTOPDEZ();
// Writes top10.grt; a failed write keeps the old file and prints one line on
// stderr naming the file and the system's reason.
void SALVATOPDEZ();
// Reads top10.grt (a regular file only; the empty table otherwise).
void LETOPDEZ();
// The same reading from the file's bytes.
void LETOPDEZBYTES(const std::string& bytes);
void LIMPATOPDEZ();
