// The data-folder search and the player's folders, as tables of cases.
#include "platform/folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "common/falhas.h"
#include "common/pasta_temp.h"

namespace {

using Pastas = PastaTemp;

// Folders present or not, option and environment set or not: the folder chosen,
// or none.
TEST_F(Pastas, TheDataSearchTakesTheFirstFolderHoldingThePictures) {
    // bin/ is the program's folder; share/games/grutalha beside it is an install,
    // bin/run the build tree's runtime folder, fixa the built-in folder.
    auto prepara = [&](std::initializer_list<const char*> com_figuras) {
        fs::remove_all(pasta / "t");
        for (const char* p : {"t/bin", "t/bin/run", "t/share/games/grutalha", "t/share/grutalha", "t/fixa",
                              "t/opcao", "t/amb"})
            fs::create_directories(pasta / p);
        for (const char* p : com_figuras) {
            fs::create_directories(pasta / p / "res");
            grava(pasta / p / "res/sprites.bmp", "x");
        }
    };
    const std::string t = (pasta / "t").string();
    const struct {
        const char* nome;
        std::initializer_list<const char*> com_figuras;
        bool opcao, amb;
        const char* escolhida;  // under t/, "" none
    } casos[] = {
        {"build tree first", {"t/bin/run", "t/share/games/grutalha", "t/fixa"}, false, false, "bin/run"},
        {"installed, games layout", {"t/share/games/grutalha", "t/share/grutalha", "t/fixa"}, false, false,
         "share/games/grutalha"},
        {"installed, plain layout", {"t/share/grutalha", "t/fixa"}, false, false, "share/grutalha"},
        {"built-in last", {"t/fixa"}, false, false, "fixa"},
        {"nothing anywhere", {}, false, false, ""},
        {"the option wins", {"t/opcao", "t/amb", "t/bin/run"}, true, true, "opcao"},
        {"the environment before the search", {"t/amb", "t/bin/run"}, false, true, "amb"},
        {"an option without pictures is not passed over", {"t/bin/run"}, true, false, ""},
        {"an environment without pictures is not passed over", {"t/bin/run"}, false, true, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        prepara(c.com_figuras);
        const pastas::Busca b{c.opcao ? t + "/opcao" : "", c.amb ? t + "/amb" : "", t + "/bin", t + "/fixa"};
        const std::string achada = pastas::escolhe(pastas::candidatas(b), "res/sprites.bmp");
        EXPECT_EQ(achada, *c.escolhida ? t + "/" + c.escolhida : "");
    }
    // A folder named like the marker does not count.
    prepara({});
    fs::create_directories(pasta / "t/fixa/res/sprites.bmp");
    EXPECT_EQ(pastas::escolhe(pastas::candidatas({"", "", "", t + "/fixa"}), "res/sprites.bmp"), "");
}

TEST(PastasDoJogador, OneFolderOrTheXdgFolders) {
    const struct {
        const char* nome;
        const char *opcao, *amb, *xc, *xd, *home;
        const char *config, *dados;  // nullptr: refused
    } casos[] = {
        {"defaults", "", "", "", "", "/h", "/h/.config/grutalha", "/h/.local/share/grutalha"},
        {"xdg set", "", "", "/c", "/d", "/h", "/c/grutalha", "/d/grutalha"},
        {"relative xdg is ignored", "", "", "rel", "also/rel", "/h", "/h/.config/grutalha",
         "/h/.local/share/grutalha"},
        {"--user-dir", "/u", "/e", "/c", "/d", "/h", "/u", "/u"},
        {"GRUTALHA_USER_DIR", "", "/e", "/c", "/d", "/h", "/e", "/e"},
        {"xdg without HOME", "", "", "/c", "/d", "", "/c/grutalha", "/d/grutalha"},
        {"nothing at all", "", "", "", "", "", nullptr, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        pastas::Jogador j;
        std::string erro;
        const bool ok = pastas::jogador(c.opcao, c.amb, c.xc, c.xd, c.home, j, erro);
        ASSERT_EQ(ok, c.config != nullptr);
        if (!ok) {
            EXPECT_NE(erro.find("--user-dir"), std::string::npos);
            continue;
        }
        EXPECT_EQ(j.config, c.config);
        EXPECT_EQ(j.dados, c.dados);
    }
}

// A folder typed on the command line or in the environment is the one the
// player meant: taken from the folder the game was started in.
TEST_F(Pastas, RelativeFoldersAreTakenFromTheWorkingFolder) {
    const std::string aqui = fs::current_path().string();
    pastas::Jogador j;
    std::string erro;
    ASSERT_TRUE(pastas::jogador("saves", "", "", "", "/h", j, erro));
    EXPECT_EQ(j.dados, aqui + "/saves");
    ASSERT_TRUE(pastas::jogador("", "./a/../b", "", "", "/h", j, erro));
    EXPECT_EQ(j.config, aqui + "/b");
    EXPECT_EQ(pastas::candidatas({"dados", "", "/exe", ""})[0].pasta, aqui + "/dados");
    EXPECT_EQ(pastas::candidatas({"", "env/", "/exe", ""})[0].pasta, aqui + "/env/");
}

TEST_F(Pastas, OneProgramHoldsThePlayerFolderUntilItEnds) {
    std::string motivo;
    const int primeira = pastas::trava(pasta.string(), motivo);
    ASSERT_GE(primeira, 0) << motivo;
    EXPECT_EQ(pastas::trava(pasta.string(), motivo), -2);
    close(primeira);  // what the kernel does when the program dies
    const int outra = pastas::trava(pasta.string(), motivo);
    EXPECT_GE(outra, 0) << motivo;
    close(outra);
    EXPECT_EQ(pastas::trava((pasta / "missing").string(), motivo), -1);
    EXPECT_NE(motivo.find("missing/grutalha.lock: "), std::string::npos) << motivo;
}

// Copying over what an older place holds: only what is missing, files and a
// folder of files, never over what the player has.
TEST_F(Pastas, CopiesWhatIsMissingOnly) {
    fs::create_directories(pasta / "velha/minas");
    fs::create_directories(pasta / "nova");
    grava(pasta / "velha/config.grt", "velho");
    grava(pasta / "velha/top10.grt", "velho");
    grava(pasta / "velha/minas/m001.map", "mina");
    grava(pasta / "nova/top10.grt", "meu");
    const std::string v = (pasta / "velha").string(), n = (pasta / "nova").string();
    EXPECT_TRUE(pastas::copia_se_falta(v, n, "config.grt"));
    EXPECT_FALSE(pastas::copia_se_falta(v, n, "top10.grt"));
    EXPECT_TRUE(pastas::copia_se_falta(v, n, "minas"));
    EXPECT_FALSE(pastas::copia_se_falta(v, n, "minas"));
    EXPECT_FALSE(pastas::copia_se_falta(v, n, "absent"));
    EXPECT_EQ(le(pasta / "nova/config.grt"), "velho");
    EXPECT_EQ(le(pasta / "nova/top10.grt"), "meu");
    EXPECT_EQ(le(pasta / "nova/minas/m001.map"), "mina");
    EXPECT_EQ(CONTEUDOPASTA(pasta / "nova"), "config.grt minas top10.grt ") << "no temporary folder left";
}

// Two first starts at once each copy into a folder of their own, and neither
// removes the other's; a copy that fails says why and leaves nothing behind.
TEST_F(Pastas, AFirstStartCopyThatFailsSaysWhyAndLeavesNothing) {
    fs::create_directories(pasta / "velha/minas");
    fs::create_directories(pasta / "nova/minas.tmp-0123456789abcdef");  // another start's copy under way
    grava(pasta / "velha/minas/m001.map", "mina");
    const std::string v = (pasta / "velha").string(), n = (pasta / "nova").string();
    std::string motivo = "old";
    {
        DISCOCHEIO cheio;
        EXPECT_FALSE(pastas::copia_se_falta(v, n, "minas", &motivo));
    }
    EXPECT_EQ(motivo, strerror(EFBIG));
    EXPECT_EQ(CONTEUDOPASTA(pasta / "nova"), "minas.tmp-0123456789abcdef ");
    EXPECT_TRUE(pastas::copia_se_falta(v, n, "minas", &motivo)) << motivo;
    EXPECT_EQ(motivo, "");
    EXPECT_EQ(le(pasta / "nova/minas/m001.map"), "mina");
    EXPECT_EQ(CONTEUDOPASTA(pasta / "nova"), "minas minas.tmp-0123456789abcdef ");
    EXPECT_FALSE(pastas::copia_se_falta(v, n, "absent", &motivo));
    EXPECT_EQ(motivo, "") << "nothing to copy is no failure";
}

}  // namespace
