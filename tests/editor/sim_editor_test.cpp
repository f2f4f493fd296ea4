// A whole editing session through grutalha-sim, from the main menu: a new mine
// drawn with the mouse, saved as mine 42, test-played to the end with the
// keyboard, the editor left for the main menu, and mine 42 played from the
// custom-mine grid. The script is session.txt beside this file.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "common/dump.h"
#include "common/sim.h"

namespace fs = std::filesystem;

namespace {

// 10 x 6 cells, lit, 300 seconds: a ladder at (0, 4), the start at (1, 4),
// treasures at (3, 4), (5, 4), (7, 4), and ground (kind 1) along row 5.
std::string esperado() {
    std::string s = {10, 6, 0, 0x2C, 0x01, 0, 0};
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x) {
            char k = 0;
            if (y == 5) k = 1;
            if (y == 4 && x == 0) k = 38;
            if (y == 4 && x == 1) k = 85;
            if (y == 4 && (x == 3 || x == 5 || x == 7)) k = 40;
            s += std::string{1, 0, k};
        }
    return s;
}

TEST(SessaoEditor, DrawSaveTestPlayLeaveAndPlayTheSavedMine) {
    const fs::path dir = fs::temp_directory_path() / ("grutalha-editor-sim-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(GRUTALHA_RUN_DIR, dir / "run", fs::copy_options::recursive);
    const fs::path roteiro = fs::path(GRUTALHA_SOURCE_DIR) / "tests/editor/session.txt";

    std::string args = " --data " + (dir / "run").string() + " --frames 360 --input " + roteiro.string();
    for (int f : {50, 165, 180, 272, 285, 300, 340}) args += " --dump " + std::to_string(f) + ":" + (dir / std::to_string(f)).string();
    ASSERT_EQ(RODASIM(args, dir / "out.txt"), 0) << LECONTEUDO(dir / "out.txt");

    auto d = [&](int f) { return campos(LECONTEUDO(dir / std::to_string(f))); };
    EXPECT_EQ(d(50)["GJOGO.STATUS"], "13");  // the new mine in the editor
    auto salvo = d(165);
    EXPECT_EQ(salvo["GMINA.NUMERO"], "42");
    EXPECT_EQ(salvo["GMINA.ALTERADA"], "0");
    EXPECT_EQ(d(180)["GJOGO.STATUS"], "4");   // test play
    EXPECT_EQ(d(272)["GJOGO.STATUS"], "9");   // completed
    auto volta = d(285);
    EXPECT_EQ(volta["GJOGO.STATUS"], "13");  // back in the editor, the mine at (0, 0)
    EXPECT_EQ(volta["GBONECO.X"], "1");
    EXPECT_EQ(volta["GBONECO.Y"], "4");
    EXPECT_EQ(d(300)["GJOGO.STATUS"], "0");
    auto jogo = d(340);
    EXPECT_EQ(jogo["GJOGO.STATUS"], "2");
    EXPECT_EQ(jogo["GBONECO.MINA"], "42");
    EXPECT_EQ(jogo["GMINA.PERSONALIZADA"], "1");
    EXPECT_EQ(jogo["GMINA.TESOUROS"], "3");

    EXPECT_EQ(LECONTEUDO(dir / "run/minas/m042.map"), esperado());
    EXPECT_FALSE(fs::exists(dir / "run/minas/teste.map"));
    fs::remove_all(dir);
}

// The same session's test play with rewind: 40 frames into the walk over the
// treasures (two taken), 30 frames of Backspace go back to the walk's 10th frame
// (before the first), as the plain session had it; test play is never marked
// assisted.
TEST(SessaoEditor, TestPlayRewindsToThePlainSessionsState) {
    const fs::path dir = fs::temp_directory_path() / ("grutalha-editor-rewind-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(GRUTALHA_RUN_DIR, dir / "run", fs::copy_options::recursive);
    std::string sessao = LECONTEUDO(fs::path(GRUTALHA_SOURCE_DIR) / "tests/editor/session.txt");
    sessao = sessao.substr(0, sessao.find("175 press 77\n"));
    std::ofstream(dir / "plain.txt") << sessao << "175 press 77\n";
    std::ofstream(dir / "rewind.txt") << sessao << "175 press 77\n215 release 77\n215 press 14\n245 release 14\n";
    auto joga = [&](const char* roteiro, int f) {
        fs::remove_all(dir / "run/minas/m042.map");
        const std::string args = " --data " + (dir / "run").string() + " --frames " + std::to_string(f) +
                                 " --input " + (dir / roteiro).string() + " --dump " + std::to_string(f) + ":" +
                                 (dir / "d").string();
        EXPECT_EQ(RODASIM(args, dir / "out.txt"), 0) << LECONTEUDO(dir / "out.txt");
        auto c = campos(LECONTEUDO(dir / "d"));
        for (const char* k : {"ATIMER", "NTIMER", "GLMKEY", "PAGINATRABALHO", "PAGINAVISIVEL", "SCRATIVA"}) c.erase(k);
        return c;
    };
    const auto perto = joga("plain.txt", 215), plain = joga("plain.txt", 185), rw = joga("rewind.txt", 245);
    EXPECT_EQ(plain.at("GJOGO.STATUS"), "4");
    EXPECT_NE(perto.at("GMINA.TESOUROS"), plain.at("GMINA.TESOUROS"));  // treasures were taken in between
    EXPECT_EQ(rw, plain);
    EXPECT_EQ(rw.at("GJOGOASSISTIDO"), "0");
    fs::remove_all(dir);
}

}  // namespace
