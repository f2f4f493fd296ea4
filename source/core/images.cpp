#include "core/images.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include "platform/arquivo.h"
#include "platform/image_io.h"
#include "core/screen.h"

using raster::Image;
using raster::Mode;

Image GBITMAP[NBITMAPS];
const std::string LETRAS =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ\xC7\xC1\xC9\xCD\xD3\xDA\xC2\xCA\xD4\xC3\xD5\xC0"
    "abcdefghijklmnopqrstuvwxyz\xE7\xE1\xE9\xED\xF3\xFA\xE2\xEA\xF4\xE3\xF5\xE0"
    ".,:?!0123456789-+'/()=_>|";
int64_t POSLETRA[101][2];

const std::string LETRASLARGAS = [] {
    std::string r;
    for (int c = 0x21; c <= 0xFF; ++c) {
        if (c >= 0x7F && c <= 0xA0) continue;  // DEL, the C1 controls, the no-break space
        if (c == 0xAD) continue;               // the soft hyphen draws nothing
        if (LETRAS.find(static_cast<char>(c)) == std::string::npos) r.push_back(static_cast<char>(c));
    }
    return r;
}();
Image GFONTELARGA;
int64_t POSLARGA[256][2];

namespace {

constexpr uint32_t CHAVE = 0xFFFF00FFu;         // opaque magenta in the files
constexpr uint32_t CHAVETRANSP = 0x00FF00FFu;   // what key pixels become

// A new w x h image, fill 0, with the source rectangle copied in.
void corta(int i, const Image& src, int x, int y, int w, int h) {
    GBITMAP[i].create(w, h, 0);
    raster::put(GBITMAP[i], 0, 0, src, x, y, w, h, Mode::Copy);
}

// Key pixels become transparent magenta, all others get alpha a.
void chave_e_alfa(Image& img, uint32_t a) {
    for (uint32_t& p : img.px) p = (p == CHAVE) ? CHAVETRANSP : ((p & 0x00FFFFFFu) | (a << 24));
    img.keys = raster::Keys::Unknown;
}

// Each picture cut or changed since the last call is classified for drawing:
// all key, no key pixel, or both (raster::classify). A change afterwards forgets
// the class, so a picture is never drawn by a stale one.
void classifica_novas() {
    for (Image& img : GBITMAP)
        if (img.keys == raster::Keys::Unknown && !img.empty()) raster::classify(img);
}

void corta_tiles(const Image& folha, int de, int ate) {
    for (int i = de; i <= ate; ++i) corta(i, folha, 32 * (i % 25), 32 * (i / 25), 32, 32);
}

}  // namespace

uint32_t CANAL(double v) {
    return static_cast<uint32_t>(std::clamp<int64_t>(ARREDONDA(v), 0, 255));
}

void MONTAMASCARA() {
    Image& m = GBITMAP[275];
    m.create(448, 444, 0xFF000000u);
    for (int k = 0; k <= 79; ++k)
        raster::fill_circle(m, 222, 222, 144 - k, CANAL(255 - 3.17 * k) << 24);
    raster::fill_circle(m, 222, 222, 64, 0x00000000u);
    classifica_novas();
}

