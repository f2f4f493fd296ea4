// Mouse events arriving between two frames, and what the game reads in the
// frames that follow.
#include "platform/mouse_fold.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(DobraDoRato, NoClickOrNotchIsLostBetweenFrames) {
    // Events before each read: "d1" left down, "u1" left up, "d2"/"u2" right,
    // "w+2" two notches; then the buttons and wheel of reads in a row.
    struct Caso {
        const char* nome;
        std::vector<std::vector<std::string>> antes;  // events before read i
        std::vector<int64_t> botoes, roda;
    };
    const Caso casos[] = {
        {"a click inside one frame is a press then a release", {{"d1", "u1"}, {}, {}}, {1, 0, 0}, {0, 0, 0}},
        {"held across frames", {{"d1"}, {}, {"u1"}, {}}, {1, 1, 0, 0}, {0, 0, 0, 0}},
        {"two clicks in one frame are two presses", {{"d1", "u1", "d1", "u1"}, {}, {}, {}, {}}, {1, 0, 1, 0, 0},
         {0, 0, 0, 0, 0}},
        {"left then right inside one frame", {{"d1", "d2", "u1", "u2"}, {}, {}, {}, {}}, {1, 3, 2, 0, 0},
         {0, 0, 0, 0, 0}},
        {"notches come one a frame", {{"w+3"}, {}, {}, {}, {"w-1"}, {}}, {0, 0, 0, 0, 0, 0}, {1, 2, 3, 3, 2, 2}},
        {"a notch back and forth in one frame cancels out", {{"w+1", "w-1"}, {}}, {0, 0}, {0, 0}},
        {"a second down without an up changes nothing", {{"d1", "d1"}, {"u1"}, {}}, {1, 0, 0}, {0, 0, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        rato::Dobra d;
        for (size_t i = 0; i < c.botoes.size(); ++i) {
            if (i < c.antes.size())
                for (const std::string& e : c.antes[i]) {
                    if (e[0] == 'w') d.roda(std::stoll(e.substr(1)));
                    else d.botao(e[1] == '1' ? 1 : 2, e[0] == 'd');
                }
            int64_t b = -1, w = -1;
            d.le(b, w);
            EXPECT_EQ(b, c.botoes[i]) << "read " << i;
            EXPECT_EQ(w, c.roda[i]) << "read " << i;
        }
    }
}

}  // namespace
