/*
 * Checks how LEITORCAMPOS splits a stream into text and number fields. Each case pairs an input
 * with a list of reads; a single test body makes those reads in order on one reader, so every read
 * starts where the one before it stopped. After the last read the reader must report the end,
 * which also catches separators left behind.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "settings/fields.h"

namespace {

// One read: 'T' a text field, 'N' a number field, with what it must give.
struct Leitura {
    char tipo;
    // Numbers are expected as decimal text too, so one comparison serves both kinds of read.
    std::string esperado;
};

struct Caso {
    const char* nome;
    std::string entrada;
    std::vector<Leitura> leituras;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

class Campos : public ::testing::TestWithParam<Caso> {};

TEST_P(Campos, ReadsEachFieldThenReachesTheEnd) {
    const Caso& c = GetParam();
    std::istringstream in(c.entrada);
    LEITORCAMPOS leitor(in);
    for (size_t i = 0; i < c.leituras.size(); ++i) {
        const Leitura& l = c.leituras[i];
        // Any type other than 'T' is read as a number.
        const std::string lido = l.tipo == 'T' ? leitor.TEXTO() : std::to_string(leitor.NUMERO());
        EXPECT_EQ(lido, l.esperado) << "read " << i;
    }
    EXPECT_TRUE(leitor.FIM());
}

// Longer than the 4096 characters a field keeps, so the cut and the dropping of the remaining 904
// can both be seen.
const std::string LONGO(5000, 'x');

// A read takes its field and one separator. In "5   ,\r\nx" the number takes the blanks and the
// comma, the line end then closes an empty field, and x is the third. The lambda turns each case
// name into part of a test name, so the names must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Regras, Campos,
    ::testing::Values(
        Caso{"QuotedFieldKeepsCommaAndBlanks", "\"One, two\"\r\nthree\r\n", {{'T', "One, two"}, {'T', "three"}}},
        Caso{"UnquotedCommaSplitsAndNextSkipsLeadingBlank", "One, two\r\n", {{'T', "One"}, {'T', "two"}}},
        Caso{"UnquotedKeepsInnerAndTrailingBlanks", "  a b  ,c", {{'T', "a b  "}, {'T', "c"}}},
        Caso{"CrLfCrAndLfAllEndLines", "a\rb\nc\r\nd", {{'T', "a"}, {'T', "b"}, {'T', "c"}, {'T', "d"}}},
        Caso{"EmptyLineAndDoubleCommaGiveEmptyFields", "a,,b\r\n\r\nc",
             {{'T', "a"}, {'T', ""}, {'T', "b"}, {'T', ""}, {'T', "c"}}},
        Caso{"QuoteInsideAFieldIsOrdinary", "ab\"c,d", {{'T', "ab\"c"}, {'T', "d"}}},
        Caso{"LineEndClosesAnOpenQuote", "\"abc\r\ndef\"\r\n", {{'T', "abc"}, {'T', "def\""}}},
        Caso{"AfterClosingQuoteOtherTextStartsNextField", "\"ab\"  x,y", {{'T', "ab"}, {'T', "x"}, {'T', "y"}}},
        Caso{"BlanksThenCommaAfterClosingQuote", "\"ab\"  ,y", {{'T', "ab"}, {'T', "y"}}},
        Caso{"PastTheEndFieldsAreEmpty", "a", {{'T', "a"}, {'T', ""}, {'N', "0"}}},
        Caso{"TabsAreBlanks", "\t\tx\ty", {{'T', "x\ty"}}},
        Caso{"NumbersEndAtBlankCommaOrLineEnd", "12 34,56\r\n7", {{'N', "12"}, {'N', "34"}, {'N', "56"}, {'N', "7"}}},
        Caso{"SettingsLines", "  200  \r\n0\r\nFoo\r\n", {{'N', "200"}, {'N', "0"}, {'T', "Foo"}}},
        Caso{"BlanksAfterANumberAndOneSeparatorConsumed", "5   ,\r\nx", {{'N', "5"}, {'T', ""}, {'T', "x"}}},
        Caso{"NonNumericSignedAndEmptyGiveZero", "abc,-5,,12abc", {{'N', "0"}, {'N', "0"}, {'N', "0"}, {'N', "12"}}},
        Caso{"HugeNumberStaysAtTheLargest", "99999999999999999999999", {{'N', "9223372036854775807"}}},
        Caso{"QuotedNumber", "\" 42 \",7", {{'N', "42"}, {'N', "7"}}},
        // An over-long field is cut; the rest of it is dropped, so the next line
        // is still the next field.
        Caso{"OverLongUnquotedField", LONGO + "\r\nnext", {{'T', LONGO.substr(0, 4096)}, {'T', "next"}}},
        Caso{"OverLongQuotedField", "\"" + LONGO + "\",next", {{'T', LONGO.substr(0, 4096)}, {'T', "next"}}},
        Caso{"OverLongNumberField", std::string(5000, '7') + " 3", {{'N', "9223372036854775807"}, {'N', "3"}}}),
    [](const auto& info) { return std::string(info.param.nome); });

// The cases above are registered under Regras/Campos, so this plain test forms a suite of its own
// and uses no fixture. It asks for the end before anything has been read.
TEST(Campos, EmptyInputIsAtTheEndAtOnce) {
    std::istringstream in("");
    LEITORCAMPOS leitor(in);
    EXPECT_TRUE(leitor.FIM());
}

}  // namespace
