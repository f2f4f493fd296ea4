// The shipped language packs: every byte is one the font draws, every text the
// game shows is there, and every pack's texts fit where they are drawn when
// measured with the shipped fonts (the fit check: one line of output a pack).
#include <algorithm>
#include <cctype>
#include <iostream>
#include <set>
#include <vector>

#include "core/images.h"
#include "draw/text.h"
#include "common/pasta_temp.h"
#include "platform/image_io.h"
#include "settings/language.h"
#include "platform/keymap.h"
#include "settings/fields.h"
#include "settings/notices.h"
#include "draw/notices.h"

namespace {

const fs::path PACOTES = fs::path(GRUTALHA_SOURCE_DIR) / "data/lang";

std::vector<fs::path> pacotes() {
    std::vector<fs::path> r;
    for (const auto& e : fs::directory_iterator(PACOTES))
        if (e.path().extension() == ".lng") r.push_back(e.path());
    return r;
}

std::string conteudo(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The pairs of a notices or names file, in order ("key", "text" a line).
std::vector<std::pair<std::string, std::string>> pares(const fs::path& p) {
    std::vector<std::pair<std::string, std::string>> r;
    std::ifstream in(p, std::ios::binary);
    if (!in) return r;
    LEITORCAMPOS leitor(in);
    while (!leitor.FIM()) {
        std::string k = leitor.TEXTO(), t = leitor.TEXTO();
        if (!k.empty()) r.emplace_back(std::move(k), std::move(t));
    }
    return r;
}

// Loads a shipped pack through the game's own loader, from a copy in a folder
// of the test's own.
class Pacotes : public PastaTemp {
protected:
    // The pack with its notices file, which says whether it draws the wider font.
    void carrega(const fs::path& p) {
        fs::copy_file(p, fs::path("lang") / p.filename(), fs::copy_options::overwrite_existing);
        if (fs::path n = fs::path(p).replace_extension(".notices"); fs::exists(n))
            fs::copy_file(n, fs::path("lang") / n.filename(), fs::copy_options::overwrite_existing);
        std::string nome;
        ASSERT_TRUE(UTF8PARALATIN1(p.stem().string(), nome));
        for (auto& t : GTEXT) t.clear();
        ASSERT_TRUE(LOADLANGUAGE(nome)) << p;
    }
};

// The six packs, by their file names (UTF-8 on disk); the first two draw with
// the game's font alone, the others ask for the wider one.
const char* const SEIS[] = {"English", "Portugu\xC3\xAAs", "Espa\xC3\xB1ol", "Fran\xC3\xA7" "ais", "Deutsch", "Italiano"};

TEST_F(Pacotes, TheSixShippedPacksArePresentWithTheirNotices) {
    for (const char* n : SEIS) {
        EXPECT_TRUE(fs::exists(PACOTES / (std::string(n) + ".lng"))) << n;
        EXPECT_TRUE(fs::exists(PACOTES / (std::string(n) + ".notices"))) << n;
    }
    for (int i = 0; i < 6; ++i) {
        carrega(PACOTES / (std::string(SEIS[i]) + ".lng"));
        EXPECT_EQ(GLETRASLARGAS, i >= 2) << SEIS[i];
    }
    carrega(PACOTES / "English.lng");  // after a pack that asked
    EXPECT_FALSE(GLETRASLARGAS);
}

// The font draws the blank and LETRAS; a line may also be put in quotes (for a
// comma or an edge blank), and lines end with CR LF. Each line must read back as
// exactly one field, so a comma never splits a text in two.
TEST_F(Pacotes, EveryByteIsOneTheFontDrawsAndEveryLineIsOneText) {
    for (const fs::path& p : pacotes()) {
        SCOPED_TRACE(p.filename().string());
        carrega(p);
        std::set<unsigned char> permitidos(LETRAS.begin(), LETRAS.end());
        permitidos.insert(' ');
        if (GLETRASLARGAS) permitidos.insert(LETRASLARGAS.begin(), LETRASLARGAS.end());
        const std::string bytes = conteudo(p);
        std::vector<std::string> linhas;
        size_t ini = 0;
        for (size_t fim; (fim = bytes.find("\r\n", ini)) != std::string::npos; ini = fim + 2)
            linhas.push_back(bytes.substr(ini, fim - ini));
        EXPECT_EQ(ini, bytes.size()) << "the last line must end with CR LF";
        ASSERT_LE(linhas.size(), 160u);

        for (size_t i = 0; i < linhas.size(); ++i) {
            std::string texto = linhas[i];
            if (texto.size() >= 2 && texto.front() == '"' && texto.back() == '"')
                texto = texto.substr(1, texto.size() - 2);
            for (const char c : texto)
                EXPECT_TRUE(permitidos.count(static_cast<unsigned char>(c)))
                    << "line " << i + 1 << " has byte " << +static_cast<unsigned char>(c);
            EXPECT_EQ(GTEXT[i], texto) << "line " << i + 1 << " does not read back as one text";
        }
    }
}

TEST_F(Pacotes, EveryTextTheGameShowsIsThere) {
    for (const fs::path& p : pacotes()) {
        carrega(p);
        for (int i = 0; i <= 113; ++i) {
            if (i != 89) {
                EXPECT_FALSE(GTEXT[i].empty()) << p.filename() << " text " << i;
            }
        }
    }
}

// --------------------------------------------------------------- fit

// The box width MENSAGEM gives these lines, in pixels.
int64_t largura_caixa(int64_t k, const std::string& l1, const std::string& l2, const std::string& l3) {
    const int64_t w = std::max({int64_t{10}, LARGTEXTO(l1, 1), LARGTEXTO(l2, 0), LARGTEXTO(l3, 0)});
    int64_t hw = w / 32 + 1;
    if (k > 1) hw += 2;
    if (k % 2 && hw < 7) hw = 7;
    return 32 * hw + 32;
}

class Encaixe : public Pacotes, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        Pacotes::SetUp();
        const fs::path fonte = fs::path(GRUTALHA_RUN_DIR) / "res/font.bmp";
        raster::Image tira(838, 23, 0);
        if (!fs::exists(fonte) || plat::load_bmp(fonte.string(), tira, 838, 23) != 0)
            GTEST_SKIP() << "no shipped font at " << fonte;
        MONTAFONTE(tira);
        // The wider strip, as start-up reads it.
        fs::create_directories("res");
        fs::copy_file(fs::path(GRUTALHA_RUN_DIR) / ARQUIVOFONTELARGA, ARQUIVOFONTELARGA,
                      fs::copy_options::overwrite_existing);
        MONTAFONTELARGA(LEFONTELARGA());
        ASSERT_FALSE(GFONTELARGA.empty()) << "the wider strip did not load";
    }
    void TearDown() override {
        GFONTELARGA.destroy();
        GLETRASLARGAS = false;
        Pacotes::TearDown();
    }
    const std::string& T(int i) { return GTEXT[i]; }

