// The editor driven frame by frame as the frame loop runs it, in a fresh folder
// with a minas/ folder, the mouse and keys set in the headless front, and the
// keys of a dialog handed over by a script that follows the page flips.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/telas.h"
#include "core/frameloop.h"
#include "core/screen.h"
#include "core/world.h"
#include "editor/editor.h"
#include "platform/headless.h"
#include "mines/custom.h"
#include "mines/pack.h"
#include "platform/scancodes.h"
#include "play/lives.h"
#include "settings/language.h"
#include "sound/sound.h"

class Editor : public TelasDoJogo {
protected:
    void SetUp() override {
        TelasDoJogo::SetUp();
        headless::set_stall_limit_ms(5000);  // a dialog left waiting fails the test
        for (int i = 0; i < 160; ++i) GTEXT[i] = "text " + std::to_string(i);
        INICIAJOGO();
        INICIAVIDA();
        LIMPAMINA();
        CLEAREDITORMINE();
        MUDASTATUS(STATUSEDITOR);
        GJOGO.STATUSINICIO = GJOGO.STATUS;
        headless::set_mouse(-1, -1, 0, 0);
    }
    // A frame with the mouse at (x, y) and the left button down or up.
    static void mouse(int64_t x, int64_t y, bool botao) {
        headless::set_mouse(x, y, botao ? 1 : 0, 0);
        quadro();
    }
    static void clica(int64_t x, int64_t y) {
        mouse(x, y, true);
        mouse(x, y, false);
    }
    // The centre of window cell (x, y) in pixels.
    static int64_t px(int64_t x) { return 32 * x + 16; }
    // A key held for one frame, then a frame with no key (so that the next
    // press of it is a fresh one).
    static void toca(int scancode) {
        segura1(scancode);
        quadro();
    }
    // A key held for one frame only: what it opens runs in the next frame.
    static void segura1(int scancode) {
        headless::hold(scancode, true);
        quadro();
        headless::hold(scancode, false);
    }
    // Chooses a palette item by clicking it in the strip.
    static void escolhe(int64_t item) {
        const int64_t primeiro = std::min<int64_t>(item, MAIORPRIMEIRO);
        PRIMEIROITEM = primeiro;
        clica(34 * (item - primeiro) + 17, 580);
        ASSERT_EQ(ITEMSEL, item);
    }

    // What a dialog reads while it shows its pages: keys typed into the queue
    // and keys pressed (and let go a flip later), `f` page flips after now. Each
    // dialog empties the queue as it opens, so the keys of later dialogs need
    // later flips. `vai` hands the lot to the headless front.
    std::vector<headless::Event> roteiro;
    void digita(int64_t f, const std::string& texto) {
        headless::Event e;
        e.kind = headless::Event::Type;
        e.flip = headless::flips() + f;
        e.text = texto;
        roteiro.push_back(e);
    }
    void aperta(int64_t f, int scancode) {
        headless::Event e;
        e.kind = headless::Event::Press;
        e.flip = headless::flips() + f;
        e.scancode = scancode;
        roteiro.push_back(e);
        e.kind = headless::Event::Release;
        e.flip += 1;
        roteiro.push_back(e);
    }
    // The mouse moved to (x, y), its button pressed there two flips later and
    // let go one flip after that: a dialog sees the pointer over a button first.
    void clicanabox(int64_t f, int64_t x, int64_t y) {
        headless::Event e;
        e.kind = headless::Event::Mouse;
        e.flip = headless::flips() + f;
        e.x = x;
        e.y = y;
        e.buttons = 0;
        roteiro.push_back(e);
        e.buttons = 1;
        e.flip += 2;
        roteiro.push_back(e);
        e.buttons = 0;
        e.flip += 1;
        roteiro.push_back(e);
    }
    void vai() {
        headless::set_script(roteiro);
        roteiro.clear();
    }
    // Where the left (yes) answer of a question centred on the screen sits, for
    // one or two lines.
    static constexpr int64_t SIMX = 360, SIMY = 340;

    // A mine with a treasure at (3, 3) and ground under it, the miner at (1, 1).
    static void minapequena() {
        GOBJECT(3, 3).OBJETO = 40;
        GOBJECT(3, 4).OBJETO = 1;
        GBONECO.X = GBONECO.Y = 1;
    }
};
