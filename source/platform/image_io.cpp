#include "platform/image_io.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/arquivo.h"

namespace plat {

namespace {
// Little-endian fields of a BMP header (the caller has checked the length).
uint32_t le16(const uint8_t* d, size_t o) {
    return static_cast<uint32_t>(d[o]) | static_cast<uint32_t>(d[o + 1]) << 8;
}
uint32_t le32(const uint8_t* d, size_t o) { return le16(d, o) | le16(d, o + 2) << 16; }
}  // namespace

size_t bmp_file_limit(int largura, int altura) {
    return 65536 + 4 * static_cast<size_t>(largura) * static_cast<size_t>(altura);
}

bool bmp_size(const uint8_t* d, size_t n, int& largura, int& altura) {
    if (n < 26 || d[0] != 'B' || d[1] != 'M') return false;
    const auto cabecalho = static_cast<int32_t>(le32(d, 14));
    if (cabecalho == 12) {  // the old OS/2 header: 16-bit sizes
        largura = static_cast<int>(le16(d, 18));
        altura = static_cast<int>(le16(d, 20));
        return true;
    }
    if (cabecalho < 16) return false;
    largura = static_cast<int32_t>(le32(d, 18));
    altura = static_cast<int32_t>(le32(d, 22));
    return true;
}

namespace {

// The picture as its header describes it.
struct Cabecalho {
    uint32_t tamanho = 0;      // of the info header: 12 (OS/2), 40, 52, 56, 108 or 124
    int64_t w = 0, h = 0;      // h as written: negative for a top-down picture
    uint32_t bits = 0;         // 1, 4, 8, 16, 24 or 32
    uint32_t compressao = 0;   // 0 plain, 1 RLE8, 2 RLE4, 3 bit fields, 6 bit fields with alpha
    uint32_t cores = 0;        // palette entries
    uint32_t mascara[3] = {};  // red, green, blue bit fields of 16- and 32-bit pixels
    uint64_t pixels = 0;       // where the pixels start
};

// The colour of a bit field as 8 bits, the field's highest value as 255 (rounded
// down, as SDL's reader did).
struct Campo {
    uint32_t mascara = 0, desloca = 0, maximo = 0;
    explicit Campo(uint32_t m) : mascara(m) {
        if (!m) return;
        while (!((m >> desloca) & 1)) ++desloca;
        maximo = m >> desloca;
    }
    uint32_t operator()(uint32_t p) const {
        if (!maximo) return 0;
        const uint32_t v = (p & mascara) >> desloca;
        return maximo == 255 ? v : static_cast<uint32_t>(static_cast<uint64_t>(v) * 255 / maximo);
    }
};

bool le_cabecalho(const uint8_t* d, size_t n, Cabecalho& c) {
    if (n < 18 || d[0] != 'B' || d[1] != 'M') return false;
    c.tamanho = le32(d, 14);
    const uint64_t fim = 14 + static_cast<uint64_t>(c.tamanho);
    if (c.tamanho == 12) {
        if (fim > n) return false;
        c.w = le16(d, 18);
        c.h = le16(d, 20);
        c.bits = le16(d, 24);
    } else {
        if (c.tamanho < 40 || fim > n) return false;
        c.w = static_cast<int32_t>(le32(d, 18));
        c.h = static_cast<int32_t>(le32(d, 22));
        c.bits = le16(d, 28);
        c.compressao = le32(d, 30);
        c.cores = le32(d, 46);
    }
    if (c.bits <= 8) {
        if (c.cores == 0) c.cores = 1u << c.bits;
        if (c.cores > (1u << c.bits)) return false;
    } else {
        c.cores = 0;
    }
    uint64_t depois = fim;  // the bit fields of a 40-byte header follow it
    if (c.compressao == 3 || c.compressao == 6) {
        if (c.tamanho == 40) {
            if (fim + 12 > n) return false;
            for (int i = 0; i < 3; ++i) c.mascara[i] = le32(d, fim + 4 * i);
            depois = fim + 12;
        } else {  // inside the longer headers
            if (c.tamanho < 52) return false;
            for (int i = 0; i < 3; ++i) c.mascara[i] = le32(d, 54 + 4 * i);
        }
    } else if (c.bits == 16) {
        c.mascara[0] = 0x7C00, c.mascara[1] = 0x03E0, c.mascara[2] = 0x001F;
    } else if (c.bits == 32 || c.bits == 24) {
        c.mascara[0] = 0xFF0000, c.mascara[1] = 0x00FF00, c.mascara[2] = 0x0000FF;
    }
    c.pixels = le32(d, 10);
    if (c.pixels == 0) c.pixels = depois + static_cast<uint64_t>(c.cores) * (c.tamanho == 12 ? 3 : 4);
    return true;
}

// An RLE stream (8 or 4 bits a pixel) into palette indexes, bottom row first as
// written; what the stream leaves out is index 0. False when it is cut short or
// writes outside the picture.
bool le_rle(const uint8_t* d, size_t n, size_t o, int bits, int w, int h, std::vector<uint8_t>& idx) {
    idx.assign(static_cast<size_t>(w) * h, 0);
    int64_t x = 0, y = 0;
    auto poe = [&](uint8_t v) {
        if (x >= w || y >= h) return false;
        idx[static_cast<size_t>(y) * w + x++] = v;
        return true;
    };
    for (;;) {
        if (o + 2 > n) return false;
        const uint8_t a = d[o], b = d[o + 1];
        o += 2;
        if (a > 0) {  // a run of a pixels
            for (int i = 0; i < a; ++i)
                if (!poe(bits == 8 ? b : (i & 1 ? b & 0x0F : b >> 4))) return false;
        } else if (b == 0) {  // end of the line
            x = 0;
            ++y;
        } else if (b == 1) {  // end of the picture
            return true;
        } else if (b == 2) {  // a jump
            if (o + 2 > n) return false;
            x += d[o];
            y += d[o + 1];
            o += 2;
        } else {  // b pixels as they stand, padded to whole 16-bit words
            const size_t bytes = bits == 8 ? b : (b + 1u) / 2;
            if (o + bytes > n) return false;
            for (int i = 0; i < b; ++i)
                if (!poe(bits == 8 ? d[o + i] : (i & 1 ? d[o + i / 2] & 0x0F : d[o + i / 2] >> 4)))
                    return false;
            o += (bytes + 1) & ~size_t{1};
        }
    }
}

}  // namespace

int load_bmp(const uint8_t* dados, size_t n, raster::Image& img, int largura, int altura) {
    int w = 0, h = 0;
    if (!bmp_size(dados, n, w, h)) return BMP_INVALIDO;
    if (w != largura || (h != altura && h != -altura)) return BMP_TAMANHO;
    Cabecalho c;
    if (!le_cabecalho(dados, n, c)) return BMP_INVALIDO;
    const bool rle = c.compressao == 1 || c.compressao == 2;
    const bool campos = c.compressao == 3 || c.compressao == 6;
    if (c.compressao > 3 && c.compressao != 6) return BMP_INVALIDO;
    if (rle && (c.bits != (c.compressao == 1 ? 8u : 4u) || c.h < 0)) return BMP_INVALIDO;
    if (campos && c.bits != 16 && c.bits != 32) return BMP_INVALIDO;
    if (c.bits != 1 && c.bits != 4 && c.bits != 8 && c.bits != 16 && c.bits != 24 && c.bits != 32)
        return BMP_INVALIDO;
    if (c.pixels >= n) return BMP_INVALIDO;

    // The palette follows the header, whatever the pixel offset says.
    uint32_t paleta[256] = {};
    const uint64_t inicio_paleta = 14 + static_cast<uint64_t>(c.tamanho);
    const unsigned passo_paleta = c.tamanho == 12 ? 3 : 4;
    if (inicio_paleta + static_cast<uint64_t>(c.cores) * passo_paleta > n) return BMP_INVALIDO;
    for (uint32_t i = 0; i < c.cores; ++i) {
        const uint8_t* p = dados + inicio_paleta + i * passo_paleta;
        paleta[i] = 0xFF000000u | static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0];
    }

