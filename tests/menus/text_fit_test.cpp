// The fit check on the screens themselves: every pack of data/lang, the shipped
// fonts, and the screens drawn as the game draws them (the main menu with each
// caption, the language menu, the instructions, the mine grids and the volume
// screen, the top-10 table, the start of a life, the pause, the map view, the
// end of a mine, of the pack and of a game). Every line they write must stay on
// the page and use only bytes the fonts draw for that pack. The boxes and the
// dialogs the game asks from inside a frame are measured in
// tests/settings/packs_test.cpp.
#include <iostream>

#include "core/images.h"
#include "draw/text.h"
#include "fixture.h"
#include "play/lives.h"
#include "play/play.h"
#include "scores/top10.h"

namespace {

struct Escrita {
    std::string texto;
    int64_t x, y, largura;
    int desconhecido;  // the first byte no font draws as it was written, or -1
};
std::vector<Escrita> ESCRITAS;
void observa(const std::string& t, int64_t x, int64_t y, int64_t w) {
    int d = -1;
    for (const char c : t)
        if (c != ' ' && !DESENHAVEL(static_cast<unsigned char>(c)) && d < 0) d = static_cast<unsigned char>(c);
    ESCRITAS.push_back({t, x, y, w, d});
}

std::vector<std::string> todos() {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(fs::path(GRUTALHA_SOURCE_DIR) / "data/lang"))
        if (e.path().extension() == ".lng") r.push_back(e.path().stem().string());
    std::sort(r.begin(), r.end());
    return r;
}

class Escritas : public Telas, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        Telas::SetUp();
        const fs::path run(GRUTALHA_RUN_DIR);
        fs::copy(run / "res", "res", fs::copy_options::recursive);
        fs::copy(fs::path(GRUTALHA_SOURCE_DIR) / "data/lang", "lang",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::copy_file(run / "minas.bin", "minas.bin");
        MONTAIMAGENS([](int) {});
        ASSERT_FALSE(GFONTELARGA.empty());
        GOBSERVAESCRITA = observa;
    }
    void TearDown() override {
        GOBSERVAESCRITA = nullptr;
        GLETRASLARGAS = false;
        LIBERAIMAGENS();
        Telas::TearDown();
    }

    // One frame of the status's screen, the lines it wrote checked.
    void tela(const std::string& qual, int64_t status) {
        ESCRITAS.clear();
        GDEMOTIMER = CLOCK();  // the menu does not go idle into the demo
        GJOGO.STATUS = status;
        com("");
        for (const Escrita& e : ESCRITAS) {
            ++linhas;
            const std::string onde = qual + ": \"" + LATIN1PARAUTF8(e.texto) + "\"";
            EXPECT_GE(e.x, 0) << onde << " starts left of the page";
            EXPECT_LE(e.x + e.largura, 799) << onde << " runs past the page by " << e.x + e.largura - 799 << " px";
            EXPECT_LT(e.desconhecido, 0) << onde << " has byte " << e.desconhecido << ", which no font draws";
        }
    }
    int64_t linhas = 0;
};

TEST_P(Escritas, EveryScreenKeepsItsLinesOnThePage) {
    std::string nome;
    ASSERT_TRUE(UTF8PARALATIN1(GetParam(), nome));
    GCURRLANGNAME = nome;
    ASSERT_TRUE(LOADLANGUAGE(nome));

    for (OPCAOMENU = 0; OPCAOMENU <= 8; ++OPCAOMENU) tela("main menu", STATUSMENU);
    LOADLANGUAGENAMES();
    tela("language menu", STATUSIDIOMA);
    tela("instructions", STATUSAJUDA);
    for (const int64_t o : {1, 4, 6, 7}) {
        OPCAOMENU = o;
        tela("mine selection " + std::to_string(o), STATUSESCOLHA);
    }
    for (int i = 0; i < 10; ++i) {
        GBESTSCORE[i].NOME = "WWWWWWWWWWWWWWWWWWWW";
        GBESTSCORE[i].PONTOS = 9999999999u;
    }
    tela("top-10 table", STATUSTOP10);

    COMECAMINA(1, 0);
    ASSERT_EQ(GJOGO.STATUS, STATUSJOGO);
    tela("start of a life", STATUSJOGO);
    GJOGO.STATUSANTERIOR = STATUSJOGO;
    tela("pause", STATUSPAUSA);
    tela("map view", STATUSMAPA);
    GBONECO.TEMPO = 99999;
    tela("end of a mine", STATUSMINACONCLUIDA);
    tela("end of the pack", STATUSVITORIA);
    tela("game over", STATUSFIMJOGO);

    std::cout << "fit check on the screens, " << GetParam() << ": " << linhas << " lines drawn" << std::endl;
}

std::string nome_do_caso(const ::testing::TestParamInfo<std::string>& info) {
    std::string r;
    for (const char c : info.param) r += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return r;
}
INSTANTIATE_TEST_SUITE_P(Packs, Escritas, ::testing::ValuesIn(todos()), nome_do_caso);

}  // namespace
