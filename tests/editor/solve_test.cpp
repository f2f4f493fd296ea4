// F5 in the editor: the solver runs on the mine as it stands in a child
// process while the editor goes on, the line over the editor gives the result,
// and F6 plays the run it found in test play to the end of the mine.
#include <chrono>
#include <thread>

#include "fixture.h"
#include "play/play.h"

namespace {

class Busca : public Editor {};

TEST_F(Busca, F5FindsAWayAndF6PlaysItToTheEnd) {
    // A floor of rock, the miner at (1, 1), a treasure four cells on.
    for (int x = 0; x <= 6; ++x) GOBJECT(x, 2).OBJETO = 26;
    GOBJECT(5, 1).OBJETO = 40;
    GBONECO.X = GBONECO.Y = 1;
    GSOLVERPROGRAMA = GRUTALHA_MINES;
    EXPECT_TRUE(SOLUCAOTEXTO().empty());  // nothing over the editor before F5

    toca(63);  // F5, pressed and let go
    ASSERT_FALSE(SOLUCAOTEXTO().empty());
    // The editor runs on while the child searches; its end is waited for.
    while (SOLUCAOBUSCANDO()) {
        quadro();
        ASSERT_EQ(GJOGO.STATUS, STATUSEDITOR);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(SOLUCAOTEXTO().rfind("can be completed: ", 0), 0u) << SOLUCAOTEXTO();
    EXPECT_NE(SOLUCAOTEXTO().find(" frames (F6 plays it)"), std::string::npos) << SOLUCAOTEXTO();

    toca(64);  // F6
    EXPECT_EQ(GJOGO.STATUS, STATUSTESTE);
    for (int f = 0; f < 5000 && GJOGO.STATUS == STATUSTESTE; ++f) quadro();
    EXPECT_EQ(GJOGO.STATUS, STATUSMINACONCLUIDA);
}

TEST_F(Busca, AMineWithNoWayIsToldWhy) {
    // The treasure behind unbreakable rock.
    for (int x = 0; x <= 6; ++x) GOBJECT(x, 2).OBJETO = 26;
    GOBJECT(4, 1).OBJETO = 26;
    GOBJECT(5, 1).OBJETO = 40;
    GBONECO.X = GBONECO.Y = 1;
    GSOLVERPROGRAMA = GRUTALHA_MINES;
    PEDESOLUCAO();
    EXPECT_EQ(SOLUCAOTEXTO(), "searching...");
    while (SOLUCAOBUSCANDO()) {
        VESOLUCAO();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(SOLUCAOTEXTO(), "no way found: a treasure is walled in for good");
}

}  // namespace