void CORTAFOLHA(const Image& folha, int grupo) {
    switch (grupo) {
        case 0: corta_tiles(folha, 0, 184); break;
        case 1:
            for (int k = 0; k < 12; ++k) {
                corta(185 + k, folha, 320 + 32 * k, 224, 32, 32);
                chave_e_alfa(GBITMAP[185 + k], static_cast<uint32_t>(255 - 21 * k));
            }
            for (int k = 0; k < 12; ++k) corta(197 + k, folha, 672 + 10 * k, 256, 10, 15);
            break;
        case 2:
            corta(209, folha, 672, 272, 100, 16);
            corta(210, folha, 0, 352, 800, 56);
            corta(211, folha, 0, 256, 220, 96);
            corta(212, folha, 672, 288, 128, 64);
            for (int k = 0; k < 25; ++k) corta(213 + k, folha, 32 * k, 408, 32, 32);
            corta(238, folha, 7, 385, 58, 15);
            break;
        case 3:
            // Point digits: yellow, the sheet's blue as coverage, fading per strip.
            for (int k = 0; k < 8; ++k) {
                Image& img = GBITMAP[239 + k];
                img.create(90, 15, 0);
                for (int y = 0; y < 15; ++y)
                    for (int x = 0; x < 90; ++x) {
                        const uint32_t b = raster::pget(folha, 288 + x, 320 + y) & 0xFF;
                        raster::pset(img, x, y, (CANAL(b * (1 - 0.1 * k)) << 24) | 0x00FFFF00u);
                    }
            }
            break;
        case 4:
            for (int k = 0; k < 4; ++k) {
                corta(248 + k, folha, 288 + 64 * k, 256, 64, 64);
                chave_e_alfa(GBITMAP[248 + k], 0xC0);
            }
            break;
        case 5:
            corta(252, folha, 225, 256, 59, 47);
            // The foreground decorations are drawn see-through.
            for (int i = 25; i <= 36; ++i) chave_e_alfa(GBITMAP[i], i <= 31 ? 0xBF : 0x7F);
            break;
        case 6:
            for (int k = 0; k < 6; ++k) corta(253 + k, folha, 544 + 42 * (k % 3), 256 + 48 * (k / 3), 42, 48);
            for (int i = 259; i <= 273; ++i) GBITMAP[i].create(32, 32, 0);
            break;
        case 7:
            // The digging bit: pointing down (turned clockwise), right, and left (mirrored).
            for (int i = 259; i <= 273; ++i)
                if (GBITMAP[i].w != 32 || GBITMAP[i].h != 32) GBITMAP[i].create(32, 32, 0);
            for (int k = 0; k < 5; ++k) {
                Image tile(32, 32, 0);
                raster::put(tile, 0, 0, folha, 378 + 32 * k, 320, 32, 32, Mode::Copy);
                for (int y = 0; y < 32; ++y)
                    for (int x = 0; x < 32; ++x) {
                        const uint32_t p = tile.row(y)[x];
                        GBITMAP[259 + k].row(x)[31 - y] = p;
                        GBITMAP[264 + k].row(y)[x] = p;
                        GBITMAP[269 + k].row(y)[31 - x] = p;
                    }
            }
            break;
        case 8: corta(274, folha, 288, 335, 60, 8); break;
        default: break;
    }
    classifica_novas();
}

void MONTAFONTE(const Image& tira) {
    Image& f = GBITMAP[247];
    f.create(838, 22, 0);
    for (auto& p : POSLETRA) {
        p[0] = 0;
        p[1] = -1;  // a glyph the marker row never closes stays zero wide
    }
    POSLETRA[0][0] = 0;
    int n = 0;
    for (int x = 0; x <= 837; ++x) {
        for (int y = 0; y <= 21; ++y) {
            const uint32_t b = raster::pget(tira, x, y) & 0xFF;
            f.row(y)[x] = (b << 24) | 0x00FFFFFFu;
        }
        // Markers past the 101st glyph are ignored: the table has no room for them.
        const uint32_t marca = raster::pget(tira, x, 22) & 0xFF;
        if (n < 101 && marca % 2 == 0) {
            POSLETRA[n][1] = x;
            ++n;
            if (x <= 836 && n < 101) POSLETRA[n][0] = x + 1;
        }
    }
    if (n < 101) POSLETRA[n][0] = 0;
    classifica_novas();
}

void MONTAFONTELARGA(const Image& tira) {
    const int64_t n = static_cast<int64_t>(LETRASLARGAS.size());
    for (int64_t k = 0; k < n; ++k) {
        POSLARGA[k][0] = 0;
        POSLARGA[k][1] = -1;  // not in the strip: the byte stays a gap
    }
    if (tira.h != 23 || tira.w <= 0 || tira.w > LARGURAMAXFONTELARGA) {
        GFONTELARGA.destroy();
        return;
    }
    GFONTELARGA.create(tira.w, 22, 0);
    int64_t k = 0, ini = 0;
    for (int x = 0; x < tira.w; ++x) {
        for (int y = 0; y <= 21; ++y) {
            const uint32_t b = raster::pget(tira, x, y) & 0xFF;
            GFONTELARGA.row(y)[x] = (b << 24) | 0x00FFFFFFu;
        }
        if (k < n && (raster::pget(tira, x, 22) & 0xFF) % 2 == 0) {
            POSLARGA[k][0] = ini;
            POSLARGA[k][1] = x;
            ++k;
            ini = x + 1;
        }
    }
    raster::classify(GFONTELARGA);
}

Image LEFONTELARGA() {
    std::string bytes;
    if (!LEARQUIVO(ARQUIVOFONTELARGA, bytes, plat::bmp_file_limit(LARGURAMAXFONTELARGA, 23))) {
        LOGLN(std::string(ARQUIVOFONTELARGA) + " is missing", 1);
        return Image{};
    }
    const auto* d = reinterpret_cast<const uint8_t*>(bytes.data());
    int w = 0, alt = 0;
    Image img;
    if (!plat::bmp_size(d, bytes.size(), w, alt) || w <= 0 || w > LARGURAMAXFONTELARGA || (alt != 23 && alt != -23) ||
        plat::load_bmp(d, bytes.size(), img, w, 23) != 0) {
        LOGLN(std::string(ARQUIVOFONTELARGA) + " cannot be read", 1);
        return Image{};
    }
    return img;
}

