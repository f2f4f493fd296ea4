// Recorded runs (kept runs, runs carried by links): LECORRIDA's reading; a run
// it takes writes back as text that reads as the same run.
#include "play/run.h"

#include "fuzz.h"

FUZZ_ENTRY {
    TCORRIDA c;
    std::string erro;
    if (!LECORRIDA(TEXTO(data, size), c, erro)) {
        EXIGE(erro.rfind("line ", 0) == 0, "a refused run names its line");
        return 0;
    }
    TCORRIDA d;
    EXIGE(LECORRIDA(ESCREVECORRIDA(c), d, erro), "a run read writes back as a run");
    EXIGE(d.quadrostotal() == c.quadrostotal() && ESCREVECORRIDA(d) == ESCREVECORRIDA(c),
          "and as the same run");
    return 0;
}
