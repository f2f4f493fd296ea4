// The menus and screens driven one frame at a time: either a whole frame as the
// frame loop runs it, with keys held in the headless front, or the handler of the
// status alone with a token and a mouse state set by hand.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/telas.h"
#include "core/frameloop.h"
#include "app/menu.h"
#include "core/screen.h"
#include "core/world.h"
#include "platform/headless.h"
#include "mines/custom.h"
#include "mines/pack.h"
#include "platform/scancodes.h"
#include "play/lives.h"
#include "settings/language.h"
#include "sound/sound.h"

class Telas : public TelasDoJogo {
protected:
    void SetUp() override {
        TelasDoJogo::SetUp();
        for (auto& t : GTEXT) t.clear();
        GJOGO.MAIORMINA = 1;
        GJOGO.VOLUME = 64;
        GMINA = TMINA{};
        GBONECO = TBONECO{};
        GCURRLANGNAME = "English";
        OPCAOMENU = 0;
        GAVISOMENU = 0;
        QUANTPERS = 0;
        LIMPAMINA();
        MUDASTATUS(STATUSMENU);
    }
    // A key held through one frame and let go after it (also when the frame
    // waits inside for the keyboard to go quiet).
    static void toca(int scancode) {
        headless::Event e;
        e.kind = headless::Event::Press;
        e.scancode = scancode;
        e.flip = headless::flips();
        headless::Event r = e;
        r.kind = headless::Event::Release;
        r.flip = headless::flips() + 1;
        headless::set_script({e, r});
        quadro();
    }

    // The handler of the current status alone, with this token new in this frame
    // and the mouse at (x, y), moved or not, its button just pressed or not.
    static void com(const std::string& token, int64_t x = -1, int64_t y = -1, bool move = false,
                    bool clique = false, int64_t roda = 0) {
        GJOGO.STATUSINICIO = GJOGO.STATUS;
        GKEYBEFORE = "";
        GKEY = token;
        GMX = x;
        GMY = y;
        GMMOVE = move ? 1 : 0;
        GMBDOWN = clique ? 1 : 0;
        GMB = clique ? 1 : 0;
        MOUSEWDIR = roda;
        EXECUTASTATUS(GJOGO.STATUS);
    }
    // The pointer moved onto (x, y) / clicked at (x, y), no key.
    static void aponta(int64_t x, int64_t y) { com("", x, y, true); }
    static void clica(int64_t x, int64_t y) { com("", x, y, false, true); }

    // MIDI messages sent since the last call.
    size_t lidos = 0;
    std::vector<uint32_t> midi() {
        const auto& log = headless::midi_log();
        std::vector<uint32_t> v;
        for (size_t i = lidos; i < log.size(); ++i) v.push_back(log[i].msg);
        lidos = log.size();
        return v;
    }
    // What the menu-move sound from a to b sends.
    std::vector<uint32_t> somdemenu(int64_t a, int64_t b) {
        midi();
        PLAYSOUNDMENUMOVE(a, b);
        return midi();
    }
};
