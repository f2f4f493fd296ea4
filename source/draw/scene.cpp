#include "draw/scene.h"

#include <algorithm>
#include <array>
#include <memory>
#include <cmath>
#include <limits>
#include <string>

#include "core/frameloop.h"
#include "core/images.h"
#include "core/screen.h"
#include "core/world.h"
#include "core/editorstate.h"
#include "draw/palette.h"
#include "settings/language.h"
#include "draw/boxes.h"
#include "draw/text.h"

TVISTA GVISTA;

namespace {

using raster::Mode;

// Null while nothing is recorded. The list belongs to whoever passed it to GRAVADESENHOS; entries
// are only appended here.
std::vector<TDESENHO>* GRAVACAO = nullptr;

const raster::Image* IMAGEMN(int64_t n) { return (n >= 0 && n < NBITMAPS) ? &GBITMAP[n] : nullptr; }

constexpr int64_t AGUA = 237, BRILHO = 213, BRILHOS = 20, ALFABRILHO = 95;

// What the water's shimmer falls on is mostly one opaque 32 x 32 picture: the
// water itself, or an object standing still in it. Each such picture n with each
// shimmer k already blended over it is made when first needed, and again whenever
// either picture changes: only classified pictures are used (a change forgets the
// class, and the stamps tell a new picture). At most MAXCOMBRILHO are made (4 KB
// each); past that the rest are drawn in two passes as before.
struct ComBrilho {
    uint64_t base = 0, brilho = 0;
    raster::Image img;
};
std::unique_ptr<std::array<ComBrilho, BRILHOS>> COMBRILHO[NBITMAPS];
constexpr int64_t MAXCOMBRILHO = 400;
int64_t FEITAS = 0;

bool TILE(const raster::Image& img) { return img.keys != raster::Keys::Unknown && img.w == 32 && img.h == 32; }

const raster::Image* COMBRILHOPRONTA(int64_t n, int64_t k) {
    if (n < 0 || n >= NBITMAPS) return nullptr;
    const raster::Image &base = GBITMAP[n], &brilho = GBITMAP[BRILHO + k];
    if (!TILE(base) || !TILE(brilho)) return nullptr;
    auto& linha = COMBRILHO[n];
    if (!linha) {
        if (FEITAS >= MAXCOMBRILHO) return nullptr;
        linha = std::make_unique<std::array<ComBrilho, BRILHOS>>();
    }
    ComBrilho& c = (*linha)[k];
    if (c.img.empty() || c.base != base.stamp || c.brilho != brilho.stamp) {
        if (c.img.empty()) {
            if (FEITAS >= MAXCOMBRILHO) return nullptr;
            ++FEITAS;
        }
        c.img = base;
        raster::put(c.img, 0, 0, brilho, Mode::Blend, ALFABRILHO);
        raster::classify(c.img);
        c.base = base.stamp;
        c.brilho = brilho.stamp;
    }
    return &c.img;
}

// A cell whose shimmer falls on one such picture is drawn once, from the made
// picture, instead of the picture and then the shimmer. From where its picture
// would be drawn (the backgrounds for the water, the objects for an object) to
// the shimmer the cell waits: whatever is drawn over a waiting cell draws its
// picture first, as it would have been.
struct AguasEsperando {
    int64_t n = 0;  // waiting cells; none outside DESENHA
    int64_t OX = 0, OY = 0, C0 = 0, C1 = -1, R0 = 0, R1 = -1;
    int16_t base[26][18] = {};  // 1 + the picture a waiting cell's shimmer falls on, else 0
    Mode modo[26][18] = {};     // and how it would have been drawn
    const raster::Image* pronta[26][18] = {};  // and with the shimmer over it
} ESPERA;

// Still cells composed once (see CACHECELULAS): by background, object picture
// (or none), whether the object hides the background, foreground and shimmer.
// At most MAXCOMPOSTAS are made (4 KB each); past that cells are drawn in layers.
bool CACHELIGADO = true;
struct Composta {
    uint64_t selos[4] = {};  // the stamps of the pictures it was made from
    raster::Image img;
};
constexpr size_t MAXCOMPOSTAS = 1500;
// By key, open addressing over a table never more than half full.
struct Compostas {
    static constexpr size_t N = 4096;
    static constexpr uint64_t VAZIA = ~0ull;
    std::unique_ptr<uint64_t[]> chaves;
    std::unique_ptr<int32_t[]> onde;
    std::vector<Composta> todas;
    Composta* acha(uint64_t chave) {
        if (!chaves) {
            chaves.reset(new uint64_t[N]);
            onde.reset(new int32_t[N]);
            std::fill(chaves.get(), chaves.get() + N, VAZIA);
            todas.reserve(MAXCOMPOSTAS);  // never moved: the pictures' addresses are kept
        }
        size_t h = static_cast<size_t>((chave * 0x9E3779B97F4A7C15ull) >> 52);
        while (chaves[h] != VAZIA && chaves[h] != chave) h = (h + 1) & (N - 1);
        if (chaves[h] == chave) return &todas[static_cast<size_t>(onde[h])];
        if (todas.size() >= MAXCOMPOSTAS) return nullptr;
        chaves[h] = chave;
        onde[h] = static_cast<int32_t>(todas.size());
        todas.emplace_back();
        return &todas.back();
    }
} COMPOSTAS;

// The cell's picture made of up to four layers drawn in the order the page gets
// them; null when one of them is not a classified 32 x 32 picture (drawn in layers).
const raster::Image* COMPOSTA(int64_t fundo, int64_t objeto, bool coberta, int64_t frente, int64_t brilho) {
    const raster::Image* camadas[4] = {
        coberta ? nullptr : &GBITMAP[fundo != 0 ? fundo : AGUA],
        objeto >= 0 ? &GBITMAP[objeto] : nullptr,
        frente != 0 ? &GBITMAP[24 + frente] : nullptr,
        brilho >= 0 ? &GBITMAP[BRILHO + brilho] : nullptr,
    };
    uint64_t selos[4] = {};
    for (int c = 0; c < 4; ++c) {
        if (!camadas[c]) continue;
        if (!TILE(*camadas[c])) return nullptr;
        selos[c] = camadas[c]->stamp;
    }
    const uint64_t chave = static_cast<uint64_t>(fundo & 0xFF) | static_cast<uint64_t>(objeto + 1) << 8 |
                           static_cast<uint64_t>(coberta) << 24 | static_cast<uint64_t>(frente & 0xFF) << 25 |
                           static_cast<uint64_t>(brilho + 1) << 33;
    Composta* achada = COMPOSTAS.acha(chave);
    if (!achada) return nullptr;
    Composta& c = *achada;
    if (c.img.empty() || !std::equal(selos, selos + 4, c.selos)) {
        c.img.create(32, 32, 0);
        if (camadas[0]) raster::put(c.img, 0, 0, *camadas[0], Mode::Copy);
        if (camadas[1]) raster::put(c.img, 0, 0, *camadas[1], Mode::Key);
        if (camadas[2]) raster::put(c.img, 0, 0, *camadas[2], Mode::Alpha);
        if (camadas[3]) raster::put(c.img, 0, 0, *camadas[3], Mode::Blend, ALFABRILHO);
        raster::classify(c.img);
        std::copy(selos, selos + 4, c.selos);
    }
    return &c.img;
}

// While the cells are drawn: the page rows from here down are covered at the end
// by the status bar's picture, copied over the page's whole width, so a put that
// starts there would not show (it is still listed, as drawn).
constexpr int64_t BARRAY = 544;
constexpr int64_t NENHUMA = std::numeric_limits<int64_t>::max();
int64_t ESCONDIDAS = NENHUMA;

void DESENHADIRETO(int64_t x, int64_t y, const raster::Image& img, int64_t sx, int64_t sy, int64_t sw, int64_t sh,
                   Mode m, int a) {
    if (y < ESCONDIDAS) raster::put(TELA(), x, y, img, sx, sy, sw, sh, m, a);
    if (GRAVACAO) GRAVACAO->push_back({TDESENHO::PUT, &img, x, y, sx, sy, sw, sh, m, a, 0});
}

// Screen cell of a page coordinate, given the view's shift (rounded down).
int64_t CELULA(int64_t p, int64_t origem) { return (p - origem) >> 5; }

// Draws the water of the waiting cells under the rectangle (w x h at x, y).
void AGUASOB(int64_t x, int64_t y, int64_t w, int64_t h) {
    AguasEsperando& e = ESPERA;
    const int64_t i0 = std::max(CELULA(x, e.OX), e.C0), i1 = std::min(CELULA(x + w - 1, e.OX), e.C1);
    const int64_t j0 = std::max(CELULA(y, e.OY), e.R0), j1 = std::min(CELULA(y + h - 1, e.OY), e.R1);
    for (int64_t i = i0; i <= i1; ++i)
        for (int64_t j = j0; j <= j1; ++j)
            if (e.base[i][j] > 0) {
                const int64_t n = e.base[i][j] - 1;
                e.base[i][j] = 0;
                --e.n;
                DESENHADIRETO(32 * i + e.OX, 32 * j + e.OY, GBITMAP[n], 0, 0, 32, 32, e.modo[i][j], 255);
            }
}

// Cell (i, j) waits if picture n (drawn in mode m) with shimmer k can be had.
bool ESPERABRILHO(int64_t i, int64_t j, int64_t n, Mode m, int64_t k) {
    const raster::Image* pronta = COMBRILHOPRONTA(n, k);
    if (!pronta) return false;
    ESPERA.base[i][j] = static_cast<int16_t>(n + 1);
    ESPERA.modo[i][j] = m;
    ESPERA.pronta[i][j] = pronta;
    ++ESPERA.n;
    return true;
}

void PUT(int64_t x, int64_t y, int64_t n, int64_t sx, int64_t sy, int64_t sw, int64_t sh, Mode m,
         int a = 255) {
    const raster::Image* img = IMAGEMN(n);
    if (!img) return;  // an image number the table does not have draws nothing
    // (The part drawn lies within w x h at x, y however the source clips.)
    const bool nada = img->keys == raster::Keys::All && (m == Mode::Key || m == Mode::Blend);
    if (ESPERA.n > 0 && !nada && sw > 0 && sh > 0) AGUASOB(x, y, sw, sh);
    DESENHADIRETO(x, y, *img, sx, sy, sw, sh, m, a);
}
void PUT(int64_t x, int64_t y, int64_t n, Mode m, int a = 255) {
    const raster::Image* img = IMAGEMN(n);
    if (img) PUT(x, y, n, 0, 0, img->w, img->h, m, a);
}

void CAIXA(int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint32_t c) {
    if (ESPERA.n > 0) AGUASOB(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1);
    raster::fill_box(TELA(), x1, y1, x2, y2, c);
    if (GRAVACAO)
        GRAVACAO->push_back({TDESENHO::CAIXA, nullptr, std::min(x1, x2), std::min(y1, y2), 0, 0,
                             std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1, Mode::Copy, 255, c});
}

void LINHA(int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint32_t c) {
    if (x1 == x2 || y1 == y2)
        CAIXA(x1, y1, x2, y2, c);  // straight lines are thin boxes
    else {
        if (ESPERA.n > 0) AGUASOB(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1);
        raster::line(TELA(), x1, y1, x2, y2, c);
    }
}

// Status-bar numbers and floating points, listed as the digit puts they make.
void NUMERO(int64_t valor, int64_t n, int64_t x, int64_t y, int64_t zeros) {
    // Every digit is listed as the same 10 x 15 rectangle with source (0, 0), so the list tells
    // where numbers stand but not their value.
    ESCREVENUMERO(static_cast<int32_t>(valor), n, x, y, zeros);
    if (GRAVACAO)
        for (int64_t i = 0; i < n; ++i)
            GRAVACAO->push_back(
                {TDESENHO::PUT, &GBITMAP[197], x + 12 * i, y, 0, 0, 10, 15, Mode::Copy, 255, 0});
}
void PONTOS(int64_t valor, int64_t xc, int64_t y, int64_t k) {
    ESCREVEPT(valor, xc, y, k);
    if (GRAVACAO) {
        // Digits step 12 pixels, so half the text is 6 per digit: 250 starts at xc - 18. A minus
        // sign counts as a digit.
        const int64_t L = static_cast<int64_t>(std::to_string(valor).size());
        for (int64_t i = 0; i < L; ++i)
            GRAVACAO->push_back({TDESENHO::PUT, &GBITMAP[239 + std::clamp<int64_t>(k, 0, 7)],
                                 xc - 6 * L + 12 * i, y, 0, 0, 9, 15, Mode::Alpha, 255, 0});
    }
}

constexpr uint32_t RGB(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | r << 16 | g << 8 | b; }
constexpr uint32_t BRANCO = RGB(255, 255, 255), PRETO = RGB(0, 0, 0);

int64_t PISO(double v) { return static_cast<int64_t>(std::floor(v)); }

// Step 2: the map cell in the top-left screen cell and the pixel shift that keeps
// the miner in screen column 12 and row 8 while the view scrolls with his move.
void ORIGEM(TVISTA& v) {
    const int64_t st = GJOGO.STATUS;
    if (st == STATUSMAPA || st == STATUSTOP10 || st == STATUSEDITOR) {
        v.CX = MAPX;
        v.CY = MAPY;
        v.OX = v.OY = 0;
        return;
    }
    // P is how far the move has come in pixels; volta is what remains of it, as a negative number.
    const int64_t M = GBONECO.MOVIMENTO, P = GBONECO.PASSO * GJOGO.PIXELSQUADRO;
    const int64_t volta = (GBONECO.PASSO - GJOGO.QUADROSCELULA) * GJOGO.PIXELSQUADRO;
    // X and Y are the cell he is leaving, so the view must slide with PASSO. Moving right shifts
    // it by -P; moving left starts one cell further left and shifts by volta. With 8 frames of 4
    // pixels and PASSO 2, OX is then -24 and CX is X - 13, which puts his pixel 32 * X - 8 at
    // screen 384, column 12.
    const int64_t X = GBONECO.X, Y = GBONECO.Y, LARG = GMINA.LARGURA, ALT = GMINA.ALTURA;

    // Near either side the view stops at the edge of the mine and the miner walks across the
    // screen instead. With LARG 40 the view rests at column 0 up to X = 11 and at column 16 from X
    // = 29; between them he stays in column 12.
    if (LARG <= 24 || X <= 11)
        v.CX = 0, v.OX = 0;
    else if (X > LARG - 12)
        v.CX = LARG - 24, v.OX = 0;
    else if (M == 1)
        v.CX = X - 12, v.OX = -P;
    else if (M == 2)
        v.CX = X - 13, v.OX = volta;
    else
        v.CX = X - 12, v.OX = 0;
    // Leaving column 12 to the left would make CX -1; the view is already at the edge, so it must
    // not scroll.
    if (X == 12 && M == 2) v.CX = 0, v.OX = 0;
    if (X == LARG - 12 && M == 1) v.OX = 0;

    if (ALT <= 16 || Y <= 7)
        v.CY = 0, v.OY = 0;
    else if (Y > ALT - 8)
        v.CY = ALT - 16, v.OY = 0;
    else if (M > 3)
        v.CY = Y - 8, v.OY = -P;
    else if (M == 3)
        v.CY = Y - 9, v.OY = volta;
    else
        v.CY = Y - 8, v.OY = 0;
    // The same two exceptions as for the sides: moving up from row 8, or down from row ALT - 8.
    if (Y == 8 && M == 3) v.CY = 0, v.OY = 0;
    if (Y == ALT - 8 && M > 3) v.OY = 0;
}

// Blasts in their first 9 frames shake the view.
bool TREME() {
    for (const TEXPLOSAO& e : EXPLOSAO)
        if (e.FORCA > 0 && e.QUADRO <= 9) return true;
    return false;
}

// The miner's look: diving gear, or the sprite set of this game.
int64_t VISUAL() { return GBONECO.MERGULHO != 0 ? 23 : 46 * GJOGO.APARENCIA; }

// Step 8, the state it keeps: the miner's picture and his position in map
// pixels for this frame.
void POSEMINEIRO(int64_t L) {
    TBONECO& b = GBONECO;
    const int64_t PQ = GJOGO.PIXELSQUADRO;
    auto parado = [&]() { return PARADO[std::clamp<int64_t>(b.DIRECAO, 0, 5)]; };
    if (GJOGO.STATUS == STATUSEDITOR) {
        b.IMAGEM = PARADO[0];
        b.XPIXEL = 32 * b.X;
        b.YPIXEL = 32 * b.Y;
        return;
    }
    if (b.PICARETANDO > 0) {
        b.IMAGEM = USANDO[b.PICARETANDO % 2] + L;
    } else if (b.BROCANDO > 0) {
        const int64_t lado = b.LADOFERRAMENTA == 1 ? 1 : 2;
        b.IMAGEM = USANDO[2 * lado + b.BROCANDO % 2] + L;
    } else if (b.MOVIMENTO == 0) {
        b.IMAGEM = parado() + L;
    } else {
        const int64_t i = 4 * (b.MOVIMENTO + 5 * b.EMPURRANDO) + b.PASSO % 4;
        // Only sideways moves push; any other combination stands still.
        b.IMAGEM = (i >= 4 && i <= 35 ? MOVENDO[i] : parado()) + L;
    }
    switch (b.MOVIMENTO) {
        case 1: b.XPIXEL = 32 * b.X + b.PASSO * PQ; break;
        case 2: b.XPIXEL = 32 * b.X - b.PASSO * PQ; break;
        case 3: b.YPIXEL = 32 * b.Y - b.PASSO * PQ; break;
        case 4:
        case 5: b.YPIXEL = 32 * b.Y + b.PASSO * PQ; break;
        default:
            b.XPIXEL = 32 * b.X;
            b.YPIXEL = 32 * b.Y;
            break;
    }
}

// Step 8: the miner, his tool (where the last frame left him), and his position
// in map pixels.
void MINEIRO(const TVISTA& v, int64_t L) {
    const TBONECO& b = GBONECO;
    const int64_t Q = std::max<int64_t>(GJOGO.QUADROSCELULA, 1);
    auto amapa = [&](int64_t px, int64_t py, int64_t n) {
        PUT(px + v.OX - 32 * v.CX, py + v.OY - 32 * v.CY, n, Mode::Key);
    };
    // The tool's five bit pictures run over a use of 2 * QUADROSCELULA frames.
    auto bit = [&](int64_t progresso) {
        return std::clamp<int64_t>(PISO(static_cast<double>(progresso) / Q * 2.35), 0, 4);
    };
    if (GJOGO.STATUS != STATUSEDITOR) {
        if (b.PICARETANDO > 0) {
            amapa(b.XPIXEL, b.YPIXEL + 32, 259 + bit(b.PICARETANDO));
        } else if (b.BROCANDO > 0) {
            if (b.LADOFERRAMENTA == 1)
                amapa(b.XPIXEL + 32, b.YPIXEL, 264 + bit(b.BROCANDO));
            else
                amapa(b.XPIXEL - 32, b.YPIXEL, 269 + bit(b.BROCANDO));
        }
    }
    POSEMINEIRO(L);
    amapa(b.XPIXEL, b.YPIXEL, b.IMAGEM);
}

// Step 11 in the editor: grid lines and cell numbers.
void GRADE() {
    uint32_t cor = 0;
    bool linhas = true;
    // Pairs share a line colour and the even one of each pair adds cell numbers: 2 is white with
    // numbers, 3 white without, 4 numbers alone and 5 nothing.
    switch (EDGRID) {
        case 6:
        case 7: cor = RGB(255, 0, 255); break;
        case 2:
        case 3: cor = RGB(255, 255, 255); break;
        case 0:
        case 1: cor = RGB(31, 31, 31); break;
        default: linhas = false; break;
    }
    if (linhas) {
        for (int64_t i = 0; i <= 23; ++i) LINHA(32 * i + 32, 0, 32 * i + 32, 543, cor);
        for (int64_t i = 0; i <= 15; ++i) LINHA(0, 32 * i + 32, 799, 32 * i + 32, cor);
    }
    if (EDGRID % 2 == 0) {
        for (int64_t i = 0; i <= 24; ++i) ESCREVENUMEROPEQ(MAPX + i, 32 * i + 11, 0);
        for (int64_t i = 0; i <= 16; ++i) ESCREVENUMEROPEQ(MAPY + i, 0, 32 * i + 11);
    }
}

// Step 11 in play, the state it keeps: each blast and floating point one frame on.
void ANDAEXPLOSOES() {
    for (TEXPLOSAO& e : EXPLOSAO) {
        if (e.FORCA <= 0) e.QUADRO = 0;
        ++e.QUADRO;
        if (e.QUADRO > 34) {
            e.QUADRO = 0;
            e.FORCA = 0;
        }
    }
    for (TMESSAGE& m : GMESSAGE)
        if (m.DURACAO > 0) m.DURACAO -= 1;
}

// Step 11 in play: blasts, then the floating points.
void EXPLOSOES(const TVISTA& v) {
    for (const TEXPLOSAO& e : EXPLOSAO) {
        if (e.FORCA <= 0) continue;
        const int64_t j0 = e.FORCA == 2 ? -1 : 0, j1 = e.FORCA == 2 ? 1 : 0;
        const int64_t img = 185 + std::clamp<int64_t>(e.QUADRO / 3, 0, 11);
        for (int64_t j = j0; j <= j1; ++j)
            for (int64_t i = -1; i <= 1; ++i)
                PUT(32 * (e.X + i - v.CX) + v.OX, 32 * (e.Y + j - v.CY) + v.OY, img, Mode::Alpha);
    }
    for (const TMESSAGE& m : GMESSAGE) {
        const int64_t D = m.DURACAO;
        if (D <= 0) continue;
        PONTOS(m.PONTOS, 32 * (m.X - v.CX) + v.OX + 16, 32 * (m.Y - v.CY) + v.OY - 12 + PISO(D / 4.0),
               PISO((127 - D) / 16.0));
    }
    ANDAEXPLOSOES();
}

// Step 12 in play: the status bar.
void BARRA() {
    const int64_t st = GJOGO.STATUS;
    const TBONECO& b = GBONECO;
    PUT(0, BARRAY, 210, Mode::Copy);
    NUMERO(b.PONTOS, 6, 7, 577, 0);
    NUMERO(b.MINA, 3, 96, 577, 0);
    PUT(151, 576, 209, 0, 0, b.AR + 1, 16, Mode::Copy);
    NUMERO(b.OXIGENIO, 1, 296, 575, 0);
    NUMERO(b.BLOCOS, 1, 347, 575, 0);
    NUMERO(b.PICARETAS, 1, 393, 575, 0);
    NUMERO(b.BROCAS, 1, 445, 575, 0);
    NUMERO(b.DINAMITES, 1, 489, 575, 0);
    NUMERO(b.DINAMITESFORTES, 1, 532, 575, 0);
    NUMERO(GMINA.TESOUROS, 2, 550, 575, 0);
    NUMERO(b.VIDAS, 2, 582, 576, 0);
    const uint32_t limite = GMINA.TEMPOLIMITE;
    if (limite != 0) {
        NUMERO(limite / 60, 2, 655, 556, 1);
        NUMERO(limite % 60, 2, 683, 556, 1);
        const int64_t R = static_cast<int64_t>(limite) - b.TEMPO;
        if (R > 19 || st != STATUSJOGO) {
            PUT(642, 578, 238, 48, 0, 10, 15, Mode::Key);
        } else if (GJOGO.CICLO % 2 == 1 || st == STATUSVITORIA) {
            // Past the limit the last picture (0..4 seconds) stays.
            PUT(642, 578, 238, 12 * PISO(std::max<int64_t>(R, 0) / 5.0), 0, 10, 15, Mode::Key);
        }
    }
    if (st != STATUSVITORIA && INICIADO > 0 && GJOGO.CICLO % 2 == 1 && b.MORTE == 0)
        CAIXA(679, 582, 680, 590, raster::pget(TELA(), 679, 581));
    const int32_t t = b.TEMPO, minutos = t / 60;
    NUMERO(minutos, 2, 655, 578, 1);
    NUMERO(t - 60 * minutos, 2, 683, 578, 1);
}

// Step 13: the demo's captions.
void LEGENDAS() {
    ++DEMOCICLO;
    // Caption m: its first text, and whether a second line follows.
    static const struct {
        int texto;
        bool duas;
    } tabela[23] = {{0, false},  {11, true}, {13, false}, {14, true},  {16, true}, {18, false},
                    {19, true},  {21, true}, {23, false}, {24, false}, {25, true}, {27, true},
                    {29, true},  {31, true}, {33, true},  {35, true},  {37, true}, {39, true},
                    {41, false}, {42, true}, {44, true},  {46, true},  {48, true}};
    const int64_t m = MENSDEMO;
    if (m < 1 || m > 22) return;
    const int a = tabela[m].texto;
    if (tabela[m].duas) {
        ESCREVECENTRO(GTEXT[a], 430, 1, 0);
        ESCREVECENTRO(GTEXT[a + 1], 460, 1, 0);
    } else {
        ESCREVECENTRO(GTEXT[a], 445, 1, 0);
    }
    if (m == 22) {
        // An arrow pointing down at the status bar.
        const uint32_t laranja = RGB(255, 160, 0);
        for (int64_t i = 0; i <= 4; ++i) {
            LINHA(480 + i, 480, 533 + i, 533, laranja);
            LINHA(515, 529 + i, 533, 529 + i, laranja);
            LINHA(533 + i, 515, 533 + i, 533, laranja);
        }
    }
}

// Step 12 in the editor: the bottom panel.
void PAINEL() {
    LINHA(0, 543, 799, 543, PRETO);
    const int64_t E = GJOGO.EDMODO;
    const uint32_t cinza = RGB(160, 160, 160);
    auto quadro = [](int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t cor) {
        // Turns cells into a frame three pixels outside them: cell 2 covers 64..95 and its frame
        // runs from 61 to 98.
        DLINHA(32 * x1 - 3, 32 * y1 - 3, 32 * x2 + 34, 32 * y2 + 34, cor);
    };
    if (E == 0) {
        CAIXA(1, 545, 609, 563, cinza);
        CAIXA(0, 565, 610, 599, PRETO);
        LINHA(611, 544, 611, 599, RGB(96, 96, 96));
        LINHA(612, 544, 612, 599, PRETO);
        CAIXA(614, 545, 798, 598, cinza);
        LINHA(667, 544, 667, 599, PRETO);
        LINHA(718, 544, 718, 599, PRETO);
        // The hover mark of the zone under the mouse.
        static const int64_t marcas[19][4] = {
            {0, 0, -1, -1},       {0, 0, -1, -1},       {1, 545, 21, 563},    {24, 545, 44, 563},
            {565, 545, 585, 563}, {588, 545, 608, 563}, {47, 545, 563, 563},  {0, 0, -1, -1},
            {614, 545, 638, 570}, {641, 545, 665, 570}, {614, 573, 638, 598}, {641, 573, 665, 598},
            {669, 545, 716, 598}, {720, 545, 744, 570}, {747, 545, 771, 570}, {774, 545, 798, 570},
            {720, 573, 744, 598}, {747, 573, 771, 598}, {774, 573, 798, 598}};
        // The hover marks and grey areas are painted before pictures 279 and 280, whose key pixels
        // let them show through; painted later they would cover the panel.
        if (POSMOUSE == 1) {
            quadro(EDX1, EDY1, EDX1, EDY1, 0);
        } else if (POSMOUSE == 7) {
            const int64_t x = 34 * PISO(GMX / 34.0) - 1;
            CAIXA(x, 565, x + 35, 599, BRANCO);
        } else if (POSMOUSE >= 2 && POSMOUSE <= 18) {
            const int64_t* r = marcas[POSMOUSE];
            CAIXA(r[0], r[1], r[2], r[3], BRANCO);
        }
        PUT(0, 544, 279, Mode::Key);
        // The scroll mark's place: first item 0 gives 46, and 100, where the last place shows item
        // 117, gives 494.
        PUT(ARREDONDA(46 + PRIMEIROITEM * 4.48), 545, 278, Mode::Alpha);
        PUT(613, 544, 280, Mode::Key);
        if (PRIMEIROITEM <= ITEMSEL && ITEMSEL <= PRIMEIROITEM + 17) {
            const int64_t x = 34 * (ITEMSEL - PRIMEIROITEM) - 1;
            CAIXA(x, 565, x + 35, 599, RGB(64, 255, 64));
        }
        for (int64_t i = 0; i <= 17; ++i) DESENHAITEM(34 * i + 1, 568, PRIMEIROITEM + i);
        // Picture 281 marks a hidden layer, the upper one foreground and the lower one objects:
        // EDSHOW 0 hides both, 2 neither.
        if (EDSHOW == 0 || EDSHOW == 1) PUT(670, 547, 281, Mode::Key);
        if (EDSHOW == 0 || EDSHOW == 3) PUT(670, 564, 281, Mode::Key);
    } else if (E == 1) {
        DESBOX(24, 1, 4, 400, 572);
        ESCREVECENTRO(GTEXT[109], 562, 0, 0);
        quadro(EDXX1, EDYY1, EDXX2, EDYY2, 1);
    } else if (E == 4) {
        DESBOX(24, 1, 4, 400, 572);
        ESCREVECENTRO(GTEXT[110], 562, 0, 0);
    } else if (E == 6 || E == 7) {
        DESBOX(24, 1, 4, 400, 572);
        ESCREVECENTRO(GTEXT[111], 562, 0, 0);
        if (E == 6)
            quadro(EDX1, EDY1, EDX1, EDY1, 3);
        else
            quadro(EDXX1, EDYY1, EDXX2, EDYY2, 2);
    }
}

}  // namespace

