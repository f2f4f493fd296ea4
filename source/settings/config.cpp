#include "config.h"

#include "../core/world.h"

std::string GTEXT[160];
std::string GCURRLANGNAME;

// Temporary: the defaults only; the settings file and language packs come with
// their own module.
void LECONFIG() {
    GJOGO.VOLUME = 64;
    GJOGO.MAIORMINA = 1;
    GCURRLANGNAME = "English";
}
void REGRAVACONFIG() {}
bool LOADLANGUAGE(const std::string&) { return false; }
