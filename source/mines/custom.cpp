/*
 * Turns custom mine files into the layers in play and back again. Loading takes the bytes from the
 * player's folder, or from GMINAABERTA for a mine opened by link, and hands them to LEMINAPERS,
 * which fills GMINA and has the cells placed. Saving walks the same layers into a minefile::Mine
 * and writes its encoded bytes. Both directions share GMINA, GBONECO and the layers, so a load
 * wipes whatever has not been saved. The scan supplies the numbers that can be loaded.
 */
#include "mines/custom.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "core/frameloop.h"
#include "core/screen.h"
#include "core/userdirs.h"
#include "core/world.h"
#include "draw/boxes.h"
#include "core/editorstate.h"
#include "core/reset.h"
#include "settings/config.h"
#include "mines/minefile.h"
#include "mines/pack.h"
#include "platform/arquivo.h"

int64_t MINAPERS[1000];
int64_t QUANTPERS = 0;
std::string GMINAABERTA;
std::string GMAPACARREGADO;

namespace {

// The same values that minefile::Mine::resize gives a new cell, so cells trimmed off by a save
// hold nothing that needs storing.
bool embranco(int64_t x, int64_t y) {
    return GOBJECT(x, y).OBJETO == 0 && FUNDO(x, y) == 1 && FRENTE(x, y) == 0;
}

bool inicio(int64_t x, int64_t y) { return x == GBONECO.X && y == GBONECO.Y; }

}  // namespace

std::string ARQUIVOMINA(int64_t numero) {
    // A label for the failure message, not a path: LOADCUSTOMMINE checks for MINAABERTA before it
    // would open a file by this name.
    if (numero == MINAABERTA) return "(link)";
    if (numero == -1) return ARQUIVOJOGADOR("minas/teste.map");
    // Pads with zeros, then keeps the last three digits: 7 gives "0007" and then "007", 42 gives
    // "00042" and then "042". Numbers must stay within 0..999, since 1000 would also come out as
    // "000".
    const std::string digitos = "000" + std::to_string(numero);
    return ARQUIVOJOGADOR("minas/m" + digitos.substr(digitos.size() - 3) + ".map");
}

void LOADCUSTOMMINE(int64_t numero, int64_t semmoldura) {
    GFALHAMINA = 0;
    GFALHAMINAARQUIVO.clear();
    LIMPAMINA();
    GMINA.TESOUROS = 0;
    if (numero != -1) CLEAREDITORMINE();
    // Only a regular file; no more than the largest record a header can declare.
    std::string bytes;
    bool colocada = false;
    // The limit is 195082 bytes: a 7-byte header and three bytes for each of 255 x 255 cells. An
    // empty GMINAABERTA counts as a failed read.
    if (numero == MINAABERTA ? !(bytes = GMINAABERTA).empty()
                             : LEARQUIVO(ARQUIVOMINA(numero), bytes, 7 + 3 * 255 * 255)) {
        // Kept before the cells are checked, so after a damaged file this holds the damaged bytes.
        // The negative numbers leave GMINA.NUMERO as it was.
        GMAPACARREGADO = bytes;
        if (numero >= 0) GMINA.NUMERO = numero;
        colocada = LEMINAPERS(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), semmoldura);
    }
    if (colocada) return;
    GFALHAMINA = 50;
    // The message names the file, so the player knows which one to look at.
    GFALHAMINAARQUIVO = ARQUIVOMINA(numero);
    std::fprintf(stderr, "grutalha: cannot load the custom mine %s: %s\n", GFALHAMINAARQUIVO.c_str(),
                 bytes.empty() ? "missing, unreadable or empty" : "damaged");
    MENSAGEM(4, 8, GTEXT[0], GTEXT[50], GFALHAMINAARQUIVO, 400, 300, 0);
    MUDASTATUS(STATUSMENU);
    INICIAJOGO();
    INICIAVIDA();
    LIMPAMINA();
    CLEAREDITORMINE();
}

bool MINAPERSVALIDA(const uint8_t* dados, size_t n) {
    if (n < 7) return false;
    const int64_t w = dados[0], h = dados[1];
    return h <= 60 && h != 0 && w != 0 && w <= 100 && BLOCOVALIDO(dados + 7, n - 7, w, h);
}

