// The mine editor's fields: what the editor, the scene's editor panel, the frame
// loop and the dump all read. The editor's procedures are in editor/editor.h.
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

// The undo ring's positions (its snapshots belong to the editor): MATRIZATUAL is
// where the next snapshot goes, undo walks back to MATRIZUNDOLIMITE, redo
// forward to MATRIZREDOLIMITE.
constexpr int NUNDO = 50;
extern int64_t MATRIZATUAL, MATRIZUNDOLIMITE, MATRIZREDOLIMITE;
extern int64_t BONECOX[NUNDO], BONECOY[NUNDO];

// The editor afresh for another mine: the undo ring emptied, the unsaved mark,
// the palette and view settings, the mine's number, dark flag and time limit.
// The layers are left alone. The custom-mine loader calls it as well as the
// editor, so it lives with the state it resets (core/reset.cpp).
void CLEAREDITORMINE();
