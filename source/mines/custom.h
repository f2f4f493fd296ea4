// Custom mines: minas/m000.map .. minas/m999.map made in the editor, the test
// copy minas/teste.map, the list of the custom mines found, and the .map writer.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Numbers of the custom mine files found by the last scan, ascending, in entries
// 0..QUANTPERS-1; the entries after them are 0.
extern int64_t MINAPERS[1000];
extern int64_t QUANTPERS;

// The mine opened from a link or a file given to the game: custom mine number
// -2, played from these .map bytes and never written anywhere (until kept).
constexpr int64_t MINAABERTA = -2;
extern std::string GMINAABERTA;
// The .map bytes of the custom mine loaded last (the key of its records).
extern std::string GMAPACARREGADO;

// "minas/m007.map" for 7; -1 names the test copy "minas/teste.map".
std::string ARQUIVOMINA(int64_t numero);

// Loads custom mine `numero` (-1: the test copy). `semmoldura` as in LEMINADET:
// 0 centred and ringed for play, 1 at (0, 0) for the editor. On failure shows its
// message, goes back to the main menu, and resets the game and the layers.
void LOADCUSTOMMINE(int64_t numero, int64_t semmoldura);

// LOADCUSTOMMINE's reading of a .map already in memory: the header into GMINA and
// the cells placed as LEMINADET does. False when the bytes hold no sound mine;
// nothing is cleared and no message is shown.
bool LEMINAPERS(const uint8_t* dados, size_t n, int64_t semmoldura);
// The same checks alone, touching nothing (a file offered from outside, such as
// an upload in the browser): true when LEMINAPERS would take the bytes.
bool MINAPERSVALIDA(const uint8_t* dados, size_t n);

// Rebuilds MINAPERS and QUANTPERS from the files present, drawing a progress bar
// on the page on screen, and sets GBONECO.MINA to the first number found.
void SEARCHCUSTOMMINES();

// The highest column and row (0..99, 0..59) holding a cell that is not blank,
// at least 1. Blank: kind 0, background 1, no foreground. The start cell does not
// count.
int64_t MAIORCOLUNA();
int64_t MAIORLINHA();

// Writes the layers as a .map file: the area up to the last non-blank cell (and
// the start cell), with the start marker at the miner's start cell. GMINA.LARGURA
// and GMINA.ALTURA keep the size written. The file is written beside the old one
// under a temporary name and renamed over it, so a failed save leaves the old
// mine whole. False when the file could not be written, with one line on stderr
// naming the file and the system's reason.
bool ESCREVEMINA(const std::string& arquivo);
