#include "top10.h"

TBESTSCORE GBESTSCORE[11];

// Temporary: an empty table until the scores module reads top10.grt.
void LETOPDEZ() {
    for (auto& e : GBESTSCORE) e = TBESTSCORE{};
}
