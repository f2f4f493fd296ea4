// The game as its own program, built twice: with the headless front and with the
// SDL front. footprint_bench runs it as a child.
//
//   startup_probe T0_NS        starts the game and, when the first main-menu
//                              frame has been shown, prints one line and ends:
//                              "work_ms=... sleeps_ms=... renderer_ms=..."
//                              work_ms runs from T0_NS (CLOCK_MONOTONIC, taken by
//                              the parent before it started this program) with
//                              the start-up sequence's own sleeps taken out.
//                              The SDL build adds a line with the other steps,
//                              and, once the game has closed, one with the
//                              sound thread's: "synth_ms=... soundfont_ms=...
//                              ready_ms=..." (ready_ms from T0_NS).
//   startup_probe --tape N FILE  plays pack mine N from its tape in the window,
//                              at the game's own pace, until the tape ends.
//   startup_probe --menu       the game as the player starts it, in its menu.
//
// With PROBE_INTERVALS=FILE (SDL build) the probe writes to FILE, when the game
// ends, how far apart the window's updates were from PROBE_SINCE_MS (after its
// start) on: one line per range of milliseconds, "FROM TO COUNT".
//
// In the SDL build the game's calls to SDL_Delay, SDL_Init, SDL_CreateRenderer and
// the like are timed on their way to SDL.
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>
#include <sstream>
#include <string>

#include "app/startup.h"
#include "core/frameloop.h"
#include "core/world.h"
#include "play/play.h"
#include "play/tape.h"
#ifdef PROBE_HEADLESS
#include "platform/headless.h"
#else
#include "fronts/game_start.h"
#include "platform/sdl_front.h"
#endif

// The other steps of the window's start-up, for the breakdown line.
double INIT_MS = 0, JANELA_MS = 0, AUDIO_MS = 0, MOSTRA_MS = 0;
int MOSTRAS = 0;

namespace {

double agora_ms() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double DORMIDO_MS = 0, RENDERER_MS = 0;
double T0_MS = 0, MAIN_MS = 0;
std::vector<double> ATUALIZACOES;  // when the window was updated, ms
bool GUARDA_ATUALIZACOES = std::getenv("PROBE_INTERVALS") != nullptr;

// The intervals between the window's updates, counted by ranges of milliseconds.
[[maybe_unused]] void escreve_intervalos() {
    const char* arquivo = std::getenv("PROBE_INTERVALS");
    if (!arquivo) return;
    const char* desde = std::getenv("PROBE_SINCE_MS");
    const double t0 = MAIN_MS + (desde ? std::atof(desde) : 0);
    static const double limites[] = {0, 2, 5, 10, 14, 15, 16, 17, 18, 19, 25, 30, 35, 40, 50, 100, 1e9};
    constexpr int N = sizeof limites / sizeof limites[0] - 1;
    int conta[N] = {};
    double antes = -1;
    for (double t : ATUALIZACOES) {
        if (t < t0) continue;
        if (antes >= 0)
            for (int i = 0; i < N; ++i)
                if (t - antes >= limites[i] && t - antes < limites[i + 1]) ++conta[i];
        antes = t;
    }
    std::ofstream out(arquivo);
    for (int i = 0; i < N; ++i) out << limites[i] << ' ' << limites[i + 1] << ' ' << conta[i] << '\n';
}

int QUADROS = 0;
void (*INICIOORIGINAL)() = nullptr;
int MINA = 0;

// At the start of the second frame the first main-menu frame has been shown.
void conta_quadro() {
    if (INICIOORIGINAL) INICIOORIGINAL();
    if (++QUADROS < 2) return;
    double dormido = DORMIDO_MS;
#ifdef PROBE_HEADLESS
    dormido = 0;  // the headless front's sleeps only move its clock
    for (int64_t ms : headless::sleeps()) DORMIDO_MS += static_cast<double>(ms);
#endif
    std::printf("work_ms=%.1f sleeps_ms=%.1f renderer_ms=%.1f\n", agora_ms() - T0_MS - dormido, DORMIDO_MS,
                RENDERER_MS);
#ifndef PROBE_HEADLESS
    std::printf("before main %.0f ms; SDL_Init %.0f; window %.0f; audio device %.0f; %d presents %.0f ms\n",
                MAIN_MS - T0_MS, INIT_MS, JANELA_MS, AUDIO_MS, MOSTRAS, MOSTRA_MS);
#endif
    std::fflush(stdout);
    GPEDIUFECHAR = true;
}

void no_menu() {
    INICIOORIGINAL = GINICIOQUADRO;
    GINICIOQUADRO = conta_quadro;
}

void na_fita() { COMECAMINA(MINA, 0); }

}  // namespace

