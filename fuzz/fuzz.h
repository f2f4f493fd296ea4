// What every fuzz target shares: libFuzzer's entry point, and a check that
// stops the run with a message when a property of the reader does not hold.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/world.h"
#include "platform/headless.h"

#define FUZZ_ENTRY extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)

inline void EXIGE(bool ok, const char* o_que) {
    if (ok) return;
    std::fprintf(stderr, "fuzz: property broken: %s\n", o_que);
    std::abort();
}

inline std::string TEXTO(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Once per run, for the targets that place mines: the kinds' table, and no stall
// guard (placing a mine sleeps a millisecond of the headless clock; millions of
// runs must not look like a game that stopped showing frames).
inline void PREPARAMINAS() {
    static const bool pronto = [] {
        MONTAOBJECTDATA();
        headless::set_stall_limit_ms(INT64_MAX);
        return true;
    }();
    (void)pronto;
}
