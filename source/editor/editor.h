// The mine editor (status 13): drawing a custom mine on the three layers with
// the mouse and keys, the undo ring, saving, leaving and test play.
#pragma once
#include <cstdint>

extern int64_t EDSHOW, EDMON, EDGRID;
// The screen zone under the mouse this frame (0..18); the renderer marks it.
extern int64_t POSMOUSE;
// The palette: first item shown in the strip of 18, and the item selected.
extern int64_t PRIMEIROITEM, ITEMSEL;
// Cell under the mouse / first corner, second corner, and the rectangle with its
// corners ordered, all in window cells.
extern int64_t EDX1, EDY1, EDX2, EDY2;
extern int64_t EDXX1, EDYY1, EDXX2, EDYY2;
// 1 once the current stay in the shifting mode has taken its undo snapshot.
extern int64_t EDMOVENDOUNDO;

// Editor modes (GJOGO.EDMODO).
enum : int64_t {
    EDEDITANDO = 0, EDPREENCHENDO, EDLIMPAR, EDSAIRLISTA, EDDESLOCANDO, EDSALVANDO,
    EDAPAGAR1, EDAPAGAR2, EDTESTAR, EDSAIRMENU
};

constexpr int64_t NITENS = 118;        // palette items 0..117
constexpr int64_t MAIORPRIMEIRO = 100;  // the strip of 18 ends at item 117

// One palette item with its top-left at (x, y); "?" for a number with no picture.
void DESENHAITEM(int64_t x, int64_t y, int64_t item);

// Status 13, one frame: the editor's step, then the scene while still in it.
void TELAEDITOR();
// One editor frame: mouse zone, the handler of the current mode, and the start
// cell emptied of any object.
void EDITA();
// The screen zone under the mouse, 0..18.
int64_t POSMOUSEED();
// EDXX1..EDYY2 = the rectangle EDX1, EDY1 - EDX2, EDY2 with its corners ordered.
void SWAPEDXY();
// The editor afresh for another mine: the undo ring, the unsaved mark, the
// palette and view settings, the mine's number, dark flag and time limit. The
// layers are left alone.
void CLEAREDITORMINE();
// Treasures (kinds 40..55) in columns 0..99, rows 0..59.
int64_t CONTATESOUROS();
// Stores what a palette item sets into mine cell (x, y); item 0 (the miner) and
// numbers out of the palette change nothing.
void APLICAITEM(int64_t item, int64_t x, int64_t y);

// ---------------------------------------------------------------- undo ring
constexpr int NUNDO = 50;
extern int64_t MATRIZATUAL, MATRIZUNDOLIMITE, MATRIZREDOLIMITE;
extern int64_t BONECOX[NUNDO], BONECOY[NUNDO];
// The ring back to nothing to undo, every slot a blank mine with the miner at (0, 0).
void LIMPAUNDO();
// Snapshot of the mine as it is, just before a change.
void GRAVAUNDO();
void FAZUNDO();
void FAZREDO();

// ---------------------------------------------------------------- dialogs and test play
// The yes/no question of editor modes 2 and 3 (clear the mine, leave for the
// custom-mine list), with the unsaved-changes warning: 1 yes, 0 no.
int64_t CLOSEUNSAVEDMINECONFIRMATION();
// Saves the mine: test = 0 asks number, dark flag and time limit and writes
// minas/mNNN.map; otherwise writes the test copy minas/teste.map with no
// question. A mine without treasure is refused. True when a file was written.
bool SALVAMINA(int64_t test);
// Mode 8: asks, writes the test copy and starts test play (status 4).
void COMECATESTE();
// Status 9 after a test play, once a frame: 0 undecided, 1 the test starts
// again, 2 back to the editor.
int64_t ENDOFTESTCONFIRMATION();
// Ends a test play: the tested mine back in the editor, the test copy deleted.
void ENCERRATESTE();
