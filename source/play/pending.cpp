// TEMPORARY stand-ins; see pending.h.
#include "pending.h"

#include <cstdio>

#include "../core/frameloop.h"
#include "../core/world.h"
#include "../mines/custom.h"

// TEMPORARY: the editor's own version replaces this one.
void ENCERRATESTE() {
    LOADCUSTOMMINE(-1, 1);
    MUDASTATUS(STATUSEDITOR);
    std::remove(ARQUIVOMINA(-1).c_str());
}
