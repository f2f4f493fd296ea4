// The busy play frame: DESENHA itself, and its draw list replayed through our
// raster and through SDL2's blitters set up as a game on SDL would (the page and
// opaque pictures without alpha, no blend for copy, a run-length encoded colour
// key for key, per-pixel alpha for alpha, surface alpha n for blend n, with the
// colour key only where the picture has key pixels), against a memcpy of one
// 800 x 600 page. Prints the ratios beside their goals at the end.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "bench_report.h"
#include "busy_frame.h"
#include "core/images.h"
#include "core/screen.h"
#include "core/world.h"
#include "draw/boxes.h"
#include "draw/scene.h"
#include "draw/text.h"
#include "platform/page_scaler.h"

namespace {

// Recording must be switched off before returning, because DESENHA would otherwise keep writing
// through a pointer to this local vector.
std::vector<TDESENHO> grava(bool escura) {
    PREPARAARTE();
    MONTAQUADROCHEIO(escura, 3);
    std::vector<TDESENHO> lista;
    GRAVADESENHOS(&lista);
    DESENHA();
    GRAVADESENHOS(nullptr);
    return lista;
}

// The first call records both lists, whichever is asked for, and later calls reuse them. The
// benchmarks fetch their list before the timed loop, so loading and recording stay out of the
// figures.
const std::vector<TDESENHO>& lista(bool escura) {
    static const std::vector<TDESENHO> claro = grava(false), escuro = grava(true);
    return escura ? escuro : claro;
}

void desenha_nosso(raster::Image& tela, const std::vector<TDESENHO>& l) {
    for (const TDESENHO& d : l) {
        if (d.TIPO == TDESENHO::PUT)
            raster::put(tela, d.X, d.Y, *d.IMG, d.SX, d.SY, d.SW, d.SH, d.MODO, d.N);
        else
            raster::fill_box(tela, d.X, d.Y, d.X + d.SW - 1, d.Y + d.SH - 1, d.COR);
    }
}

// SDL surfaces over our own pixels, one per picture and way of drawing it.
struct SDLReplay {
    SDL_Surface* tela = nullptr;
    // The key includes the mode and n because blend mode, colour key and alpha are state of the
    // SDL surface, so one picture drawn in two ways needs two surfaces.
    std::map<std::tuple<const raster::Image*, raster::Mode, int>, SDL_Surface*> sup;
    struct Passo {
        SDL_Surface* s;
        SDL_Rect src, dst;
        uint32_t cor;
    };
    // A step with a null s is a box fill and uses only dst and cor.
    std::vector<Passo> passos;

    SDL_Surface* superficie(const raster::Image* img, raster::Mode m, int n) {
        auto& s = sup[{img, m, n}];
        if (s) return s;
        // As a game on SDL would set them up: opaque pictures without an alpha
        // channel, keyed ones run-length encoded.
        const bool opaca = m == raster::Mode::Copy || m == raster::Mode::Key;
        s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(img->px.data()), img->w, img->h, 32,
                                               img->w * 4, opaca ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888);
        switch (m) {
            case raster::Mode::Copy: SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE); break;
            case raster::Mode::Key:
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                SDL_SetColorKey(s, SDL_TRUE, 0x00FF00FFu);
                SDL_SetSurfaceRLE(s, SDL_TRUE);
                break;
            case raster::Mode::Alpha: SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND); break;
            case raster::Mode::Blend: {
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
                // A colour key on a picture without key pixels would only send SDL
                // down its slower keyed blender for nothing.
                bool tem_chave = false;
                for (uint32_t p : img->px) tem_chave = tem_chave || raster::is_key(p);
                if (tem_chave) SDL_SetColorKey(s, SDL_TRUE, 0xFFFF00FFu);
                SDL_SetSurfaceAlphaMod(s, static_cast<Uint8>(n));
                break;
            }
        }
        return s;
    }
    SDLReplay(raster::Image& pagina, const std::vector<TDESENHO>& l) {
        // The page in the window's own format.
        tela = SDL_CreateRGBSurfaceWithFormatFrom(pagina.px.data(), pagina.w, pagina.h, 32, pagina.w * 4,
                                                  SDL_PIXELFORMAT_RGB888);
        SDL_SetSurfaceBlendMode(tela, SDL_BLENDMODE_NONE);
        for (const TDESENHO& d : l) {
            const auto i = [](int64_t v) { return static_cast<int>(v); };
            if (d.TIPO == TDESENHO::PUT)
                passos.push_back({superficie(d.IMG, d.MODO, d.N),
                                  {i(d.SX), i(d.SY), i(d.SW), i(d.SH)},
                                  {i(d.X), i(d.Y), i(d.SW), i(d.SH)},
                                  0});
            else
                passos.push_back({nullptr, {}, {i(d.X), i(d.Y), i(d.SW), i(d.SH)}, d.COR});
        }
    }
    ~SDLReplay() {
        for (auto& [k, s] : sup) SDL_FreeSurface(s);
        SDL_FreeSurface(tela);
    }
    void desenha() {
        for (Passo& p : passos) {
            SDL_Rect dst = p.dst;  // SDL writes the clipped rectangle back
            if (p.s) {
                SDL_Rect src = p.src;
                SDL_BlitSurface(p.s, &src, tela, &dst);
            } else {
                SDL_FillRect(tela, &dst, p.cor);
            }
        }
    }
};