void CORTAMENU(const Image& menu, int grupo) {
    switch (grupo) {
        case 0: {
            corta(276, menu, 0, 0, 630, 128);
            GBITMAP[277].create(96, 96, 0);
            Image& b = GBITMAP[278];
            b.create(73, 19, CHAVETRANSP);
            raster::box(b, 3, 0, 69, 18, 0xFF000000u);
            raster::box(b, 2, 1, 70, 17, 0xFF000000u);
            raster::box(b, 1, 2, 71, 16, 0xFF000000u);
            raster::box(b, 0, 3, 72, 15, 0xFF000000u);
            break;
        }
        case 1: {
            raster::fill_box(GBITMAP[278], 4, 4, 68, 14, 0x40000000u);
            Image& bar = GBITMAP[279];
            bar.create(611, 21, CHAVETRANSP);
            const int colunas[5][2] = {{0, 22}, {23, 45}, {46, 564}, {565, 587}, {588, 610}};
            for (const auto& c : colunas) raster::box(bar, c[0], 0, c[1], 20, 0xFF808080u);
            raster::put(bar, 3, 2, menu, 688, 66, 16, 17, Mode::Copy);
            raster::put(bar, 30, 2, menu, 695, 66, 9, 17, Mode::Copy);
            raster::put(bar, 572, 2, menu, 677, 66, 9, 17, Mode::Copy);
            raster::put(bar, 592, 2, menu, 677, 66, 16, 17, Mode::Copy);
            raster::box(bar, 48, 4, 562, 17, 0xFFFFFFFFu);
            raster::box(bar, 48, 4, 561, 16, 0xFF808080u);
            raster::fill_box(bar, 49, 5, 52, 16, 0xFFFFFF00u);
            raster::fill_box(bar, 53, 5, 152, 16, 0xFF50A0A0u);
            raster::fill_box(bar, 153, 5, 208, 16, 0xFFB96A6Au);
            raster::fill_box(bar, 209, 5, 561, 16, 0xFF64B464u);
            break;
        }
        case 2: {
            Image& p = GBITMAP[280];
            p.create(187, 56, CHAVETRANSP);
            for (int r = 0; r < 2; ++r) {
                for (int c = 0; c < 2; ++c) {
                    raster::box(p, 25 * c, 28 * r, 25 * c + 26, 28 * r + 27, 0xFF606060u);
                    raster::put(p, 25 * c + 2, 28 * r + 3, menu, 631 + 23 * c, 23 * r, 23, 23, Mode::Copy);
                }
                for (int c = 0; c < 3; ++c) {
                    raster::box(p, 106 + 25 * c, 28 * r, 132 + 25 * c, 28 * r + 27, 0xFF606060u);
                    raster::put(p, 108 + 25 * c, 28 * r + 3, menu, 631 + 23 * r, 46 + 23 * c, 23, 23, Mode::Copy);
                }
            }
            raster::box(p, 54, 0, 105, 55, 0xFF000000u);
            raster::box(p, 55, 0, 104, 55, 0xFF808080u);
            raster::put(p, 57, 3, menu, 677, 0, 46, 50, Mode::Copy);
            corta(281, menu, 677, 50, 46, 16);
            break;
        }
        default: break;
    }
    classifica_novas();
}

void MONTABRILHO() {
    Image& g = GBITMAP[277];
    if (g.empty()) g.create(96, 96, 0);
    for (int k = 0; k <= 15; ++k) {
        const uint32_t c = (static_cast<uint32_t>(16 * k) << 24) | 0x0040FF40u;
        raster::fill_circle(g, 15 + k, 15 + k, 15, c);
        raster::fill_circle(g, 15 + k, 80 - k, 15, c);
        raster::fill_circle(g, 80 - k, 15 + k, 15, c);
        raster::fill_circle(g, 80 - k, 80 - k, 15, c);
        raster::fill_box(g, 16 + k, k, 79 - k, 95 - k, c);
        raster::fill_box(g, k, 16 + k, 95 - k, 79 - k, c);
    }
    classifica_novas();
}

