// The real game, headless, through grutalha-sim: start-up, the frame loop and
// the runner's own options.
#include <sys/stat.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/dump.h"
#include "common/sim.h"

namespace fs = std::filesystem;

namespace {

class Sim : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("grutalha-sim-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    int run(const std::string& args) {
        return RODASIM(args, dir / "out.txt");
    }
    std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    void write(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }
    std::string run_dir() { return std::string("--data ") + GRUTALHA_RUN_DIR; }
};

}  // namespace

TEST_F(Sim, StartsIntoTheMainMenu) {
    ASSERT_EQ(run(run_dir() + " --frames 200 --dump 200:" + (dir / "d.txt").string()), 0) << read(dir / "out.txt");
    const std::string d = read(dir / "d.txt");
    for (const char* line : {"GJOGO.STATUS=0\n", "GJOGO.QUADROSCELULA=8\n", "GJOGO.MSQUADRO=33\n",
                             "GJOGO.PIXELSQUADRO=4\n", "GJOGO.VIDASINICIAIS=2\n", "GBONECO.VIDAS=2\n",
                             "GBONECO.AR=10\n", "GMINA.LARGURA=99\n"})
        EXPECT_NE(d.find(line), std::string::npos) << line;
    EXPECT_NE(d.find("OBJETO(-1)="), std::string::npos);
    EXPECT_NE(d.find("CONTADOR(60)="), std::string::npos);
    EXPECT_NE(d.find("EXPLOSAO(10)=0,0,0,0\n"), std::string::npos);
}

