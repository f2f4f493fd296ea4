// gamecontrollerdb.txt: what is handed to SDL is whole mapping lines of the file,
// each within the line limit, and the filter takes its own output unchanged.
#include "fuzz.h"
#include "platform/gamepad_map.h"

FUZZ_ENTRY {
    const std::string texto = TEXTO(data, size);
    const std::string mapas = pad::filtra_mapas(texto);
    EXIGE(mapas.size() <= texto.size() + 1, "no more than the file");
    for (size_t i = 0; i < mapas.size();) {
        const size_t nl = mapas.find('\n', i);
        EXIGE(nl != std::string::npos, "every line handed on is ended");
        EXIGE(nl - i <= pad::LINHA_MAPA_MAX, "every line within the limit");
        EXIGE(texto.find(mapas.substr(i, nl - i)) != std::string::npos, "every line comes from the file");
        i = nl + 1;
    }
    EXIGE(pad::filtra_mapas(mapas) == mapas, "the filter keeps what it handed on");
    return 0;
}
