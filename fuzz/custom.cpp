// A custom mine (.map): the game's reading and placing for play and for the
// editor, and the mine tool's reading and checks.
#include "core/world.h"
#include "fuzz.h"
#include "mines/custom.h"
#include "mines/minefile.h"

FUZZ_ENTRY {
    PREPARAMINAS();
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
