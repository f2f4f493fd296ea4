#include "play/demo.h"

#include <cctype>

#include "core/world.h"

namespace {

// Three characters a token: a command letter and two characters of argument.
// R/L nn walk to column nn, U/D nn move to row nn, W nn wait nn frames, M nn show
// caption nn, I k s use tool k (D stands for V; for the drill C, s = R or L picks
// the side first), ### the end.
const char* const ROTEIRO =
    "R01M01R15M22R23M02R24M03L23M04L16M05L12M06L08M07L05M08L04M09D04L00R01W20L00M10R24D06M11L22IC "
    "L20ICLL18ICLL16M12IV R18W50L14IV R16W50L12ICLL10IV R12W50L08ICLL06IV R08W50L04ICLL02IV R04W50L01M13"
    "L00IX M14D08R04M15IB L02W50R06IB L04W50R08IB L06W50R10IB L08W50R12IB L10W50R14IB L12W50R16IB L14W50"
    "R17M16R20IZ R21M17R22M18IB L19W20L01M19D10L00M20R24U09M21###";

// The two characters after the command as a number: their leading digits, 0 for none.
int64_t ARGUMENTO(const std::string& s, size_t i) {
    int64_t n = 0;
    for (size_t k = i; k < i + 2 && k < s.size() && std::isdigit(static_cast<unsigned char>(s[k])); ++k)
        n = 10 * n + (s[k] - '0');
    return n;
}

}  // namespace

std::string ROTEIRODEMO() { return ROTEIRO; }

std::string PROXIMATECLADEMO() {
    const TBONECO& b = GBONECO;
    // Where the miner is once a move that ends in this frame is done, so that he
    // stops exactly on the cell the script names.
    int64_t px = b.X, py = b.Y;
    if (b.PASSO == GJOGO.QUADROSCELULA) {
        switch (b.MOVIMENTO) {
            case 1: ++px; break;
            case 2: --px; break;
            case 3: --py; break;
            case 4:
            case 5: ++py; break;
            default: break;
        }
    }
    // A caption holds the miner still.
    if (TEMPMENS > 0) {
        --TEMPMENS;
        if (TEMPMENS > 0) return " ";
    }
    MENSDEMO = 0;
    const std::string& s = TECLASDEMO;
    const auto fichas = static_cast<int64_t>(s.size() / 3);
    for (;;) {
        // Past the last token the demo is over.
        if (POSITDEMO < 0 || POSITDEMO >= fichas) {
            POSITDEMO = 0;
            return "ESC";
        }
        const size_t i = static_cast<size_t>(3 * POSITDEMO);
        const char comando = s[i];
        const int64_t n = ARGUMENTO(s, i + 1);
        switch (comando) {
            case 'M':
                MENSDEMO = n;
                TEMPMENS = 250;
                ++POSITDEMO;
                return " ";
            case '#': return "ESC";
            case 'W':
                // A wait of 0 frames is no wait: it must not hold the demo for ever.
                if (DEMOW1 == 0 && n > 0) {
                    DEMOW1 = n;
                    DEMOW2 = 0;
                    return "";
                }
                if (DEMOW1 != 0 && ++DEMOW2 < DEMOW1) return "";
                DEMOW1 = DEMOW2 = 0;
                ++POSITDEMO;
                continue;
            case 'I': {
                std::string k(1, s[i + 1]);
                if (k == "D") k = "V";
                if (k == "C") {
                    if (s[i + 2] == 'R') GBONECO.LADOFERRAMENTA = 1;
                    else if (s[i + 2] == 'L') GBONECO.LADOFERRAMENTA = 2;
                }
                ++POSITDEMO;
                return k;
            }
            case 'R':
                if (px < n) return "R";
                ++POSITDEMO;
                continue;
            case 'L':
                if (px > n) return "L";
                ++POSITDEMO;
                continue;
            case 'U':
            case 'D':
                if (py != n) return std::string(1, comando);
                ++POSITDEMO;
                continue;
            default: return "";
        }
    }
}
