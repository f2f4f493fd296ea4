#include "scores/top10.h"

#include <filesystem>
#include <fstream>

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

void SALVATOPDEZ() {
    std::string conteudo;
    for (int i = 0; i < 10; ++i)
        conteudo += GBESTSCORE[i].NOME + ", " + std::to_string(GBESTSCORE[i].PONTOS) + "\r\n";
    GRAVAARQUIVO(ARQUIVO(), conteudo);  // a failed write keeps the old table on disk
}

void LETOPDEZ() {
    std::error_code ec;
    std::ifstream in;
    // Only a plain file: a folder or a pipe by that name must not stall the game.
    if (std::filesystem::is_regular_file(ARQUIVO(), ec)) in.open(ARQUIVO(), std::ios::binary);
    if (!in.is_open()) {
        MONTATOPDEZ();
        return;
    }
    LEITORCAMPOS leitor(in);
    for (int i = 0; i < 10; ++i) {
        GBESTSCORE[i].NOME = leitor.TEXTO();
        // Scores are unsigned; the reader stops at the largest signed value.
        GBESTSCORE[i].PONTOS = static_cast<uint64_t>(leitor.NUMERO());
    }
}

void LIMPATOPDEZ() {
    MONTATOPDEZ();
    SALVATOPDEZ();
}