    const bool de_cima = c.h < 0;
    const size_t largura_z = static_cast<size_t>(largura);
    std::vector<uint8_t> indices;
    if (rle && !le_rle(dados, n, c.pixels, static_cast<int>(c.bits), largura, altura, indices))
        return BMP_INVALIDO;
    // Rows are padded to whole 32-bit words, the last one too.
    const size_t linha = (largura_z * c.bits + 31) / 32 * 4;
    if (!rle && c.pixels + linha * altura > n) return BMP_INVALIDO;
    // An index past the palette is a damaged picture: looked for before the
    // picture is touched, so that a refused file leaves it as it was.
    if (c.bits <= 8 && c.cores < (1u << c.bits)) {
        if (rle) {
            for (uint8_t i : indices)
                if (i >= c.cores) return BMP_INVALIDO;
        } else {
            const unsigned por_byte = 8 / c.bits, mascara = (1u << c.bits) - 1;
            for (int y = 0; y < altura; ++y) {
                const uint8_t* fonte = dados + c.pixels + static_cast<size_t>(y) * linha;
                for (size_t x = 0; x < largura_z; ++x)
                    if (((fonte[x / por_byte] >> (por_byte - 1 - x % por_byte) * c.bits) & mascara) >=
                        c.cores)
                        return BMP_INVALIDO;
            }
        }
    }

