// The attract-mode demo.
#pragma once
#include <string>

// The demo's key script.
std::string ROTEIRODEMO();

// The key token the script gives for this frame: "R", "L", "U", "D", a tool key,
// " " (stand still), "" (no key) or "ESC" (the demo is over). The play frame of
// status 3 calls it once per frame while no tool is working.
std::string PROXIMATECLADEMO();
