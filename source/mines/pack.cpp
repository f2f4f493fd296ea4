#include "mines/pack.h"

#include <vector>

#include "core/frameloop.h"
#include "core/screen.h"
#include "core/world.h"
#include "draw/boxes.h"
#include "settings/config.h"

int64_t GFALHAMINA = 0;

bool VALIDMINESIZE() {
    return GMINA.ALTURA <= 60 && GMINA.ALTURA != 0 && GMINA.LARGURA != 0 && GMINA.LARGURA <= 100;
}

bool LEMINADET(std::FILE* arquivo, int64_t semmoldura) {
    const int64_t w = GMINA.LARGURA, h = GMINA.ALTURA;
    // The whole block is read and looked over before anything is placed, so a
    // damaged record leaves the layers as they were.
    std::vector<uint8_t> bloco(static_cast<size_t>(3 * w * h));
    if (w * h <= 0 || std::fread(bloco.data(), 1, bloco.size(), arquivo) != bloco.size()) return false;
    for (size_t i = 2; i < bloco.size(); i += 3)
        if (bloco[i] > MARCAINICIO) return false;

    int64_t dx = 0, dy = 0;
    if (semmoldura == 0) {
        if (w <= 23) dx = (25 - w) / 2;
        if (h <= 15) dy = (17 - h) / 2;
        for (int64_t i = -1; i <= w; ++i)
            for (int64_t j = -1; j <= h; ++j) GOBJECT(dx + i, dy + j).OBJETO = KINDBORDA;
    }
    const uint8_t* c = bloco.data();
    for (int64_t y = 0; y < h; ++y) {
        for (int64_t x = 0; x < w; ++x, c += 3) {
            FUNDO(x + dx, y + dy) = c[0];
            FRENTE(x + dx, y + dy) = c[1];
            uint8_t kind = c[2];
            if (kind == MARCAINICIO) {
                GMINA.XINICIAL = GBONECO.X = x + dx;
                GMINA.YINICIAL = GBONECO.Y = y + dy;
                kind = 0;
            } else if (GOBJECTDATA[kind].TIPO == TESOURO) {
                ++GMINA.TESOUROS;
            }
            GOBJECT(x + dx, y + dy).OBJETO = kind;
        }
    }
    DORME(1);
    GMINA.LARGURA = static_cast<uint8_t>(w - 1 + dx);
    GMINA.ALTURA = static_cast<uint8_t>(h - 1 + dy);
    GJOGO.ULTEXPLOSAO = 0;
    GJOGO.FASE = 0;
    INICIADO = 0;
    return true;
}

namespace {

// The message of a failed load; the layers go back to their cleared state.
void falha(int64_t texto) {
    LIMPAMINA();
    GMINA.TESOUROS = 0;
    GFALHAMINA = texto;
    MENSAGEM(4, 8, GTEXT[texto], GTEXT[0], "", 400, 300, 0);
    MUDASTATUS(STATUSMENU);
}

struct Cabecalho {
    int64_t numero = 0;
    int64_t w = 0, h = 0;
};

bool lecabecalho(std::FILE* f, long pos, Cabecalho& c) {
    unsigned char b[9];
    if (std::fseek(f, pos, SEEK_SET) != 0 || std::fread(b, 1, 9, f) != 9) return false;
    c.numero = b[0] | b[1] << 8;
    c.w = b[2];
    c.h = b[3];
    GMINA.LARGURA = b[2];
    GMINA.ALTURA = b[3];
    GMINA.ESCURA = b[4];
    GMINA.TEMPOLIMITE = b[5] | b[6] << 8 | b[7] << 16 | static_cast<uint32_t>(b[8]) << 24;
    return true;
}

}  // namespace

void LOADMINE(int64_t numero, int64_t somentecontagem) {
    GFALHAMINA = 0;
    LIMPAMINA();
    GMINA.TESOUROS = 0;
    std::FILE* f = std::fopen("minas.bin", "rb");
    if (!f) {
        falha(88);
        return;
    }
    long tamanho = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) tamanho = std::ftell(f);
    unsigned char b[2];
    if (tamanho <= 20 || std::fseek(f, 0, SEEK_SET) != 0 || std::fread(b, 1, 2, f) != 2) {
        std::fclose(f);
        falha(87);
        return;
    }
    GJOGO.QUANTMINAS = b[0] | b[1] << 8;
    if (somentecontagem != 0) {
        std::fclose(f);
        return;
    }

    // No index: walk the records from the first while the next header lies
    // wholly inside the file.
    long pos = 2;
    Cabecalho c;
    bool ok = lecabecalho(f, pos, c);
    while (ok && c.numero < numero && pos + 9 + 3 * c.w * c.h + 9 <= tamanho) {
        pos += 9 + 3 * c.w * c.h;
        ok = lecabecalho(f, pos, c);
    }
    ok = ok && c.numero >= numero && VALIDMINESIZE() && LEMINADET(f, 0);
    std::fclose(f);
    if (!ok) falha(87);
}
