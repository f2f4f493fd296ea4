#include "play/screens.h"

#include <cmath>

#include "core/frameloop.h"
#include "core/images.h"
#include "core/screen.h"
#include "core/world.h"
#include "draw/boxes.h"
#include "draw/scene.h"
#include "draw/text.h"
#include "platform/keymap.h"
#include "settings/language.h"
#include "settings/notices.h"

namespace {

bool TECLANOVA() { return !GKEY.empty() && GKEY != GKEYBEFORE; }

// Pause and map view go back without MUDASTATUS, so that play does not run its
// entry again.
void VOLTA() { GJOGO.STATUS = GJOGO.STATUSANTERIOR; }

// The legend over the status bar: boxes in the colours the bar has at their
// corners, and the three texts.
void LEGENDAMAPA() {
    raster::Image& t = TELA();
    const struct {
        int64_t x1, y1, x2, y2;
        bool cheia;
    } caixas[] = {
        {2, 551, 545, 596, false},
        {3, 552, 544, 595, false},
        {4, 553, 543, 594, false},
        {5, 554, 542, 593, true},
    };
    for (const auto& c : caixas) {
        const uint32_t cor = raster::pget(t, c.x1, c.y1);
        if (c.cheia) raster::fill_box(t, c.x1, c.y1, c.x2, c.y2, cor);
        else raster::box(t, c.x1, c.y1, c.x2, c.y2, cor);
    }
    raster::line(t, 2, 597, 545, 597, raster::pget(t, 2, 597));
    raster::line(t, 110, 554, 110, 593, raster::pget(t, 2, 551));
    ESCREVE(GTEXT[64], 10, 560, 0, 0);
    ESCREVE(GTEXT[65], 127, 552, 0, 0);
    ESCREVE(GTEXT[66], 115, 572, 0, 0);
}

// The instructions' lines that name keys: with keys of the player's own, ours
// name them as they are mapped now.
std::string INSTRUCAO(int texto) {
    static const char* const nossas[3][2] = {
        {"instructions.walk", "{up} {down} {left} {right}: walk, dig, climb ladders and push loose objects."},
        {"instructions.tools", "{block} drops a block, {pickaxe} breaks the rock below, {drill} drills beside you, {small_charge} and {large_charge} light charges."},
        {"instructions.keys", "{map} shows the whole mine, {pause} pauses, {quit} quits, {back} gives up the life, {fast_forward} hurries."},
    };
    if (texto < 68 || texto > 70 || mapa::atual() == mapa::padrao()) return GTEXT[texto];
    return mapa::com_teclas(TEXTONOSSO(nossas[texto - 68][0], nossas[texto - 68][1]));
}

}  // namespace

void TELAPAUSA() {
    DRAWBACKGROUND();
    MENSAGEM(7, 2, GTEXT[62], GTEXT[63], "", 400, 300, 0);
    // The "P" that opened the pause is still the same token until it is let go.
    if (TECLANOVA()) VOLTA();
}

void TELAMAPA() {
    const int64_t largura = GMINA.LARGURA, altura = GMINA.ALTURA;
    if (GKEY == "U") {
        if (MAPY > 0) --MAPY;
    } else if (GKEY == "D") {
        if (++MAPY > altura - 16) --MAPY;
    } else if (GKEY == "R") {
        if (++MAPX > largura - 24) --MAPX;
    } else if (GKEY == "L") {
        if (MAPX > 0) --MAPX;
    } else if (TECLANOVA()) {
        VOLTA();
    }

    // The clock runs every 5 ticks here instead of every 8.
    TBONECO& b = GBONECO;
    if (b.MORTE == 0 && INICIADO > 0) {
        if (GJOGO.CICLO % 5 == 0 && GJOGO.FASE == 0) ++b.TEMPO;
        if (GMINA.TEMPOLIMITE != 0 && static_cast<int64_t>(b.TEMPO) >= static_cast<int64_t>(GMINA.TEMPOLIMITE)) {
            b.MORTE = 1;  // out of time: he dies back in the mine
            VOLTA();
        }
    }

    DESENHA();
    // Leaving in this frame shows the mine as play draws it, with no map legend.
    if (GJOGO.STATUS != STATUSMAPA) return;
    LEGENDAMAPA();
    if (static_cast<int64_t>(std::floor(10.0 * CLOCK())) % 5 <= 2) {
        const int64_t w = LARGTEXTO(GTEXT[64], 1);
        MENSAGEM(2, 0, GTEXT[64], "", "", ARREDONDA(750.0 - static_cast<double>(w) / 2.0), 500, 0);
    }
}

void TELAAJUDA() {
    DRAWBACKGROUND();
    raster::fill_box(TELA(), 0, 565, 799, 599,
                     0xFF000000u | static_cast<uint32_t>(48 * GRED) << 16 |
                         static_cast<uint32_t>(48 * GGREEN) << 8 | static_cast<uint32_t>(48 * GBLUE));
    // A click leaves as a key does; moving the mouse does not.
    if (TECLANOVA() || GMBDOWN == 1) {
        MUDASTATUS(STATUSMENU);
        GJOGO.FASE = 0;
        GJOGO.CICLO = 0;
    }
    PUTLOGO(290, 40);
    const struct {
        int texto;
        int64_t y, bx, by;
    } linhas[] = {
        {67, 570, 1, 1}, {68, 150, 0, 0}, {69, 180, 0, 0}, {70, 210, 0, 0},
        {71, 240, 0, 0}, {72, 270, 0, 0}, {73, 305, 0, 0}, {74, 340, 1, 0},
    };
    for (const auto& l : linhas) ESCREVECENTRO(INSTRUCAO(l.texto), l.y, l.bx, l.by);
    raster::put(TELA(), 370, 430, GBITMAP[252], raster::Mode::Key);
    ESCREVECENTRO(GTEXT[75], 480, 1, 1);
}
