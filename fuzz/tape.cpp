// Solution tapes: LEFITA's reading, and the demo's interpreter stepping through
// the script it gives.
#include "core/world.h"
#include "fuzz.h"
#include "play/demo.h"
#include "play/tape.h"

FUZZ_ENTRY {
    std::string roteiro, erro;
    if (!LEFITA(TEXTO(data, size), roteiro, erro)) {
        EXIGE(erro.rfind("line ", 0) == 0, "a refused tape names its line");
        return 0;
    }
    EXIGE(roteiro.size() % 3 == 0, "a tape reads as tokens of three characters");
    GBONECO = TBONECO{};
    GJOGO = TJOGO{};
    TECLASDEMO = roteiro;
    POSITDEMO = 0;
    TEMPMENS = 0;
    DEMOW1 = DEMOW2 = 0;
    for (int i = 0; i < 256; ++i)
        if (PROXIMATECLADEMO() == "ESC") break;
    return 0;
}
