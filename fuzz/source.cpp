// The readable mine source of the grutalha-mines tool: parsing, and that every
// mine it accepts survives writing and parsing again.
#include "fuzz.h"
#include "mines/minefile.h"

FUZZ_ENTRY {
    minefile::Mine m;
    std::vector<std::string> erros;
    if (!minefile::parse_source(TEXTO(data, size), m, erros)) return 0;
    minefile::check_mine(m);
    minefile::Mine de_novo;
    erros.clear();
    EXIGE(minefile::parse_source(minefile::write_source(m, "again"), de_novo, erros),
          "a written source parses");
    EXIGE(de_novo == m, "a mine survives write_source and parse_source");
    return 0;
}
