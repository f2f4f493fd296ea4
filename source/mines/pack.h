// The built-in mine pack minas.bin, and the cell reader that places any mine
// record (pack or custom file) in the layers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <functional>

#include "core/reset.h"  // LIMPAMINA

// Text index of the message shown by the last failed mine load (87 or 88 for the
// pack, 50 for a custom mine); 0 when the last load succeeded. For the log and the
// tests: what the player saw.
extern int64_t GFALHAMINA;
// The custom mine file that could not be loaded ("" for the pack), named under
// the message.
extern std::string GFALHAMINAARQUIVO;
// Counts the mines placed in the layers: a new value is a fresh load (the
// recorder of runs starts a new attempt on it).
extern uint64_t GCARGAMINA;
// Places the first record numbered at least `numero`; with `somentecontagem`
// non-zero only reads the pack's mine count into GJOGO.QUANTMINAS. A failure shows
// its message and goes back to the main menu with the layers cleared.
// Only a regular file is opened: a pipe or a folder named minas.bin is refused at
// once, like a missing pack.
void LOADMINE(int64_t numero, int64_t somentecontagem);

// The pack's bytes as the record walk sees them: its length and a reader of any
// range inside it (false when the range cannot be read whole).
struct FONTEPACOTE {
    size_t tamanho = 0;
    std::function<bool(size_t pos, uint8_t* destino, size_t n)> le;
};
// LOADMINE's reading without the file, the clearing or the message: the count into
// GJOGO.QUANTMINAS, then (unless `somentecontagem`) the walk and the placing.
// Returns 0 when done, else the text index of the message LOADMINE shows (87).
// The walk reads at most one record more than the header's count (records 0 to
// the count) and never past the end of the pack.
int64_t LEPACOTE(const FONTEPACOTE& fonte, int64_t numero, int64_t somentecontagem);
// The same over a pack in memory.
int64_t LEPACOTE(const uint8_t* dados, size_t n, int64_t numero, int64_t somentecontagem);

bool VALIDMINESIZE();
// Places the cell block of a record of GMINA.LARGURA x GMINA.ALTURA cells, the
// first 3 x W x H of the `n` bytes at `bloco`: centred in the view and ringed with
// the border kind when `semmoldura` is 0, at (0, 0) with no ring otherwise. A
// block cut short, or holding a value that is no kind and no start marker, is
// refused: false, and nothing is placed.
// The look-over LEMINADET does before placing anything: the block holds the
// w x h cells and every kind is known.
bool BLOCOVALIDO(const uint8_t* bloco, size_t n, int64_t w, int64_t h);
bool LEMINADET(const uint8_t* bloco, size_t n, int64_t semmoldura);
