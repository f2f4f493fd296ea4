// The shared state the subsystems above own and the floors below read.
#include "core/editorstate.h"
#include "core/menustate.h"

int64_t OPCAOMENU = 0;
int64_t GAVISOMENU = 0;

int64_t EDSHOW = 0, EDMON = 0, EDGRID = 0;
int64_t POSMOUSE = 0;
int64_t PRIMEIROITEM = 0, ITEMSEL = 0;
int64_t EDX1 = 0, EDY1 = 0, EDX2 = 0, EDY2 = 0;
int64_t EDXX1 = 0, EDYY1 = 0, EDXX2 = 0, EDYY2 = 0;
int64_t EDMOVENDOUNDO = 0;
int64_t MATRIZATUAL = 0, MATRIZUNDOLIMITE = 0, MATRIZREDOLIMITE = 0;
int64_t BONECOX[NUNDO], BONECOY[NUNDO];