// The menu cursor and the language menu's state can be checked from outside: five
// steps right to the language entry, Enter, one step down the list.
TEST_F(Sim, TheDumpShowsTheMenuAndLanguageMenuState) {
    write(dir / "in.txt", "205 tap 77 1\n210 tap 77 1\n215 tap 77 1\n220 tap 77 1\n225 tap 77 1\n"
                          "235 tap 28 1\n250 tap 80 1\n");
    ASSERT_EQ(run(run_dir() + " --frames 270 --input " + (dir / "in.txt").string() + " --dump 200:" +
                  (dir / "menu.txt").string() + " --dump 270:" + (dir / "idioma.txt").string()),
              0)
        << read(dir / "out.txt");
    const auto menu = campos(read(dir / "menu.txt")), idioma = campos(read(dir / "idioma.txt"));
    EXPECT_EQ(menu.at("OPCAOMENU"), "0");
    EXPECT_EQ(menu.at("GLANGCOUNT"), "-1");  // no list read before the language menu
    EXPECT_EQ(idioma.at("GJOGO.STATUS"), "12");
    EXPECT_EQ(idioma.at("OPCAOMENU"), "5");
    // The six packs in name order, in Latin-1 as the font draws them; the
    // highlight went from English one step down.
    EXPECT_EQ(idioma.at("GLANGCOUNT"), "5");
    const char* const nomes[] = {"Deutsch", "English", "Espa\xF1ol", "Fran\xE7" "ais", "Italiano", "Portugu\xEAs"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(idioma.at("GLANGNAME(" + std::to_string(i) + ")"), nomes[i]);
    EXPECT_EQ(idioma.at("GCURRLANGINDEX"), "2");
    EXPECT_EQ(idioma.count("GLANGNAME(6)"), 0u);
}

TEST_F(Sim, CloseEndsTheRunWithoutAnotherFlip) {
    write(dir / "in.txt", "5 close\n");
    const std::string shot5 = (dir / "5.png").string(), shot6 = (dir / "6.png").string();
    ASSERT_EQ(run(run_dir() + " --input " + (dir / "in.txt").string() + " --shot 5:" + shot5 + " --shot 6:" + shot6),
              0)
        << read(dir / "out.txt");
    EXPECT_TRUE(fs::exists(shot5));
    EXPECT_FALSE(fs::exists(shot6));
    // A shot or dump the run never reached is named, whichever way the run ends.
    EXPECT_NE(read(dir / "out.txt").find("'" + shot6 + "' (flip 6) was not written"), std::string::npos)
        << read(dir / "out.txt");
    const std::string dump = (dir / "d.txt").string();
    ASSERT_EQ(run(run_dir() + " --frames 3 --dump 4:" + dump), 0);
    EXPECT_NE(read(dir / "out.txt").find("'" + dump + "' (flip 4) was not written"), std::string::npos)
        << read(dir / "out.txt");
}

TEST_F(Sim, CloseDuringStartUpIsNotLost) {
    // The main menu's entry empties the keyboard; the close request in it still counts.
    write(dir / "in.txt", "0 close\n");
    const std::string shot = (dir / "1.png").string();
    ASSERT_EQ(run(run_dir() + " --input " + (dir / "in.txt").string() + " --shot 1:" + shot), 0);
    EXPECT_FALSE(fs::exists(shot));
}

TEST_F(Sim, SameScriptSameFrames) {
    write(dir / "in.txt", "3 press 57\n4 release 57\n6 type hello\n7 mouse 100 100 1\n");
    std::string shots[2], dumps[2];
    for (int i = 0; i < 2; ++i) {
        const fs::path s = dir / ("s" + std::to_string(i) + ".png"), d = dir / ("d" + std::to_string(i));
        ASSERT_EQ(run(run_dir() + " --frames 12 --input " + (dir / "in.txt").string() + " --shot 12:" +
                      s.string() + " --dump 12:" + d.string()),
                  0);
        shots[i] = read(s);
        dumps[i] = read(d);
    }
    EXPECT_FALSE(shots[0].empty());
    EXPECT_EQ(shots[0], shots[1]);
    EXPECT_EQ(dumps[0], dumps[1]);
}

TEST_F(Sim, RelativePathsAreTakenFromTheStartingFolder) {
    ASSERT_EQ(RODASIM(std::string("--data ") + GRUTALHA_RUN_DIR + " --frames 2 --dump 2:rel.txt", "/dev/null", dir), 0);
    EXPECT_TRUE(fs::exists(dir / "rel.txt"));
}

// A data folder whose pictures are missing or damaged stops the run before
// anything is shown, with one line naming the file and the folders searched.
TEST_F(Sim, MissingOrDamagedPicturesStopTheRunWithOneLine) {
    const fs::path pronta(GRUTALHA_RUN_DIR);
    const std::string sprites = read(pronta / "res/sprites.bmp");
    std::string enorme = read(pronta / "res/menu.bmp");
    enorme[18] = enorme[22] = '\x30';  // 30000 x 30000 declared
    enorme[19] = enorme[23] = '\x75';
    const struct {
        const char* nome;
        const char* arquivo;  // written over the good copy; nullptr: empty folder
        std::string bytes;
        const char* linha;
    } casos[] = {
        {"empty folder", nullptr, "", "cannot find the game's pictures (res/sprites.bmp); searched "},
        {"cut short", "res/font.bmp", sprites.substr(0, 100), "res/font.bmp "},
        {"not a picture", "res/menu.bmp", "hello", "res/menu.bmp is not a BMP picture"},
        {"wrong size", "res/menu.bmp", sprites, "res/menu.bmp is 800 x 440 pixels, not 723 x 128"},
        {"huge header", "res/menu.bmp", enorme, "res/menu.bmp is 30000 x 30000 pixels, not 723 x 128"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const fs::path d = dir / "dados";
        fs::remove_all(d);
        fs::create_directories(d);
        if (c.arquivo) {
            fs::copy(pronta / "res", d / "res", fs::copy_options::recursive);
            write(d / c.arquivo, c.bytes);
        }
        const fs::path shot = dir / "s.png";
        EXPECT_EQ(run("--data " + d.string() + " --frames 5 --shot 0:" + shot.string()), 2);
        const std::string saida = read(dir / "out.txt");
        EXPECT_NE(saida.find(c.linha), std::string::npos) << saida;
        EXPECT_NE(saida.find(d.string() + " (--data)"), std::string::npos) << saida;
        EXPECT_EQ(std::count(saida.begin(), saida.end(), '\n'), 1) << saida;
        EXPECT_FALSE(fs::exists(shot));
    }
}

// No language pack that can be read: another pack stands in for English, and
// with none at all one line on stderr and the notice on the screen tell why.
TEST_F(Sim, AnEmptyLanguageFolderIsToldOnceOnScreenAndStderr) {
    const fs::path pronta(GRUTALHA_RUN_DIR);
    const struct {
        const char* nome;
        const char* pacote;  // the one pack left in lang/, nullptr: none
        const char* linha;   // on stderr, "" none
        const char* tela;    // in the dump
    } casos[] = {
        {"empty", nullptr, "grutalha: no language pack could be read in lang/: no language pack (.lng) in the folder\n",
         "FALHANATELA=language lang/: no language pack (.lng) in the folder"},
        {"Portuguese only", "Portugu\xc3\xaas.lng", "", "GCURRLANGNAME=Portugu"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const fs::path d = dir / "dados";
        fs::remove_all(d);
        fs::create_directories(d / "lang");
        fs::copy(pronta / "res", d / "res", fs::copy_options::recursive);
        fs::copy(pronta / "minas.bin", d / "minas.bin");
        if (c.pacote) fs::copy(pronta / "lang" / c.pacote, d / "lang" / c.pacote);
        EXPECT_EQ(run("--data " + d.string() + " --frames 10 --dump 5:" + (dir / "dump").string()), 0);
        EXPECT_EQ(read(dir / "out.txt"), c.linha);
        EXPECT_NE(read(dir / "dump").find(c.tela), std::string::npos) << read(dir / "dump");
    }
}

// With --user-dir the player's files live there: what an older build left in the
// data folder is copied over once, with one line each, and the data folder is
// never written.
TEST_F(Sim, AUserFolderTakesOverThePlayersFilesOnce) {
    const fs::path d = dir / "dados", u = dir / "jogador";
    fs::copy(GRUTALHA_RUN_DIR, d, fs::copy_options::recursive);
    write(d / "config.grt", "64, 3, English\r\n");
    write(d / "top10.grt", "ANA, 50\r\n");
    const auto antes = fs::last_write_time(d / "config.grt");
    const std::string args = "--data " + d.string() + " --user-dir " + u.string() + " --frames 3 --dump 3:" +
                             (dir / "d.txt").string();
    ASSERT_EQ(run(args), 0) << read(dir / "out.txt");
    const std::string saida = read(dir / "out.txt");
    for (const char* nome : {"config.grt", "top10.grt", "minas"})
        EXPECT_NE(saida.find(std::string("copied ") + nome + " from "), std::string::npos) << nome << saida;
    EXPECT_EQ(read(u / "config.grt"), "64, 3, English\r\n");
    EXPECT_EQ(read(u / "top10.grt").substr(0, 9), "ANA, 50\r\n");
    EXPECT_TRUE(fs::exists(u / "minas" / "m000.map"));
    EXPECT_EQ(campos(read(dir / "d.txt")).at("GJOGO.MAIORMINA"), "3");

    write(u / "config.grt", "64, 7, English\r\n");  // the player's own from now on
    ASSERT_EQ(run(args), 0);
    EXPECT_EQ(read(dir / "out.txt").find("copied"), std::string::npos) << read(dir / "out.txt");
    EXPECT_EQ(campos(read(dir / "d.txt")).at("GJOGO.MAIORMINA"), "7");
    EXPECT_EQ(fs::last_write_time(d / "config.grt"), antes);
    EXPECT_FALSE(fs::exists(d / "config.grt.tmp"));
}

// A player's file that is a link to a pipe: the settings' save leaves pipe and
// link as they are and says so, on stderr and on the screen, and the run goes on.
TEST_F(Sim, ASaveToWhatIsNotAFileIsRefusedAndTold) {
    const fs::path u = dir / "jogador";
    fs::create_directories(u / "minas");
    ASSERT_EQ(mkfifo((dir / "cano").c_str(), 0644), 0);
    fs::create_symlink(dir / "cano", u / "config.grt");
    // The language menu, its first pack chosen: the settings are written.
    write(dir / "in.txt",
          "10 tap 80 1\n12 tap 80 1\n14 tap 80 1\n16 tap 80 1\n18 tap 80 1\n22 tap 28 1\n30 tap 28 1\n");
    EXPECT_EQ(run(run_dir() + " --user-dir " + u.string() + " --input " + (dir / "in.txt").string() +
                  " --frames 60 --dump 40:" + (dir / "d.txt").string()),
              0);
    const std::string linha = "grutalha: cannot save " + (u / "config.grt").string() + ": not a regular file\n";
    EXPECT_NE(read(dir / "out.txt").find(linha), std::string::npos) << read(dir / "out.txt");
    EXPECT_EQ(campos(read(dir / "d.txt")).at("FALHANATELA"),
              "settings " + (u / "config.grt").string() + ": not a regular file");
    EXPECT_EQ(fs::symlink_status(dir / "cano").type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_symlink(u / "config.grt"));
}

// With nothing to end the run (no --frames, --input or --tape) grutalha-sim
// says how to use it instead of running for ever; --help goes to stdout with a
// line for every option.
TEST_F(Sim, ExplainsItself) {
    EXPECT_EQ(run(""), 2);
    EXPECT_NE(read(dir / "out.txt").find("usage: grutalha-sim"), std::string::npos) << read(dir / "out.txt");
    EXPECT_EQ(RODASIM("--help", dir / "help.txt"), 0);
    const std::string ajuda = read(dir / "help.txt");
    for (const char* opcao : {"--data", "--user-dir", "--frames", "--input", "--shot", "--dump", "--no-midi", "--midi",
                              "--tape", "--play-mine", "--play-custom", "--help"})
        EXPECT_NE(ajuda.find(opcao), std::string::npos) << opcao;
}

TEST_F(Sim, BadUseExitsWith2) {
    write(dir / "bad.txt", "1 jump\n");
    const std::string cases[] = {
        "--frobnicate",
        "--frames",
        "--frames x",
        "--shot 5",
        "--dump 0:a.txt",
        "--input " + (dir / "missing.txt").string(),
        "--input " + (dir / "bad.txt").string(),
        "--data " + (dir / "nowhere").string(),
    };
    for (const std::string& c : cases) {
        EXPECT_EQ(run(c), 2) << c;
        const std::string out = read(dir / "out.txt");
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n') >= 1, true) << c;
        EXPECT_EQ(out.rfind("grutalha-sim: ", 0), 0u) << out;
    }
}

// A script or tape is a regular file of bounded size: a pipe, a folder or a
// huge file is refused at once with its reason, and so is a file to write that
// is anything but a regular file.
TEST_F(Sim, WhatIsNotAFileOfBoundedSizeIsRefusedAtOnce) {
    ASSERT_EQ(mkfifo((dir / "cano").c_str(), 0644), 0);
    fs::create_directory(dir / "pasta");
    { std::ofstream f(dir / "enorme", std::ios::binary); }
    fs::resize_file(dir / "enorme", 1ull << 30);  // sparse
    fs::create_symlink(dir / "cano", dir / "link.txt");
    const std::string d = dir.string() + "/";
    const struct {
        std::string args, linha;
    } casos[] = {
        {"--input " + d + "cano", "cannot read the input script '" + d + "cano': not a regular file"},
        {"--input " + d + "pasta", "cannot read the input script '" + d + "pasta': not a regular file"},
        {"--input " + d + "enorme", "cannot read the input script '" + d + "enorme': larger than 4096 KiB"},
        {"--play-mine 1 --tape " + d + "cano", "cannot read the tape '" + d + "cano': not a regular file"},
        {"--play-mine 1 --tape " + d + "enorme", "cannot read the tape '" + d + "enorme': larger than 16384 KiB"},
        {"--frames 3 --dump 2:" + d + "link.txt", "cannot write '" + d + "link.txt': not a regular file"},
        {"--frames 3 --midi " + d + "pasta", "cannot write '" + d + "pasta': not a regular file"},
        {"--frames 3 --shot 2:" + d + "cano", "cannot write '" + d + "cano': not a regular file"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(run(run_dir() + " " + c.args), 2) << c.args;
        EXPECT_EQ(read(dir / "out.txt"), "grutalha-sim: " + c.linha + "\n") << c.args;
    }
    EXPECT_EQ(fs::symlink_status(dir / "cano").type(), fs::file_type::fifo);
}

// A key held at flip 0 and let go later: the menu's wait for it to go up gets
// the script's release, and the run ends at its flip count.
TEST_F(Sim, AKeyHeldAtTheFirstFlipDoesNotStopTheRun) {
    write(dir / "in.txt", "0 tap 28 3\n");
    EXPECT_EQ(run(run_dir() + " --input " + (dir / "in.txt").string() + " --frames 100"), 0)
        << read(dir / "out.txt");
}

TEST_F(Sim, AKeyHeldForeverIsReportedNotAHang) {
    // Enter held from the first input read: the main menu's entry waits for it to
    // go up, and nothing in the script will ever release it.
    write(dir / "in.txt", "0 press 28\n");
    EXPECT_EQ(run(run_dir() + " --input " + (dir / "in.txt").string()), 4);
}

// Pages are drawn only for the flips a shot or a hash asks for: the pages asked
// for, the tape's result, the MIDI log and the state at the end are the same as
// when every page is drawn, on screens and mines that draw in every way (the
// menu into the idle demo, a lit and a dark mine from their tapes, play into
// game over and the name entry).
TEST_F(Sim, PagesDrawnOnlyWhenAskedAreThoseOfEveryPageDrawn) {
    write(dir / "over.txt", "10 press 77\n45 release 77\n60 tap 1 1\n100 tap 57 1\n110 tap 57 1\n120 tap 1 1\n"
                            "160 tap 57 1\n170 tap 57 1\n180 tap 1 1\n220 tap 57 1\n260 tap 57 1\n270 type ANA\n"
                            "280 tap 28 1\n");
    const std::string minas = std::string(GRUTALHA_SOURCE_DIR) + "/data/mines/";
    const struct {
        const char* caso;
        std::string args;
        std::vector<int> flips;
    } casos[] = {
        {"menu and demo", "--frames 900", {1, 2, 3, 240, 241, 500, 650, 651, 899}},
        {"lit mine's tape", "--play-mine 50 --tape " + minas + "050-grutalha.tape --frames 1500",
         {1, 2, 400, 401, 1000, 1499}},
        {"dark mine's tape", "--play-mine 13 --tape " + minas + "013-lights-out.tape", {1, 2, 300, 301, 302, 489}},
        {"game over and the table", "--play-mine 1 --input " + (dir / "over.txt").string() + " --frames 320",
         {1, 59, 61, 101, 221, 222, 230, 265, 275, 290, 319}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        std::string saidas[2], midi[2], fim[2];
        for (int i = 0; i < 2; ++i) {
            const fs::path usuario = dir / "u", m = dir / "midi.txt", d = dir / "fim.txt";
            fs::remove_all(usuario);
            fs::create_directories(usuario);
            std::string args = run_dir() + " --user-dir " + usuario.string() + " " + c.args + " --midi " +
                               m.string() + (i == 1 ? " --draw" : "");
            for (int f : c.flips) args += " --hash " + std::to_string(f);
            args += " --dump " + std::to_string(c.flips.back()) + ":" + d.string();
            const int codigo = run(args);
            EXPECT_TRUE(codigo == 0 || codigo == 3) << codigo;
            saidas[i] = read(dir / "out.txt");
            midi[i] = read(m);
            fim[i] = read(d);
        }
        size_t paginas = 0;
        for (size_t p = saidas[0].find("page "); p != std::string::npos; p = saidas[0].find("\npage ", p + 1)) ++paginas;
        EXPECT_EQ(paginas, c.flips.size()) << saidas[0];
        EXPECT_EQ(saidas[0], saidas[1]);
        EXPECT_EQ(midi[0], midi[1]);
        EXPECT_FALSE(fim[0].empty());
        EXPECT_EQ(fim[0], fim[1]);
    }
}
