#include "app/startup.h"

#include <cmath>
#include <cstdio>

#include "app/app.h"
#include "draw/boxes.h"
#include "mines/pack.h"
#include "platform/platform.h"
#include "play/lives.h"
#include "scores/top10.h"
#include "settings/config.h"
#include "sound/sound.h"
#include "core/frameloop.h"
#include "core/images.h"
#include "core/reset.h"
#include "core/screen.h"
#include "core/world.h"

const char* const VERSAO = "0.1";
void (*GAPOSINICIO)() = nullptr;

void DRAWPROGRESSBAR(double p) {
    raster::fill_box(TELA(), 25, 525, ARREDONDA(25 + 7.51 * p), 549, 0xFF7F7FFFu);
    DORME(10);
}

// Without its MIDI output the game cannot run. The output names the missing piece
// on stderr; the window says so in the player's language (settings and texts are
// read first for this) until a key is pressed, the window is closed, or half a
// minute has passed.
static void AVISOSEMSOM() {
    LECONFIG();
    CARREGAIDIOMAINICIAL();
    raster::clear(TELA(), 0xFF000000u);
    raster::text(TELA(), 10, 20, GTEXT[1]);
    raster::text(TELA(), 10, 50, GTEXT[50]);
    TROCATELAS();
    LIMPATECLADO(0);
    const double fim = CLOCK() + 30.0;
    while (!GPEDIUFECHAR && CLOCK() < fim) {
        if (!LETECLA().empty()) break;
        bool algum = false;
        for (int k = 0; k < 128 && !algum; ++k) algum = plat::key_held(k);
        if (algum) break;
        plat::sleep_ms(10);
    }
}

int GRUTALHA() {
    // Everything starts empty, also when a test runs the game twice in one process.
    REINICIAQUADRO();
    REGISTRASTATUS();
    GJOGO = TJOGO{};
    GMINA = TMINA{};
    GBONECO = TBONECO{};

    // 1. Banner and window.
    LOGLN(std::string("Grutalha ") + VERSAO, 0);
    if (!ABRETELA("Grutalha")) return 1;
    CLOCK();  // the clock counts from here

    // 2. Random generator and the colours of the menu backdrop.
    RANDOMIZE();
    GRED = static_cast<int64_t>(std::floor(RND() * 2));
    GGREEN = static_cast<int64_t>(std::floor(RND() * 2));
    GBLUE = static_cast<int64_t>(std::floor(RND() * 2));
    GGRAD = 0;

    // 3. Loading screen.
    DRAWBACKGROUND();
    raster::text(TELA(), 25, 500, "Carregando Grutalha...");
    raster::fill_box(TELA(), 20, 520, 779, 554, 0xFFC8C8C8u);
    raster::box(TELA(), 21, 519, 778, 555, 0xFFC8C8C8u);
    raster::fill_box(TELA(), 23, 523, 776, 551, 0xFF101030u);
    DRAWPROGRESSBAR(5);

    // 4. The behaviour and animation tables.
    MONTACOMPORT();
    DRAWPROGRESSBAR(10);
    MONTAOBJECTDATA();
    DRAWPROGRESSBAR(15);
    MONTAANIMACAO();
    DRAWPROGRESSBAR(20);

    // 5. Treasure values and the sound device.
    MONTAPONTOTESOURO();
    if (!INITSOUNDSYSTEM()) {
        AVISOSEMSOM();
        LIBERAIMAGENS();
        FECHATELA();
        return 1;
    }
    DRAWPROGRESSBAR(25);

    // 6. Pictures.
    MONTAIMAGENS([](int p) { DRAWPROGRESSBAR(p); });

    // 7. Sound effects and the size of the mine pack.
    DORME(5);
    LOADSOUNDS();
    LOADMINE(0, 1);
    DRAWPROGRESSBAR(95);

    // 8. Settings and language.
    GJOGO.VIDASINICIAIS = 2;
    LECONFIG();
    CARREGAIDIOMAINICIAL();
    DRAWPROGRESSBAR(100);

    // 9. Fix-ups.
    if (GJOGO.MAIORMINA == 0) GJOGO.MAIORMINA = 1;
    if (GJOGO.VOLUME >= 128) GJOGO.VOLUME = 64;
    RITMOJOGO();

    // 10. Scores, a fresh game and the main menu.
    LETOPDEZ();
    INICIAJOGO();
    INICIAVIDA();
    LIMPAMINA();
    MUDASTATUS(STATUSMENU);
    if (GAPOSINICIO) GAPOSINICIO();

    // 11. Pages and the frame loop.
    raster::clear(TELA(), 0xFF000000u);
    DEFINEPAGINAS(0, 1);
    SCRATIVA = 0;
    JOGA();

    // 12. Shutdown.
    FREESOUND();
    LIBERAIMAGENS();
    FECHATELA();
    return 0;
}
