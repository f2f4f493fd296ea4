// The built-in mine pack minas.bin, and the cell reader that places any mine
// record (pack or custom file) in the layers.
#pragma once
#include <cstdint>
#include <cstdio>

#include "core/reset.h"  // LIMPAMINA

// Text index of the message shown by the last failed mine load (87 or 88 for the
// pack, 50 for a custom mine); 0 when the last load succeeded. For the log and the
// tests: what the player saw.
extern int64_t GFALHAMINA;
// Places the first record numbered at least `numero`; with `somentecontagem`
// non-zero only reads the pack's mine count into GJOGO.QUANTMINAS. A failure shows
// its message and goes back to the main menu with the layers cleared.
void LOADMINE(int64_t numero, int64_t somentecontagem);
bool VALIDMINESIZE();
// Reads the cell block of a record of GMINA.LARGURA x GMINA.ALTURA cells at the
// file's read position and places it: centred in the view and ringed with the
// border kind when `semmoldura` is 0, at (0, 0) with no ring otherwise. A block cut
// short by the end of the file, or holding a value that is no kind and no start
// marker, is refused: false, and nothing is placed.
bool LEMINADET(std::FILE* arquivo, int64_t semmoldura);
