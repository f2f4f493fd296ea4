// Rewind through grutalha-sim: Backspace held in play on mine 1 runs the game
// backwards; the state it reaches, and the play after it, are the state of a
// plain run at the same moment; an assisted game keeps out of the top-10.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/dump.h"
#include "common/pasta_temp.h"
#include "common/sim.h"

namespace {

class Rebobina : public PastaTemp {
  protected:
    void SetUp() override {
        PastaTemp::SetUp();
        for (const char* f : {"res", "lang", "minas.bin"})
            fs::copy(fs::path(GRUTALHA_RUN_DIR) / f, f, fs::copy_options::recursive);
    }
    // The dumps after the given flips of mine 1 played from `script`.
    std::vector<std::map<std::string, std::string>> joga(const std::string& script, std::vector<int> flips) {
        grava("in.txt", script);
        std::string args = "--data . --play-mine 1 --input in.txt --frames " + std::to_string(flips.back());
        for (int f : flips) args += " --dump " + std::to_string(f) + ":d" + std::to_string(f);
        EXPECT_EQ(RODASIM(args, "out.txt"), 0) << le("out.txt");
        std::vector<std::map<std::string, std::string>> v;
        for (int f : flips) v.push_back(campos(le("d" + std::to_string(f))));
        return v;
    }
    // Every field but the clocks, the page bookkeeping, the mouse's last key and
    // the assisted game's mark.
    static void iguais(std::map<std::string, std::string> a, std::map<std::string, std::string> b,
                       const std::string& onde) {
        for (const char* k :
             {"ATIMER", "NTIMER", "GLMKEY", "PAGINATRABALHO", "PAGINAVISIVEL", "SCRATIVA", "GJOGOASSISTIDO"})
            a.erase(k), b.erase(k);
        ASSERT_EQ(a.size(), b.size()) << onde;
        for (const auto& [k, v] : a) EXPECT_EQ(v, b[k]) << onde << ": " << k;
    }
};

// Frames 11..250 walk right, then left (mine 1's miner digs through d1 and
// takes $1 on the way); 150 frames of rewind from flip 250 reach flip 100's
// state (more than two snapshots back), and play resumed with the keys the plain
// run had from there (right until 150, then left) goes on exactly as it did.
TEST_F(Rebobina, BackspaceGoesBackToThePlainRunsStateAndPlayGoesOnFromIt) {
    auto plain = joga("10 press 77\n150 release 77\n150 press 75\n250 release 75\n", {100, 140, 200});
    auto rw = joga(
        "10 press 77\n150 release 77\n150 press 75\n250 release 75\n"
        "250 press 14\n400 release 14\n"
        "400 press 77\n450 release 77\n450 press 75\n",
        {400, 440, 500});
    iguais(rw[0], plain[0], "after the rewind");
    iguais(rw[1], plain[1], "played on 40 frames");
    iguais(rw[2], plain[2], "played on 100 frames, the other way");
    EXPECT_NE(rw[0]["GBONECO.X"], plain[2]["GBONECO.X"]);  // the miner did move in between
}

// Life given up at flip 60, the wait ended at 100 (a life lost, the mine loaded
// again); rewinding back into the wait gives the life back and the wait goes on.
TEST_F(Rebobina, RewindingAcrossADeathBringsTheLifeBack) {
    auto plain = joga("10 press 77\n45 release 77\n60 tap 1 1\n", {80, 89});
    auto rw = joga("10 press 77\n45 release 77\n60 tap 1 1\n100 tap 57 1\n120 press 14\n150 release 14\n",
                   {119, 150});
    ASSERT_EQ(rw[0]["GBONECO.VIDAS"], std::to_string(std::stoi(plain[1]["GBONECO.VIDAS"]) - 1));
    EXPECT_EQ(rw[0]["GBONECO.MORTE"], "0");
    // 30 frames back: 19 of the new life, the frame that started it not kept, 11 of the wait.
    iguais(rw[1], plain[1], "back in the wait");
    EXPECT_NE(rw[1]["GBONECO.MORTE"], "0");
}

// The whole game of the game-over test: a treasure, three lives given up, a
// name typed; with a short rewind in the first death's wait the score stays out
// of the table (the game goes to the main menu, where the keys meant for the
// name start a new game, not assisted), without it the name enters.
TEST_F(Rebobina, AnAssistedGamesScoreStaysOutOfTheTopTen) {
    const std::string fim =
        "100 tap 57 1\n110 tap 57 1\n120 tap 1 1\n160 tap 57 1\n170 tap 57 1\n180 tap 1 1\n"
        "220 tap 57 1\n260 tap 57 1\n270 type ANA\n280 tap 28 1\n";
    for (const bool rebobina : {false, true}) {
        SCOPED_TRACE(rebobina ? "with rewind" : "without");
        fs::remove("top10.grt");
        grava("in.txt", "10 press 77\n45 release 77\n60 tap 1 1\n" +
                            std::string(rebobina ? "70 press 14\n73 release 14\n" : "") + fim);
        ASSERT_EQ(RODASIM("--data . --play-mine 1 --input in.txt --frames 320 --dump 230:over --dump 320:end",
                          "out.txt"),
                  0)
            << le("out.txt");
        auto over = campos(le("over")), end = campos(le("end"));
        EXPECT_EQ(over["GJOGO.STATUS"], "6");  // game over either way, with the same score
        EXPECT_EQ(over["GBONECO.PONTOS"], "1");
        EXPECT_EQ(over["GJOGOASSISTIDO"], rebobina ? "1" : "0");
        EXPECT_EQ(end["GJOGO.STATUS"], rebobina ? "2" : "11");
        EXPECT_EQ(end["GJOGOASSISTIDO"], "0");
        EXPECT_EQ(le("top10.grt").find("ANA, 1\r\n") != std::string::npos, !rebobina) << le("top10.grt");
    }
}

// The main menu idles into the demo (by flip 500); Backspace held there ends it
// as any key does, to the main menu: the demo is never rewound.
TEST_F(Rebobina, TheDemoCannotBeRewound) {
    grava("in.txt", "600 press 14\n640 release 14\n");
    ASSERT_EQ(RODASIM("--data . --input in.txt --frames 620 --dump 600:demo --dump 620:depois", "out.txt"), 0)
        << le("out.txt");
    EXPECT_EQ(campos(le("demo"))["GJOGO.STATUS"], "3");
    EXPECT_EQ(campos(le("depois"))["GJOGO.STATUS"], "0");
}

// A run of mine 1 completed after a rewind (20 frames back while walking right,
// then the keys of the plain run from there): it is kept marked assisted, with
// the plain run's frames, and replays to the same result.
TEST_F(Rebobina, ARunCompletedAfterARewindIsKeptAssistedAndReplays) {
    grava("in.txt",
          "10 press 77\n60 release 77\n60 press 14\n80 release 14\n"
          "80 press 77\n129 release 77\n130 press 80\n155 release 80\n156 press 75\n");
    fs::create_directories("eu");
    ASSERT_EQ(RODASIM("--data . --user-dir eu --play-mine 1 --frames 400 --input in.txt", "out.txt"), 0)
        << le("out.txt");
    const std::string recordes = le("eu/records.txt");
    EXPECT_NE(recordes.find("pack:1 score=6 frames=181 "), std::string::npos) << recordes;
    EXPECT_NE(recordes.find("assisted=1"), std::string::npos) << recordes;
    ASSERT_EQ(RODASIM("--data . --user-dir eu --run eu/runs/pack-1.run", "replay.txt"), 0) << le("replay.txt");
    EXPECT_EQ(le("replay.txt"), "mine=1 completed=1 deaths=0 score=6 frames=181\n");
}

}  // namespace
