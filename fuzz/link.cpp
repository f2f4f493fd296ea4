// Links to mines: the decoding of a link's payload (base64url, zlib, the CRC-32,
// the container); one it takes encodes back to a link that decodes the same.
#include "mines/link.h"

#include "fuzz.h"

FUZZ_ENTRY {
    enlace::Conteudo c;
    std::string erro;
    if (!enlace::decodifica(TEXTO(data, size), c, erro)) {
        EXIGE(!erro.empty(), "a refused link says why");
        return 0;
    }
    enlace::Conteudo d;
    EXIGE(enlace::decodifica(enlace::codifica(c), d, erro), "a link read encodes back to a link");
    EXIGE(d.mapa == c.mapa && d.anexo == c.anexo && d.texto == c.texto, "that carries the same");
    return 0;
}
