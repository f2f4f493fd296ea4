// The browser's file of keys and buttons (its options.ini, read without inih):
// any bytes read into a mapping of every action, and the mapping read is
// written so that it reads back the same.
#include "fuzz.h"
#include "platform/keymap.h"

FUZZ_ENTRY {
    const mapa::Mapa m = mapa::le_ini(TEXTO(data, size));
    EXIGE(static_cast<int>(m.teclas.size()) == mapa::NACOES && static_cast<int>(m.botoes.size()) == mapa::NACOES,
          "every action has its keys and buttons");
    EXIGE(mapa::le_ini(mapa::escreve_ini(m)) == m, "the mapping read is written so that it reads back the same");
    return 0;
}
