// PNG screenshots and the window icon, through libpng.
#include <png.h>

#include "platform/arquivo.h"
#include "platform/image_io.h"

namespace plat {

// Returns 0 when written, 1 for an empty page, 2 when encoding fails and 3 when the file can't be
// written; motivo is set only once a write was tried.
int save_png(const std::string& path, const raster::Image& pagina, bool novo, std::string* motivo) {
    if (pagina.empty()) return 1;
    // Work on a copy, since make_opaque changes pixels: 0x00123456 becomes 0xFF123456.
    raster::Image img = pagina;
    raster::make_opaque(img);
    // Pixels are 0xAARRGGBB words: B, G, R, A in memory on this little-endian machine.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(img.w);
    png.height = static_cast<png_uint_32>(img.h);
    png.format = PNG_FORMAT_BGRA;
    // A positive stride means the top row comes first; 32 pixels give 128.
    const auto passo = static_cast<png_int_32>(img.w * 4);
    png_alloc_size_t tamanho = 0;
    // With no buffer this pass only measures, leaving in tamanho the size the second pass needs.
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

// On any failure img keeps its old picture.
bool load_png(const std::string& path, raster::Image& img, int maximo) {
    std::string bytes;
    if (!LEARQUIVO(path, bytes, 4 * 1024 * 1024)) return false;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return false;
    // Checked from the header alone, before memory is taken for the pixels.
    if (png.width == 0 || png.height == 0 || png.width > static_cast<png_uint_32>(maximo) ||
        png.height > static_cast<png_uint_32>(maximo)) {
        png_image_free(&png);
        return false;
    }
    // Set after the header read, which fills in the file's own format; libpng then converts to
    // BGRA.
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
