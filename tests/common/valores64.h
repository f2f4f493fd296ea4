// Unsigned 64-bit numbers as the files store them (scores, the highest mine
// reached): the edges of the range, and values past it, which do not fit and
// read as a damaged field (0).
#pragma once
#include <cstdint>

struct VALOR64 {
    const char* no_arquivo;  // the digits in the file
    uint64_t lido;           // what the reader makes of them
};

inline const VALOR64 VALORES64[] = {
    {"0", 0},
    {"9223372036854775807", 9223372036854775807u},
    {"9223372036854775808", 9223372036854775808u},
    {"18446744073709551607", 18446744073709551607u},
    {"18446744073709551615", 18446744073709551615u},
    {"18446744073709551616", 0},
    {"99999999999999999999999", 0},
};
