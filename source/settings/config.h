// The settings file config.grt and the language packs.
#pragma once
#include <cstdint>
#include <string>

extern std::string GTEXT[160];
extern std::string GCURRLANGNAME;

// Start-up's reading of config.grt: VOLUME, MAIORMINA and GCURRLANGNAME.
void LECONFIG();
void REGRAVACONFIG();
// Loads lang/<name>.lng into GTEXT; false when the pack cannot be read.
bool LOADLANGUAGE(const std::string& nome);
