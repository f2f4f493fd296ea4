// options.ini: the one-pass reading, and two properties. The lines found bad are
// exactly those the reader (inih) cannot take: once they are blanked, inih reads
// the rest without an error. And the settings read are written so that they read
// back the same, without a warning.
#include <ini.h>

#include <cctype>

#include "fuzz.h"
#include "platform/options.h"

namespace {
int aceita(void*, const char*, const char*, const char*) { return 1; }
}  // namespace

FUZZ_ENTRY {
    const std::string texto = TEXTO(data, size);
    std::vector<std::string> avisos;
    opcoes::Opcoes o = opcoes::le(texto, avisos);
    EXIGE(avisos.size() <= 9, "at most eight warnings and a count");

    // The same text as inih sees it (up to a NUL), its bad lines blanked.
    const std::string ate_nul(texto.c_str());
    const auto ruins = opcoes::linhas_ruins(ate_nul);
    std::string limpo;
    size_t numero = 1, r = 0;
    for (size_t i = 0; i < ate_nul.size();) {
        size_t nl = ate_nul.find('\n', i);
        const size_t fim = nl == std::string::npos ? ate_nul.size() : nl + 1;
        if (r < ruins.size() && ruins[r].numero == numero) {
            limpo += '\n';
            ++r;
        } else {
            limpo.append(ate_nul, i, fim - i);
        }
        i = fim;
        ++numero;
    }
    EXIGE(r == ruins.size(), "every bad line is a line of the text");
    EXIGE(ini_parse_string(limpo.c_str(), aceita, nullptr) == 0, "inih reads the text without its bad lines");

    // A soundfont path an ini line cannot hold is not written back as it was.
    const std::string& sf = o.soundfont;
    // (written after "soundfont = ", a ';' at its start would begin a comment)
    bool cabe = sf.size() <= 186 && (sf.empty() || sf[0] != ';');
    for (size_t i = 0; i + 1 < sf.size(); ++i) cabe = cabe && !(std::isspace(static_cast<unsigned char>(sf[i])) && sf[i + 1] == ';');
    if (!cabe) o.soundfont.clear();
    std::vector<std::string> outros;
    EXIGE(opcoes::le(opcoes::escreve(o), outros) == o && outros.empty(),
          "the settings read are written so that they read back the same");
    return 0;
}
