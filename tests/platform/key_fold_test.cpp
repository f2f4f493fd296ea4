// Keys pressed and released between two reads of the game, and what the reads
// see in the frames (or the turns of a waiting loop) that follow.
#include "platform/key_fold.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(DobraDoTeclado, ATapBetweenTwoReadsIsSeenOnce) {
    // Events before each frame's read ("d" key down, "u" key up), then whether
    // the read sees the key held; the game sleeps after every read.
    struct Caso {
        const char* nome;
        std::vector<std::string> antes;
        std::vector<bool> visto;
    };
    const Caso casos[] = {
        {"a tap inside one frame", {"du", "", ""}, {true, false, false}},
        {"held across frames", {"d", "", "u", ""}, {true, true, false, false}},
        {"two taps inside one frame are one frame held", {"dudu", ""}, {true, false}},
        {"pressed again after its release", {"du", "d", "u"}, {true, true, false}},
        {"released and pressed again inside one frame stays held", {"d", "ud", ""}, {true, true, true}},
        {"an up with no down", {"u", ""}, {false, false}},
        {"a tap while the game sleeps without reading waits for its read",
         {"du-", "-", "", ""},
         {true, true, true, false}},
    };
    const int k = 72;
    for (const Caso& c : casos) {
        teclas::Dobra d;
        std::vector<bool> visto;
        for (const std::string& eventos : c.antes) {
            // A trailing "-": the game sleeps without reading the key (what is
            // noted is whether it is still down).
            for (char e : eventos)
                if (e != '-') e == 'd' ? d.desce(k) : d.sobe(k);
            visto.push_back(eventos.ends_with('-') ? d.segura(k) : d.le(k));
            d.dormiu();
        }
        EXPECT_EQ(visto, c.visto) << c.nome;
    }
    teclas::Dobra d;
    d.desce(k);
    d.solta_todas();
    EXPECT_FALSE(d.segura(k)) << "the focus lost lets every key go";
    EXPECT_FALSE(d.segura(-1));
    EXPECT_FALSE(d.segura(128));
}

}  // namespace
