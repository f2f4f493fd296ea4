// A custom mine (.map): the game's reading and placing for play and for the
// editor, and the mine tool's reading and checks.
#include "core/world.h"
#include "fuzz.h"
#include "platform/headless.h"
#include "mines/custom.h"
#include "mines/minefile.h"

FUZZ_ENTRY {
    static const bool pronto = [] {
        MONTAOBJECTDATA();
        // Placing a mine sleeps a millisecond of the headless clock; millions of
        // runs must not look like a game that stopped showing frames.
        headless::set_stall_limit_ms(INT64_MAX);
        return true;
    }();
    (void)pronto;
    GMINA = TMINA{};
    GBONECO = TBONECO{};
    LEMINAPERS(data, size, 0);
    LEMINAPERS(data, size, 1);
    minefile::Mine m;
    std::vector<std::string> problemas;
    const std::vector<uint8_t> bytes(data, data + size);
    if (minefile::decode_map(bytes, m, problemas)) {
        minefile::check_mine(m);
        if (problemas.empty()) EXIGE(minefile::encode_map(m) == bytes, "a sound .map is written back unchanged");
    }
    return 0;
}
