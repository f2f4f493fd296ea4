// The settings file config.grt: the reading, and that the language name read
// is written so that it reads back the same.
#include "core/world.h"
#include "fuzz.h"
#include "settings/config.h"
#include "settings/fields.h"

FUZZ_ENTRY {
    LECONFIGBYTES(TEXTO(data, size));
    const std::string nome = GCURRLANGNAME;
    const uint64_t maior = GJOGO.MAIORMINA;
    const int volume = GJOGO.VOLUME;
    // What REGRAVACONFIG writes for these values.
    LECONFIGBYTES(std::to_string(volume) + "\r\n" + std::to_string(maior) + "\r\n" + CAMPOTEXTO(nome) + "\r\n");
    EXIGE(GCURRLANGNAME == nome && GJOGO.MAIORMINA == maior && GJOGO.VOLUME == volume,
          "the settings read are written so that they read back the same");
    return 0;
}
