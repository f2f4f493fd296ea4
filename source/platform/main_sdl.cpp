// grutalha: the game in a real window.
#include "../core/startup.h"

int main(int, char**) { return GRUTALHA(); }
