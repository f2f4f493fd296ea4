// The field reader shared by the language packs, config.grt and top10.grt.
// A file is a run of fields separated by commas and line ends; a field may be
// put in double quotes to carry commas and leading blanks.
#pragma once
#include <cstdint>
#include <istream>
#include <string>

// No field is kept longer than this; the rest of an over-long field is read
// past and dropped, so the fields after it still start where they should.
constexpr size_t CAMPOMAXIMO = 4096;
// A file of fields (settings, scores, a language pack) is read no further than
// this: the game's own are a few KiB, and a damaged one costs no more memory.
constexpr size_t ARQUIVOTEXTOMAXIMO = 16u << 20;

class LEITORCAMPOS {
public:
    explicit LEITORCAMPOS(std::istream& in) : fonte(*in.rdbuf()) {}

    // The next text field: leading blanks skipped; a quoted field runs to the
    // closing quote, an unquoted one to the next comma or line end (inner and
    // trailing blanks kept). A line end (CR LF, CR or LF) always ends a field.
    std::string TEXTO();
    // The next number field: like a text field, but a blank also ends it and
    // the blanks after it are skipped. Its leading decimal digits are the value;
    // no digits (a sign included) give 0, and a value past the int64 range stays
    // at the largest one.
    int64_t NUMERO();
    // A number field stored as an unsigned 64-bit value (scores, the highest mine
    // reached): its leading digits up to 18446744073709551615; a value past that
    // does not fit and reads as a damaged field does, 0.
    uint64_t NUMEROU64();
    // True once every byte of the file has been read.
    bool FIM();

private:
    std::streambuf& fonte;

    int espia() { return fonte.sgetc(); }
    int pega() { return fonte.sbumpc(); }
    void pulabrancos();
    bool fimdelinha(int c) const { return c == '\r' || c == '\n'; }
    void consomefimdelinha();  // the next byte is CR or LF
    void consomeseparador();   // one comma or one line end, if next
    std::string aspas();       // after the opening quote
    std::string ate(bool brancotermina);
    std::string camponumerico();  // a number field's text, quoted or bare
};

// Decimal value of a field's leading digits (leading blanks allowed), the rule of
// NUMERO for a field already read.
int64_t VALORNUMERO(const std::string& campo);
// The same as an unsigned 64-bit value, the rule of NUMEROU64.
uint64_t VALORU64(const std::string& campo);

// A text as a field that reads back unchanged: in quotes when a bare field would
// cut it (a comma, a leading blank or quote). A text holding a quote cannot be
// quoted and is written bare.
std::string CAMPOTEXTO(const std::string& texto);
