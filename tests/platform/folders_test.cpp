// The data-folder search and the player's folders, as tables of cases.
#include "platform/folders.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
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
        // The tree is wiped for each case, since a sprites.bmp left by the one before would still
        // count. All seven folders are then made whether or not they hold pictures, so an empty
        // folder that merely exists must not be chosen.
        fs::remove_all(pasta / "t");
        for (const char* p : {"t/bin", "t/bin/run", "t/share/games/grutalha", "t/share/grutalha", "t/fixa",
                              "t/opcao", "t/amb"})
            fs::create_directories(pasta / p);
        for (const char* p : com_figuras) {
            fs::create_directories(pasta / p / "res");
            // One byte is enough: the search looks for the file and does not need a real bitmap.
            grava(pasta / p / "res/sprites.bmp", "x");
        }
    };
    const std::string t = (pasta / "t").string();
    const struct {
        const char* nome;
        // The arrays behind these lists live as long as casos, because aggregate initialisation
        // extends their lifetime.
        std::initializer_list<const char*> com_figuras;
        // These say only whether the option or the environment is set. Whether its folder holds
        // pictures is up to com_figuras, which is how the "not passed over" cases arise.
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
        // The fields go by position: option, environment, program's folder, built-in folder. An
        // unset option or environment is an empty string.
        const pastas::Busca b{c.opcao ? t + "/opcao" : "", c.amb ? t + "/amb" : "", t + "/bin", t + "/fixa"};
        // A set option ends the search even when it fails: with t/opcao empty and pictures in
        // t/bin/run, the answer is "" and not t/bin/run.
        const std::string achada = pastas::escolhe(pastas::candidatas(b), "res/sprites.bmp");
        // Paths are compared as text, so t/bin/../share/grutalha would fail here although it is
        // the same folder.
        EXPECT_EQ(achada, *c.escolhida ? t + "/" + c.escolhida : "");
    }
    // A folder named like the marker does not count.
    prepara({});
    // This makes sprites.bmp itself a directory, so a check for mere existence would wrongly
    // accept t/fixa.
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
        {"relative HOME", "", "", "", "", "rel", nullptr, nullptr},
        {"HOME=.", "", "", "", "", ".", nullptr, nullptr},
        {"relative HOME, xdg set", "", "", "/c", "/d", ".", "/c/grutalha", "/d/grutalha"},
        {"relative HOME, --user-dir", "/u", "", "", "", ".", "/u", "/u"},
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

// A lock that cannot be taken is no lock: a link, a folder or anything else at
// the lock's name refuses the folder, with the file and the reason.
TEST_F(Pastas, ALockFileThatIsNotAPlainFileRefusesTheFolder) {
    grava(pasta / "alheio", "someone else's");
    const struct {
        const char* pasta;
        void (*faz)(const fs::path&);
        const char* motivo;
    } casos[] = {
        {"link", [](const fs::path& p) { fs::create_symlink(p.parent_path() / "alheio", p / "grutalha.lock"); },
         "grutalha.lock: a symbolic link, not a lock file"},
        {"pasta", [](const fs::path& p) { fs::create_directory(p / "grutalha.lock"); },
         "grutalha.lock: a folder, not a lock file"},
        {"cano", [](const fs::path& p) { CANO((p / "grutalha.lock").string()); },
         "grutalha.lock: not a regular file, not a lock file"},
    };
    ALARME alarme(10);
    for (const auto& c : casos) {
        const fs::path p = pasta / c.pasta;
        fs::create_directory(p);
        c.faz(p);
        std::string motivo;
        EXPECT_EQ(pastas::trava(p.string(), motivo), -1) << c.pasta;
        EXPECT_EQ(motivo, (p / c.motivo).string()) << c.pasta;
    }
    EXPECT_EQ(le(pasta / "alheio"), "someone else's");
}

// The settings and the saves are each locked: a second game that shares only
// one of them with the first does not run; one folder for both is one lock.
TEST_F(Pastas, EveryPlayerFolderIsLocked) {
    for (const char* p : {"conf", "dados1", "dados2"}) fs::create_directory(pasta / p);
    std::vector<int> primeira, segunda;
    std::string ocupada, motivo;
    ASSERT_EQ(pastas::trava_pastas({(pasta / "dados1").string(), (pasta / "conf").string()}, primeira, ocupada,
                                   motivo), 0) << motivo;
    EXPECT_EQ(primeira.size(), 2u);
    EXPECT_EQ(pastas::trava_pastas({(pasta / "dados2").string(), (pasta / "conf").string()}, segunda, ocupada,
                                   motivo), -2);
    EXPECT_EQ(ocupada, (pasta / "conf").string());
    EXPECT_TRUE(segunda.empty()) << "the lock it did take is let go";
    std::vector<int> so_dados2;
    ASSERT_EQ(pastas::trava_pastas({(pasta / "dados2").string()}, so_dados2, ocupada, motivo), 0) << motivo;
    for (int fd : primeira) close(fd);
    for (int fd : so_dados2) close(fd);
    std::vector<int> uma;
    ASSERT_EQ(pastas::trava_pastas({(pasta / "conf").string(), (pasta / "conf/../conf").string()}, uma, ocupada,
                                   motivo), 0) << motivo;
    EXPECT_EQ(uma.size(), 1u);
    for (int fd : uma) close(fd);
}

// Where flock is not supported: the owner file names this process, a second
// take fails while it runs, and a file left by a process that has gone is taken over.
TEST_F(Pastas, TheOwnerFileIsTakenOverOnlyWhenItsProcessHasGone) {
    std::string motivo;
    const int fd = pastas::trava_por_dono(pasta.string(), motivo);
    ASSERT_GE(fd, 0) << motivo;
    close(fd);
    const std::string dono = le(pasta / "grutalha.owner");
    EXPECT_EQ(dono.substr(0, dono.find(' ')), std::to_string(getpid()));
    EXPECT_EQ(pastas::trava_por_dono(pasta.string(), motivo), -2);
    EXPECT_EQ(motivo, (pasta / "grutalha.owner").string() + ": held by process " + std::to_string(getpid()));
    // A process that has ended (its id is free) and one of the same id started later.
    const pid_t filho = fork();
    if (filho == 0) _exit(0);
    ASSERT_GT(filho, 0);
    ASSERT_EQ(waitpid(filho, nullptr, 0), filho);
    for (const std::string& velho : {std::to_string(filho) + " 5\n", std::to_string(getpid()) + " 1\n"}) {
        fs::remove(pasta / "grutalha.owner");
        grava(pasta / "grutalha.owner", velho);
        const int novo = pastas::trava_por_dono(pasta.string(), motivo);
        EXPECT_GE(novo, 0) << velho << motivo;
        if (novo >= 0) close(novo);
        EXPECT_EQ(le(pasta / "grutalha.owner"), dono) << velho;
    }
    fs::remove(pasta / "grutalha.owner");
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