#ifndef PROBE_HEADLESS
#include <SDL.h>

template <typename F>
F real(const char* nome) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, nome));
}

extern "C" void SDL_Delay(Uint32 ms) {
    static auto f = real<void (*)(Uint32)>("SDL_Delay");
    const double t = agora_ms();
    f(ms);
    DORMIDO_MS += agora_ms() - t;
}

extern "C" SDL_Renderer* SDL_CreateRenderer(SDL_Window* w, int indice, Uint32 flags) {
    static auto f = real<SDL_Renderer* (*)(SDL_Window*, int, Uint32)>("SDL_CreateRenderer");
    const double t = agora_ms();
    SDL_Renderer* r = f(w, indice, flags);
    RENDERER_MS += agora_ms() - t;
    return r;
}

extern "C" int SDL_Init(Uint32 flags) {
    static auto f = real<int (*)(Uint32)>("SDL_Init");
    const double t = agora_ms();
    const int r = f(flags);
    INIT_MS += agora_ms() - t;
    return r;
}

extern "C" SDL_Window* SDL_CreateWindow(const char* titulo, int x, int y, int w, int h, Uint32 flags) {
    static auto f = real<SDL_Window* (*)(const char*, int, int, int, int, Uint32)>("SDL_CreateWindow");
    const double t = agora_ms();
    SDL_Window* r = f(titulo, x, y, w, h, flags);
    JANELA_MS += agora_ms() - t;
    return r;
}

extern "C" SDL_AudioDeviceID SDL_OpenAudioDevice(const char* d, int c, const SDL_AudioSpec* q, SDL_AudioSpec* o,
                                                 int m) {
    static auto f = real<SDL_AudioDeviceID (*)(const char*, int, const SDL_AudioSpec*, SDL_AudioSpec*, int)>(
        "SDL_OpenAudioDevice");
    const double t = agora_ms();
    const SDL_AudioDeviceID r = f(d, c, q, o, m);
    AUDIO_MS += agora_ms() - t;
    return r;
}

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* w, const SDL_Rect* r, int n) {
    static auto f = real<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
    const double t = agora_ms();
    const int v = f(w, r, n);
    MOSTRA_MS += agora_ms() - t;
    ++MOSTRAS;
    if (GUARDA_ATUALIZACOES) ATUALIZACOES.push_back(agora_ms());
    return v;
}

extern "C" void SDL_RenderPresent(SDL_Renderer* r) {
    static auto f = real<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
    const double t = agora_ms();
    f(r);
    MOSTRA_MS += agora_ms() - t;
    ++MOSTRAS;
    if (GUARDA_ATUALIZACOES) ATUALIZACOES.push_back(agora_ms());
}

#endif

// The game's start-up: in the SDL build the real game's own, from its command
// line (folders, the pictures' check, options.ini; the player's files where
// GRUTALHA_USER_DIR says); headless, the game from its data folder.
int joga() {
#ifdef PROBE_HEADLESS
    return GRUTALHA();
#else
    std::string dados = GRUTALHA_RUN_DIR;
    char* args[] = {const_cast<char*>("grutalha"), const_cast<char*>("--data"), dados.data(), nullptr};
    const int r = JOGANAJANELA(3, args);
    double sinte = 0, soundfont = 0, pronto = 0;
    sdlfront::tempos_do_som(sinte, soundfont, pronto);
    if (T0_MS > 0)
        std::printf("synth_ms=%.1f soundfont_ms=%.1f ready_ms=%.1f\n", sinte, soundfont, pronto > 0 ? pronto - T0_MS : -1);
    escreve_intervalos();
    return r;
#endif
}

int main(int argc, char** argv) {
    MAIN_MS = agora_ms();
    if (chdir(GRUTALHA_RUN_DIR) != 0) return 1;
#ifdef PROBE_HEADLESS
    headless::reset();
    headless::keep_sleeps(true);
#endif
    if (argc == 4 && std::string(argv[1]) == "--tape") {
        MINA = std::atoi(argv[2]);
        std::ifstream in(argv[3]);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string msg;
        if (!LEFITA(ss.str(), GFITA, msg) || GFITA.empty()) return 2;
        GFITAACABOU = false;
        GAPOSINICIO = na_fita;
        ATUALIZACOES.reserve(1 << 16);
        return joga();
    }
    if (argc == 2 && std::string(argv[1]) == "--menu") {
        ATUALIZACOES.reserve(1 << 16);
        return joga();
    }
    if (argc != 2) return 2;
    T0_MS = std::strtod(argv[1], nullptr) / 1e6;
    GAPOSINICIO = no_menu;
    return joga();
}