    // One text drawn where the game draws it: `largura` pixels (the line's
    // right end, or the box's width) against the room there. Every byte must
    // be one the font draws for this pack.
    void cabe(const std::string& onde, const std::string& texto, int64_t largura, int64_t limite) {
        ++verificados;
        EXPECT_LE(largura, limite) << LATIN1PARAUTF8(onde) << ": \"" << LATIN1PARAUTF8(texto)
                                   << "\" runs past its room by " << largura - limite << " px";
        if (largura > limite) ++falhas;
        else if (limite - largura < folga) {
            folga = limite - largura;
            mais_justo = onde;
        }
        for (const char c : texto) {
            const auto b = static_cast<unsigned char>(c);
            if (b != ' ' && !DESENHAVEL(b)) {
                ADD_FAILURE() << LATIN1PARAUTF8(onde) << ": byte " << +b << " is in neither font strip";
                ++falhas;
            }
        }
    }
    void cabe(int i, int64_t bx, int64_t x0, int64_t limite) {
        cabe("text " + std::to_string(i), T(i), x0 + LARGTEXTO(T(i), bx), limite);
    }

    void confere_pacote() {
        // Main-menu captions: short, at most three icon places wide.
        for (int i = 2; i <= 10; ++i) cabe(i, 1, 0, 240);
        // The language menu's title sits in a box 352 pixels wide.
        cabe("language menu title", T(7), LARGTEXTO(T(7), 1), 320);
        // Answer labels sit on 54-pixel buttons.
        for (int i : {58, 59}) cabe(i, 0, 0, 48);
        // Lines written across the screen.
        const std::pair<int, int> linhas[] = {{51, 1}, {52, 0}, {97, 0}, {53, 1}, {54, 1}, {67, 1}, {68, 0},
                                              {69, 0}, {70, 0}, {71, 0}, {72, 0}, {73, 0}, {74, 1}, {75, 1}};
        for (auto [i, bx] : linhas) cabe(i, bx, 0, 780);
        for (int i = 11; i <= 49; ++i) cabe(i, 1, 0, 780);  // demo captions
        // Editor panel captions sit in a box as wide as the screen.
        for (int i = 109; i <= 111; ++i) cabe(i, 0, 0, 760);
        // Map legend: the label cell ends at column 110, the two lines at 542.
        cabe(64, 0, 10, 106);
        cabe(65, 0, 127, 538);
        cabe(66, 0, 115, 538);
        // Top-10 screen: the hint under the table stays within the table's box.
        cabe(82, 1, 0, 480);
        // The sound failure message uses the built-in 8-pixel font from x = 10.
        for (int i : {1, 50}) cabe("text " + std::to_string(i), T(i), 10 + 8 * static_cast<int64_t>(T(i).size()), 790);

        // Every dialog, with the widest numbers it shows, inside the screen.
        struct Dialogo {
            int64_t k;
            std::string l1, l2, l3;
        } dialogos[] = {
            {8, T(88), T(0), ""}, {8, T(87), T(0), ""}, {8, T(0), T(50), ""}, {8, T(92), T(93), " "},
            {8, T(55), T(56), ""}, {5, T(57), "", ""}, {2, T(60), T(61) + " . . . 5", ""}, {2, T(60), T(96), ""},
            {2, T(62), T(63), ""}, {0, T(64), "", ""}, {6, T(76), T(77) + ": 99999", ""},
            {6, T(76), T(77) + ": 99999", T(94) + ": 99 x 1000 = 99000"},
            {6, T(78), T(77) + ": 99999", T(79) + "9999999"}, {12, T(80), T(81), ""}, {5, T(83), T(84), ""},
            {10, T(85), T(86), ""}, {10, " ", "WWWWWWWWWWWWWWWWWWWW_", " "}, {5, T(90), T(91), ""},
            {5, T(95), "", ""}, {5, T(98), T(99), ""}, {5, T(98), T(113), ""}, {5, T(98), T(105), ""},
            {5, T(108), "", ""}, {8, T(100), "", ""}, {4, T(101), T(102), "999_"}, {5, T(103), T(104), ""},
            {4, T(106), T(107), "99999_"}, {6, T(112), "", ""}, {8, T(0), "", ""},
        };
        for (const auto& d : dialogos)
            cabe("dialog \"" + d.l1 + "\"", d.l1 + d.l2 + d.l3, largura_caixa(d.k, d.l1, d.l2, d.l3), 800);
    }

