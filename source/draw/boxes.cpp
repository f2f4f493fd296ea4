/*
 * Draws the moving backdrop, the framed boxes, the message dialog and the key hint straight onto
 * the work page. Nothing here waits or shows a page, so callers redraw on every frame. MENSAGEM
 * sizes its box from the text, has DESBOX tile it, and then adds the lines, icon and buttons. It
 * also leaves the button under the mouse in MOUSESIMNAO, which the dialog loop reads after the
 * call.
 */
#include "draw/boxes.h"

#include <algorithm>
#include <cmath>

#include "core/frameloop.h"
#include "core/images.h"
#include "core/screen.h"
#include "core/world.h"
#include "settings/language.h"
#include "settings/notices.h"
#include "draw/text.h"

void DRAWBACKGROUND() {
    // A step of 2 moves the pattern up two bands, 10 pixels, each frame; it repeats after 128
    // frames.
    GGRAD = (GGRAD + 2) % 256;
    for (int64_t i = 0; i <= 119; ++i) {
        int64_t v = (GGRAD + i) % 256;
        // Folds 0..255 into a ramp up to 127 and back, so the colours have no jump: 127 and 128
        // both give 127, and 200 gives 55.
        if (v > 127) v = 255 - v;
        const uint32_t r = static_cast<uint32_t>(v * GRED) & 0xFF;
        const uint32_t g = static_cast<uint32_t>(v * GGREEN) & 0xFF;
        const uint32_t b = static_cast<uint32_t>(v * GBLUE) & 0xFF;
        // Each band is ten lines tall and the next one covers its lower five, so
        // only the five that stay are filled.
        raster::fill_box(TELA(), 0, 5 * i, 799, 5 * i + 4, 0xFF000000u | r << 16 | g << 8 | b);
    }
}

int64_t MOUSESIMNAO = 0;

namespace {

using raster::Mode;

// Style s: designs 248..251 translucent for 0..3, the same designs solid (key
// mode) for 4..7. A style out of range wraps instead of reaching past the table.
void estilo(int64_t s, const raster::Image*& img, Mode& modo) {
    // The second remainder brings negative styles into 0..7: -1 becomes 7, which is design 251 in
    // key mode.
    s = ((s % 8) + 8) % 8;
    img = &GBITMAP[248 + (s & 3)];
    modo = s < 4 ? Mode::Alpha : Mode::Key;
}

}  // namespace

void PUTLOGO(int64_t x, int64_t y) { raster::put(TELA(), x, y, GBITMAP[211], Mode::Key); }

void DESBOX(int64_t hw, int64_t hh, int64_t s, int64_t cx, int64_t cy) {
    const raster::Image* img;
    Mode modo;
    estilo(s, img, modo);
    raster::Image& tela = TELA();
    // hw and hh count 32-pixel tiles of the inside; the 16-pixel frame lies outside it. With hw 7,
    // hh 3 and centre (400, 300), the inside spans x 288..512 and y 252..348, and the frame
    // reaches 272 and 528.
    const int64_t L = cx - 16 * hw, T = cy - 16 * hh, R = cx + 16 * hw, B = cy + 16 * hh;
    auto peca = [&](int64_t sx, int64_t sy, int64_t w, int64_t h, int64_t x, int64_t y) {
        raster::put(tela, x, y, *img, sx, sy, w, h, modo);
    };
    peca(0, 0, 16, 16, L - 16, T - 16);
    peca(0, 48, 16, 16, L - 16, B);
    peca(48, 0, 16, 16, R, T - 16);
    peca(48, 48, 16, 16, R, B);
    for (int64_t i = 0; i < hw; ++i) {
        peca(16, 0, 32, 16, L + 32 * i, T - 16);
        peca(16, 48, 32, 16, L + 32 * i, B);
        for (int64_t j = 0; j < hh; ++j) peca(16, 16, 32, 32, L + 32 * i, T + 32 * j);
    }
    for (int64_t j = 0; j < hh; ++j) {
        peca(0, 16, 16, 32, L - 16, T + 32 * j);
        peca(48, 16, 16, 32, R, T + 32 * j);
    }
}

void DLINHA(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t cor) {
    static const uint32_t CORES[4] = {0xFF00FF00u, 0xFFFFFF00u, 0xFFFF4040u, 0xFF9F0000u};
    // No caller passes another number; white makes such a mistake easy to spot.
    const uint32_t c = (cor >= 0 && cor <= 3) ? CORES[cor] : 0xFFFFFFFFu;
    raster::Image& tela = TELA();
    // Both ends are filled, so each edge is 3 pixels thick and lies within the given corners.
    raster::fill_box(tela, x1, y1, x2, y1 + 2, c);
    raster::fill_box(tela, x1, y1, x1 + 2, y2, c);
    raster::fill_box(tela, x1, y2 - 2, x2, y2, c);
    raster::fill_box(tela, x2 - 2, y1, x2, y2, c);
}

