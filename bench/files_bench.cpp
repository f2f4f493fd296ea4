// The readers of the player's own files that a damaged file could make slow:
// options.ini with thousands of bad lines (read once, in time in proportion to
// its length) and gamecontrollerdb.txt's filter.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/gamepad_map.h"
#include "platform/options.h"

namespace {

// An options.ini of `n` lines the reader cannot take, between two good ones.
std::string linhas_ruins(int64_t n) {
    std::string t = "[window]\nwidth = 1600\n";
    for (int64_t i = 0; i < n; ++i) t += "this is no setting " + std::to_string(i) + "\n";
    return t + "height = 1200\n";
}

void BM_OptionsBadLines(benchmark::State& state) {
    const std::string texto = linhas_ruins(state.range(0));
    for (auto _ : state) {
        std::vector<std::string> avisos;
        benchmark::DoNotOptimize(opcoes::le(texto, avisos));
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * texto.size()));
}
// 1,300 lines is a 30 KB file; 100,000 lines about 2.5 MB.
BENCHMARK(BM_OptionsBadLines)->Arg(1300)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

void BM_ControllerMappings(benchmark::State& state) {
    std::string texto;
    const std::string linha =
        "03000000de280000ff11000001000000,Test Pad,a:b0,b:b1,x:b2,y:b3,back:b6,start:b7,leftshoulder:b4,"
        "rightshoulder:b5,dpup:h0.1,dpdown:h0.4,dpleft:h0.8,dpright:h0.2,leftx:a0,lefty:a1,platform:Linux,\n";
    while (texto.size() + linha.size() <= pad::MAPAS_MAX) texto += linha;
    for (auto _ : state) benchmark::DoNotOptimize(pad::filtra_mapas(texto));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * texto.size()));
}
BENCHMARK(BM_ControllerMappings)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
