// Rewind on the pack's largest mine (50, 100 x 60): ten minutes of play kept
// (18,182 frames of 33 ms: the first 4,000 from the mine's solution tape, which
// digs through much of it, then keys held at random, the miner digging, blasting
// and dying, each death's wait ended by the next key), then every kept frame
// rewound once from the last to the first.
//   - memory: what the kept frames take at the end (goal: at most 8 MB);
//   - one frame of rewind: the nearest snapshot restored and the rules replayed
//     to the frame before, on average over the whole rewind (goal: at most 2 ms),
//     without drawing and with it.
// The game starts as the real one does, headless; the benchmarks run from its
// start-up hook.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "bench_report.h"
#include "in_game.h"
#include "app/startup.h"
#include "core/frameloop.h"
#include "core/world.h"
#include "platform/headless.h"
#include "platform/scancodes.h"
#include "play/play.h"
#include "play/rewind.h"
#include "play/snapshot.h"
#include "play/tape.h"

namespace {

constexpr int MINA = 50;
constexpr int64_t DEZMINUTOS = 600000 / 33;

int CODIGO = 0;
int64_t QUADROS = 0;
ESTADOJOGO FIM;

// A small generator of its own, so that the run is the same on every machine.
uint64_t SEMENTE = 12345;
uint64_t sorteia(uint64_t n) {
    SEMENTE = SEMENTE * 6364136223846793005ull + 1442695040888963407ull;
    return (SEMENTE >> 33) % n;
}

void joga_dez_minutos() {
    std::ifstream in(std::string(GRUTALHA_SOURCE_DIR) + "/data/mines/050-grutalha.tape");
    std::stringstream ss;
    ss << in.rdbuf();
    std::string msg;
    if (!LEFITA(ss.str(), GFITA, msg) || GFITA.empty()) {
        std::fprintf(stderr, "the tape of mine %d cannot be read: %s\n", MINA, msg.c_str());
        CODIGO = 1;
        return;
    }
    GFITAACABOU = false;
    COMECAMINA(MINA, 0);
    static const int teclas[] = {sc::LEFT, sc::RIGHT, sc::UP, sc::DOWN, sc::LEFT, sc::RIGHT,
                                 sc::Z,    sc::X,     sc::C,  sc::V,    sc::B};
    int segura = 0;
    int64_t ate = 0;
    for (int64_t i = 0; i < DEZMINUTOS * 2 && QUADROSREBOBINA() < DEZMINUTOS; ++i) {
        if (i == 4000) GFITA.clear();  // from here on the keys
        if (GFITA.empty() && i >= ate) {
            if (segura) headless::release(segura);
            segura = teclas[sorteia(sizeof teclas / sizeof teclas[0])];
            headless::press(segura);
            ate = i + 4 + static_cast<int64_t>(sorteia(40));
        }
        GBONECO.VIDAS = 9;  // no game over
        QUADRO();
        ++QUADROS;
        if (GJOGO.STATUS != STATUSJOGO) {
            std::fprintf(stderr, "play left mine %d at frame %lld (status %lld)\n", MINA,
                         static_cast<long long>(i), static_cast<long long>(GJOGO.STATUS));
            CODIGO = 1;
            return;
        }
    }
    if (segura) headless::release(segura);
    FIM.guarda();
}

void BM_RebobinaQuadro(benchmark::State& st, bool desenha) {
    int64_t n = QUADROSREBOBINA() - 1;
    for (auto _ : st) {
        VOLTAQUADRO(n, desenha);
        n = n > 0 ? n - 1 : QUADROSREBOBINA() - 1;
        benchmark::DoNotOptimize(GOBJECTS);
    }
    FIM.volta();
}

void no_inicio() {
    joga_dez_minutos();
    if (CODIGO != 0) {
        GPEDIUFECHAR = true;
        return;
    }
    const double mb = BYTESREBOBINA() / (1024.0 * 1024.0);
    const int64_t kept = QUADROSREBOBINA();
    // Each run goes back over every kept frame exactly once.
    benchmark::RegisterBenchmark("BM_RebobinaQuadro", BM_RebobinaQuadro, false)->Iterations(kept);
    benchmark::RegisterBenchmark("BM_RebobinaQuadroDesenhado", BM_RebobinaQuadro, true)->Iterations(kept);
    Relator rel;
    benchmark::RunSpecifiedBenchmarks(&rel);
    std::printf("\nRewind, mine %d, %lld frames played, %lld kept         measured     goal\n", MINA,
                static_cast<long long>(QUADROS), static_cast<long long>(kept));
    MOSTRA("memory of ten minutes kept, MB", mb, "<= 8", mb <= 8.0);
    const double ms = rel.ns["BM_RebobinaQuadro/"] / 1e6;
    if (ms > 0) MOSTRA("one frame of rewind (no drawing), ms", ms, "<= 2", ms <= 2.0, "%.3f");
    const double msd = rel.ns["BM_RebobinaQuadroDesenhado/"] / 1e6;
    if (msd > 0) MOSTRA("one frame of rewind, drawn, ms", msd, "", true, "%.3f");
    GPEDIUFECHAR = true;  // the frame loop ends at once
}

}  // namespace

int main(int argc, char** argv) { return RODANOJOGO(argc, argv, no_inicio, CODIGO); }
