// A screenshot's name on the game's screen: named at the bottom of the page for two
// seconds of the clock, then gone; a newer shot takes the place of the last.
#include "draw/notices.h"

#include "fixture.h"
#include "platform/arquivo.h"
#include "platform/headless.h"

namespace {

class Foto : public Tela {};

bool branco_entre(int64_t y0, int64_t y1) {
    for (int64_t y = y0; y <= y1; ++y)
        for (int64_t x = 0; x < 800; ++x)
            if (raster::pget(TELA(), x, y) == BRANCO) return true;
    return false;
}

TEST_F(Foto, TheShotsFileNameStaysOnScreenForTwoSeconds) {
    headless::reset();
    ANOTAFOTO("/home/ana/.local/share/grutalha/screenshots/grutalha_1.png");
    MOSTRAFALHAS();
    EXPECT_EQ(FOTONATELA(), "grutalha_1.png");
    EXPECT_TRUE(branco_entre(540, 599));  // one line along the bottom
    EXPECT_FALSE(branco_entre(0, 539));   // nothing over the mine

    headless::advance_clock(1900);
    ANOTAFOTO("/tmp/grutalha_2.png");  // a newer shot: its name, its two seconds
    MOSTRAFALHAS();
    EXPECT_EQ(FOTONATELA(), "grutalha_2.png");
    headless::advance_clock(1900);
    MOSTRAFALHAS();
    EXPECT_EQ(FOTONATELA(), "grutalha_2.png");

    headless::advance_clock(100);
    raster::clear(TELA(), FUNDOTELA);
    MOSTRAFALHAS();
    EXPECT_EQ(FOTONATELA(), "");
    EXPECT_FALSE(algum_branco());
}

}  // namespace
