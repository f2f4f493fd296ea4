// options.ini: good, bad, missing and damaged values, and writing it back.
#include "platform/options.h"

#include <gtest/gtest.h>


#include <functional>

namespace {

using janela::Escala;
using opcoes::Opcoes;

// Joins the warnings into one text, so that a single comparison checks their number, order and
// wording. An empty result means no warnings.
std::string junta(const std::vector<std::string>& avisos) {
    std::string t;
    for (const auto& a : avisos) t += a + "\n";
    return t;
}

TEST(OptionsFile, ReadsTheUsualFile) {
    std::vector<std::string> avisos;
    // The reader takes the text of the file, not its path, so no file is needed here.
    const Opcoes o = opcoes::le(
        "[window]\n"
        "width = 1600\n"
        "height = 1200\n"
        "x = 30\n"
        "y = -1\n"
        "fullscreen = true\n"
        "scale = integer\n"
        "pause_on_focus_loss = false\n"
        "[sound]\n"
        "soundfont = /usr/share/sounds/sf2/Piano Grande.sf2\n"
        "[gamepad]\n"
        "enabled = no\n"
        "dead_zone = 12000\n",
        avisos);
    EXPECT_EQ(junta(avisos), "");
    // Starts from the defaults and sets only what differs. The file's y = -1 is the default
    // already, so y is not set below.
    Opcoes esperado;
    esperado.largura = 1600;
    esperado.altura = 1200;
    esperado.x = 30;
    esperado.tela_cheia = true;
    esperado.escala = Escala::Integer;
    esperado.pausa_sem_foco = false;
    esperado.soundfont = "/usr/share/sounds/sf2/Piano Grande.sf2";
    esperado.controle = false;
    esperado.zona_morta = 12000;
    EXPECT_TRUE(o == esperado);
}

// One file each: what it sets over the defaults, and the warnings it gives.
TEST(OptionsFile, EachValueIsTakenOrWarnedAboutOnce) {
    using Muda = std::function<void(Opcoes&)>;
    // For files that must leave every default as it is.
    const Muda nada = [](Opcoes&) {};
    // Some cases turn on what is left unsaid. After the broken header "[window", the line width =
    // 1600 stands in no section, so it is ignored without a warning of its own and the width stays
    // 0. When width = huge follows width = 2400, the warning reports 2400, the value in force, and
    // not the default.
    const struct {
        const char* texto;
        // Applied to a fresh set of defaults, so it states only what the file changes.
        Muda muda;
        // The whole text expected, one line for each warning, in the order given.
        const char* avisos;
    } casos[] = {
        // Missing: the defaults.
        {"", nada, ""},
        {"[window]\n", nada, ""},
        // Good values, at the edges of their ranges and in every spelling.
        {"[window]\nwidth = 320\nheight = 16384", [](Opcoes& o) { o.largura = 320, o.altura = 16384; }, ""},
        {"[window]\nwidth = 0\nheight = 0", nada, ""},
        {"[window]\nx = -1\ny = 32767", [](Opcoes& o) { o.y = 32767; }, ""},
        {"[window]\nx = +40\ny = 0", [](Opcoes& o) { o.x = 40, o.y = 0; }, ""},
        {"[window]\nfullscreen = YES\npause_on_focus_loss = Off",
         [](Opcoes& o) { o.tela_cheia = true, o.pausa_sem_foco = false; }, ""},
        {"[window]\nfullscreen = on\npause_on_focus_loss = 0",
         [](Opcoes& o) { o.tela_cheia = true, o.pausa_sem_foco = false; }, ""},
        {"[window]\nfullscreen = 1\npause_on_focus_loss = FALSE",
         [](Opcoes& o) { o.tela_cheia = true, o.pausa_sem_foco = false; }, ""},
        {"[window]\nscale = Smooth", [](Opcoes& o) { o.escala = Escala::Smooth; }, ""},
        {"[gamepad]\nenabled = false\ndead_zone = 0", [](Opcoes& o) { o.controle = false, o.zona_morta = 0; },
         ""},
        {"[gamepad]\ndead_zone = 32767", [](Opcoes& o) { o.zona_morta = 32767; }, ""},
        {"[sound]\nsoundfont =", nada, ""},
        // Names in any case, comments, a byte-order mark, CRLF lines.
        {"[Window]\nWIDTH = 1600", [](Opcoes& o) { o.largura = 1600; }, ""},
        {"; mine\n# also mine\n[window]\nscale = smooth ; blurry but full",
         [](Opcoes& o) { o.escala = Escala::Smooth; }, ""},
        {"\xEF\xBB\xBF[window]\r\nwidth = 1600\r\n", [](Opcoes& o) { o.largura = 1600; }, ""},
        // Unknown sections and keys, and keys outside their section, are left alone.
        {"width = 1600\n[network]\nport = 5\n[window]\ncolour = blue\n[sound]\nwidth = 2400", nada, ""},
        // A key given twice: its last good value.
        {"[window]\nwidth = 1600\nwidth = 2400", [](Opcoes& o) { o.largura = 2400; }, ""},
        {"[window]\nwidth = 2400\nwidth = huge", [](Opcoes& o) { o.largura = 2400; },
         "options.ini: [window] width = huge is not 0 or a whole number from 320 to 16384; using 2400\n"},
        // Bad values: the default stays, one line names the key and the value.
        {"[window]\nwidth = 319", nada,
         "options.ini: [window] width = 319 is not 0 or a whole number from 320 to 16384; using 0\n"},
        {"[window]\nheight = 16385", nada,
         "options.ini: [window] height = 16385 is not 0 or a whole number from 320 to 16384; using 0\n"},
        {"[window]\nwidth = 1600.0\nheight = 0x4b0", nada,
         "options.ini: [window] width = 1600.0 is not 0 or a whole number from 320 to 16384; using 0\n"
         "options.ini: [window] height = 0x4b0 is not 0 or a whole number from 320 to 16384; using 0\n"},
        {"[window]\nwidth = 99999999999999999999999", nada,
         "options.ini: [window] width = 99999999999999999999999 is not 0 or a whole number from 320 to "
         "16384; "
         "using 0\n"},
        {"[window]\nwidth =\nheight = 1200px", nada,
         "options.ini: [window] width = (empty) is not 0 or a whole number from 320 to 16384; using 0\n"
         "options.ini: [window] height = 1200px is not 0 or a whole number from 320 to 16384; using 0\n"},
        {"[window]\nx = -2\ny = 32768", nada,
         "options.ini: [window] x = -2 is not a whole number from -1 to 32767; using -1\n"
         "options.ini: [window] y = 32768 is not a whole number from -1 to 32767; using -1\n"},
        {"[window]\nx = - 5", nada,
         "options.ini: [window] x = - 5 is not a whole number from -1 to 32767; using -1\n"},
        {"[window]\nfullscreen = maybe\npause_on_focus_loss = 2", nada,
         "options.ini: [window] fullscreen = maybe is not true or false; using false\n"
         "options.ini: [window] pause_on_focus_loss = 2 is not true or false; using true\n"},
        {"[window]\nscale = huge", nada,
         "options.ini: [window] scale = huge is not sharp, integer or smooth; using sharp\n"},
        {"[gamepad]\nenabled = y\ndead_zone = 40000", nada,
         "options.ini: [gamepad] enabled = y is not true or false; using true\n"
         "options.ini: [gamepad] dead_zone = 40000 is not a whole number from 0 to 32767; using 8000\n"},
        {"[gamepad]\ndead_zone = -1", nada,
         "options.ini: [gamepad] dead_zone = -1 is not a whole number from 0 to 32767; using 8000\n"},
        // Damaged lines: each named once, the lines around them still read.
        {"[window]\nwidth = 1600\nthis line is junk\nheight = 1200\n",
         [](Opcoes& o) { o.largura = 1600, o.altura = 1200; },
         "options.ini: line 3 (this line is junk) is not a [section], a key = value or a comment; skipped\n"},
        {"[window\nwidth = 1600\n[gamepad]\nenabled = false\noops!\r\ndead_zone = 5\n",
         [](Opcoes& o) { o.controle = false, o.zona_morta = 5; },
         "options.ini: line 1 ([window) is not a [section], a key = value or a comment; skipped\n"
         "options.ini: line 5 (oops!) is not a [section], a key = value or a comment; skipped\n"},
        {"[window]\njunk\nscale = huge\n", nada,
         "options.ini: line 2 (junk) is not a [section], a key = value or a comment; skipped\n"
         "options.ini: [window] scale = huge is not sharp, integer or smooth; using sharp\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // A new list for each case, so that the warnings of one are not counted in the next.
        std::vector<std::string> avisos;
        const Opcoes o = opcoes::le(c.texto, avisos);
        Opcoes esperado;
        c.muda(esperado);
        // On failure the options read are printed in the form of the file, which shows the field
        // that differs.
        EXPECT_TRUE(o == esperado) << opcoes::escreve(o);
        EXPECT_EQ(junta(avisos), c.avisos);
    }
}

// inih reads 198 bytes of a line at most and would take the rest of a longer one
// for a line of its own: such a line is skipped whole, with one warning.
TEST(OptionsFile, ALineTooLongForTheReaderIsSkippedWhole) {
    const std::string curto(186, 'a');  // "soundfont = " and 186 bytes: 198, the longest line read
    std::vector<std::string> avisos;
    // Exactly at the limit: 12 bytes for the key and its equals sign, and 186 of value.
    Opcoes o = opcoes::le("[sound]\nsoundfont = " + curto + "\n", avisos);
    EXPECT_EQ(o.soundfont, curto);
    EXPECT_EQ(junta(avisos), "");

    // One byte more makes 199. The list of warnings needs no clearing here, as the check above
    // found it empty.
    o = opcoes::le("[sound]\nsoundfont = " + curto + "a\n[window]\nwidth = 1600\n", avisos);
    // The value is dropped whole: a path cut short would name another file.
    EXPECT_EQ(o.soundfont, "");
    // The section header after the skipped line is still seen, so width lands in [window].
    EXPECT_EQ(o.largura, 1600);
    // Just one warning: the tail of the long line must not come back as a junk line. The number is
    // the line's place in the file as given.
    EXPECT_EQ(junta(avisos), "options.ini: line 2 is longer than 198 characters; skipped\n");

    // A long line that is neither junk nor a value (a comment) is still skipped without other noise.
    avisos.clear();
    // The comment is 302 bytes long. Length is judged before content, so even a line with nothing
    // to set gets the warning.
    o = opcoes::le("; " + std::string(300, '=') + "\n[window]\nwidth = 1600", avisos);
    EXPECT_EQ(o.largura, 1600);
    EXPECT_EQ(junta(avisos), "options.ini: line 1 is longer than 198 characters; skipped\n");
}

// The lines inih would refuse, found in one pass: the same lines inih itself
// stops at, so that the one reading after them meets none. And a file of many
// bad lines gets a few warnings, the rest counted.
TEST(OptionsFile, BadLinesAreFoundInOnePassAndReportedAFewAtATime) {
    const struct {
        const char* texto;
        std::vector<size_t> ruins;
    } casos[] = {
        {"", {}},
        {"[window]\nwidth = 1\n", {}},
        {"junk\n[window\n[w ;]\nk ; = 1\n= 5\n  indented junk\n", {1, 2, 3, 4, 6}},
        {"[window]\nwidth = 1\n  continued value\n\t[not a section]\n", {}},  // inih's continuation lines
        {"[window]\n\t continued? no key before\n", {2}},
        {"[a]\n= 1\n  after an empty name\n", {3}},
        {"\xEF\xBB\xBF[window]\nkey: value\n#c\n;c\n\r\n", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        std::vector<size_t> achadas;
        for (const auto& r : opcoes::linhas_ruins(c.texto)) achadas.push_back(r.numero);
        EXPECT_EQ(achadas, c.ruins);
    }
    // As inih, the reading stops at a NUL byte.
    std::vector<std::string> nada;
    const std::string com_nul("[window]\nwidth = 1600\n\0junk\nheight = 1200\n", 42);
    EXPECT_EQ(opcoes::le(com_nul, nada).altura, 0);
    EXPECT_TRUE(nada.empty());

    std::string muitas = "[window]\nwidth = 1600\n";
    for (int i = 0; i < 1000; ++i) muitas += "bad line " + std::to_string(i) + "\n";
    muitas += "height = 1200\n";
    std::vector<std::string> avisos;
    const Opcoes o = opcoes::le(muitas, avisos);
    EXPECT_EQ(o.largura, 1600);
    EXPECT_EQ(o.altura, 1200);
    ASSERT_EQ(avisos.size(), 9u);
    EXPECT_EQ(avisos[0], "options.ini: line 3 (bad line 0) is not a [section], a key = value or a comment; skipped");
    EXPECT_EQ(avisos[8], "options.ini: and 992 more lines or values like these; skipped");
}

TEST(OptionsFile, WhatIsWrittenReadsBackTheSame) {
    Opcoes a;
    a.largura = 1600;
    a.altura = 1200;
    a.x = 10;
    a.y = 20;
    a.tela_cheia = true;
    a.escala = Escala::Integer;
    a.pausa_sem_foco = false;
    a.soundfont = "/home/ana/sf2/Piano Grande #2 (GM).sf2";
    a.controle = false;
    a.zona_morta = 0;
    a.teclas = {{"left", "A, Left"}, {"map", "Comma"}, {"jump", "Space"}};  // kept as written, even a bad one
    a.botoes = {{"drill", "righttrigger, rightstick"}};
    Opcoes b;
    b.largura = 320;
    b.altura = 16384;
    b.y = 32767;
    b.escala = Escala::Smooth;
    b.zona_morta = 32767;
    b.soundfont = std::string(186, 's');
    Opcoes c;
    c.x = 0;
    c.y = 0;
    for (const Opcoes& o : {Opcoes{}, a, b, c}) {
        SCOPED_TRACE(opcoes::escreve(o));
        std::vector<std::string> avisos;
        EXPECT_TRUE(opcoes::le(opcoes::escreve(o), avisos) == o);
        EXPECT_EQ(junta(avisos), "");
    }
}

// The fuzzer's finds in [keys] and [pad]: a line without an action's name is not
// kept (written back it would be joined to the line before), and a continued
// value is kept as it reads back once written on one line (without the ";" of
// a comment).
TEST(OptionsFile, AKeysLineWithoutANameIsNotKept) {
    std::vector<std::string> avisos;
    const Opcoes o =
        opcoes::le("[pad]\nenabled = x\nstart =; G\n= 5\nTH : 1 ; w\n  con\r\n\rocus_l 1200 ; wide\r\n[keys]\n = B\nleft = A\n", avisos);
    EXPECT_EQ(o.botoes, (std::vector<std::pair<std::string, std::string>>{
                            {"enabled", "x"}, {"start", ""}, {"TH", "1"}, {"TH", "con"}, {"TH", "ocus_l 1200"}}));
    EXPECT_EQ(o.teclas, (std::vector<std::pair<std::string, std::string>>{{"left", "A"}}));
    std::vector<std::string> outros;
    EXPECT_TRUE(opcoes::le(opcoes::escreve(o), outros) == o);
}

}  // namespace
