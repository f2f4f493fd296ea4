// Links that carry a mine: SITE#m=PAYLOAD, PAYLOAD the base64url (no padding) of
// the zlib-compressed bytes "GRL" 1, the .map's length (4 bytes, little-endian),
// the .map bytes, one byte naming what follows (0 nothing, 1 a tape, 2 a
// recorded run) and that text, followed by the CRC-32 of the compressed bytes
// (4 bytes, little-endian). The link is checked whole: a character changed
// anywhere in the payload is refused (strict base64, zlib's own check).
#pragma once
#include <string>

namespace enlace {

enum Anexo : unsigned char { NADA = 0, FITA = 1, CORRIDA = 2 };

struct Conteudo {
    std::string mapa;  // the .map bytes
    Anexo anexo = NADA;
    std::string texto;  // the tape or the run
};

// The site the links point at when none is given (a build setting).
std::string site_padrao();

std::string codifica(const Conteudo& c);
// The payload of a link, or a whole link (anything up to "#m="). False with a
// one-line reason on a damaged or foreign one.
bool decodifica(const std::string& link, Conteudo& c, std::string& erro);
std::string link(const std::string& site, const Conteudo& c);
// True when `s` looks like a link of ours (has "#m=") rather than a file name.
bool parece_link(const std::string& s);

}  // namespace enlace