bool LEMINAPERS(const uint8_t* dados, size_t n, int64_t semmoldura) {
    if (n < 7) return false;
    GMINA.LARGURA = dados[0];
    GMINA.ALTURA = dados[1];
    GMINA.ESCURA = dados[2];
    // Little-endian: bytes 44, 1, 0, 0 give 44 + 256 = 300. The last byte is widened first because
    // shifting it by 24 could reach the sign bit of an int.
    GMINA.TEMPOLIMITE = dados[3] | dados[4] << 8 | dados[5] << 16 | static_cast<uint32_t>(dados[6]) << 24;
    return VALIDMINESIZE() && LEMINADET(dados + 7, n - 7, semmoldura);
}

void SEARCHCUSTOMMINES() {
    DEFINEPAGINAS(PAGINATRABALHO, PAGINATRABALHO);
    raster::box(TELA(), 298, 320, 502, 344, 0xFFFFFFFFu);
    int64_t achadas = 0;
    std::error_code ec;
    for (int64_t n = 0; n <= 999; ++n) {
        // Five numbers share a column of the bar, which therefore runs from x = 300 to 300 + 999 /
        // 5 = 499, inside the box.
        raster::line(TELA(), 300 + n / 5, 322, 300 + n / 5, 342, 0xFF7080F0u);
        if (n % 25 == 24) DORME(0);  // let the bar be seen as it grows
        if (std::filesystem::exists(ARQUIVOMINA(n), ec)) MINAPERS[achadas++] = n;
    }
    // Every entry past the ones found is cleared, so nothing from an earlier scan
    // lingers in the list.
    std::fill(MINAPERS + achadas, MINAPERS + 1000, 0);
    // This is 0 both when mine 0 comes first and when nothing was found; QUANTPERS tells the two
    // apart.
    GBONECO.MINA = MINAPERS[0];
    QUANTPERS = achadas;
}

int64_t MAIORCOLUNA() {
    int64_t maior = 1;
    for (int64_t x = 0; x <= 99; ++x)
        for (int64_t y = 0; y <= 59; ++y)
            if (!embranco(x, y) && !inicio(x, y)) maior = std::max(maior, x);
    return maior;
}

int64_t MAIORLINHA() {
    int64_t maior = 1;
    for (int64_t y = 0; y <= 59; ++y)
        for (int64_t x = 0; x <= 99; ++x)
            if (!embranco(x, y) && !inicio(x, y)) maior = std::max(maior, y);
    return maior;
}

bool ESCREVEMINA(const std::string& arquivo) {
    int64_t w = MAIORCOLUNA() + 1, h = MAIORLINHA() + 1;
    // The stored area always reaches the start cell, so a miner placed beyond
    // every other cell is not lost on the way through the file.
    if (GBONECO.X >= 0 && GBONECO.X <= 99 && GBONECO.Y >= 0 && GBONECO.Y <= 59) {
        // With the last non-blank column at 12 and the miner at column 20, w goes from 13 to 21.
        w = std::max(w, GBONECO.X + 1);
        h = std::max(h, GBONECO.Y + 1);
    }
    GMINA.LARGURA = static_cast<uint8_t>(w);
    GMINA.ALTURA = static_cast<uint8_t>(h);

    minefile::Mine m;
    m.resize(static_cast<unsigned>(w), static_cast<unsigned>(h));
    m.dark = GMINA.ESCURA;
    m.time = GMINA.TEMPOLIMITE;
    for (int64_t y = 0; y < h; ++y) {
        for (int64_t x = 0; x < w; ++x) {
            const auto cx = static_cast<unsigned>(x), cy = static_cast<unsigned>(y);
            m.fundo(cx, cy) = FUNDO(x, y);
            m.frente(cx, cy) = FRENTE(x, y);
            if (inicio(x, y)) {
                m.kind(cx, cy) = minefile::STARTMARK;
                // The marker takes the place of the object in the file, so the layer's object
                // under the miner is cleared to agree with it. Saving thus changes the layer.
                GOBJECT(x, y).OBJETO = 0;
            } else {
                m.kind(cx, cy) = GOBJECT(x, y).OBJETO;
            }
        }
    }
    const std::vector<uint8_t> bytes = minefile::encode_map(m);
    return GRAVAOUAVISA(arquivo, std::string(bytes.begin(), bytes.end()), "mine");
}
