// The mine pack: the game's record walk and placing (LEPACOTE, as LOADMINE runs
// it on minas.bin), and the mine tool's reading and checks of a whole pack.
#include "core/world.h"
#include "fuzz.h"
#include "mines/minefile.h"
#include "mines/pack.h"

FUZZ_ENTRY {
    PREPARAMINAS();
    GJOGO = TJOGO{};
    GMINA = TMINA{};
    GBONECO = TBONECO{};
    if (LEPACOTE(data, size, 0, 1) == 0) {
        // The first record, and the last one the count offers: the whole walk.
        LEPACOTE(data, size, 1, 0);
        LEPACOTE(data, size, GJOGO.QUANTMINAS, 0);
    }
    const minefile::Pack p = minefile::decode_pack(std::vector<uint8_t>(data, data + size));
    // The checks write a few lines per record and one per mine number the count
    // offers without a record: a few dozen of each show every check.
    if (p.records.size() <= 32 && p.count <= 64) minefile::check_pack(p);
    // Every complete record is written back byte for byte.
    if (p.problems.empty() && size >= 2)
        EXIGE(minefile::encode_pack(p.count, p.records) == std::vector<uint8_t>(data, data + size),
              "a pack read without damage is written back unchanged");
    return 0;
}
