// The help over every screen, the keys-and-buttons screen and the editor's
// question before it replaces a mine, through grutalha-sim.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/help.h"
#include "common/dump.h"
#include "common/sim.h"
#include "core/world.h"
#include "platform/keymap.h"

namespace fs = std::filesystem;

namespace {

struct Pasta {
    fs::path dir;
    explicit Pasta(const std::string& nome) {
        dir = fs::temp_directory_path() / ("grutalha-" + nome + "-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::copy(GRUTALHA_RUN_DIR, dir / "run", fs::copy_options::recursive);
    }
    ~Pasta() { fs::remove_all(dir); }
    fs::path roteiro(const std::string& texto) const {
        std::ofstream(dir / "script.txt") << texto;
        return dir / "script.txt";
    }
    // The page hashes the run printed, by flip.
    std::map<int, std::string> roda(const std::string& args) const {
        EXPECT_EQ(RODASIM("--data " + (dir / "run").string() + " " + args, dir / "out.txt"), 0) << LECONTEUDO(dir / "out.txt");
        std::map<int, std::string> h;
        std::istringstream in(LECONTEUDO(dir / "out.txt"));
        for (std::string palavra, hash; in >> palavra;)
            if (palavra == "page") {
                int f;
                in >> f >> hash;
                h[f] = hash;
            }
        return h;
    }
};

// The game's state without the frame timer's two fields (they count the
// paced sleeps, which go on while the help is open).
std::map<std::string, std::string> estado(const fs::path& p) {
    auto c = campos(LECONTEUDO(p));
    c.erase("ATIMER");
    c.erase("NTIMER");
    return c;
}

TEST(Ajuda, F1InPlayCoversThePageAndStopsPlayF1AgainGivesThePageBack) {
    Pasta p("help-play");
    // Right ends "Get ready" and walks; F1 at 100 opens the help, F1 at 130 closes it.
    const auto roteiro = p.roteiro("20 tap 77 1\n100 tap 59 1\n130 tap 59 1\n");
    const std::string d = (p.dir / "d").string();
    // Every page drawn: the one the help covers is no page a hash asks for.
    const auto h = p.roda("--draw --play-mine 1 --frames 140 --input " + roteiro.string() +
                          " --hash 99 --hash 110 --hash 131 --dump 99:" + d + "99 --dump 102:" + d +
                          "102 --dump 128:" + d + "128");
    EXPECT_NE(h.at(110), h.at(99));  // the help covers the page
    EXPECT_EQ(h.at(131), h.at(99));  // and gives it back
    EXPECT_EQ(estado(d + "102"), estado(d + "128"));  // nothing moved while it was open
    EXPECT_EQ(campos(LECONTEUDO(d + "128"))["GJOGO.STATUS"], "2");
}

// After a death the game waits for a key: a hint blinks after 3 s, and nothing
// else on the page changes.
TEST(Dica, AfterThreeSecondsOfWaitingAHintBlinksAndNothingElseChanges) {
    Pasta p("hint");
    // Right ends "Get ready", Esc gives up the life; then the wait.
    std::string args = "--play-mine 1 --frames 400 --input " + p.roteiro("20 tap 77 1\n40 tap 1 1\n").string();
    for (int f = 100; f <= 400; f += 10) args += " --hash " + std::to_string(f);
    const auto h = p.roda(args);
    std::map<std::string, int> vistas;
    for (const auto& [f, hash] : h) ++vistas[hash];
    EXPECT_EQ(vistas.size(), 2u);     // the page without the hint and with it
    EXPECT_GE(vistas[h.at(100)], 2);  // the page of the first seconds comes back when it blinks off
}

TEST(Teclas, AKeyAssignedOnTheScreenMovesTheActionKeepsItAndTheHelpNamesIt) {
    Pasta p("keys");
    const fs::path usuario = p.dir / "user";
    fs::create_directories(usuario);
    // Main menu: F2, down to "right" (the fourth row), Enter, D, Esc.
    p.roda("--user-dir " + usuario.string() + " --frames 70 --input " +
           p.roteiro("20 tap 60 1\n30 tap 80 1\n32 tap 80 1\n34 tap 80 1\n40 tap 28 1\n46 tap 32 1\n56 tap 1 1\n")
               .string());
    EXPECT_NE(LECONTEUDO(usuario / "options.ini").find("right = D"), std::string::npos) << LECONTEUDO(usuario / "options.ini");

    // A new start: D walks right.
    const std::string d = (p.dir / "d").string();
    auto anda = [&](int tecla) {
        p.roda("--user-dir " + usuario.string() + " --play-mine 1 --frames 100 --input " +
               p.roteiro("20 tap " + std::to_string(tecla) + " 1\n30 press " + std::to_string(tecla) + "\n90 release " +
                         std::to_string(tecla) + "\n")
                   .string() +
               " --dump 25:" + d + "25 --dump 95:" + d + "95");
        return std::stoi(campos(LECONTEUDO(d + "95"))["GBONECO.X"]) - std::stoi(campos(LECONTEUDO(d + "25"))["GBONECO.X"]);
    };
    EXPECT_GT(anda(32), 0);

    // The help of play names the key in use.
    mapa::Mapa m = mapa::padrao();
    mapa::atribui(m, mapa::acao("block"), false, "A");
    mapa::comeca(m);
    GJOGO.STATUS = STATUSJOGO;
    std::string titulo;
    bool nomeia = false;
    for (const auto& l : LINHASAJUDA(titulo)) nomeia = nomeia || l.teclas == "A / X";
    EXPECT_TRUE(nomeia);
    mapa::comeca(mapa::padrao());
}

TEST(Teclas, AKeyInUseSwapsAndTheDefaultsComeBack) {
    mapa::Mapa m = mapa::padrao();
    const int bloco = mapa::acao("block"), picareta = mapa::acao("pickaxe");
    mapa::atribui(m, bloco, false, "X");  // the pickaxe's key
    EXPECT_EQ(m.teclas[bloco], std::vector<std::string>{"X"});
    EXPECT_EQ(m.teclas[picareta], std::vector<std::string>{"Z"});
    mapa::atribui(m, mapa::acao("up"), false, "W");  // the first key goes, the others stay
    EXPECT_EQ(m.teclas[mapa::acao("up")], (std::vector<std::string>{"W", "Keypad 8"}));
    mapa::atribui(m, mapa::acao("down"), false, "Keypad 2");  // its own other key: first, and Down stays
    EXPECT_EQ(m.teclas[mapa::acao("down")], (std::vector<std::string>{"Keypad 2", "Down"}));
    mapa::atribui(m, mapa::acao("quit"), true, "a");  // quit had no button: choose has none now
    EXPECT_TRUE(m.botoes[mapa::acao("choose")].empty());
    const auto linhas = mapa::linhas_botoes(m);
    EXPECT_EQ(mapa::de_linhas(mapa::linhas_teclas(m), linhas), m);  // what options.ini keeps reads back
    EXPECT_EQ(mapa::le_ini(mapa::escreve_ini(m)), m);                // and the browser's file too
}

// A new mine saved as number 0, where the sample mine is: No keeps the old
// file byte for byte and goes back to the number, Yes replaces it.
TEST(EditorSalva, SavingOverAnotherMinesFileAsksFirst) {
    // Main menu: "Mine editor", Tab for a new mine, one treasure, save as 0.
    const std::string novo =
        "10 tap 80 1\n12 tap 80 1\n14 tap 80 1\n16 tap 80 1\n18 tap 80 1\n20 tap 80 1\n22 tap 80 1\n26 tap 28 1\n"
        "40 tap 15 1\n60 mouse 255 550 1\n62 mouse 255 550 0\n74 mouse 394 550 1\n76 mouse 394 550 0\n"
        "86 mouse 289 580 1\n88 mouse 289 580 0\n90 mouse 112 144 1\n92 mouse 112 144 0\n"
        "116 mouse 650 585 1\n118 mouse 650 585 0\n123 tap 28 1\n";
    const struct {
        const char* respostas;
        bool troca;
    } casos[] = {
        {"128 tap 28 1\n134 tap 1 1\n", false},  // No (the default), then Esc at the number
        {"128 tap 75 1\n130 tap 28 1\n136 tap 28 1\n142 tap 28 1\n150 type x\n", true},  // Yes, lit, no limit
    };
    for (const auto& c : casos) {
        Pasta p("replace");
        const fs::path mina = p.dir / "run/minas/m000.map";
        const std::string antes = LECONTEUDO(mina);
        ASSERT_FALSE(antes.empty());
        const std::string d = (p.dir / "d").string();
        p.roda("--frames 170 --input " + p.roteiro(novo + c.respostas).string() + " --dump 132:" + d + "132 --dump 165:" + d +
               "165");
        EXPECT_EQ(LECONTEUDO(mina) != antes, c.troca) << c.respostas;
        EXPECT_EQ(campos(LECONTEUDO(d + "165"))["GMINA.ALTERADA"], c.troca ? "0" : "1");
        if (!c.troca) {
            EXPECT_EQ(campos(LECONTEUDO(d + "132"))["GJOGO.STATUS"], "13");
        }
    }
}

}  // namespace