// The whole frame as play draws it, its logic too, the miner stepping on so the
// view scrolls; cache 1: still cells from their composed pictures (the game's
// way), 0: every cell in layers.
void BM_Desenha(benchmark::State& st) {
    const bool escura = st.range(0) != 0;
    CACHECELULAS(st.range(1) != 0);
    PREPARAARTE();
    int64_t passo = 1;
    for (auto _ : st) {
        MONTAQUADROCHEIO(escura, passo);
        DESENHA();
        passo = passo % 8 + 1;
        benchmark::DoNotOptimize(TELA().px.data());
    }
    CACHECELULAS(true);
}

// The page is not cleared between iterations; each replay draws over the last one, just as in
// BM_SDL.
void BM_Nosso(benchmark::State& st) {
    const auto& l = lista(st.range(0) != 0);
    raster::Image tela(800, 600, 0xFF000000u);
    for (auto _ : st) {
        desenha_nosso(tela, l);
        benchmark::DoNotOptimize(tela.px.data());
    }
    // Counts every entry of the list, box fills included.
    st.counters["puts"] = static_cast<double>(l.size());
}

void BM_SDL(benchmark::State& st) {
    const auto& l = lista(st.range(0) != 0);
    raster::Image tela(800, 600, 0xFF000000u);
    // Built outside the loop so that only blits and fills are timed. Declared after tela, it is
    // destroyed first, while the pixels it borrows still exist.
    SDLReplay r(tela, l);
    for (auto _ : st) {
        r.desenha();
        benchmark::DoNotOptimize(tela.px.data());
    }
}

