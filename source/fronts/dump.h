// A readable text dump of the game state, one NAME=VALUE line each: what
// grutalha-sim writes for tests and mine builders.
#pragma once
#include <string>

std::string DUMPESTADO();
