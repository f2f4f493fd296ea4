// grutalha-sim --play-mine / --play-custom: the real game from start-up straight
// into play, steered by an input script.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "common/dump.h"
#include "common/sim.h"

namespace fs = std::filesystem;

namespace {

class SimJogo : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("grutalha-play-sim-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    int run(const std::string& args) {
        return RODASIM(std::string("--data ") + GRUTALHA_RUN_DIR + " " + args, dir / "out.txt");
    }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    fs::path script(const std::string& s) {
        const fs::path p = dir / "in.txt";
        std::ofstream(p, std::ios::binary) << s;
        return p;
    }
    // Cell x of a layer line, whose values start at column -1.
    static int celula(const std::string& linha, int x) {
        std::istringstream in(linha);
        std::string v;
        for (int i = -1; std::getline(in, v, ','); ++i)
            if (i == x) return std::stoi(v);
        return -999;
    }
};

// Mine 1 is placed 6 columns and 6 rows in (centred); the miner starts at (6, 7)
// with $1 three cells to his right and ground (d1) at column 11.
TEST_F(SimJogo, AScriptedWalkOnMineOneEndsWhereTheRulesSayAndRepeatsBitForBit) {
    // The press in frame 11 starts the life; held, it walks from frame 12: the
    // release in frame 36 leaves three moves started (frames 12, 20, 28).
    const fs::path in = script("10 press 77\n35 release 77\n");
    std::string dumps[2], shots[2];
    for (int i = 0; i < 2; ++i) {
        const fs::path d = dir / ("d" + std::to_string(i)), s = dir / ("s" + std::to_string(i) + ".png");
        ASSERT_EQ(run("--play-mine 1 --frames 200 --input " + in.string() + " --dump 200:" + d.string() +
                      " --shot 200:" + s.string()),
                  0)
            << read(dir / "out.txt");
        dumps[i] = read(d);
        shots[i] = read(s);
    }
    EXPECT_EQ(dumps[0], dumps[1]);
    EXPECT_EQ(shots[0], shots[1]);
    ASSERT_FALSE(shots[0].empty());

    auto c = campos(dumps[0]);
    EXPECT_EQ(c["GJOGO.STATUS"], "2");
    EXPECT_EQ(c["GMINA.PERSONALIZADA"], "0");
    EXPECT_EQ(c["GBONECO.MINA"], "1");
    EXPECT_EQ(c["INICIADO"], "1");
    EXPECT_EQ(c["GBONECO.X"], "9");
    EXPECT_EQ(c["GBONECO.Y"], "7");
    EXPECT_EQ(c["GBONECO.DIRECAO"], "1");
    EXPECT_EQ(c["GBONECO.MOVIMENTO"], "0");
    EXPECT_EQ(c["GBONECO.TEMPO"], "3");  // the clock counted in frames 64, 128 and 192
    EXPECT_EQ(c["GBONECO.AR"], "10");
    EXPECT_EQ(c["GBONECO.PONTOS"], "1");
    EXPECT_EQ(c["GMINA.TESOUROS"], "2");
    EXPECT_EQ(celula(c["OBJETO(7)"], 9), 0);    // $1 taken
    EXPECT_EQ(celula(c["OBJETO(7)"], 11), 1);   // the ground ahead untouched
    EXPECT_EQ(celula(c["OBJETO(8)"], 9), 26);   // the floor
    EXPECT_EQ(celula(c["OBJETO(5)"], 5), 31);   // the border ring
}

TEST_F(SimJogo, EscGivesUpALifeAndTheNextKeyRestartsTheMine) {
    const fs::path in = script(
        "10 press 77\n11 release 77\n"  // start, then walk one cell
        "12 press 77\n13 release 77\n"
        "30 press 1\n31 release 1\n"     // give up
        "60 press 57\n61 release 57\n");  // next life
    const fs::path a = dir / "a", b = dir / "b";
    ASSERT_EQ(run("--play-mine 1 --frames 62 --input " + in.string() + " --dump 40:" + a.string() + " --dump 62:" +
                  b.string()),
              0)
        << read(dir / "out.txt");
    auto morto = campos(read(a)), novo = campos(read(b));
    EXPECT_GE(std::stoi(morto["GBONECO.MORTE"]), 2);
    EXPECT_EQ(morto["GBONECO.X"], "7");
    EXPECT_EQ(morto["EXPLOSAO(1)"].substr(0, 6), "7,7,2,");
    EXPECT_EQ(novo["GJOGO.STATUS"], "2");
    EXPECT_EQ(novo["GBONECO.VIDAS"], "1");
    EXPECT_EQ(novo["GBONECO.MORTE"], "0");
    EXPECT_EQ(novo["INICIADO"], "0");
    EXPECT_EQ(novo["GBONECO.X"], "6");
}

TEST_F(SimJogo, CustomMinesAndMinesThatCannotBeLoaded) {
    const fs::path d = dir / "d";
    ASSERT_EQ(run("--play-custom 1 --frames 5 --dump 5:" + d.string()), 0) << read(dir / "out.txt");
    auto c = campos(read(d));
    EXPECT_EQ(c["GJOGO.STATUS"], "2");
    EXPECT_EQ(c["GMINA.PERSONALIZADA"], "1");
    EXPECT_EQ(c["GBONECO.MINA"], "1");
    EXPECT_EQ(c["GMINA.ESCURA"], "1");
    EXPECT_EQ(c["GMINA.TEMPOLIMITE"], "120");

    // No such mine: the loader's message, then the main menu rather than play
    // on an empty map.
    for (const char* arg : {"--play-mine 500", "--play-custom 999"}) {
        ASSERT_EQ(run(std::string(arg) + " --frames 5 --dump 5:" + d.string()), 0) << read(dir / "out.txt");
        EXPECT_EQ(campos(read(d))["GJOGO.STATUS"], "0") << arg;
    }
    EXPECT_EQ(run("--play-mine 1 --play-custom 1 --frames 5"), 2);
}

// The window losing the focus during play pauses the game as the pause key does;
// in the menu it does nothing, and the game started after it is not paused.
TEST_F(SimJogo, LosingTheFocusDuringPlayPauses) {
    const fs::path a = dir / "a", b = dir / "b", c = dir / "c";
    const fs::path in = script("10 press 77\n11 release 77\n40 blur\n60 press 57\n61 release 57\n");
    ASSERT_EQ(run("--play-mine 1 --frames 70 --input " + in.string() + " --dump 39:" + a.string() + " --dump 45:" +
                  b.string() + " --dump 70:" + c.string()),
              0)
        << read(dir / "out.txt");
    EXPECT_EQ(campos(read(a))["GJOGO.STATUS"], "2");
    EXPECT_EQ(campos(read(b))["GJOGO.STATUS"], "5");  // paused
    EXPECT_EQ(campos(read(c))["GJOGO.STATUS"], "2");  // a new key goes back to play

    const fs::path menu = script("5 blur\n");
    ASSERT_EQ(run("--frames 20 --input " + menu.string() + " --dump 20:" + a.string()), 0);
    EXPECT_EQ(campos(read(a))["GJOGO.STATUS"], "0");
}

}  // namespace
