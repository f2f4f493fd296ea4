// Recorded runs: the run file's text, the records kept in the player's folder,
// and runs of mine 1 played by scripts through the real game, kept and replayed.
#include "play/run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/sim.h"
#include "core/userdirs.h"
#include "play/records.h"

namespace fs = std::filesystem;

namespace {

class Corridas : public ::testing::Test {
  protected:
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("grutalha-runs-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        GPASTAJOGADOR.clear();
        fs::remove_all(dir);
    }
    // Plays mine 1 from the script; the line of the sim's output.
    int joga(const std::string& roteiro) {
        std::ofstream(dir / "in.txt", std::ios::binary) << roteiro;
        return RODASIM(std::string("--data ") + GRUTALHA_RUN_DIR + " --user-dir '" + dir.string() +
                           "' --play-mine 1 --frames 900 --input '" + (dir / "in.txt").string() + "'",
                       dir / "out.txt");
    }
};

TEST_F(Corridas, ARunSurvivesItsTextWithGapsBeforeKeysAndLongHolds) {
    TCORRIDA c;
    c.mina = "pack:12";
    c.vida = 3;
    c.concluida = true;
    c.pontos = 41;
    c.assistida = true;
    auto poe = [&](char t, char a, int f, int ci) {
        c.quadros.push_back({t, a, static_cast<int16_t>(f), static_cast<int16_t>(ci)});
    };
    poe('.', 'e', 7, 1499);  // the cycle wraps in the next frame
    for (int i = 0; i < 300; ++i) poe('R', i == 0 ? '.' : 'R', (i) % 8, static_cast<int16_t>(i / 8));
    poe('R', 'P', 3, 900);  // after a pause: a jump and a key of the frame before that is not the last key
    poe('e', 'R', 4, 900);
    poe('Q', 'e', 5, 900);
    poe('t', '?', 6, 900);
    poe('_', 't', 7, 900);
    // Phases of the 300 held frames as they would follow on from (7, 1499).
    int16_t f = 7, ci = 1499;
    for (int i = 1; i <= 300; ++i) {
        f = static_cast<int16_t>((f + 1) % 8);
        if (f == 0) ci = static_cast<int16_t>((ci + 1) % 1500);
        c.quadros[static_cast<size_t>(i)].fase = f;
        c.quadros[static_cast<size_t>(i)].ciclo = ci;
    }
    const std::string texto = ESCREVECORRIDA(c);
    EXPECT_NE(texto.find("R300"), std::string::npos) << texto;
    TCORRIDA d;
    std::string erro;
    ASSERT_TRUE(LECORRIDA(texto, d, erro)) << erro << "\n" << texto;
    ASSERT_EQ(d.quadros.size(), c.quadros.size());
    for (size_t i = 0; i < c.quadros.size(); ++i) {
        EXPECT_EQ(d.quadros[i].tecla, c.quadros[i].tecla) << i;
        EXPECT_EQ(d.quadros[i].antes, c.quadros[i].antes) << i;
        EXPECT_EQ(d.quadros[i].fase, c.quadros[i].fase) << i;
        EXPECT_EQ(d.quadros[i].ciclo, c.quadros[i].ciclo) << i;
    }
    EXPECT_EQ(ESCREVECORRIDA(d), texto);
}

TEST_F(Corridas, ADamagedRunIsRefusedWithTheLineThatIsWrong) {
    const std::string bom =
        "grutalha run 1\nmine pack:1\nstart 0 0\nlife -1\nkeys /.. R3 D\nresult completed=1 deaths=0 score=6 "
        "frames=5\nassisted 0\n";
    TCORRIDA c;
    std::string erro;
    ASSERT_TRUE(LECORRIDA(bom, c, erro)) << erro;
    const struct {
        std::string de, para;
    } casos[] = {
        {"grutalha run 1", "grutalha run 2"},
        {"pack:1", "pack:x"},
        {"pack:1", "map:12"},
        {"start 0 0", "start 8 0"},
        {"start 0 0", "start 0 1500"},
        {"R3", "R0"},
        {"R3", "K3"},
        {"/..", "/K."},
        {"frames=5", "frames=6"},
        {"frames=5", "frames=99999999999"},
        {"R3", "R99999999"},
        {"assisted 0", "assisted 2"},
        {"keys /.. R3 D\n", "keys /.. R3 D ^9.1\n"},
        {"life -1", "life x"},
        {"result", "rezult"},
    };
    for (const auto& k : casos) {
        std::string mau = bom;
        mau.replace(mau.find(k.de), k.de.size(), k.para);
        EXPECT_FALSE(LECORRIDA(mau, c, erro)) << mau;
        EXPECT_EQ(erro.rfind("line ", 0), 0u) << erro;
    }
    EXPECT_FALSE(LECORRIDA("", c, erro));
    EXPECT_FALSE(LECORRIDA(bom.substr(0, bom.find("result")), c, erro));
}

TEST_F(Corridas, OnlyABetterRunReplacesTheRecordAndAnAssistedOneIsMarked) {
    GPASTAJOGADOR = dir.string();
    TCORRIDA c;
    c.mina = "pack:3";
    c.concluida = true;
    c.pontos = 10;
    c.quadros.assign(100, TQUADROCORRIDA{});
    const struct {
        int64_t pontos, quadros;
        bool concluida, assistida, guardada;
    } casos[] = {
        {10, 100, true, false, true},   // the first
        {10, 120, true, false, false},  // slower
        {9, 50, true, false, false},    // faster, fewer points
        {10, 90, false, false, false},  // not completed
        {10, 80, true, true, true},     // faster, helped
        {12, 200, true, false, true},   // more points
    };
    for (const auto& k : casos) {
        c.pontos = k.pontos;
        c.quadros.assign(static_cast<size_t>(k.quadros), TQUADROCORRIDA{});
        c.concluida = k.concluida;
        c.assistida = k.assistida;
        EXPECT_EQ(GUARDACORRIDA(c), k.guardada) << k.pontos << " " << k.quadros;
        if (k.assistida) {
            EXPECT_NE(LECONTEUDO(dir / "records.txt").find("pack:3 score=10 frames=80 date="), std::string::npos);
            EXPECT_NE(LECONTEUDO(dir / "records.txt").find("assisted=1"), std::string::npos);
            EXPECT_NE(LECONTEUDO(dir / "runs/pack-3.run").find("assisted 1"), std::string::npos);
        }
    }
    const auto r = RECORDES();
    ASSERT_EQ(r.count("pack:3"), 1u);
    EXPECT_EQ(r.at("pack:3").pontos, 12);
    EXPECT_EQ(r.at("pack:3").quadros, 200);
    EXPECT_FALSE(r.at("pack:3").assistida);
    TCORRIDA guardada;
    ASSERT_TRUE(CORRIDAGUARDADA("pack:3", guardada));
    EXPECT_EQ(guardada.quadrostotal(), 200);
    // A damaged records file is read as far as it goes.
    std::ofstream(dir / "records.txt")
        << "pack:3 score=12 frames=200\npack:4 score=x frames=1\ngarbage\n\x01\x02";
    EXPECT_EQ(RECORDES().size(), 1u);
}

// Mine 1 played through the real game: a slow run whose life starts by the
// clock and that pauses half way, a faster one started by a key, a slower one
// again, one that gives up. Each kept run replays to its own result line.
TEST_F(Corridas, ScriptedRunsOfMineOneAreKeptAndReplayToTheSameLine) {
    const struct {
        const char* roteiro;
        int64_t quadros_guardados;
    } casos[] = {
        {"400 press 77\n479 release 77\n480 press 80\n505 release 80\n510 tap 25 1\n540 tap 25 1\n560 press "
         "75\n",
         594},
        {"10 press 77\n89 release 77\n90 press 80\n115 release 80\n116 press 75\n", 181},
        {"40 press 77\n119 release 77\n120 press 80\n145 release 80\n146 press 75\n", 181},
        {"10 press 77\n89 release 77\n90 tap 1 2\n", 181},
    };
    for (const auto& k : casos) {
        ASSERT_EQ(joga(k.roteiro), 0) << LECONTEUDO(dir / "out.txt");
        const auto r = LERECORDES(LECONTEUDO(dir / "records.txt"));
        ASSERT_EQ(r.count("pack:1"), 1u) << k.roteiro;
        EXPECT_EQ(r.at("pack:1").quadros, k.quadros_guardados) << k.roteiro;
        EXPECT_EQ(r.at("pack:1").pontos, 6);
        const fs::path run = dir / "runs/pack-1.run";
        ASSERT_EQ(RODASIM(std::string("--data ") + GRUTALHA_RUN_DIR + " --user-dir '" + dir.string() +
                              "' --run '" + run.string() + "'",
                          dir / "replay.txt"),
                  0)
            << LECONTEUDO(dir / "replay.txt");
        EXPECT_EQ(LECONTEUDO(dir / "replay.txt"),
                  "mine=1 completed=1 deaths=0 score=6 frames=" + std::to_string(k.quadros_guardados) + "\n");
    }
    // A run changed so that it stops short replays to another line: refused.
    std::string texto = LECONTEUDO(dir / "runs/pack-1.run");
    texto.replace(texto.find("L65"), 3, "L20 .45");
    std::ofstream(dir / "short.run") << texto;
    EXPECT_EQ(RODASIM(std::string("--data ") + GRUTALHA_RUN_DIR + " --user-dir '" + dir.string() +
                          "' --run '" + (dir / "short.run").string() + "'",
                      dir / "replay.txt"),
              3);
    EXPECT_NE(LECONTEUDO(dir / "replay.txt").find("completed=0"), std::string::npos) << LECONTEUDO(dir / "replay.txt");
}

}  // namespace
