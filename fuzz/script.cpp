// grutalha-sim's input scripts: the parser, and the events it gives applied to
// the headless front.
#include "fuzz.h"
#include "platform/headless.h"
#include "platform/platform.h"

// A refused script ends the run after its message is checked; an accepted one must keep the limits
// before eight rounds of input and present use it.
FUZZ_ENTRY {
    std::vector<headless::Event> eventos;
    std::string erro;
    if (!headless::parse_script(TEXTO(data, size), eventos, erro)) {
        EXIGE(erro.rfind("line ", 0) == 0, "a refused script names its line");
        return 0;
    }
    EXIGE(eventos.size() <= headless::MAXEVENTS, "no more events than the limit");
    size_t tecleado = 0;
    for (const auto& e : eventos) {
        EXIGE(e.flip >= 0, "no event before the first flip");
        EXIGE(e.text.size() <= headless::MAXTYPELINE, "no type line past the limit");
        // Summed over the events, since lines that each fit can together pass MAXTYPED.
        tecleado += e.text.size();
    }
    EXIGE(tecleado <= headless::MAXTYPED, "no more text typed than the limit");
    headless::reset();
    headless::set_script(std::move(eventos));
    raster::Image pagina(1, 1, 0);
    for (int f = 0; f < 8; ++f) {
        // Ends only on an empty key, so several keys can be taken in one round.
        while (!plat::next_key().empty()) {
        }
        plat::key_held(0);
        plat::mouse();
        plat::present(pagina, true);
    }
    return 0;
}
