// grutalha: the game in a real window.
#include "core/app/startup.h"

int main(int, char**) { return GRUTALHA(); }
