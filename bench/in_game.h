// A benchmark run inside the game itself, headless: the game starts as
// grutalha-sim starts it, in the runtime folder, and `no_inicio` runs once the
// start-up is done (GAPOSINICIO) and ends the frame loop when it has measured.
#pragma once
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>

#include "app/startup.h"
#include "platform/headless.h"

// The program's exit code: `codigo` as `no_inicio` left it, 1 when the runtime
// folder cannot be entered.
inline int RODANOJOGO(int argc, char** argv, void (*no_inicio)(), const int& codigo) {
    benchmark::Initialize(&argc, argv);
    if (chdir(GRUTALHA_RUN_DIR) != 0) {
        std::fprintf(stderr, "cannot enter %s\n", GRUTALHA_RUN_DIR);
        return 1;
    }
    headless::reset();
    GAPOSINICIO = no_inicio;
    GRUTALHA();
    benchmark::Shutdown();
    return codigo;
}
