#include "scores/top10.h"

#include <sstream>

#include "platform/arquivo.h"
#include "core/frameloop.h"
#include "core/screen.h"
#include "core/userdirs.h"
#include "core/world.h"
#include "settings/config.h"
#include "settings/fields.h"

TBESTSCORE GBESTSCORE[11];
int64_t GTOP10LUGAR = 0, GTOP10PASSO = 0;

namespace {
std::string ARQUIVO() { return ARQUIVOJOGADOR("top10.grt"); }
}

void MONTATOPDEZ() {
    for (int i = 0; i < 10; ++i) GBESTSCORE[i] = TBESTSCORE{"....", 0};
}

std::string TEXTOTOPDEZ() {
    std::string conteudo;
    for (int i = 0; i < 10; ++i)
        conteudo += CAMPOTEXTO(GBESTSCORE[i].NOME) + ", " + std::to_string(GBESTSCORE[i].PONTOS) + "\r\n";
    return conteudo;
}

void SALVATOPDEZ() {
    // A failed write keeps the old table on disk and says so.
    GRAVAOUAVISA(ARQUIVO(), TEXTOTOPDEZ(), "top10");
}

void LETOPDEZ() {
    std::string bytes;
    // Only a plain file: a folder or a pipe by that name must not stall the game.
    if (!LEARQUIVO(ARQUIVO(), bytes, ARQUIVOTEXTOMAXIMO)) {
        MONTATOPDEZ();
        return;
    }
    LETOPDEZBYTES(bytes);
}

void LETOPDEZBYTES(const std::string& bytes) {
    std::istringstream in(bytes);
    LEITORCAMPOS leitor(in);
    for (int i = 0; i < 10; ++i) {
        GBESTSCORE[i].NOME = leitor.TEXTO();
        GBESTSCORE[i].PONTOS = leitor.NUMEROU64();
    }
}

void LIMPATOPDEZ() {
    MONTATOPDEZ();
    SALVATOPDEZ();
}
