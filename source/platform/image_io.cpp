#include "platform/image_io.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace plat {

int load_bmp(const std::string& path, raster::Image& img) {
    SDL_Surface* raw = SDL_LoadBMP(path.c_str());
    if (!raw) return 1;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!s) return 2;
    if (s->w <= 0 || s->h <= 0 || s->w > 16384 || s->h > 16384) {
        SDL_FreeSurface(s);
        return 3;
    }
    raster::Image out(s->w, s->h, 0);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                            static_cast<size_t>(y) * s->pitch);
        uint32_t* d = out.row(y);
        for (int x = 0; x < s->w; ++x) d[x] = src[x] | 0xFF000000u;
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    img = std::move(out);
    return 0;
}

static SDL_Surface* wrap(const raster::Image& img) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(img.px.data()), img.w, img.h, 32,
                                              img.w * 4, SDL_PIXELFORMAT_ARGB8888);
}

int save_bmp(const std::string& path, const raster::Image& img) {
    if (img.empty()) return 1;
    SDL_Surface* s = wrap(img);
    if (!s) return 2;
    const int r = SDL_SaveBMP(s, path.c_str());
    SDL_FreeSurface(s);
    return r == 0 ? 0 : 3;
}

int save_png(const std::string& path, const raster::Image& img) {
    if (img.empty()) return 1;
    SDL_Surface* s = wrap(img);
    if (!s) return 2;
    const int r = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return r == 0 ? 0 : 3;
}

}  // namespace plat
