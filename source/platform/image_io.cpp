#include "platform/image_io.h"

#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/arquivo.h"

namespace plat {

namespace {
// Little-endian fields of a BMP header (the caller has checked the length).
uint32_t le16(const uint8_t* d, size_t o) { return static_cast<uint32_t>(d[o]) | static_cast<uint32_t>(d[o + 1]) << 8; }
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

int load_bmp(const uint8_t* dados, size_t n, raster::Image& img, int largura, int altura) {
    int w = 0, h = 0;
    if (!bmp_size(dados, n, w, h)) return BMP_INVALIDO;
    if (w != largura || (h != altura && h != -altura)) return BMP_TAMANHO;
    // SDL reads a header, palette or RLE stream cut short as zeros and gives a
    // black picture without a word; a file that ends before its pixels begin is
    // refused here. (Uncompressed pixels cut short SDL refuses itself.)
    const uint32_t cabecalho = le32(dados, 14);
    const uint64_t fim_cabecalho = 14 + static_cast<uint64_t>(cabecalho);
    if (fim_cabecalho > n) return BMP_INVALIDO;
    uint64_t inicio_pixels = le32(dados, 10);
    if (inicio_pixels == 0) {
        // No offset given: the pixels follow the palette.
        const uint32_t bits = le16(dados, cabecalho == 12 ? 24 : 28);
        uint64_t cores = 0;
        if (bits <= 8) cores = cabecalho >= 40 && le32(dados, 46) != 0 ? le32(dados, 46) : 1u << bits;
        inicio_pixels = fim_cabecalho + cores * (cabecalho == 12 ? 3 : 4);
    }
    if (inicio_pixels >= n) return BMP_INVALIDO;
    SDL_RWops* rw = SDL_RWFromConstMem(dados, static_cast<int>(std::min<size_t>(n, INT32_MAX)));
    if (!rw) return BMP_INVALIDO;
    SDL_Surface* raw = SDL_LoadBMP_RW(rw, 1);
    if (!raw) return BMP_INVALIDO;
    if (raw->w != largura || raw->h != altura) {
        SDL_FreeSurface(raw);
        return BMP_TAMANHO;
    }
    // Converted straight into the picture's own pixels (a picture loaded again
    // at the same size keeps its memory), then made opaque.
    img.create(largura, altura, 0);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(img.px.data(), largura, altura, 32, largura * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    const bool ok = s && SDL_SetSurfaceBlendMode(raw, SDL_BLENDMODE_NONE) == 0 &&
                    SDL_SetColorKey(raw, SDL_FALSE, 0) == 0 && SDL_BlitSurface(raw, nullptr, s, nullptr) == 0;
    SDL_FreeSurface(s);
    SDL_FreeSurface(raw);
    if (!ok) {
        img.destroy();
        return BMP_INVALIDO;
    }
    raster::make_opaque(img);
    return 0;
}

int load_bmp(const std::string& path, raster::Image& img, int largura, int altura) {
    if (largura <= 0 || altura <= 0 || largura > 16384 || altura > 16384) return BMP_TAMANHO;
    std::string bytes;
    if (!LEARQUIVO(path, bytes, bmp_file_limit(largura, altura))) return BMP_FALTA;
    return load_bmp(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), img, largura, altura);
}

int save_png(const std::string& path, const raster::Image& pagina, bool novo, std::string* motivo) {
    if (pagina.empty()) return 1;
    raster::Image img = pagina;
    raster::make_opaque(img);
    // Pixels are 0xAARRGGBB words: B, G, R, A in memory on this little-endian machine.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(img.w);
    png.height = static_cast<png_uint_32>(img.h);
    png.format = PNG_FORMAT_BGRA;
    const auto passo = static_cast<png_int_32>(img.w * 4);
    png_alloc_size_t tamanho = 0;
    if (!png_image_write_to_memory(&png, nullptr, &tamanho, 0, img.px.data(), passo, nullptr)) return 2;
    std::string bytes(tamanho, '\0');
    const bool ok = png_image_write_to_memory(&png, bytes.data(), &tamanho, 0, img.px.data(), passo, nullptr);
    png_image_free(&png);
    if (!ok) return 2;
    bytes.resize(tamanho);
    std::string porque;
    const bool gravou = novo ? GRAVANOVO(path, bytes, porque) : GRAVAARQUIVO(path, bytes, porque);
    if (motivo) *motivo = porque;
    return gravou ? 0 : 3;
}

bool load_png(const std::string& path, raster::Image& img, int maximo) {
    std::string bytes;
    if (!LEARQUIVO(path, bytes, 4 * 1024 * 1024)) return false;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return false;
    if (png.width == 0 || png.height == 0 || png.width > static_cast<png_uint_32>(maximo) ||
        png.height > static_cast<png_uint_32>(maximo)) {
        png_image_free(&png);
        return false;
    }
    png.format = PNG_FORMAT_BGRA;
    raster::Image lida;
    lida.create(static_cast<int>(png.width), static_cast<int>(png.height), 0);
    if (!png_image_finish_read(&png, nullptr, lida.px.data(), static_cast<png_int_32>(png.width * 4), nullptr)) {
        png_image_free(&png);
        return false;
    }
    img = std::move(lida);
    return true;
}

}  // namespace plat
