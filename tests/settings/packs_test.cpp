// The shipped language packs: every byte is one the font draws, every text the
// game shows is there, and the English and Portuguese texts fit where they are
// drawn when measured with the shipped font.
#include <set>
#include <vector>

#include "core/images.h"
#include "draw/text.h"
#include "common/pasta_temp.h"
#include "platform/image_io.h"
#include "settings/language.h"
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

// Loads a shipped pack through the game's own loader, from a copy in a folder
// of the test's own.
class Pacotes : public PastaTemp {
protected:
    void carrega(const fs::path& p) {
        fs::copy_file(p, fs::path("lang") / p.filename(), fs::copy_options::overwrite_existing);
        std::string nome;
        ASSERT_TRUE(UTF8PARALATIN1(p.stem().string(), nome));
        for (auto& t : GTEXT) t.clear();
        ASSERT_TRUE(LOADLANGUAGE(nome)) << p;
    }
};

TEST_F(Pacotes, BothShippedPacksArePresent) {
    EXPECT_TRUE(fs::exists(PACOTES / "English.lng"));
    EXPECT_TRUE(fs::exists(PACOTES / "Portugu\xC3\xAAs.lng"));
}

// The font draws the blank and LETRAS; a line may also be put in quotes (for a
// comma or an edge blank), and lines end with CR LF. Each line must read back as
// exactly one field, so a comma never splits a text in two.
TEST_F(Pacotes, EveryByteIsOneTheFontDrawsAndEveryLineIsOneText) {
    std::set<unsigned char> permitidos(LETRAS.begin(), LETRAS.end());
    permitidos.insert(' ');
    for (const fs::path& p : pacotes()) {
        SCOPED_TRACE(p.filename().string());
        const std::string bytes = conteudo(p);
        std::vector<std::string> linhas;
        size_t ini = 0;
        for (size_t fim; (fim = bytes.find("\r\n", ini)) != std::string::npos; ini = fim + 2)
            linhas.push_back(bytes.substr(ini, fim - ini));
        EXPECT_EQ(ini, bytes.size()) << "the last line must end with CR LF";
        ASSERT_LE(linhas.size(), 160u);

        carrega(p);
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

class Encaixe : public Pacotes {
protected:
    void SetUp() override {
        Pacotes::SetUp();
        const fs::path fonte = fs::path(GRUTALHA_RUN_DIR) / "res/font.bmp";
        raster::Image tira(838, 23, 0);
        if (!fs::exists(fonte) || plat::load_bmp(fonte.string(), tira, 838, 23) != 0)
            GTEST_SKIP() << "no shipped font at " << fonte;
        MONTAFONTE(tira);
    }
    const std::string& T(int i) { return GTEXT[i]; }

    void confere_pacote() {
        // Main-menu captions: short, at most three icon places wide.
        for (int i = 2; i <= 10; ++i) EXPECT_LE(LARGTEXTO(T(i), 1), 240) << "caption " << i;
        // The language menu's title sits in a box 352 pixels wide.
        EXPECT_LE(LARGTEXTO(T(7), 1), 320);
        // Answer labels sit on 54-pixel buttons.
        for (int i : {58, 59}) EXPECT_LE(LARGTEXTO(T(i), 0), 48) << "label " << i;
        // Lines written across the screen.
        const std::pair<int, int> linhas[] = {{51, 1}, {52, 0}, {97, 0}, {53, 1}, {54, 1}, {67, 1}, {68, 0},
                                              {69, 0}, {70, 0}, {71, 0}, {72, 0}, {73, 0}, {74, 1}, {75, 1}};
        for (auto [i, bx] : linhas) EXPECT_LE(LARGTEXTO(T(i), bx), 780) << "text " << i;
        for (int i = 11; i <= 49; ++i) EXPECT_LE(LARGTEXTO(T(i), 1), 780) << "demo caption " << i;
        // Editor panel captions sit in a box as wide as the screen.
        for (int i = 109; i <= 111; ++i) EXPECT_LE(LARGTEXTO(T(i), 0), 760) << "panel caption " << i;
        // Map legend: the label cell ends at column 110, the two lines at 542.
        EXPECT_LE(10 + LARGTEXTO(T(64), 0), 106);
        EXPECT_LE(127 + LARGTEXTO(T(65), 0), 538);
        EXPECT_LE(115 + LARGTEXTO(T(66), 0), 538);
        // Top-10 screen: the hint under the table stays within the table's box.
        EXPECT_LE(LARGTEXTO(T(82), 1), 480);
        // The sound failure message uses the built-in 8-pixel font from x = 10.
        for (int i : {1, 50}) EXPECT_LE(10 + 8 * static_cast<int64_t>(T(i).size()), 790) << "text " << i;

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
            EXPECT_LE(largura_caixa(d.k, d.l1, d.l2, d.l3), 800) << d.l1 << " / " << d.l2;
    }

    // The notices about files, from the pack's own notices file: each there, and
    // the box with a long file name and reason inside the screen.
    void confere_avisos(bool traduzido) {
        fs::copy_file(arquivo_avisos, fs::path("lang") / arquivo_avisos.filename(),
                      fs::copy_options::overwrite_existing);
        carrega(arquivo_pacote);
        for (const char* k : {"top10", "settings", "mine", "screenshot", "copy", "save"}) {
            const std::string t = TEXTOAVISO(k);
            EXPECT_NE(t, k);
            const std::string nome = NOMENOAVISO("/home/" + std::string(300, 'W') + "/top10.grt");
            EXPECT_EQ(nome.substr(0, 3), "...");
            EXPECT_EQ(nome.substr(nome.size() - 10), "/top10.grt");
            EXPECT_LE(largura_caixa(8, t, nome, TEXTOAVISO("No space left on device")), 800) << t;
        }
        // The first rewind's notice in play, and a screenshot's name.
        for (const char* k : {"rewind1", "rewind2", "shot"}) EXPECT_NE(TEXTOAVISO(k), k);
        EXPECT_LE(largura_caixa(8, TEXTOAVISO("rewind1"), TEXTOAVISO("rewind2"), ""), 800);
        const std::string foto = TEXTOAVISO("shot") + ": " + NOMENOAVISO("grutalha_2027-01-05_04-55-00_12.png");
        EXPECT_LE(largura_caixa(0, foto, "", ""), 800);
        EXPECT_EQ(TEXTOAVISO("No space left on device") != "No space left on device", traduzido);
    }
    fs::path arquivo_pacote, arquivo_avisos;
};

TEST_F(Encaixe, EnglishTextsFitWhereTheyAreDrawn) {
    carrega(PACOTES / "English.lng");
    confere_pacote();
}

TEST_F(Encaixe, PortugueseTextsFitWhereTheyAreDrawn) {
    carrega(PACOTES / "Portugu\xC3\xAAs.lng");
    confere_pacote();
}

TEST_F(Encaixe, TheNoticesOfEachPackAreThereAndFit) {
    arquivo_pacote = PACOTES / "English.lng";
    arquivo_avisos = PACOTES / "English.notices";
    confere_avisos(false);
    const std::string ingles = TEXTOAVISO("top10");
    arquivo_pacote = PACOTES / "Portugu\xC3\xAAs.lng";
    arquivo_avisos = PACOTES / "Portugu\xC3\xAAs.notices";
    confere_avisos(true);
    EXPECT_NE(TEXTOAVISO("top10"), ingles);
    // A pack without a notices file, or a damaged one, gives the English texts.
    fs::remove(fs::path("lang") / arquivo_avisos.filename());
    carrega(arquivo_pacote);
    EXPECT_EQ(TEXTOAVISO("top10"), ingles);
    LEAVISOS(std::string("\"top10\"\r\n,,\0\xff", 14));
    EXPECT_EQ(TEXTOAVISO("top10"), ingles);
    EXPECT_EQ(TEXTOAVISO("Some other reason"), "Some other reason");
}

}  // namespace
