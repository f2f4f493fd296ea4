#include "demo.h"

// Temporary: an empty script until the demo is built.
std::string ROTEIRODEMO() { return ""; }