void MENSAGEM(int64_t s, int64_t k, const std::string& linha1, const std::string& linha2,
              const std::string& linha3, int64_t cx, int64_t cy, int64_t sel) {
    const std::string* linhas[3] = {&linha1, &linha2, &linha3};
    // The first empty line ends the text: with linha2 empty, linha3 is not drawn, though it still
    // counts towards the width.
    const int64_t n = linha2.empty() ? 1 : linha3.empty() ? 2 : 3;
    const int64_t w = std::max({int64_t{10}, LARGTEXTO(linha1, 1), LARGTEXTO(linha2, 0),
                                LARGTEXTO(linha3, 0)});
    // k carries two choices: odd asks a question, and above 1 has an icon. Kind 5 does both, with
    // picture 252 + 5 / 2 = 254.
    const bool icone = k > 1, pergunta = k % 2 != 0;
    // Rounds up past the text, so some margin is left even on an exact fit: 64 pixels of text give
    // 3 tiles, 96 pixels.
    int64_t hw = w / 32 + 1;
    if (icone) hw += 2;
    // Seven tiles are 224 pixels, room for the two buttons, which span about 134.
    if (pergunta && hw < 7) hw = 7;
    int64_t hh = n;
    if (pergunta) hh += 2;
    if (icone && hh < 2) hh = 2;

    DESBOX(hw, hh, s, cx, cy);
    for (int64_t i = 0; i < n; ++i) {
        const int64_t b = i == 0 ? 1 : 0;
        const int64_t wi = LARGTEXTO(*linhas[i], b);
        ESCREVE(*linhas[i], cx + (icone ? 24 : 0) - wi / 2, cy - 16 * hh + 32 * i + 4, b, 0);
    }
    // Kinds 2..13 have an icon (253..258); a larger kind keeps its box and
    // buttons but would name a picture that is no icon, so it gets none.
    if (icone && k <= 13) raster::put(TELA(), cx - 16 * hw, cy - 16 * hh, GBITMAP[252 + k / 2], Mode::Key);

    // Cleared on every call, so a hit from an earlier question cannot linger after a plain
    // message.
    MOUSESIMNAO = 0;
    if (!pergunta) return;
    sel = sel != 0 ? 1 : 0;
    const int64_t Yb = cy + 16 * hh;
    const raster::Image& menu = GBITMAP[276];
    // The first piece goes to the selected side and the second to the other: sel 0 puts them at cx
    // - 66 and cx + 10, sel 1 swaps them.
    raster::put(TELA(), cx + 76 * sel - 66, Yb - 38, menu, 576, 0, 54, 33, Mode::Key);
    raster::put(TELA(), cx - 76 * sel + 10, Yb - 38, menu, 576, 33, 54, 33, Mode::Key);
    for (int r = 0; r < 2; ++r) {
        const std::string& rotulo = GTEXT[58 + r];
        const double meio = static_cast<double>(cx + (r == 0 ? -38 : 38));
        ESCREVE(rotulo, ARREDONDA(meio - static_cast<double>(LARGTEXTO(rotulo, 0)) / 2.0), Yb - 32, 0, 0);
    }
    // Comes after the labels, so it lies over the selected button and its text.
    raster::put(TELA(), cx + 76 * sel - 66, Yb - 40, menu, 576, 66, 54, 37, Mode::Key);
    // Uses the mouse position of the last GETMOUSESTATE. With Yb 348, rows 310..343 count as a
    // hit.
    if (Yb - 39 < GMY && GMY < Yb - 4) {
        if (cx - 67 < GMX && GMX < cx - 9) MOUSESIMNAO = 1;
        else if (cx + 9 < GMX && GMX < cx + 67) MOUSESIMNAO = 2;
    }
}

void DICATECLA(bool esperando) {
    // Called even when the wait is over, so that ESPERANDO is told of its end.
    const double t = ESPERANDO(esperando);
    // Half-second blink: at 3.2 s floor(6.4) is even and the hint shows, at 3.7 s floor(7.4) is
    // odd and it doesn't.
    if (!esperando || t < 3.0 || static_cast<int64_t>(std::floor(2.0 * t)) % 2 != 0) return;
    DESENHADICA();
}

void DESENHADICA() {
    raster::Image& tela = TELA();
    raster::fill_box(tela, 710, 548, 797, 597, 0xFF101820u);
    raster::box(tela, 710, 548, 797, 597, 0xFFE0B040u);
    const std::string l1 = TEXTONOSSO("hint.key.1", "press"), l2 = TEXTONOSSO("hint.key.2", "a key");
    ESCREVE(l1, 754 - LARGTEXTO(l1, 0) / 2, 551, 0, 0);
    ESCREVE(l2, 754 - LARGTEXTO(l2, 0) / 2, 573, 0, 0);
}