// Null stops recording. Do that before the list is destroyed, as the pointer is kept between
// frames.
void GRAVADESENHOS(std::vector<TDESENHO>* destino) { GRAVACAO = destino; }

void ANDACENA() {
    const int64_t st = GJOGO.STATUS;
    if (TREME() || st == STATUSVITORIA) {
        RND();  // the shake's two draws
        RND();
    }
    if (GBONECO.MORTE == 0 && st != STATUSFIMJOGO && st != STATUSVITORIA && st != STATUSTOP10) POSEMINEIRO(VISUAL());
    if (st != STATUSEDITOR) ANDAEXPLOSOES();
}

void CACHECELULAS(bool ligado) { CACHELIGADO = ligado; }

void DESENHA() {
    const int64_t st = GJOGO.STATUS;
    const bool editor = st == STATUSEDITOR;
    TVISTA v;

    // 1. Blasts in their first 9 frames shake the view.
    const bool treme = TREME();

    // 2. View origin.
    ORIGEM(v);

    // 3. Cells drawn: all of the view, or the 11 x 11 around the miner in the dark.
    const bool escura = GMINA.ESCURA != 0 && !editor;
    // Without drawing only what the frame keeps besides pixels is done: the
    // view, the shake's random draws, the miner's picture and place, the blasts'
    // and floating points' count-down and the demo's captions.
    const bool pixels = DESENHOLIGADO() || GRAVACAO;
    if (!escura) {
        v.C0 = 0, v.C1 = 25, v.R0 = 0, v.R1 = 17;
    } else {
        // Only what the last frame on this page lit goes back to black.
        const raster::Image& t = TELA();
        const bool so_tocado = t.fora_ok && t.fora == PRETO;
        if (GRAVACAO)
            GRAVACAO->push_back({TDESENHO::CAIXA, nullptr, so_tocado ? t.x0 : 0, so_tocado ? t.y0 : 0, 0, 0,
                                 so_tocado ? t.x1 - t.x0 : t.w, so_tocado ? t.y1 - t.y0 : t.h, Mode::Copy, 255,
                                 PRETO});
        if (pixels) raster::clear_touched(TELA(), PRETO);
        v.C0 = std::max<int64_t>(GBONECO.X - v.CX - 5, 0);
        v.C1 = std::min<int64_t>(GBONECO.X - v.CX + 5, 25);
        v.R0 = std::max<int64_t>(GBONECO.Y - v.CY - 5, 0);
        v.R1 = std::min<int64_t>(GBONECO.Y - v.CY + 5, 17);
    }

    // 4. The miner's look: diving gear, or the sprite set of this game.
    const int64_t L = VISUAL();

    // 5. Shaking.
    if (treme) {
        const double r = RND(), r2 = RND();
        v.OX += ARREDONDA(11 * r - 5);
        v.OY += ARREDONDA(11 * r2 - 5);
    } else if (st == STATUSVITORIA) {
        const double r = RND(), r2 = RND();
        v.OX += ARREDONDA(3 * r - 1);
        v.OY += ARREDONDA(3 * r2 - 1);
    }
    GVISTA = v;

    auto tela_x = [&](int64_t i) { return 32 * i + v.OX; };
    auto tela_y = [&](int64_t j) { return 32 * j + v.OY; };

    // 6. Background; 0 is water. A cell whose object stands still and covers it
    // whole without a key pixel hides its background: that is not drawn.
    const bool objetos = !editor || EDSHOW == 1 || EDSHOW == 2;
    auto coberta = [&](int64_t i, int64_t j) {
        const TOBJECT& o = GOBJECT(v.CX + i, v.CY + j);
        if (!objetos || o.OBJETO >= NKINDS || o.CAINDO == 1 || o.EMPURRAO == 1 || o.EMPURRAO == 2) return false;
        const raster::Image& img = GBITMAP[GOBJECTDATA[o.OBJETO].IMAGEM];
        return img.keys == raster::Keys::None && img.w == 32 && img.h == 32;
    };
    // Water cells wait for their shimmer (see AguasEsperando).
    const int64_t fase = (GJOGO.CICLO * 13) % BRILHOS;
    auto brilho = [&](int64_t i, int64_t j) { return ((fase + i + 6 * j) % BRILHOS + BRILHOS) % BRILHOS; };
    if (!pixels) {
        if (GBONECO.MORTE == 0 && st != STATUSFIMJOGO && st != STATUSVITORIA && st != STATUSTOP10) MINEIRO(v, L);
        if (!editor) EXPLOSOES(v);
        if (st == STATUSDEMO) LEGENDAS();
        return;
    }
    ESPERA = AguasEsperando{0, v.OX, v.OY, v.C0, v.C1, v.R0, v.R1, {}, {}, {}};
    const raster::Image& barra = GBITMAP[210];
    if (!editor && barra.keys != raster::Keys::Unknown && barra.w >= TELA().w && BARRAY + barra.h >= TELA().h)
        ESCONDIDAS = BARRAY;
    // Still cells, composed once: nothing moving reaches them, the miner is not
    // near, and everything drawn over the cells comes after them.
    bool pronta[26][18] = {};
    if (CACHELIGADO && !editor && !escura && !GRAVACAO) {
        bool mexe[26][18] = {};
        // Cells something reaches besides their own picture are drawn in layers,
        // in the page's order: a moving object reaches every cell its picture
        // covers on its way (a fall may be more than a cell on), and a picture
        // larger than a cell the cells right of and below it.
        auto alcanca = [&](int64_t i, int64_t j, int64_t n, int64_t dx, int64_t dy, bool movendo) {
            if (n < 0 || n >= NBITMAPS) return;
            const raster::Image& img = GBITMAP[n];
            if (!movendo && img.w <= 32 && img.h <= 32) return;
            const int64_t x = 32 * i + dx, y = 32 * j + dy;
            const int64_t a0 = std::max(PISO(x / 32.0), v.C0), a1 = std::min(PISO((x + img.w - 1) / 32.0), v.C1);
            const int64_t b0 = std::max(PISO(y / 32.0), v.R0), b1 = std::min(PISO((y + img.h - 1) / 32.0), v.R1);
            for (int64_t a = a0; a <= a1; ++a)
                for (int64_t b = b0; b <= b1; ++b) mexe[a][b] = true;
        };
        const int64_t PQ = GJOGO.PIXELSQUADRO;
        for (int64_t i = v.C0; i <= v.C1; ++i)
            for (int64_t j = v.R0; j <= v.R1; ++j) {
                const int64_t fundo = FUNDO(v.CX + i, v.CY + j), frente = FRENTE(v.CX + i, v.CY + j);
                alcanca(i, j, fundo != 0 ? fundo : AGUA, 0, 0, false);
                if (frente != 0) alcanca(i, j, 24 + frente, 0, 0, false);
                if (fundo == 0) alcanca(i, j, BRILHO + brilho(i, j), 0, 0, false);
                const TOBJECT& o = GOBJECT(v.CX + i, v.CY + j);
                if (o.OBJETO >= NKINDS) continue;
                const bool movendo = o.CAINDO == 1 || o.EMPURRAO == 1 || o.EMPURRAO == 2;
                const int64_t dx = o.CAINDO == 1 ? 0 : o.EMPURRAO == 1 ? o.CONTADOR * PQ : o.EMPURRAO == 2 ? -o.CONTADOR * PQ : 0;
                const int64_t dy = o.CAINDO == 1 ? o.CONTADOR * PQ : 0;
                if (movendo) mexe[i][j] = true;
                alcanca(i, j, GOBJECTDATA[o.OBJETO].IMAGEM, dx, dy, movendo);
            }
        // The miner and his tools reach no further than the cells around his own
        // and around where he was last drawn (a move along one axis keeps the
        // other pixel coordinate as it was).
        const int64_t xp = PISO(GBONECO.XPIXEL / 32.0), yp = PISO(GBONECO.YPIXEL / 32.0);
        const int64_t i0 = std::max(std::min(GBONECO.X, xp) - 1 - v.CX, v.C0);
        const int64_t i1 = std::min(std::max(GBONECO.X, xp) + 2 - v.CX, v.C1);
        const int64_t j0 = std::max(std::min(GBONECO.Y, yp) - 1 - v.CY, v.R0);
        const int64_t j1 = std::min(std::max(GBONECO.Y, yp) + 2 - v.CY, v.R1);
        for (int64_t i = i0; i <= i1; ++i)
            for (int64_t j = j0; j <= j1; ++j) mexe[i][j] = true;
        for (int64_t i = v.C0; i <= v.C1; ++i)
            for (int64_t j = v.R0; j <= v.R1; ++j) {
                if (mexe[i][j]) continue;
                const int64_t mx = v.CX + i, my = v.CY + j;
                const TOBJECT& o = GOBJECT(mx, my);
                const int64_t b = FUNDO(mx, my);
                const raster::Image* img =
                    COMPOSTA(b, objetos && o.OBJETO < NKINDS ? GOBJECTDATA[o.OBJETO].IMAGEM : -1, coberta(i, j),
                             st != STATUSTOP10 ? FRENTE(mx, my) : 0, b == 0 ? brilho(i, j) : -1);
                if (!img) continue;
                pronta[i][j] = true;
                DESENHADIRETO(tela_x(i), tela_y(j), *img, 0, 0, 32, 32, Mode::Copy, 255);
            }
    }
    for (int64_t i = v.C0; i <= v.C1; ++i)
        for (int64_t j = v.R0; j <= v.R1; ++j) {
            if (pronta[i][j] || coberta(i, j)) continue;
            const int64_t b = FUNDO(v.CX + i, v.CY + j);
            if (b == 0 && ESPERABRILHO(i, j, AGUA, Mode::Copy, brilho(i, j))) continue;
            PUT(tela_x(i), tela_y(j), b != 0 ? b : AGUA, Mode::Copy);
        }

    // 7. Objects, shifted while they fall or are pushed.
    if (objetos) {
        const int64_t PQ = GJOGO.PIXELSQUADRO;
        for (int64_t i = v.C0; i <= v.C1; ++i)
            for (int64_t j = v.R0; j <= v.R1; ++j) {
                const TOBJECT& o = GOBJECT(v.CX + i, v.CY + j);
                if (pronta[i][j] || o.OBJETO >= NKINDS) continue;  // composed, or no such kind: nothing to draw
                int64_t dx = 0, dy = 0;
                if (o.CAINDO == 1)
                    dy = o.CONTADOR * PQ;
                else if (o.EMPURRAO == 1)
                    dx = o.CONTADOR * PQ;
                else if (o.EMPURRAO == 2)
                    dx = -o.CONTADOR * PQ;
                const int64_t img = GOBJECTDATA[o.OBJETO].IMAGEM;
                if (FUNDO(v.CX + i, v.CY + j) == 0 && coberta(i, j) && ESPERABRILHO(i, j, img, Mode::Key, brilho(i, j)))
                    continue;
                PUT(tela_x(i) + dx, tela_y(j) + dy, img, Mode::Key);
            }
    }

    // 8. The miner.
    if (GBONECO.MORTE == 0 && st != STATUSFIMJOGO && st != STATUSVITORIA && st != STATUSTOP10) MINEIRO(v, L);

    // 9. Foreground decorations, in front of the miner.
    if (st != STATUSTOP10 && (!editor || EDSHOW >= 2)) {
        for (int64_t i = v.C0; i <= v.C1; ++i)
            for (int64_t j = v.R0; j <= v.R1; ++j) {
                const int64_t f = FRENTE(v.CX + i, v.CY + j);
                if (f != 0 && !pronta[i][j]) PUT(tela_x(i), tela_y(j), 24 + f, Mode::Alpha);
            }
    }

    // 10. Water shimmer, tied to the screen cells; a cell still waiting gets its
    // water and shimmer in one copy.
    for (int64_t i = v.C0; i <= v.C1; ++i)
        for (int64_t j = v.R0; j <= v.R1; ++j) {
            if (pronta[i][j] || FUNDO(v.CX + i, v.CY + j) != 0) continue;
            if (ESPERA.base[i][j] > 0) {
                ESPERA.base[i][j] = 0;
                --ESPERA.n;
                DESENHADIRETO(tela_x(i), tela_y(j), *ESPERA.pronta[i][j], 0, 0, 32, 32, Mode::Copy, 255);
                continue;
            }
            PUT(tela_x(i), tela_y(j), BRILHO + brilho(i, j), Mode::Blend, ALFABRILHO);
        }
    ESPERA.n = 0;
    ESCONDIDAS = NENHUMA;

    // 11. Overlays.
    if (editor) {
        GRADE();
    } else {
        if (GMINA.ESCURA == 1)
            PUT(GBONECO.XPIXEL - 208 + v.OX - 32 * v.CX, GBONECO.YPIXEL - 208 + v.OY - 32 * v.CY, 275, 0, 0,
                444, 444, Mode::Alpha);
        EXPLOSOES(v);
    }

    // 12. The bottom band.
    if (editor)
        PAINEL();
    else
        BARRA();

    // 13. The demo's captions.
    if (st == STATUSDEMO) LEGENDAS();
}