void BM_MemcpyPagina(benchmark::State& st) {
    raster::Image a(800, 600, 0xFF102030u), b(800, 600, 0);
    for (auto _ : st) {
        // One page is 800 x 600 x 4 = 1,920,000 bytes.
        std::memcpy(b.px.data(), a.px.data(), a.px.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(b.px.data());
        benchmark::ClobberMemory();
    }
}

// The SDL front's own scaling without a GPU (page_scaler): a page that changes
// everywhere every frame (as the main menu's moving gradient does) into an output
// of w x h, sharp mode.
void BM_Escala(benchmark::State& st) {
    const int w = static_cast<int>(st.range(0)), h = static_cast<int>(st.range(1));
    raster::Image a(800, 600), b(800, 600);
    for (size_t i = 0; i < a.px.size(); ++i) {
        a.px[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
        b.px[i] = a.px[i] ^ 0x00101010u;
    }
    std::vector<uint32_t> saida(static_cast<size_t>(w) * h);
    janela::Escalador e;
    int y0 = 0, y1 = 0, vez = 0;
    for (auto _ : st) {
        e.desenha((vez ^= 1) ? a.px.data() : b.px.data(), saida.data(), w, w, h, janela::Escala::Sharp, y0, y1);
        benchmark::DoNotOptimize(saida.data());
    }
}

// The same with the main menu's frames: its backdrop moving under the logo, the
// icons (one selected, with its glow) and the caption, as TELAMENU draws them.
void BM_EscalaMenu(benchmark::State& st) {
    const int w = static_cast<int>(st.range(0)), h = static_cast<int>(st.range(1));
    PREPARAARTE();
    GRED = 0, GGREEN = 0, GBLUE = 1, GGRAD = 0;
    std::vector<raster::Image> quadros;
    for (int q = 0; q < 4; ++q) {
        DRAWBACKGROUND();
        PUTLOGO(290, 40);
        raster::put(TELA(), 32, 284, GBITMAP[277], raster::Mode::Alpha);
        for (int i = 0; i < 9; ++i)
            raster::put(TELA(), 80 * i + 48, 300, GBITMAP[276], 64 * i, i == 0 ? 64 : 0, 64, 64, raster::Mode::Key);
        ESCREVECENTRO("New game", 380, 1, 1);
        quadros.push_back(TELA());
    }
    std::vector<uint32_t> saida(static_cast<size_t>(w) * h);
    janela::Escalador e;
    int y0 = 0, y1 = 0;
    size_t vez = 0;
    for (auto _ : st) {
        e.desenha(quadros[vez++ % quadros.size()].px.data(), saida.data(), w, w, h, janela::Escala::Sharp, y0, y1);
        benchmark::DoNotOptimize(saida.data());
    }
}

BENCHMARK(BM_Escala)->ArgNames({"w", "h"})->Args({800, 600})->Args({1200, 900})->Args({1920, 1080});
BENCHMARK(BM_EscalaMenu)->ArgNames({"w", "h"})->Args({800, 600})->Args({1920, 1080});
BENCHMARK(BM_Desenha)->ArgNames({"dark", "cache"})->Args({0, 1})->Args({0, 0})->Args({1, 1})->Args({1, 0});
BENCHMARK(BM_Nosso)->ArgName("dark")->Arg(0)->Arg(1);
BENCHMARK(BM_SDL)->ArgName("dark")->Arg(0)->Arg(1);
BENCHMARK(BM_MemcpyPagina);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Relator rel;
    benchmark::RunSpecifiedBenchmarks(&rel);
    const double mem = rel.ns["BM_MemcpyPagina/"];
    std::printf("\nBusy frame, same draw list (CPU time)                  measured     goal\n");
    for (const char* k : {"0", "1"}) {
        const std::string a = std::string("dark:") + k;
        const double nosso = rel.ns["BM_Nosso/" + a], sdl = rel.ns["BM_SDL/" + a];
        const bool lit = *k == '0';
        const double meta = lit ? 0.4 : 0.5;
        if (nosso > 0 && sdl > 0 && mem > 0) {
            MOSTRA(lit ? "lit mine: ours / SDL2" : "dark mine: ours / SDL2", nosso / sdl, lit ? "<= 0.4" : "<= 0.5",
                   nosso / sdl <= meta);
            MOSTRA(lit ? "lit mine: ours / page memcpy" : "dark mine: ours / page memcpy", nosso / mem,
                   lit ? "<= 4" : "<= 8", nosso / mem <= (lit ? 4 : 8));
        }
    }
    std::printf("\nBusy frame as play draws it, DESENHA with its logic (CPU time)   measured     goal\n");
    for (const char* k : {"0", "1"}) {
        const bool lit = *k == '0';
        const double com = rel.ns[std::string("BM_Desenha/dark:") + k + "/cache:1"],
                     sem = rel.ns[std::string("BM_Desenha/dark:") + k + "/cache:0"];
        if (com <= 0 || sem <= 0 || mem <= 0) continue;
        MOSTRA(lit ? "lit mine: DESENHA / page memcpy" : "dark mine: DESENHA / page memcpy", com / mem,
               lit ? "<= 1.6" : "", !lit || com / mem <= 1.6);
        MOSTRA(lit ? "  every cell in layers / page memcpy" : "  every cell in layers / page memcpy", sem / mem, "",
               true);
    }
    std::printf("\nScaling a changing page every frame (CPU time; 60 frames a second)\n");
    for (const char* f : {"BM_Escala", "BM_EscalaMenu"})
        for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1200, 900}, std::pair{1920, 1080}}) {
            const auto it = rel.ns.find(std::string(f) + "/w:" + std::to_string(w) + "/h:" + std::to_string(h));
            if (it == rel.ns.end()) continue;
            std::printf("  %-5s %4d x %-4d ms a frame, %% of a core at 60/s %6.2f  %5.1f %%\n",
                        *(f + 9) ? "menu" : "noise", w, h, it->second / 1e6, it->second * 60 / 1e9 * 100);
        }
    benchmark::Shutdown();
    return 0;
}
