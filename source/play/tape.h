// Solution tapes: a mine played from a key script in the demo's own language
// (R/L/U/D nn, W nn, I k s, M nn, ###), read by the demo's interpreter. Every
// mine of the pack ships with one that completes it; the tests replay them.
#pragma once
#include <cstddef>
#include <string>

extern std::string GFITA;   // the tape being played, "" = none
extern bool GFITAACABOU;    // the tape reached its end

// The largest tape file read (the longest shipped tape is a few KB).
constexpr size_t MAXFITA = 16u << 20;

// Reads a tape file's text into the script: tokens of three characters, blanks
// and line ends between tokens ignored, ';' starts a comment to the end of the
// line; a tool token's side may be left out ("IV" or "IV "). False with a message
// on a token the interpreter would not understand.
bool LEFITA(const std::string& texto, std::string& roteiro, std::string& erro);

// Puts `roteiro` (LEFITA's tokens) in the tape's place, read from its start,
// with the demo interpreter's own place and messages cleared.
void COMECAFITA(const std::string& roteiro);

// Step 1 of the play frame while a tape plays: the tape gives the key token.
void GANCHOFITA();