    // The notices about files, from the pack's own notices file: each there, and
    // the box with a long file name and reason inside the screen.
    void confere_avisos(bool traduzido) {
        for (const char* k : {"top10", "settings", "mine", "screenshot", "copy", "save", "language"}) {
            const std::string t = TEXTOAVISO(k);
            EXPECT_NE(t, k);
            const std::string nome = NOMENOAVISO("/home/" + std::string(300, 'W') + "/top10.grt");
            EXPECT_EQ(nome.substr(0, 3), "...");
            EXPECT_EQ(nome.substr(nome.size() - 10), "/top10.grt");
            const std::string motivo = TEXTOAVISO("No space left on device");
            cabe(std::string("notice ") + k, t + motivo, largura_caixa(8, t, nome, motivo), 800);
        }
        for (const char* m : {"No space left on device", "Permission denied", "Read-only file system",
                              "Disk quota exceeded", "File too large", "Input/output error", "No such file or directory"}) {
            const std::string t = TEXTOAVISO(m);
            EXPECT_EQ(t != m, traduzido) << m;
            cabe(std::string("reason ") + m, t, largura_caixa(8, TEXTOAVISO("top10"), "x", t), 800);
        }
        // The first rewind's notice in play, and a screenshot's name.
        for (const char* k : {"rewind1", "rewind2", "shot"}) EXPECT_NE(TEXTOAVISO(k), k);
        EXPECT_LE(largura_caixa(8, TEXTOAVISO("rewind1"), TEXTOAVISO("rewind2"), ""), 800);
        const std::string foto = TEXTOAVISO("shot") + ": " + NOMENOAVISO("grutalha_2027-01-05_04-55-00_12.png");
        EXPECT_LE(largura_caixa(0, foto, "", ""), 800);
        EXPECT_EQ(TEXTOAVISO("No space left on device") != "No space left on device", traduzido);
    }

