/*
 * Splits a byte stream into text and number fields, and quotes texts for writing so that they can
 * be read again. Reading looks one byte ahead and takes a byte only once its role is known. Each
 * field read also consumes its own separator, so the next call starts at the next field; callers
 * must therefore ask for fields in file order.
 */
#include "settings/fields.h"

#include <limits>

namespace {
constexpr int FIMARQ = std::char_traits<char>::eof();
bool branco(int c) { return c == ' ' || c == '\t'; }
}  // namespace

bool LEITORCAMPOS::FIM() { return espia() == FIMARQ; }

void LEITORCAMPOS::pulabrancos() {
    while (branco(espia())) pega();
}

void LEITORCAMPOS::consomefimdelinha() {
    // CR LF goes as a pair; otherwise the LF would read as an extra empty field.
    if (pega() == '\r' && espia() == '\n') pega();
}

// At most one separator is taken, so "a,,b" yields "a", an empty field and "b".
void LEITORCAMPOS::consomeseparador() {
    const int c = espia();
    if (c == ',') pega();
    else if (fimdelinha(c)) consomefimdelinha();
}

std::string LEITORCAMPOS::aspas() {
    std::string campo;
    for (;;) {
        const int c = espia();
        if (c == FIMARQ) return campo;
        if (fimdelinha(c)) {
            // An unclosed quote ends with its line, so a stray quote costs one
            // field and not the rest of the file.
            consomefimdelinha();
            return campo;
        }
        pega();
        if (c == '"') break;
        if (campo.size() < CAMPOMAXIMO) campo.push_back(static_cast<char>(c));
    }
    pulabrancos();
    consomeseparador();
    return campo;
}

std::string LEITORCAMPOS::ate(bool brancotermina) {
    std::string campo;
    for (;;) {
        const int c = espia();
        if (c == FIMARQ || c == ',' || fimdelinha(c) || (brancotermina && branco(c))) break;
        pega();
        if (campo.size() < CAMPOMAXIMO) campo.push_back(static_cast<char>(c));
    }
    // Blanks go first so that "12 ,34" still finds its comma and gives 12 and 34.
    if (brancotermina) pulabrancos();
    consomeseparador();
    return campo;
}

std::string LEITORCAMPOS::TEXTO() {
    pulabrancos();
    if (espia() == '"') {
        pega();
        return aspas();
    }
    return ate(false);
}

std::string LEITORCAMPOS::camponumerico() {
    pulabrancos();
    if (espia() == '"') {
        pega();
        return aspas();
    }
    return ate(true);
}

int64_t LEITORCAMPOS::NUMERO() { return VALORNUMERO(camponumerico()); }

uint64_t LEITORCAMPOS::NUMEROU64() { return VALORU64(camponumerico()); }

namespace {

// The value of a field's leading digits (leading blanks skipped); `cabe` false
// when it is past the unsigned 64-bit range.
uint64_t digitos(const std::string& campo, bool& cabe) {
    constexpr uint64_t MAXIMO = std::numeric_limits<uint64_t>::max();
    size_t i = 0;
    while (i < campo.size() && branco(static_cast<unsigned char>(campo[i]))) ++i;
    uint64_t v = 0;
    cabe = true;
    for (; i < campo.size() && campo[i] >= '0' && campo[i] <= '9'; ++i) {
        const auto d = static_cast<uint64_t>(campo[i] - '0');
        // Tests before multiplying, so v cannot wrap. After 1844674407370955161 a final 5 still
        // fits, but a 6 clears cabe, which then stays false.
        if (v > (MAXIMO - d) / 10) cabe = false;
        else v = v * 10 + d;
    }
    return v;
}

}  // namespace

uint64_t VALORU64(const std::string& campo) {
    bool cabe;
    const uint64_t v = digitos(campo, cabe);
    return cabe ? v : 0;  // does not fit: a damaged field
}

int64_t VALORNUMERO(const std::string& campo) {
    constexpr auto MAXIMO = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    bool cabe;
    const uint64_t v = digitos(campo, cabe);
    // Unlike VALORU64, a value too large becomes the int64 maximum, even when it overflowed 64
    // unsigned bits.
    return static_cast<int64_t>(cabe && v < MAXIMO ? v : MAXIMO);
}

std::string CAMPOTEXTO(const std::string& texto) {
    // Trailing blanks need no quotes, since a bare text field keeps them.
    const bool precisa = texto.find(',') != std::string::npos ||
                         (!texto.empty() && (texto[0] == ' ' || texto[0] == '\t' || texto[0] == '"'));
    if (precisa && texto.find('"') == std::string::npos) return '"' + texto + '"';
    return texto;
}
