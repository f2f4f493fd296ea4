// A small mine laid out from a few lines of legend codes, and frames run the way
// the frame loop runs them, with the keys held in the headless front.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/mundo.h"
#include "core/frameloop.h"
#include "core/screen.h"
#include "core/world.h"
#include "platform/headless.h"
#include "mines/minefile.h"
#include "mines/pack.h"
#include "play/ending.h"
#include "play/lives.h"
#include "play/screens.h"
#include "scores/screens.h"
#include "play/play.h"
#include "play/gravity.h"
#include "play/pickup.h"
#include "play/push.h"
#include "play/tools.h"
#include "platform/scancodes.h"
#include "settings/language.h"
#include "sound/sound.h"

// The status table as far as play reaches: its own screens, the top-10 screen a
// game ends on, and the sound's per-frame scheduler. The menus are not linked.
inline void ESTADOSDOJOGO() {
    for (auto& e : GSTATUS) e = TSTATUS{};
    GSTATUS[STATUSJOGO] = GSTATUS[STATUSDEMO] = GSTATUS[STATUSTESTE] = {QUADROJOGO, nullptr};
    GSTATUS[STATUSPAUSA] = {TELAPAUSA, nullptr};
    GSTATUS[STATUSMAPA] = {TELAMAPA, nullptr};
    GSTATUS[STATUSAJUDA] = {TELAAJUDA, nullptr};
    GSTATUS[STATUSFIMJOGO] = {TELAFIMJOGO, ENTRAFIMJOGO};
    GSTATUS[STATUSMINACONCLUIDA] = {TELAMINACONCLUIDA, ENTRAMINACONCLUIDA};
    GSTATUS[STATUSVITORIA] = {TELAVITORIA, nullptr};
    GSTATUS[STATUSTOP10] = {TELATOPDEZ, ENTRATOPDEZ};
    GINICIOQUADRO = SILENCIA;
}

class Jogo : public ::testing::Test {
protected:
    void SetUp() override {
        MUNDODETESTE();
        ESTADOSDOJOGO();
        headless::set_stall_limit_ms(5000);  // a dialog that never ends fails the test
        for (auto& s : SOMEX) s.DURACAO = 0;
        for (int i = 0; i < 160; ++i) GTEXT[i] = "text " + std::to_string(i);
        for (auto& m : GMESSAGE) m = TMESSAGE{};
        PROXMSG = 0;
        GBONUS = 0;
        INICIAJOGO();
        INICIAVIDA();
        GJOGO.STATUS = GJOGO.STATUSINICIO = STATUSJOGO;
    }

    // Rows of legend codes from docs/mines.md ("@@" is the miner), placed with
    // their top-left cell at (0, 0) and ringed with the border kind; `fundo`
    // rows of two-digit hex backgrounds ("00" water), default all 01.
    static void mina(const std::vector<std::string>& linhas, const std::vector<std::string>& fundo = {},
                     uint32_t tempo = 0) {
        const unsigned h = static_cast<unsigned>(linhas.size());
        const unsigned w = static_cast<unsigned>((linhas[0].size() + 1) / 3);
        std::string fonte = "size " + std::to_string(w) + " " + std::to_string(h) + "\nobjects\n";
        for (const auto& l : linhas) fonte += l + "\n";
        if (!fundo.empty()) {
            fonte += "background\n";
            for (const auto& l : fundo) fonte += l + "\n";
        }
        minefile::Mine m;
        std::vector<std::string> erros;
        ASSERT_TRUE(minefile::parse_source(fonte, m, erros)) << (erros.empty() ? "" : erros[0]);
        LIMPAMINA();
        GMINA.TESOUROS = 0;
        for (int64_t x = -1; x <= w; ++x)
            for (int64_t y = -1; y <= h; ++y) GOBJECT(x, y).OBJETO = KINDBORDA;
        for (unsigned y = 0; y < h; ++y) {
            for (unsigned x = 0; x < w; ++x) {
                FUNDO(x, y) = m.fundo(x, y);
                uint8_t k = m.kind(x, y);
                if (k == MARCAINICIO) {
                    GBONECO.X = GMINA.XINICIAL = x;
                    GBONECO.Y = GMINA.YINICIAL = y;
                    k = 0;
                } else if (GOBJECTDATA[k].TIPO == TESOURO) {
                    ++GMINA.TESOUROS;
                }
                GOBJECT(x, y).OBJETO = k;
            }
        }
        GMINA.LARGURA = static_cast<uint8_t>(w - 1);
        GMINA.ALTURA = static_cast<uint8_t>(h - 1);
        GMINA.TEMPOLIMITE = tempo;
    }

    // One frame exactly as the frame loop runs it.
    static void quadro() { QUADRO(); }
    static void quadros(int n) {
        for (int i = 0; i < n; ++i) quadro();
    }
    // Runs frames until `pronto` holds, at most `limite`; the frames run, or -1.
    template <class P>
    static int ate(P pronto, int limite = 2000) {
        for (int i = 1; i <= limite; ++i) {
            quadro();
            if (pronto()) return i;
        }
        return -1;
    }
    static void segura(int sc) { headless::hold(sc, true); }
    static void solta(int sc) { headless::hold(sc, false); }
    // A key held for one frame only.
    static void toca(int sc) {
        segura(sc);
        quadro();
        solta(sc);
    }
    // The life runs from the next frame on.
    static void vivo() { INICIADO = 1; }

    // Note-ons of an effect sent since the start of the test.
    static int toques(const TSOM& s) {
        int n = 0;
        for (const auto& e : headless::midi_log())
            if (e.msg == s.LIGA) ++n;
        return n;
    }
    static int kind(int64_t x, int64_t y) { return GOBJECT(x, y).OBJETO; }
};
