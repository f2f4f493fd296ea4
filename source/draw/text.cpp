#include "draw/text.h"

#include <algorithm>
#include <array>

#include "core/images.h"
#include "core/screen.h"
#include "settings/language.h"

namespace {

// Byte -> glyph, built on first use (LETRAS lives in another unit).
const std::array<int16_t, 256>& tabela() {
    static const std::array<int16_t, 256> t = [] {
        std::array<int16_t, 256> r;
        r.fill(-1);
        const int n = static_cast<int>(std::min<size_t>(LETRAS.size(), 101));
        for (int k = n - 1; k >= 0; --k) r[static_cast<unsigned char>(LETRAS[k])] = static_cast<int16_t>(k);
        return r;
    }();
    return t;
}

// Byte -> glyph of the wider strip.
const std::array<int16_t, 256>& tabelalarga() {
    static const std::array<int16_t, 256> t = [] {
        std::array<int16_t, 256> r;
        r.fill(-1);
        for (size_t k = LETRASLARGAS.size(); k-- > 0;) r[static_cast<unsigned char>(LETRASLARGAS[k])] = static_cast<int16_t>(k);
        return r;
    }();
    return t;
}

int FORCALARGAS = 0;  // COMLETRASLARGAS in force

constexpr int64_t VAO = 8;  // advance of a byte the font does not draw

// Where a byte's glyph is: the strip and its columns; null for a gap.
struct Desenho {
    const raster::Image* tira = nullptr;
    int64_t x0 = 0, x1 = -1;
};

Desenho desenho(unsigned char c) {
    if (const int64_t k = tabela()[c]; k >= 0) return {&GBITMAP[247], POSLETRA[k][0], POSLETRA[k][1]};
    if (GLETRASLARGAS || FORCALARGAS > 0)
        if (const int64_t k = tabelalarga()[c]; k >= 0 && POSLARGA[k][1] >= POSLARGA[k][0])
            return {&GFONTELARGA, POSLARGA[k][0], POSLARGA[k][1]};
    return {};
}

int64_t avanco(const Desenho& d, int64_t bx) {
    return d.tira ? (d.x1 - d.x0) + 2 + bx : VAO;
}

}  // namespace

void (*GOBSERVAESCRITA)(const std::string&, int64_t, int64_t, int64_t) = nullptr;

int64_t GLIFO(unsigned char c) { return tabela()[c]; }
int64_t GLIFOLARGO(unsigned char c) { return tabelalarga()[c]; }
bool DESENHAVEL(unsigned char c) { return desenho(c).tira != nullptr; }

COMLETRASLARGAS::COMLETRASLARGAS() { ++FORCALARGAS; }
COMLETRASLARGAS::~COMLETRASLARGAS() { --FORCALARGAS; }

void ESCREVE(const std::string& texto, int64_t x, int64_t y, int64_t bx, int64_t by) {
    bx = std::max<int64_t>(bx, 0);
    by = std::max<int64_t>(by, 0);
    if (GOBSERVAESCRITA) GOBSERVAESCRITA(texto, x, y, LARGTEXTO(texto, bx));
    raster::Image& tela = TELA();
    int64_t px = x;
    for (const char ch : texto) {
        const Desenho d = desenho(static_cast<unsigned char>(ch));
        if (d.tira) {
            const int64_t largura = d.x1 - d.x0 + 1;
            for (int64_t j = 0; j <= by; ++j)
                for (int64_t i = 0; i <= bx; ++i)
                    raster::put(tela, px + i, y + j, *d.tira, d.x0, 0, largura, 22, raster::Mode::Alpha);
        }
        px += avanco(d, bx);
    }
}

int64_t LARGTEXTO(const std::string& texto, int64_t bx) {
    bx = std::max<int64_t>(bx, 0);
    int64_t w = 0;
    for (const char ch : texto) w += avanco(desenho(static_cast<unsigned char>(ch)), bx);
    return w - bx - 1;
}

void ESCREVECENTRO(const std::string& texto, int64_t y, int64_t bx, int64_t by) {
    const int64_t w = LARGTEXTO(texto, bx);
    ESCREVE(texto, ARREDONDA(399.0 - static_cast<double>(w) / 2.0), y, bx, by);
}

void ESCREVEPT(int64_t valor, int64_t xc, int64_t y, int64_t k) {
    const raster::Image& tira = GBITMAP[239 + std::clamp<int64_t>(k, 0, 7)];
    const std::string s = std::to_string(valor);
    const int64_t x0 = xc - 6 * static_cast<int64_t>(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') continue;  // a sign keeps its place, drawn as a gap
        const int64_t d = s[i] - '0';
        raster::put(TELA(), x0 + 12 * static_cast<int64_t>(i), y, tira, 9 * d, 0, 9, 15, raster::Mode::Alpha);
    }
}

void ESCREVENUMERO(int32_t valor, int64_t n, int64_t x, int64_t y, int64_t zeros) {
    // Wider than the screen is of no use; the cap keeps a wild n from building
    // a huge string.
    n = std::min<int64_t>(n, 800 / 12 + 1);
    if (n <= 0) return;
    const std::string t = std::to_string(valor);
    std::string s;
    if (static_cast<int64_t>(t.size()) > n) {
        s.assign(static_cast<size_t>(n), '+');
    } else {
        s.assign(static_cast<size_t>(n) - t.size(), zeros ? '0' : ' ');
        s += t;
    }
    for (int64_t i = 0; i < n; ++i) {
        const char c = s[static_cast<size_t>(i)];
        // A minus sign, which no caller sends, shows as the blank.
        const int img = (c >= '0' && c <= '9') ? 198 + (c - '0') : c == '+' ? 208 : 197;
        raster::put(TELA(), x + 12 * i, y, GBITMAP[img], raster::Mode::Copy);
    }
}

void ESCREVENUMEROPEQ(int64_t valor, int64_t x, int64_t y) {
    // The grid labels only ever need the last two digits.
    valor = ((valor % 100) + 100) % 100;
    const int64_t dezenas = valor / 10, unidades = valor - 10 * dezenas;
    raster::put(TELA(), x, y, GBITMAP[274], 6 * dezenas, 0, 6, 8, raster::Mode::Key);
    raster::put(TELA(), x + 6, y, GBITMAP[274], 6 * unidades, 0, 6, 8, raster::Mode::Key);
}