namespace {

// The three picture files the image table is cut from, and their sizes.
enum : int { SPRITES = 0, FONTE, MENU };
const struct {
    const char* arquivo;
    int w, h;
} FIGURAS[3] = {{"res/sprites.bmp", 800, 440}, {"res/font.bmp", 838, 23}, {"res/menu.bmp", 723, 128}};

// The pictures VERIFICAIMAGENS read before the window opened, kept for the
// cutting so that start-up decodes each picture once. Empty when not checked.
Image VERIFICADAS[3];

// Picture i as the cutting wants it: the checked one when there is one, else
// read now (what cannot be used is named on the log and leaves the picture black).
Image LEFIGURA(int i) {
    Image img = std::move(VERIFICADAS[i]);
    VERIFICADAS[i] = Image{};
    if (img.w == FIGURAS[i].w && img.h == FIGURAS[i].h) return img;
    img = Image(FIGURAS[i].w, FIGURAS[i].h, 0);
    if (int r = plat::load_bmp(FIGURAS[i].arquivo, img, FIGURAS[i].w, FIGURAS[i].h); r != 0)
        LOGLN(PROBLEMAFIGURA(FIGURAS[i].arquivo, r, FIGURAS[i].w, FIGURAS[i].h), 1);
    return img;
}

// The cutting in the steps the loading bar shows, and where the bar stands
// after each.
struct Corte {
    Image folha, menu;
};
constexpr int PROGRESSO[] = {30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90};
constexpr int PASSOS = static_cast<int>(std::size(PROGRESSO));

void corta_passo(Corte& c, int passo) {
    switch (passo) {
        case 0:
            c.folha = LEFIGURA(SPRITES);
            MONTAMASCARA();
            CORTAFOLHA(c.folha, 0);
            break;
        case 1: case 2: case 3: CORTAFOLHA(c.folha, passo); break;
        case 4:
            MONTAFONTE(LEFIGURA(FONTE));
            MONTAFONTELARGA(LEFONTELARGA());
            break;
        case 5: case 6: case 7: case 8: CORTAFOLHA(c.folha, passo - 1); break;
        case 9:
            CORTAFOLHA(c.folha, 8);
            c.folha.destroy();
            c.menu = LEFIGURA(MENU);
            CORTAMENU(c.menu, 0);
            break;
        case 10: CORTAMENU(c.menu, 1); break;
        case 11:
            CORTAMENU(c.menu, 2);
            c.menu.destroy();
            break;
        case 12: MONTABRILHO(); break;
        default: break;
    }
}

// Set when the pictures were cut ahead of the loading screen.
bool ADIANTADAS = false;

}  // namespace

void ADIANTAIMAGENS() {
    Corte c;
    for (int passo = 0; passo < PASSOS; ++passo) corta_passo(c, passo);
    ADIANTADAS = true;
}

void MONTAIMAGENS(const std::function<void(int)>& progresso) {
    Corte c;
    for (int passo = 0; passo < PASSOS; ++passo) {
        if (!ADIANTADAS) corta_passo(c, passo);
        progresso(PROGRESSO[passo]);
    }
    ADIANTADAS = false;
}

void LIBERAIMAGENS() {
    ADIANTADAS = false;
    for (Image& img : GBITMAP) img.destroy();
    GFONTELARGA.destroy();
    for (Image& img : VERIFICADAS) img = Image{};
}

std::string PROBLEMAFIGURA(const std::string& arquivo, int resultado, int largura, int altura) {
    switch (resultado) {
        case 0: return "";
        case plat::BMP_FALTA: return arquivo + " is missing";
        case plat::BMP_TAMANHO:
            return arquivo + " is not " + std::to_string(largura) + " x " + std::to_string(altura) + " pixels";
        default: return arquivo + " cannot be read";
    }
}

std::string VERIFICAIMAGENS() {
    Image lidas[3];
    for (int i = 0; i < 3; ++i) {
        const auto& f = FIGURAS[i];
        // Only a regular file, opened without blocking; no more than a picture of
        // that size can hold.
        std::string bytes;
        if (!LEARQUIVO(f.arquivo, bytes, plat::bmp_file_limit(f.w, f.h)))
            return std::string(f.arquivo) + " is missing";
        const auto* d = reinterpret_cast<const uint8_t*>(bytes.data());
        // The size from the header first, so that a damaged one declaring a huge
        // picture is refused before anything is allocated for it.
        int w = 0, alt = 0;
        if (!plat::bmp_size(d, bytes.size(), w, alt)) return std::string(f.arquivo) + " is not a BMP picture";
        if (w != f.w || (alt != f.h && alt != -f.h))
            return std::string(f.arquivo) + " is " + std::to_string(w) + " x " +
                   std::to_string(alt < 0 ? -static_cast<int64_t>(alt) : alt) +
                   " pixels, not " + std::to_string(f.w) + " x " + std::to_string(f.h);
        if (plat::load_bmp(d, bytes.size(), lidas[i], f.w, f.h) != 0) return std::string(f.arquivo) + " cannot be read";
    }
    for (int i = 0; i < 3; ++i) VERIFICADAS[i] = std::move(lidas[i]);
    return "";
}