    // Straight into the picture's own pixels (a picture loaded again at the
    // same size keeps its memory).
    img.create(largura, altura, 0);
    const Campo r(c.mascara[0]), g(c.mascara[1]), b(c.mascara[2]);
    for (int y = 0; y < altura; ++y) {
        uint32_t* saida = img.row(de_cima ? y : altura - 1 - y);
        if (rle) {
            const uint8_t* fonte = indices.data() + static_cast<size_t>(y) * largura_z;
            for (size_t x = 0; x < largura_z; ++x) saida[x] = paleta[fonte[x]];
            continue;
        }
        const uint8_t* fonte = dados + c.pixels + static_cast<size_t>(y) * linha;
        switch (c.bits) {
            case 1:
            case 4:
            case 8: {
                const unsigned por_byte = 8 / c.bits, mascara = (1u << c.bits) - 1;
                for (size_t x = 0; x < largura_z; ++x)
                    saida[x] =
                        paleta[(fonte[x / por_byte] >> (por_byte - 1 - x % por_byte) * c.bits) & mascara];
                break;
            }
            case 24:
                for (size_t x = 0; x < largura_z; ++x, fonte += 3)
                    saida[x] = 0xFF000000u | static_cast<uint32_t>(fonte[2]) << 16 |
                               static_cast<uint32_t>(fonte[1]) << 8 | fonte[0];
                break;
            default:
                for (size_t x = 0; x < largura_z; ++x) {
                    const uint32_t p = c.bits == 16 ? le16(fonte, 2 * x) : le32(fonte, 4 * x);
                    saida[x] = 0xFF000000u | r(p) << 16 | g(p) << 8 | b(p);
                }
                break;
        }
    }
    return 0;
}

int load_bmp(const std::string& path, raster::Image& img, int largura, int altura) {
    if (largura <= 0 || altura <= 0 || largura > 16384 || altura > 16384) return BMP_TAMANHO;
    std::string bytes;
    if (!LEARQUIVO(path, bytes, bmp_file_limit(largura, altura))) return BMP_FALTA;
    return load_bmp(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), img, largura, altura);
}

}  // namespace plat
