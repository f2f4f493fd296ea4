// Play without drawing: frames of the play handler's rules, run through the frame
// loop with the headless front, on two mines:
//   - the pack's full-size mine (50, 100 x 60) from the middle of its solution
//     tape, the miner digging and climbing while the rocks around him settle;
//   - a made-up 100 x 60 mine crowded with falling and pushed objects.
// Each iteration plays a batch of frames from a saved state; the result is
// frames a second of CPU time. The game starts as the real one does (GRUTALHA
// with the headless front); the benchmarks run from its start-up hook.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "bench_report.h"
#include "in_game.h"
#include "app/startup.h"
#include "core/frameloop.h"
#include "core/screen.h"
#include "core/world.h"
#include "platform/headless.h"
#include "play/play.h"
#include "play/snapshot.h"
#include "play/tape.h"

namespace {

constexpr int MINA = 50;
constexpr int64_t LOTE = 200;  // frames per iteration

using Estado = ESTADOJOGO;

Estado* MEIODAFITA = nullptr;
Estado* LOTADA = nullptr;
int64_t QUADROSFITA = 0;

// The play screen without its drawing.
void so_regras() { REGRASJOGO(); }

void joga(benchmark::State& st, const Estado& e) {
    for (auto _ : st) {
        e.volta();
        for (int64_t i = 0; i < LOTE; ++i) QUADRO();
        benchmark::DoNotOptimize(GOBJECTS);
    }
    st.SetItemsProcessed(st.iterations() * LOTE);
    if (GJOGO.STATUS != STATUSJOGO) st.SkipWithError("play ended inside the batch");
}

void BM_JogoMinaCheia(benchmark::State& st) { joga(st, *MEIODAFITA); }

// The same frames with the play screen's drawing, as the headless runner plays them.
decltype(GSTATUS[STATUSJOGO].TELA) COMDESENHO = nullptr;
void BM_JogoComDesenho(benchmark::State& st) {
    GSTATUS[STATUSJOGO].TELA = COMDESENHO;
    joga(st, *MEIODAFITA);
    GSTATUS[STATUSJOGO].TELA = so_regras;
}
void BM_JogoLotada(benchmark::State& st) { joga(st, *LOTADA); }

// The tape's step of a frame with a 10 MB tape (3.3 million waits): the tape is
// lent to the demo's interpreter, so the step costs the same for any length.
void BM_FitaLonga(benchmark::State& st) {
    const Estado antes = [] {
        Estado e;
        e.guarda();
        return e;
    }();
    std::string fita;
    for (int i = 0; i < 3333333; ++i) fita += "W01";
    GFITA = std::move(fita);
    GFITAACABOU = false;
    POSITDEMO = DEMOW1 = DEMOW2 = 0;
    GBONECO.BROCANDO = GBONECO.PICARETANDO = 0;
    for (auto _ : st) {
        GANCHOFITA();
        benchmark::DoNotOptimize(GKEY);
        if (GFITAACABOU) GFITAACABOU = false, POSITDEMO = 0;
    }
    antes.volta();
}

// A 100 x 60 mine of stacks: every other column holds objects in one row of
// three over two empty rows, all of them falling, a tenth of them being
// pushed; the miner stands walled in at the top left, out of the way.
void monta_lotada() {
    for (int64_t x = -1; x <= 100; ++x)
        for (int64_t y = -1; y <= 60; ++y) {
            FUNDO(x, y) = 1;
            FRENTE(x, y) = 0;
            GOBJECT(x, y) = TOBJECT{};
            GOBJECT(x, y).OBJETO = (x < 0 || y < 0 || x > 99 || y > 59) ? KINDBORDA : 0;
        }
    static const uint8_t quedas[] = {64, 65, 66, 67, 68, 69, 70, 41, 57, 72};
    int n = 0;
    for (int64_t y = 3; y < 59; y += 3)
        for (int64_t x = 4; x < 100; x += 2) {
            TOBJECT& c = GOBJECT(x, y);
            c.OBJETO = quedas[(x + y) % 10];
            c.CAINDO = 1;
            c.CONTADOR = 1 + (x + y) % 7;
            if (++n % 10 == 0) {
                c.CAINDO = 0;
                c.EMPURRAO = 1 + (n / 10) % 2;
            }
        }
    for (int64_t y = 0; y < 60; ++y) GOBJECT(y % 2 ? 2 : 2, y).OBJETO = 26;  // a wall beside the miner
    for (int64_t x = 0; x < 100; ++x) GOBJECT(x, 59).OBJETO = 26;           // and a floor
    GMINA.LARGURA = 99, GMINA.ALTURA = 59, GMINA.TESOUROS = 1, GMINA.TEMPOLIMITE = 0, GMINA.ESCURA = 0;
    GBONECO.X = 0, GBONECO.Y = 1, GBONECO.MOVIMENTO = 0, GBONECO.MORTE = 0;
    GOBJECT(0, 2).OBJETO = 26;
    GFITA.clear();
    GKEY = GKEYBEFORE = "";
    INICIADO = 1;
}

int CODIGO = 0;

void no_inicio() {
    // The full-size mine from its tape, with drawing, as far as half the tape.
    std::ifstream in(std::string(GRUTALHA_SOURCE_DIR) + "/data/mines/050-grutalha.tape");
    std::stringstream ss;
    ss << in.rdbuf();
    std::string msg;
    if (!LEFITA(ss.str(), GFITA, msg) || GFITA.empty()) {
        std::fprintf(stderr, "the tape of mine %d cannot be read: %s\n", MINA, msg.c_str());
        CODIGO = 1;
        GPEDIUFECHAR = true;
        return;
    }
    GFITAACABOU = false;
    COMECAMINA(MINA, 0);
    // The tape takes 4,157 frames; by frame 1,200 the dig is well under way.
    while (QUADROSFITA < 1200 && GJOGO.STATUS == STATUSJOGO && GBONECO.MORTE == 0) {
        QUADRO();
        ++QUADROSFITA;
    }
    COMDESENHO = GSTATUS[STATUSJOGO].TELA;
    GSTATUS[STATUSJOGO].TELA = so_regras;
    static Estado meio, lotada;
    meio.guarda();
    MEIODAFITA = &meio;
    monta_lotada();
    lotada.guarda();
    LOTADA = &lotada;

    BENCHMARK(BM_JogoMinaCheia);
    BENCHMARK(BM_JogoLotada);
    BENCHMARK(BM_JogoComDesenho);
    BENCHMARK(BM_FitaLonga);
    Relator rel;
    benchmark::RunSpecifiedBenchmarks(&rel);
    std::printf("\nLogic without drawing (frames a second of CPU)      measured     goal\n");
    auto linha = [&](const char* nome, const char* chave) {
        const double ns = rel.ns[chave];
        if (ns > 0) MOSTRA(nome, 1e9 * LOTE / ns, ">= 50000", 1e9 * LOTE / ns >= 50000, "%.0f");
    };
    linha("full-size pack mine, mid-tape", "BM_JogoMinaCheia/");
    linha("crowded made-up mine", "BM_JogoLotada/");
    if (const double ns = rel.ns["BM_JogoComDesenho/"]; ns > 0)
        MOSTRA("full-size mine with drawing, mid-tape", 1e9 * LOTE / ns, ">= 20000", 1e9 * LOTE / ns >= 20000,
               "%.0f");
    if (const double ns = rel.ns["BM_FitaLonga/"]; ns > 0)
        MOSTRA("tape step, 10 MB tape (ns)", ns, "<= 1000", ns <= 1000, "%.0f");
    GPEDIUFECHAR = true;  // the frame loop ends at once
}

}  // namespace

int main(int argc, char** argv) { return RODANOJOGO(argc, argv, no_inicio, CODIGO); }
