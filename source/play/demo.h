// The attract-mode demo.
#pragma once
#include <string>

// The demo's key script.
std::string ROTEIRODEMO();
