// A whole game through grutalha-sim: a treasure, three lives given up, game over,
// a name typed into the table and the top-10 screen with that row highlighted.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/pasta_temp.h"
#include "common/sim.h"

class JogoInteiro : public PastaTemp {};

TEST_F(JogoInteiro, ThreeLivesLostThenTheNameEntersTheTable) {
    for (const char* f : {"res", "lang", "minas.bin"})
        fs::copy(fs::path(GRUTALHA_RUN_DIR) / f, f, fs::copy_options::recursive);
    std::ofstream("keys.txt") << "10 press 77\n45 release 77\n"          // start, walk over $1
                                 "60 tap 1 1\n100 tap 57 1\n"           // give up, restart
                                 "110 tap 57 1\n120 tap 1 1\n160 tap 57 1\n"
                                 "170 tap 57 1\n180 tap 1 1\n"
                                 "220 tap 57 1\n"                        // game over
                                 "260 tap 57 1\n270 type ANA\n280 tap 28 1\n";
    ASSERT_EQ(RODASIM("--data . --play-mine 1 --input keys.txt --frames 320 --dump 230:over.txt --dump 320:end.txt",
                      "out.txt"),
              0)
        << le("out.txt");
    const std::string over = le("over.txt"), end = le("end.txt");
    EXPECT_NE(over.find("GJOGO.STATUS=6\n"), std::string::npos);
    EXPECT_NE(over.find("GBONECO.VIDAS=0\n"), std::string::npos);
    EXPECT_NE(end.find("GJOGO.STATUS=11\n"), std::string::npos);
    EXPECT_NE(end.find("GTOP10LUGAR=1\n"), std::string::npos);
    EXPECT_EQ(le("top10.grt").substr(0, 17), "ANA, 1\r\n...., 0\r\n");
}