    // Our own texts (help, keys and buttons, the editor's tools, rewind, the
    // mines journal) and the mine names, where each family is drawn. A key
    // the pack does not translate shows the English text, checked with English.
    void confere_nossos(const fs::path& pacote) {
        std::set<std::string> chaves;
        for (const fs::path& p : pacotes())
            for (const auto& [k, t] : pares(fs::path(p).replace_extension(".notices"))) chaves.insert(k);
        const auto comeca = [](const std::string& k, const char* p) { return k.rfind(p, 0) == 0; };
        for (const std::string& k : chaves) {
            // Keys named in braces ("{back}") are drawn as the key now set for them.
            const std::string t = mapa::com_teclas(TEXTOAVISO(k));
            if (TEXTOAVISO(k) == k || k == "font" || k == "code" || k.find(' ') != std::string::npos ||
                k.find('/') != std::string::npos)
                continue;  // no text of its own here, a setting, or a reason (checked above)
            const std::string onde = "own text " + k;
            // The help box spans 32..768: keys from x = 60, their texts from 300,
            // the editor's tools in two columns at 60 and 410.
            if (comeca(k, "help.title.") || k == "keys.title") cabe(onde, t, LARGTEXTO(t, 1), 700);
            else if (k == "help.mouse" || k == "help.anykey" || k == "help.otherkey" || k == "help.letters") cabe(onde, t, 60 + LARGTEXTO(t, 0), 290);
            else if (k == "help.editor.tools") cabe(onde, t, 60 + LARGTEXTO(t, 0), 760);
            else if (comeca(k, "help.")) cabe(onde, t, 300 + LARGTEXTO(t, 0), 760);
            else if (comeca(k, "tool.")) cabe(onde, t, 410 + LARGTEXTO(t, 0), 760);
            // The keys-and-buttons screen: actions from x = 40 up to the key
            // column at 470, the button column at 640, the box to 765.
            else if (comeca(k, "action.")) cabe(onde, t, 40 + LARGTEXTO(t, 0), 460);
            else if (k == "keys.key") cabe(onde, t, 470 + LARGTEXTO(t, 1), 630);
            else if (k == "keys.button") cabe(onde, t, 640 + LARGTEXTO(t, 1), 760);
            else if (k == "keys.press" ) cabe(onde, t, 470 + LARGTEXTO(t, 0), 760);
            else if (comeca(k, "keys.")) cabe(onde, t, 40 + LARGTEXTO(t, 0), 760);
            // The instructions' lines that name the player's own keys.
            else if (comeca(k, "instructions.")) cabe(onde, t, LARGTEXTO(t, 0), 780);
            // The "press a key" hint: two lines in an 88-pixel box.
            else if (comeca(k, "hint.")) cabe(onde, t, LARGTEXTO(t, 0), 84);
            else if (k == "editor.replace") {
                std::string l = t;
                if (const size_t i = l.find("{}"); i != std::string::npos) l.replace(i, 2, "999");
                cabe(onde, l, largura_caixa(5, l, "", ""), 800);
            }
            // Rewind's notice over play, the screenshot's name at the foot.
            else if (k == "rewind1" || k == "rewind2")
                cabe(onde, t, largura_caixa(8, TEXTOAVISO("rewind1"), TEXTOAVISO("rewind2"), ""), 800);
            else if (k == "shot") {
                const std::string l =
                    t + ": " + NOMENOAVISO("grutalha_2027-01-05_04-49-04.png");  // the file name alone
                cabe(onde, l, largura_caixa(0, l, "", ""), 800);
            }
            // The mines journal: a title, a row of column heads, a line for
            // what cannot be done, the keys at the foot.
            else if (k == "journal") cabe(onde, t, LARGTEXTO(t, 2), 700);
            else if (k == "journal.name") cabe(onde, t, 90 + LARGTEXTO(t, 0), 430);
            else if (k == "journal.done") cabe(onde, t, 440 + LARGTEXTO(t, 0), 510);
            else if (k == "journal.best") cabe(onde, t, 520 + LARGTEXTO(t, 0), 590);
            else if (k == "journal.time") cabe(onde, t, 600 + LARGTEXTO(t, 0), 680);
            else if (k == "journal.par") cabe(onde, t, 690 + LARGTEXTO(t, 0), 765);
            else if (k == "journal.locked" || k == "journal.norun" || k == "journal.notape")
                cabe(onde, t, LARGTEXTO(t, 1), 740);
            else if (k == "journal.mine" || k == "journal.custom") cabe(onde, t, LARGTEXTO(t + " 999", 0), 340);
            else if (k == "drop.kept") cabe(onde, t, LARGTEXTO(t, 1), 740);
            // A mine opened from a link: the proof's line over play ("N" the seconds).
            else if (k == "proof.yes" || k == "proof.no") cabe(onde, t, LARGTEXTO(t, 1) + 24, 780);
            else if (k == "drop.keep") cabe(onde, t, largura_caixa(5, t, "", ""), 800);
            // The editor's search for a way (F5): one line over the editor at
            // x = 4, "found: 99.9 s, par {} ..." or "none: reason".
            else if (k == "solver.found" || k == "solver.par") {
                std::string par = TEXTOAVISO("solver.par");
                if (const size_t i = par.find("{}"); i != std::string::npos) par.replace(i, 2, "99999");
                const std::string l = TEXTOAVISO("solver.found") + ": 99.9 s, " + par;
                cabe(onde, l, 4 + LARGTEXTO(l, 1), 796);
            } else if (comeca(k, "solver.")) {
                const std::string l = TEXTOAVISO("solver.none") + ": " + t;
                cabe(onde, l, 4 + LARGTEXTO(l, 1), 796);
            }
            else cabe(onde, t, 20 + LARGTEXTO(t, 0), 780);  // across the screen
        }
        // Mine names: the journal's name column is 340 pixels wide.
        for (const auto& [n, nome] : pares(fs::path(pacote).replace_extension(".names")))
            cabe("mine name " + n, nome, LARGTEXTO(nome, 0), 340);
    }

