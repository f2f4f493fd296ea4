#include "app/selection.h"

#include <algorithm>
#include <string>

#include "core/frameloop.h"
#include "core/images.h"
#include "app/menu.h"
#include "core/screen.h"
#include "core/world.h"
#include "draw/boxes.h"
#include "draw/text.h"
#include "editor/editor.h"
#include "platform/platform.h"
#include "play/lives.h"
#include "play/play.h"
#include "settings/config.h"
#include "mines/custom.h"
#include "mines/pack.h"

namespace {

using raster::Mode;

constexpr uint32_t RGB(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | r << 16 | g << 8 | b; }

// Pieces of the menu picture.
void BOTAO(int64_t x, int64_t y, bool trancado) {
    raster::put(TELA(), x, y, GBITMAP[276], 576, trancado ? 33 : 0, 55, 33, Mode::Key);
}
void MOLDURA(int64_t x, int64_t y) { raster::put(TELA(), x, y, GBITMAP[276], 576, 66, 55, 37, Mode::Key); }
void CADEADO(int64_t x, int64_t y) { raster::put(TELA(), x, y, GBITMAP[276], 576, 103, 55, 25, Mode::Key); }

// Draws a page of n buttons; numero(k) is the number written on button k and
// trancado(k) whether it is locked. Returns the button under the mouse, -1 if none.
template <class Numero, class Trancado>
int64_t GRADE(int64_t n, Numero numero, Trancado trancado) {
    int64_t sobre = -1;
    for (int64_t k = 0; k < n; ++k) {
        const int64_t x = BOTAOX(k), y = BOTAOY(k, n);
        if (x < GMX && GMX < x + 54 && y + 2 < GMY && GMY < y + 35) sobre = k;
        const bool t = trancado(k);
        BOTAO(x, y + 2, t);
        if (t) {
            CADEADO(x, y + 6);
        } else {
            const std::string s = std::to_string(numero(k));
            ESCREVE(s, x + (s.size() == 1 ? 23 : s.size() == 2 ? 17 : 11), y + 8, 1, 0);
        }
    }
    return sobre;
}

// The token of this frame: a new key, or what the mouse does. A click on a button
// (`sobre` is the button under the mouse) chooses it; the wheel pages. The wheel
// acts on every notch, also in consecutive frames, so it does not go through the
// new-key test.
std::string ENTRADA(int64_t sobre) {
    if (sobre >= 0 && GMBDOWN == 1) {
        GKEY.assign(1, '[');
        return GKEY;
    }
    if (!GKEY.empty() && GKEY != GKEYBEFORE) return GKEY;
    if (MOUSEWDIR == -1) return "#";
    if (MOUSEWDIR == 1) return "@";
    return {};
}

// ---------------------------------------------------------------- pack grid

void GRADEPACOTE() {
    TBONECO& b = GBONECO;
    const int64_t total = GJOGO.QUANTMINAS;
    if (b.MINA <= 0 || b.MINA > total) b.MINA = 1;
    ESCREVECENTRO(GTEXT[51], 140, 1, 0);
    ESCREVECENTRO(GTEXT[52], 575, 1, 0);

    const int64_t primeira = 100 * ((b.MINA - 1) / 100) + 1;
    const int64_t n = std::clamp<int64_t>(total - primeira + 1, 0, 100);
    auto trancada = [&](int64_t k) { return static_cast<uint64_t>(primeira + k) > GJOGO.MAIORMINA; };
    const int64_t sobre = GRADE(n, [&](int64_t k) { return primeira + k; }, trancada);
    // A moving pointer, or a click, highlights the button under it.
    if (sobre >= 0 && (GMMOVE == 1 || GMBDOWN == 1)) b.MINA = primeira + sobre;
    const int64_t marcada = b.MINA - primeira;
    if (marcada >= 0 && marcada < n) MOLDURA(BOTAOX(marcada), BOTAOY(marcada, n));

    const std::string t = ENTRADA(sobre);
    if (t == "D") {
        if (b.MINA <= total - 10) b.MINA += 10;
    } else if (t == "U") {
        if (b.MINA > 10) b.MINA -= 10;
    } else if (t == "R") {
        if (b.MINA < total) b.MINA += 1;
    } else if (t == "L") {
        if (b.MINA > 1) b.MINA -= 1;
    } else if (t == "#") {
        b.MINA = b.MINA < total - 100 ? b.MINA + 100 : total;
    } else if (t == "@") {
        b.MINA = b.MINA > 100 ? b.MINA - 100 : 1;
    } else if (t == "ESC") {
        MUDASTATUS(STATUSMENU);
    } else if (t == "[" || t == "]") {
        // A locked mine is highlighted but cannot be chosen.
        if (b.MINA >= 0 && static_cast<uint64_t>(b.MINA) <= GJOGO.MAIORMINA) {
            COMECAMINA(b.MINA, 0);
            GUARDAFALHA();
        }
    }
}

// ---------------------------------------------------------------- volume

void TELAVOLUME() {
    uint8_t& v = GJOGO.VOLUME;
    raster::put(TELA(), 364, 250, GBITMAP[276], 256, 0, 64, 64, Mode::Key);
    const int64_t apontado = VOLUMEAPONTADO(GMX, GMY);
    bool clique = false;
    if (GMBDOWN == 1) {
        if (apontado >= 0) v = static_cast<uint8_t>(apontado);
        else clique = true;  // off the bar a click leaves, as Enter does
    }

    uint32_t aceso = RGB(96, 255, 0), apagado = RGB(32, 80, 0);
    if (apontado >= 0) {
        aceso = RGB(96, 255, 144);
        apagado = RGB(32, 80, 48);
        raster::box(TELA(), 270, 325, 530, 405, RGB(144, 144, 144));
        raster::box(TELA(), 269, 324, 531, 406, RGB(144, 144, 144));
    }
    for (int64_t i = 0; i <= 15; ++i)
        raster::fill_box(TELA(), 275 + 16 * i, 400, 285 + 16 * i, 390 - 4 * i, v >= 8 * i ? aceso : apagado);
    if (v == 0) raster::fill_box(TELA(), 275, 400, 285, 390, RGB(180, 0, 0));
    if (v == 127) raster::fill_box(TELA(), 275 + 16 * 15, 400, 285 + 16 * 15, 390 - 4 * 15, RGB(200, 200, 0));
    ESCREVECENTRO(GTEXT[53], 440, 1, 0);
    ESCREVECENTRO(GTEXT[54], 500, 1, 0);

    // The arrows repeat while held; leaving takes a new key or a click.
    const bool nova = !GKEY.empty() && GKEY != GKEYBEFORE;
    if (GKEY == "D" || GKEY == "L") {
        if (v > 0) --v;
    } else if (GKEY == "U" || GKEY == "R") {
        if (v < 127) ++v;
    } else if (clique || (nova && (GKEY == "[" || GKEY == "]" || GKEY == "ESC"))) {
        REGRAVACONFIG();
        MUDASTATUS(STATUSMENU);
    } else if (MOUSEWDIR == -1) {
        v = v <= 8 ? 0 : static_cast<uint8_t>(v - 8);
    } else if (MOUSEWDIR == 1) {
        v = v + 8 > 127 ? 127 : static_cast<uint8_t>(v + 8);
    }
}

// ---------------------------------------------------------------- custom grids

// A new, empty mine in the editor.
void MINANOVA() {
    LIMPAMINA();
    CLEAREDITORMINE();
    ARQUIVOPROPRIO("");
    MUDASTATUS(STATUSEDITOR);
    GJOGO.EDMODO = 0;
}

void ESCOLHEPERSONALIZADA(int64_t m, bool editar) {
    if (!editar) {
        COMECAMINA(m, 1);
        GUARDAFALHA();
        return;
    }
    INICIAJOGO();
    INICIAVIDA();
    GBONECO.MINA = m;
    GMINA.PERSONALIZADA = 1;
    INICIADO = 0;
    GTIMESTART = CLOCK() + 5.0;
    // Into the editor before the load: a file that cannot be read leaves the
    // main menu the loader switched to, not an editor on cleared layers.
    MUDASTATUS(STATUSEDITOR);
    LOADCUSTOMMINE(m, 1);
    if (GJOGO.STATUS != STATUSEDITOR) {
        GUARDAFALHA();
        return;
    }
    ARQUIVOPROPRIO(ARQUIVOMINA(m));
    // The click that chose the mine must not also draw in the editor.
    for (;;) {
        GETMOUSESTATE();
        if (GMB == 0 || GMX == -1 || GPEDIUFECHAR) break;
        plat::sleep_ms(1);
    }
}

void GRADEPERSONALIZADA(bool editar) {
    TBONECO& b = GBONECO;
    if (QUANTPERS == 0) {
        if (editar) {
            MINANOVA();
            return;
        }
        MENSAGEM(7, 8, GTEXT[55], GTEXT[56], "", 400, 300, 0);
        if ((!GKEY.empty() && GKEY != GKEYBEFORE) || GMBDOWN == 1) MUDASTATUS(STATUSMENU);
        return;
    }
    if (b.MINA < 0 || b.MINA > QUANTPERS - 1) b.MINA = 0;
    ESCREVECENTRO(GTEXT[51], 140, 1, 0);
    ESCREVECENTRO(GTEXT[editar ? 97 : 52], 575, 1, 0);

    const int64_t primeira = 100 * (b.MINA / 100);
    const int64_t n = std::min<int64_t>(100, QUANTPERS - primeira);
    const int64_t sobre =
        GRADE(n, [&](int64_t k) { return MINAPERS[primeira + k]; }, [](int64_t) { return false; });
    if (sobre >= 0 && (GMMOVE == 1 || GMBDOWN == 1)) b.MINA = primeira + sobre;
    MOLDURA(BOTAOX(b.MINA - primeira), BOTAOY(b.MINA - primeira, n));

    const std::string t = ENTRADA(sobre);
    if (t == "D") {
        if (b.MINA + 10 < QUANTPERS) b.MINA += 10;
    } else if (t == "U") {
        if (b.MINA - 10 >= 0) b.MINA -= 10;
    } else if (t == "R") {
        b.MINA = std::min(b.MINA + 1, QUANTPERS - 1);
    } else if (t == "L") {
        b.MINA = std::max<int64_t>(b.MINA - 1, 0);
    } else if (t == "#") {
        b.MINA = std::min(b.MINA + 100, QUANTPERS - 1);
    } else if (t == "@") {
        b.MINA = std::max<int64_t>(b.MINA - 100, 0);
    } else if (t == "TAB") {
        if (editar) MINANOVA();
    } else if (t == "ESC") {
        b.MINA = 1;
        MUDASTATUS(STATUSMENU);
    } else if (t == "[" || t == "]") {
        ESCOLHEPERSONALIZADA(MINAPERS[b.MINA], editar);
    }
}

}  // namespace

int64_t BOTAOX(int64_t k) { return 80 + 65 * (k % 10); }
int64_t BOTAOY(int64_t k, int64_t n) { return 370 + 40 * (k / 10) - 20 * ((n + 9) / 10); }

int64_t VOLUMEAPONTADO(int64_t mx, int64_t my) {
    if (!(270 < mx && mx <= 529 && 330 < my && my <= 399)) return -1;
    return std::clamp<int64_t>(ARREDONDA(static_cast<double>(mx - 275) / 2.0), 0, 127);
}

void TELAESCOLHA() {
    DRAWBACKGROUND();
    PUTLOGO(290, 40);
    switch (OPCAOMENU) {
        case 1: GRADEPACOTE(); break;
        case 4: TELAVOLUME(); break;
        case 6: GRADEPERSONALIZADA(false); break;
        case 7: GRADEPERSONALIZADA(true); break;
        default: MUDASTATUS(STATUSMENU); break;  // no screen of its own: back to the menu
    }
}
