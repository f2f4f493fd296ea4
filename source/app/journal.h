// The mines journal (F3 in the main menu): every pack mine and custom mine with
// its name, whether the player has completed it, the best score and time, and
// the par (the frames of the pack's own tape). From a row: play the mine, watch
// the player's best run, watch the author's run (the pack tape).
#pragma once
#include <cstdint>
#include <string>

void ENTRADIARIO();
void TELADIARIO();
// After every frame of a watched run (Esc ends it; Shift is the frame loop's
// fast forward) and on its completed-mine screen.
void QUADROASSISTIR();

// What the journal lists, for the tests.
struct TLINHADIARIO {
    int64_t numero = 0;
    bool personalizada = false;
    std::string nome, chave;
    bool feita = false;
    int64_t pontos = 0, quadros = 0, par = 0;
    bool assistida = false;
};
int64_t LINHASDIARIO();
const TLINHADIARIO& LINHADIARIO(int64_t i);
// The names of the pack mines in the player's language (lang/<language>.names,
// else English), and the par of each (minas.par beside the pack).
std::string NOMEMINA(int64_t numero);

// A mine opened from a link or a file given to the game (its .map bytes), with
// the tape (anexo 1) or recorded run (anexo 2) that came with it: the run is
// first played through the rules as the proof, then the mine is ready to play
// with the proof's line over it. False (nothing started) when the bytes hold no
// sound mine or the run cannot be read; `erro` says why.
bool ABREMINA(const std::string& mapa, int anexo, const std::string& texto, std::string& erro);
// The proof's line of the opened mine ("" without a run).
const std::string& LINHAPROVA();
// Whether that run completed the mine.
bool PROVAOK();

// A .map file dropped on the window (the main menu and the journal look), and
// the mine opened from a link or a file once play of it is left for the main
// menu: the question whether to keep it as the first free custom mine, then the
// save; a dropped file that is no sound mine gets the custom mine's message.
void OFERECESOLTO();
