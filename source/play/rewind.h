// Rewind: holding the rewind key (Backspace) in play or test play runs the
// attempt at the mine backwards, one frame a frame, as far as its start; letting
// go plays on from the frame shown, in exactly the state play had then.
//
// The attempt is kept as the keys each frame read and a snapshot of the play
// state every REBOBINAPASSO frames (each stored as its difference from the one
// before). A frame is shown again by restoring the nearest snapshot before it
// and replaying the rules from there: they are deterministic. Frames the replay
// could not redo (the one that starts a life and reads the clock, the one after
// a death that reloads the mine, one that opened a question or left play) are
// not kept: the frame after each starts with a snapshot of its own.
//
// A game in which rewind was used is an assisted game: its score does not enter
// the top-10.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int64_t REBOBINAPASSO = 64;

// Rewind was used in this game (shown in the status bar; no top-10).
extern bool GJOGOASSISTIDO;

// Within the play floor: frames being replayed (the rules then start no life),
// a frame the replay could not redo (a question was asked), and the frames the
// first rewind's notice has left on screen.
extern bool GREPETINDO, GQUADROQUEBRADO;
extern int64_t GAVISOREBOBINA;

// A new game: not assisted, nothing to rewind (COMECAMINA).
void NOVOJOGOREBOBINA();
// Nothing to rewind any more (a new mine).
void ESQUECEREBOBINA();

// The play handler's frame with rewind: a frame of rewind when the key is held
// (true: the earlier frame is drawn and nothing else runs), otherwise false, and
// the handler runs the frame between INICIOQUADROREBOBINA and
// FIMQUADROREBOBINA, which keep it.
bool QUADROREBOBINA();
void INICIOQUADROREBOBINA();
void FIMQUADROREBOBINA(bool completo);

// The frames kept, and the memory they take (inputs, snapshots, working copies).
int64_t QUADROSREBOBINA();
size_t BYTESREBOBINA();
// Puts the play state at the end of kept frame `n` (0 .. QUADROSREBOBINA() - 1)
// as play left it, drawing that frame when `desenha` (the rewind's own step; the
// benchmark times it without drawing). Later frames stay kept.
void VOLTAQUADRO(int64_t n, bool desenha);
