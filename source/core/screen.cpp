/*
 * Keeps two 800 x 600 pages, hands out the one being drawn on and passes the visible one to the
 * platform layer. Beside them sit a random generator with a single 64-bit state, rounding and the
 * failure log. The pages get their size from ADIANTAPAGINAS, directly or through ABRETELA, so one
 * of these comes before drawing.
 */
#include "core/screen.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/platform.h"

raster::Image PAGINA[2];
int64_t PAGINATRABALHO = 0, PAGINAVISIVEL = 0;

raster::Image& TELA() { return PAGINA[PAGINATRABALHO & 1]; }

bool ABRETELA(const std::string& titulo) {
    ADIANTAPAGINAS();  // pages made ahead keep their memory and are only cleared
    PAGINATRABALHO = PAGINAVISIVEL = 0;
    return plat::open_screen(titulo);
}

void ADIANTAPAGINAS() {
    for (raster::Image& p : PAGINA) p.create(800, 600, 0xFF000000u);
}

void DESENHOLIGADO(bool ligado) {
    for (raster::Image& p : PAGINA) p.mudo = !ligado;
}
bool DESENHOLIGADO() { return !PAGINA[0].mudo; }

void FECHATELA() { plat::close_screen(); }

void DEFINEPAGINAS(int64_t trabalho, int64_t visivel) {
    PAGINATRABALHO = trabalho & 1;
    PAGINAVISIVEL = visivel & 1;
}

void DORME(int64_t ms) {
    // When the pages differ, the work page may be half drawn, so nothing is presented here.
    if (PAGINATRABALHO == PAGINAVISIVEL) plat::present(PAGINA[PAGINAVISIVEL], false);
    plat::sleep_ms(ms);
}

namespace {
uint64_t ESTADO = 0x9E3779B97F4A7C15ull;
}

// Seed 0 gives the same state as a program that never seeds.
void RANDOMIZE(uint64_t seed) { ESTADO = seed ^ 0x9E3779B97F4A7C15ull; }

void RANDOMIZE() {
    const double t = plat::timer();
    uint64_t bits;
    std::memcpy(&bits, &t, sizeof bits);
    RANDOMIZE(bits);
}

uint64_t ESTADORND() { return ESTADO; }
void DEFINEESTADORND(uint64_t estado) { ESTADO = estado; }

double RND() {
    // splitmix64: small, fast and good enough for a game.
    uint64_t z = (ESTADO += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits times 2^-53: the largest result is 1 - 2^-53, so floor(2 * RND()) is 0 or 1.
    return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
}

int64_t ARREDONDA(double v) { return static_cast<int64_t>(std::nearbyint(v)); }

void LOGLN(const std::string& texto, int64_t flag) {
    // Banner and entry lines stay quiet; a failure the player must know of
    // reaches stderr.
    if (flag == 0 || texto.empty()) return;
    std::fprintf(stderr, "grutalha: %s\n", texto.c_str());
    std::fflush(stderr);
}
