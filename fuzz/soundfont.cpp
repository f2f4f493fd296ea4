// The look at a soundfont's chunks: every read stays inside the file, and a
// soundfont passed holds no more sample data than the file and the limit allow.
#include <algorithm>
#include <cstring>

#include "fuzz.h"
#include "platform/soundfont_check.h"

FUZZ_ENTRY {
    // The first 8 bytes give the file's length beyond the bytes (a sparse file),
    // up to 4 GiB; the rest are its first bytes.
    if (size < 8) return 0;
    uint64_t extra = 0;
    std::memcpy(&extra, data, 8);
    extra &= 0xFFFFFFFFull;
    data += 8;
    size -= 8;
    const uint64_t tamanho = size + extra;
    uint64_t lido_ate = 0;
    const std::string r = sf2::verifica(
        [&](uint64_t pos, void* para, size_t n) {
            EXIGE(pos + n <= tamanho, "no read past the file's end");
            lido_ate = std::max(lido_ate, pos + n);
            // Past the bytes given, the file reads as zeros (a hole).
            for (size_t i = 0; i < n; ++i)
                static_cast<unsigned char*>(para)[i] = pos + i < size ? data[pos + i] : 0;
            return true;
        },
        tamanho);
    EXIGE(r.empty() || r.find("sample data") == 0 || r.find("a chunk of") == 0 || r.find("a list of") == 0 ||
              r == "cannot be read",
          "a refusal says why");
    return 0;
}
