/*
 * Finds a mine in the pack by walking its variable-length records and copies its cells into the
 * layers. LOADMINE clears the old state, opens the file and hands LEPACOTE a length and a range
 * reader, so the same walk also serves a pack in memory. Each header read overwrites the size in
 * GMINA, which VALIDMINESIZE and then LEMINADET take from there, so that order matters. Failures
 * come back as a text index, and LOADMINE passes it to falha.
 */
#include "mines/pack.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "core/frameloop.h"
#include "core/screen.h"
#include "core/world.h"
#include "draw/boxes.h"
#include "platform/arquivo.h"
#include "settings/config.h"

int64_t GFALHAMINA = 0;
uint64_t GCARGAMINA = 0;
std::string GFALHAMINAARQUIVO;

// Holds for the size as stored in a header; after LEMINADET the same fields hold last cell indices
// instead.
bool VALIDMINESIZE() {
    return GMINA.ALTURA <= 60 && GMINA.ALTURA != 0 && GMINA.LARGURA != 0 && GMINA.LARGURA <= 100;
}

bool BLOCOVALIDO(const uint8_t* bloco, size_t n, int64_t w, int64_t h) {
    const size_t tamanho = static_cast<size_t>(3 * w * h);
    if (w * h <= 0 || n < tamanho) return false;
    // Starts at 2 because the kind is the third byte of a cell; LEMINADET later uses it to index
    // GOBJECTDATA.
    for (size_t i = 2; i < tamanho; i += 3)
        if (bloco[i] > MARCAINICIO) return false;
    return true;
}

bool LEMINADET(const uint8_t* bloco, size_t n, int64_t semmoldura) {
    const int64_t w = GMINA.LARGURA, h = GMINA.ALTURA;
    // The whole block is looked over before anything is placed, so a damaged
    // record leaves the layers as they were.
    if (!BLOCOVALIDO(bloco, n, w, h)) return false;

    int64_t dx = 0, dy = 0;
    // A 10-wide mine gets dx = (25 - 10) / 2 = 7, with its ring at columns 6 and 17. From width 24
    // on dx stays 0 and the ring's left column is -1.
    if (semmoldura == 0) {
        if (w <= 23) dx = (25 - w) / 2;
        if (h <= 15) dy = (17 - h) / 2;
        for (int64_t i = -1; i <= w; ++i)
            for (int64_t j = -1; j <= h; ++j) GOBJECT(dx + i, dy + j).OBJETO = KINDBORDA;
    }
    const uint8_t* c = bloco;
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
                // Only adds, so the caller must have zeroed TESOUROS, as LOADMINE does.
                ++GMINA.TESOUROS;
            }
            GOBJECT(x + dx, y + dy).OBJETO = kind;
        }
    }
    DORME(1);
    // From here the fields hold the last column and row: width 10 with dx 7 gives 16.
    GMINA.LARGURA = static_cast<uint8_t>(w - 1 + dx);
    GMINA.ALTURA = static_cast<uint8_t>(h - 1 + dy);
    GJOGO.ULTEXPLOSAO = 0;
    GJOGO.FASE = 0;
    INICIADO = 0;
    ++GCARGAMINA;
    return true;
}

namespace {

// The message of a failed load; the layers go back to their cleared state.
void falha(int64_t texto) {
    LIMPAMINA();
    GMINA.TESOUROS = 0;
    GFALHAMINA = texto;
    GFALHAMINAARQUIVO.clear();
    MENSAGEM(4, 8, GTEXT[texto], GTEXT[0], "", 400, 300, 0);
    MUDASTATUS(STATUSMENU);
}

struct Cabecalho {
    int64_t numero = 0;
    int64_t w = 0, h = 0;
};

bool lecabecalho(const FONTEPACOTE& f, size_t pos, Cabecalho& c) {
    uint8_t b[9];
    // Testing pos first keeps the unsigned subtraction from wrapping.
    if (pos > f.tamanho || f.tamanho - pos < 9 || !f.le(pos, b, 9)) return false;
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

int64_t LEPACOTE(const FONTEPACOTE& f, int64_t numero, int64_t somentecontagem) {
    uint8_t b[2];
    if (f.tamanho <= 20 || !f.le(0, b, 2)) return 87;
    GJOGO.QUANTMINAS = b[0] | b[1] << 8;
    if (somentecontagem != 0) return 0;

    // No index: walk the records from the first while the next header lies
    // wholly inside the file. Records 0 to the count are all a pack can offer,
    // so the walk reads no more headers than that, whatever follows them.
    const int64_t maximo = GJOGO.QUANTMINAS + 1;
    size_t pos = 2;
    Cabecalho c;
    bool ok = lecabecalho(f, pos, c);
    // A 10 x 10 record takes 9 + 300 bytes, so from pos 2 the next header is at 311 and needs a
    // pack of at least 320 bytes. Numbers must ascend, since the walk stops at the first one not
    // below `numero`.
    for (int64_t lidos = 1;
         ok && c.numero < numero && lidos < maximo && pos + 9 + 3 * c.w * c.h + 9 <= f.tamanho; ++lidos) {
        pos += 9 + 3 * c.w * c.h;
        ok = lecabecalho(f, pos, c);
    }
    // The walk may also have stopped on a smaller number, which counts as not found.
    ok = ok && c.numero >= numero && VALIDMINESIZE();
    if (ok) {
        // Only the block of the record found is read, and only what the file holds of it.
        std::vector<uint8_t> bloco(std::min<size_t>(3 * c.w * c.h, f.tamanho - pos - 9));
        // A block cut off by the end of the file arrives short, and LEMINADET refuses it.
        ok = f.le(pos + 9, bloco.data(), bloco.size()) && LEMINADET(bloco.data(), bloco.size(), 0);
    }
    return ok ? 0 : 87;
}

int64_t LEPACOTE(const uint8_t* dados, size_t n, int64_t numero, int64_t somentecontagem) {
    FONTEPACOTE f;
    f.tamanho = n;
    f.le = [dados, n](size_t pos, uint8_t* destino, size_t quanto) {
        if (pos > n || n - pos < quanto) return false;
        if (quanto > 0) std::memcpy(destino, dados + pos, quanto);
        return true;
    };
    return LEPACOTE(f, numero, somentecontagem);
}

void LOADMINE(int64_t numero, int64_t somentecontagem) {
    GFALHAMINA = 0;
    GFALHAMINAARQUIVO.clear();
    // Runs for count-only calls too, so asking for the count also empties the layers.
    LIMPAMINA();
    GMINA.TESOUROS = 0;
    const int fd = ABRECOMUM("minas.bin");
    if (fd < 0) {
        falha(88);
        return;
    }
    struct stat st;
    FONTEPACOTE f;
    // A failed fstat gives length 0, which LEPACOTE refuses with 87.
    f.tamanho = ::fstat(fd, &st) == 0 ? static_cast<size_t>(st.st_size) : 0;
    f.le = [fd](size_t pos, uint8_t* destino, size_t quanto) {
        size_t feito = 0;
        while (feito < quanto) {
            const ssize_t r = ::pread(fd, destino + feito, quanto - feito, static_cast<off_t>(pos + feito));
            if (r < 0 && errno == EINTR) continue;
            // Zero means the file ended before the range was complete.
            if (r <= 0) return false;
            feito += static_cast<size_t>(r);
        }
        return true;
    };
    const int64_t texto = LEPACOTE(f, numero, somentecontagem);
    ::close(fd);
    if (texto != 0) falha(texto);
}
