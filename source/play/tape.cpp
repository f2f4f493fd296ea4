/*
 * Turns a tape's text into a script of three-character tokens and plays it through the demo's
 * interpreter. LEFITA only checks and builds the script; COMECAFITA puts it in GFITA, and
 * GANCHOFITA then takes the key of each call from it into GKEY. The reading place is the demo's
 * own POSITDEMO, so a tape and the demo cannot be read side by side.
 */
#include "play/tape.h"

#include <cctype>

#include "core/frameloop.h"
#include "core/world.h"
#include "play/demo.h"

std::string GFITA;
bool GFITAACABOU = false;

// On false, `roteiro` still holds the tokens read before the bad one.
bool LEFITA(const std::string& texto, std::string& roteiro, std::string& erro) {
    roteiro.clear();
    size_t i = 0, linha = 1;
    auto falha = [&](const std::string& o_que) {
        erro = "line " + std::to_string(linha) + ": " + o_que;
        return false;
    };
    auto digito = [&](size_t k) { return k < texto.size() && std::isdigit(static_cast<unsigned char>(texto[k])); };
    while (i < texto.size()) {
        const char c = texto[i];
        if (c == '\n') {
            ++linha;
            ++i;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // Stops at the line end without taking it, so that the branch above counts the line.
        if (c == ';') {
            while (i < texto.size() && texto[i] != '\n') ++i;
            continue;
        }
        switch (c) {
            case 'R': case 'L': case 'U': case 'D': case 'W': case 'M':
                if (!digito(i + 1) || !digito(i + 2)) return falha(std::string("'") + c + "' needs two digits");
                roteiro += texto.substr(i, 3);
                i += 3;
                break;
            case 'I': {
                const char k = i + 1 < texto.size() ? texto[i + 1] : '\0';
                if (std::string("ZXCVBD").find(k) == std::string::npos || k == '\0')
                    return falha("'I' needs a tool key Z, X, C, V, B or D");
                char lado = ' ';
                i += 2;
                // Only C takes a side: "IVR05" gives "IV " and "R05", but in "ICR05" the R is the
                // side and the 0 is then refused. "IC R05" keeps the two apart.
                if (i < texto.size() && (texto[i] == 'R' || texto[i] == 'L') && k == 'C') lado = texto[i++];
                else if (i < texto.size() && texto[i] == ' ') ++i;
                roteiro += std::string{'I', k, lado};
                break;
            }
            case '#':
                if (texto.compare(i, 3, "###") != 0) return falha("the end is written ###");
                roteiro += "###";
                i += 3;
                break;
            default: return falha(std::string("unknown token '") + c + "'");
        }
    }
    return true;
}

void COMECAFITA(const std::string& roteiro) {
    GFITA = roteiro;
    GFITAACABOU = false;
    POSITDEMO = DEMOW1 = DEMOW2 = TEMPMENS = MENSDEMO = 0;
}

void GANCHOFITA() {
    // The script stands still while the drill or the pickaxe works, and GKEY keeps its value
    // unless the tape has ended.
    if (GFITAACABOU || GBONECO.BROCANDO != 0 || GBONECO.PICARETANDO != 0) {
        if (GFITAACABOU) GKEY = "";
        return;
    }
    // The demo's interpreter reads TECLASDEMO: lend it the tape for this call
    // (moved there and back, never copied: a long tape costs nothing a frame).
    std::string demo = std::move(TECLASDEMO);
    TECLASDEMO = std::move(GFITA);
    GKEY = PROXIMATECLADEMO();
    GFITA = std::move(TECLASDEMO);
    TECLASDEMO = std::move(demo);
    // ESC marks the end of the tape here and is blanked, so it does not stay in GKEY as a key.
    if (GKEY == "ESC") {
        GKEY = "";
        GFITAACABOU = true;
    }
}
