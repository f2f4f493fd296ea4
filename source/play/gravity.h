// Falling objects: the gravity pass that starts, moves and lands them, counts
// pushes and fuses, crushes the miner and asks for impact sounds.
#pragma once
#include <cstdint>

// One pass over the cells of the mine; once per frame while the life runs.
void GRAVIDADE();

// How the pass finds its cells. The whole pass reads every cell of the mine;
// the active pass reads only the cells that may move (something moving or
// something that falls), kept in a set beside the map, in the same order, and
// gives the same map, miner and sounds. The game plays the whole pass; the
// solver plays the active one. Confere runs both from the same state each
// frame, keeps the whole pass's result and counts the frames where they differ.
enum class GravidadeModo { Inteira, Ativa, Confere };
// Sets the mode and takes the set from the map (counts no differences yet).
void GRAVIDADEMODO(GravidadeModo modo);
int64_t GRAVIDADEDIFERENCAS();
// The set taken again from the map: after anything writes the layers wholesale
// (a mine placed, a state restored).
void GRAVIDADEREFAZ();
// The set itself, a word a column (x - MAPXMIN), bit y - MAPYMIN: a caller that
// writes the layers wholesale may set it from what it knows changed, as long as
// every cell that may move has its bit (a bit too many costs a visit, no more).
uint64_t* GRAVIDADEATIVAS();
// A rule put something that may move into cell (x, y).
void GRAVIDADEMARCA(int64_t x, int64_t y);