    int verificados = 0, falhas = 0;
    int64_t folga = 1 << 20;
    std::string mais_justo;
};

// The fit check: each pack's texts where the game draws them, then the names of
// the six shipped packs in the language menu, each in its own language.
TEST_P(Encaixe, EveryTextFitsWhereItIsDrawn) {
    carrega(PACOTES / (GetParam() + ".lng"));
    confere_pacote();
    confere_avisos(GetParam() != "English");
    confere_nossos(PACOTES / (GetParam() + ".lng"));
    for (const char* n : SEIS) {
        std::string nome;
        ASSERT_TRUE(UTF8PARALATIN1(n, nome));
        const COMLETRASLARGAS largas;
        // Centred in the highlight, 296 pixels inside.
        cabe("language menu entry " + nome, nome, LARGTEXTO(nome, 1), 296);
    }
    std::cout << "fit check " << GetParam() << ": " << verificados << " texts, " << falhas << " overflowing or unknown"
              << "; tightest: " << LATIN1PARAUTF8(mais_justo) << " (" << folga << " px to spare)" << std::endl;
}

// Every pack in data/lang, a new one too, by its file name (UTF-8).
std::vector<std::string> todos() {
    std::vector<std::string> r;
    for (const fs::path& p : pacotes()) r.push_back(p.stem().string());
    std::sort(r.begin(), r.end());
    return r;
}
std::string nome_do_caso(const ::testing::TestParamInfo<std::string>& info) {
    std::string r;
    for (const char c : info.param) r += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return r;
}
INSTANTIATE_TEST_SUITE_P(Packs, Encaixe, ::testing::ValuesIn(todos()), nome_do_caso);

TEST_F(Pacotes, APackWithoutItsNoticesOrWithDamagedOnesGivesTheEnglishNotices) {
    const fs::path p = PACOTES / "Portugu\xC3\xAAs.lng";
    carrega(PACOTES / "English.lng");
    const std::string ingles = TEXTOAVISO("top10");
    carrega(p);
    EXPECT_NE(TEXTOAVISO("top10"), ingles);
    fs::remove(fs::path("lang") / fs::path(p).replace_extension(".notices").filename());
    fs::copy_file(p, fs::path("lang") / p.filename(), fs::copy_options::overwrite_existing);
    ASSERT_TRUE(LOADLANGUAGE("Portugu\xEAs"));
    EXPECT_EQ(TEXTOAVISO("top10"), ingles);
    LEAVISOS(std::string("\"top10\"\r\n,,\0\xff", 14));
    EXPECT_EQ(TEXTOAVISO("top10"), ingles);
    EXPECT_EQ(TEXTOAVISO("Some other reason"), "Some other reason");
}

}  // namespace
