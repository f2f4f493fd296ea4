// The mine editor (status 13): drawing a custom mine on the three layers with
// the mouse and keys, the undo ring, saving, leaving and test play.
#pragma once
#include <cstdint>
#include <string>

#include "core/editorstate.h"

// Status 13, one frame: the editor's step, then the scene while still in it.
void TELAEDITOR();
// The name of the toolbar tool at mouse zone `zona` (POSMOUSEED's 2..18, the
// palette 7 among them) in the player's language; "" for another zone. The
// editor shows it in the panel while the mouse rests on the tool, the help
// lists them all.
std::string NOMEFERRAMENTA(int64_t zona);
// One editor frame: mouse zone, the handler of the current mode, and the start
// cell emptied of any object.
void EDITA();
// The screen zone under the mouse, 0..18.
int64_t POSMOUSEED();
// EDXX1..EDYY2 = the rectangle EDX1, EDY1 - EDX2, EDY2 with its corners ordered.
void SWAPEDXY();
// Treasures (kinds 40..55) in columns 0..99, rows 0..59.
int64_t CONTATESOUROS();
// Stores what a palette item sets into mine cell (x, y); item 0 (the miner) and
// numbers out of the palette change nothing.
void APLICAITEM(int64_t item, int64_t x, int64_t y);

// ---------------------------------------------------------------- undo ring
// (CLEAREDITORMINE, in core/reset.h, empties the ring.)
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
// The file the mine in the editor was read from or last saved to ("" for a new
// mine): saving over it asks nothing, saving over another mine's file asks first.
void ARQUIVOPROPRIO(const std::string& arquivo);
// Mode 8: asks, writes the test copy and starts test play (status 4).
void COMECATESTE();

// ---------------------------------------------------------------- F5: can it be done?
// The solver (grutalha-mines, beside the game unless GSOLVERPROGRAMA names it)
// searches the mine as it stands in a child process, from its own copy of the
// test copy, while the builder edits on. One search at a time; the browser
// build says it is a desktop feature.
extern std::string GSOLVERPROGRAMA;
void PEDESOLUCAO();
// Every editor frame: F5 and F6 (new presses), and the child's end.
void VESOLUCAO();
// The line over the editor: "searching...", then the result; none before F5.
void DESENHASOLUCAO();
bool SOLUCAOBUSCANDO();
const std::string& SOLUCAOTEXTO();
// F6: the mine saved as its test copy and played in test play by the run found.
void JOGASOLUCAO();
// A search still running is stopped (leaving the game).
void ENCERRASOLUCAO();

// Entering status 13: editing mode, the panel shown, the grid off.
void ENTRAEDITOR();
// A close request of the window in the editor: with unsaved changes the player
// is asked first (true: the game ends).
bool FECHAEDITOR();
