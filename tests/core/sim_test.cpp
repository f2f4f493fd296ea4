// The real game, headless, through grutalha-sim: start-up, the frame loop and
// the runner's own options.
#include <sys/wait.h>

#include <gtest/gtest.h>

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
    EXPECT_EQ(idioma.at("GLANGCOUNT"), "1");
    EXPECT_EQ(idioma.at("GLANGNAME(0)"), "English");
    EXPECT_EQ(idioma.at("GLANGNAME(1)"), "Portugu\xEAs");  // Latin-1, as the font draws it
    EXPECT_EQ(idioma.at("GCURRLANGINDEX"), "1");
    EXPECT_EQ(idioma.count("GLANGNAME(2)"), 0u);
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

TEST_F(Sim, NoPicturesStillRuns) {
    // An empty data folder: every picture is missing, the game still starts.
    ASSERT_EQ(run("--data " + dir.string() + " --frames 5 --shot 5:" + (dir / "s.png").string()), 0)
        << read(dir / "out.txt");
    EXPECT_TRUE(fs::exists(dir / "s.png"));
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

TEST_F(Sim, AKeyHeldForeverIsReportedNotAHang) {
    // Enter held from the first input read: the main menu's entry waits for it to
    // go up, and nothing in the script will ever release it.
    write(dir / "in.txt", "0 press 28\n");
    EXPECT_EQ(run(run_dir() + " --input " + (dir / "in.txt").string()), 4);
}
