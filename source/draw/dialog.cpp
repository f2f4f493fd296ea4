/*
 * Runs a yes/no question as a loop of its own: draw the box, read a key and the mouse, update
 * OPCAO1, show the page. SIMNAO starts from the OPCAO1 it is given and leaves the answer there and
 * in GLMKEY; PERGUNTASIMNAO sets the start and turns both into a bool.
 */
#include "draw/dialog.h"

#include "core/frameloop.h"
#include "core/screen.h"
#include "core/world.h"
#include "draw/boxes.h"

namespace {
void LIMPA() { raster::clear(TELA(), 0xFF000000u); }
}  // namespace

bool SETA(const std::string& k) { return k == "\xFFH" || k == "\xFFP" || k == "\xFFK" || k == "\xFFM"; }

void SIMNAO(int64_t estilo, const std::string& l1, const std::string& l2, bool contaciclo) {
    CONTEXTOAJUDA ajuda(AJUDASIMNAO);
    GLMKEY.clear();
    while (GLMKEY != " " && GLMKEY != "\r" && GLMKEY != "\x1b" && !GPEDIUFECHAR) {
        LIMPA();
        MENSAGEM(estilo, 5, l1, l2, "", 400, 300, OPCAO1);
        GLMKEY = LETECLA();
        GETMOUSESTATE();
        // A resting pointer changes nothing, otherwise it would undo the arrow keys on the next
        // pass.
        if (MOUSESIMNAO > 0 && (GMMOVE == 1 || GMBDOWN == 1)) OPCAO1 = MOUSESIMNAO - 1;
        if (GMBDOWN == 1 && MOUSESIMNAO > 0) GLMKEY = " ";
        if (SETA(GLMKEY)) OPCAO1 = 1 - OPCAO1;
        TROCATELAS();
        if (contaciclo) GJOGO.CICLO = (GJOGO.CICLO + 1) % 360;
    }
    LIMPA();
}

bool PERGUNTASIMNAO(const std::string& pergunta, bool contaciclo) {
    GLMKEY.clear();
    LIMPATECLADO(0);
    OPCAO1 = 0;
    SIMNAO(4, pergunta, "", contaciclo);
    // Closing the window is no answer: the frame loop ends at its next frame.
    const bool sim = !GPEDIUFECHAR && GLMKEY != "\x1b" && OPCAO1 == 0;
    LIMPATECLADO(1);
    return sim;
}
