// The end of a test play: the question after a completed test and the way back
// to the editor. Starting a test is the editor's (editor/save.cpp).
#include "play/testplay.h"

#include <cstdio>

#include "core/frameloop.h"
#include "core/reset.h"
#include "core/world.h"
#include "draw/boxes.h"
#include "mines/custom.h"
#include "mines/pack.h"
#include "settings/language.h"

int64_t ENDOFTESTCONFIRMATION() {
    MENSAGEM(0, 5, GTEXT[95], "", "", 400, 300, OPCAO1);
    const bool nova = GKEY != GKEYBEFORE;
    if (nova && (GKEY == "R" || GKEY == "U" || GKEY == "D" || GKEY == "L")) OPCAO1 = 1 - OPCAO1;
    if (MOUSESIMNAO > 0 && (GMMOVE == 1 || GMBDOWN == 1)) OPCAO1 = MOUSESIMNAO - 1;
    const bool confirma = (nova && (GKEY == "[" || GKEY == "]")) || GMBDOWN == 1;
    if ((OPCAO1 == 1 && confirma) || (nova && GKEY == "ESC")) {
        MUDASTATUS(STATUSTESTE);
        LOADCUSTOMMINE(-1, 0);
        if (GFALHAMINA == 0) {
            INICIADO = 0;
            INICIAVIDA();
        }
        return 1;
    }
    if (OPCAO1 == 0 && confirma) {
        ENCERRATESTE();
        return 2;
    }
    return 0;
}

void ENCERRATESTE() {
    LOADCUSTOMMINE(-1, 1);
    // A copy that cannot be read back leaves the main menu the loader went to;
    // the file stays, the only place the mine is left in.
    if (GFALHAMINA != 0) return;
    MUDASTATUS(STATUSEDITOR);
    std::remove(ARQUIVOMINA(-1).c_str());
}
