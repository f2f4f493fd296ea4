// grutalha: the game in a real window.
#include "fronts/game_start.h"

int main(int argc, char** argv) { return JOGANAJANELA(argc, argv); }
