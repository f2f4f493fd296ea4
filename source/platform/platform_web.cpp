// The browser's front: the page goes to a canvas, the clock is the browser's,
// and a sleep hands the browser its turn (ASYNCIFY), so every blocking loop of
// the game runs as it stands. Keyboard, mouse, wheel, focus and game
// controllers arrive from web/pre.js through the web_* functions below; MIDI
// messages go back to it for the synthesiser on the AudioWorklet.
#include <emscripten.h>
#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#endif

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/arquivo.h"
#include "platform/frame_pace.h"
#include "platform/gamepad_map.h"
#include "platform/key_fold.h"
#include "platform/keymap.h"
#include "platform/mouse_fold.h"
#include "platform/platform.h"
#include "platform/scancodes.h"
#include "platform/web_front.h"
#include "platform/web_keys.h"

namespace {

struct Front {
    teclas::Dobra teclado;
    bool pad_held[128] = {};
    std::deque<std::string> queue;
    plat::Mouse mouse;
    rato::Dobra dobra;
    bool focus_lost = false;
    std::vector<uint8_t> rgba;  // the page as the canvas takes it
    const raster::Image* shown = nullptr;
    ritmo::Compasso compasso;                 // the frames' beat and which pages are shown
    const raster::Image* pendente = nullptr;  // a flip's page passed over, until the next
    std::function<void(int64_t)> hook;
    int64_t flips = 0;
    bool parada = false;  // another tab took the game over
};

Front& F() {
    static Front f;
    return f;
}

}  // namespace

// ------------------------------------------------------------ from web/pre.js
extern "C" {

// A key went down (1) or up (0), by KeyboardEvent.code; 2 added for a key of
// the page's touch pad, which sends the game's own key for its action.
EMSCRIPTEN_KEEPALIVE void web_key(const char* code, int down) {
    Front& f = F();
    const std::string c = code;
    const int fisica = webkeys::set1(c);
    const bool do_pad = (down & 2) != 0;
    down &= 1;
    // The player's mapping (keymap.h) says which of the game's keys a key of
    // the keyboard holds.
    const int k = do_pad ? fisica : mapa::traduz(fisica);
    if (down && !do_pad) mapa::entrou(false, mapa::nome_set1(fisica));
    if (!down) {
        f.teclado.sobe(k);
        return;
    }
    // The browser repeats a held key: the help and the keys screen take one press.
    const bool repete = (k == sc::F1 || k == sc::F2) && f.teclado.segura(k);
    f.teclado.desce(k);
    if (repete) return;
    // Control keys come as key codes; printable ones arrive as text (web_text).
    switch (k) {
        case sc::ENTER:
        case sc::ESC:
        case sc::BACKSPACE:
        case sc::UP:
        case sc::DOWN:
        case sc::LEFT:
        case sc::RIGHT:
        case sc::DELETE:
        case sc::F1:
        case sc::F2: f.queue.push_back(sc::queued_code(k)); break;
        default: break;
    }
}

// A character typed (a Unicode code point); the game's texts are Latin-1, so
// what lies beyond it is dropped.
EMSCRIPTEN_KEEPALIVE void web_text(int cp) {
    if (cp >= 32 && cp <= 255 && cp != 127) F().queue.push_back(std::string(1, static_cast<char>(cp)));
}

// The pointer over the page, in page pixels.
EMSCRIPTEN_KEEPALIVE void web_mouse(int x, int y) {
    F().mouse.x = x;
    F().mouse.y = y;
}
EMSCRIPTEN_KEEPALIVE void web_button(int bit, int down) { F().dobra.botao(bit, down != 0); }
EMSCRIPTEN_KEEPALIVE void web_wheel(int notches) { F().dobra.roda(notches); }

// The page lost the focus or was hidden: every key up, and play pauses.
EMSCRIPTEN_KEEPALIVE void web_blur() {
    F().teclado.solta_todas();
    F().focus_lost = true;
}

// The state of the game controllers in the standard layout, already in the
// desktop's button numbering (buttons as bits), with the left stick and the
// triggers -32768..32767; several controllers come ORed together.
EMSCRIPTEN_KEEPALIVE void web_pad(int botoes, int eixo_x, int eixo_y, int gatilho_esq, int gatilho_dir) {
    Front& f = F();
    pad::EstadoPad p;
    for (int b = 0; b < pad::NBOTOES; ++b) p.botao[b] = (botoes >> b) & 1;
    p.eixo_x = eixo_x;
    p.eixo_y = eixo_y;
    p.gatilho_esq = gatilho_esq;
    p.gatilho_dir = gatilho_dir;
    bool agora[128] = {};
    // The player's buttons (keymap.h), made again when they change.
    static unsigned versao = ~0u;
    static std::vector<pad::Mapeamento> tabela;
    if (versao != mapa::versao()) {
        versao = mapa::versao();
        tabela = mapa::atual() == mapa::padrao() ? std::vector<pad::Mapeamento>(pad::TABELA, pad::TABELA + pad::NTABELA)
                                                : mapa::tabela_pad(mapa::atual());
    }
    pad::segura(p, 8000, agora, tabela.data(), static_cast<int>(tabela.size()));
    // The buttons that went down, for the keys-and-buttons screen.
    static int antes = 0;
    for (int b = 0; b < pad::NBOTOES; ++b)
        if ((botoes >> b & 1) && !(antes >> b & 1)) mapa::entrou(true, mapa::nome_botao(b));
    antes = botoes;
    // A key the pad starts holding is queued as the keyboard would queue it, so
    // dialogs and name entry work with the pad too.
    for (int k = 0; k < 128; ++k) {
        if (agora[k] && !f.pad_held[k] && !f.teclado.segura(k)) {
            const std::string q = sc::queued_code(k);
            if (!q.empty()) f.queue.push_back(q);
        }
        f.pad_held[k] = agora[k];
    }
}

// The page's close request (the test's and the page's own "quit").
// The page saved a screenshot under this name: the game names it on screen.
EMSCRIPTEN_KEEPALIVE void web_shot(const char* nome) { ANOTAFOTO(nome ? nome : ""); }

EMSCRIPTEN_KEEPALIVE void web_close() { F().queue.push_back(sc::CLOSE_REQUEST); }

// Another tab of the same browser took the game over: this one stands still
// from its next wait on, and never saves again.
EMSCRIPTEN_KEEPALIVE void web_stop() { F().parada = true; }

}  // extern "C"

namespace webfront {
void on_flip(std::function<void(int64_t)> hook) { F().hook = std::move(hook); }

// After every wait: a save still on its way to IndexedDB is waited for before
// the game goes on (a few seconds at most: a failure is shown on the game's
// screen), and a tab taken over stands still here for good.
void antes_de_seguir() {
    for (int i = 0; i < 1000 && EM_ASM_INT({ return Module.grutalhaSaving ? 1 : 0; }); ++i)
        emscripten_sleep(5);
    while (F().parada) emscripten_sleep(1000);
}
}  // namespace webfront

// Until the browser's next animation frame (or a little past the time given,
// when the page is hidden and the browser holds its animation frames back).
EM_ASYNC_JS(void, web_proximo_quadro, (double ms), {
    await new Promise(function(pronto) {
        var relogio = 0;
        var quadro = requestAnimationFrame(function() {
            clearTimeout(relogio);
            pronto();
        });
        relogio = setTimeout(function() {
            cancelAnimationFrame(quadro);
            pronto();
        }, ms + 50);
    });
});

// ------------------------------------------------------------ the contract
namespace plat {

bool open_screen(const std::string&) { return true; }
void close_screen() {}

namespace {

double agora_us() { return 1000.0 * emscripten_get_now(); }

// The page to the canvas.
void pinta(const raster::Image& page) {
    Front& f = F();
    f.pendente = nullptr;
    f.compasso.mostrou(agora_us());
    const size_t n = static_cast<size_t>(page.w) * page.h;
    f.rgba.resize(n * 4);
    uint8_t* o = f.rgba.data();
    size_t i = 0;
#if defined(__wasm_simd128__)
    // Four pixels a step: B G R A bytes to R G B, alpha made opaque.
    const v128_t opaco = wasm_i32x4_splat(static_cast<int32_t>(0xFF000000u));
    for (; i + 4 <= n; i += 4, o += 16) {
        const v128_t p = wasm_v128_load(page.px.data() + i);
        const v128_t q = wasm_i8x16_shuffle(p, p, 2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
        wasm_v128_store(o, wasm_v128_or(q, opaco));
    }
#endif
    for (; i < n; ++i, o += 4) {
        const uint32_t p = page.px[i];
        o[0] = static_cast<uint8_t>(p >> 16);
        o[1] = static_cast<uint8_t>(p >> 8);
        o[2] = static_cast<uint8_t>(p);
        o[3] = 255;
    }
    EM_ASM({ Module.grutalhaShow($0, $1, $2); }, f.rgba.data(), page.w, page.h);
    f.shown = &page;
}

}  // namespace

void present(const raster::Image& page, bool flip) {
    Front& f = F();
    if (page.w <= 0 || page.h <= 0) return;
    // A page the next flip replaces at once is passed over.
    if (flip && !f.compasso.mostra(agora_us())) f.pendente = &page;
    else pinta(page);
    if (flip) {
        ++f.flips;
        if (f.hook) f.hook(f.flips);
    }
}

bool key_held(int scancode) {
    Front& f = F();
    return f.teclado.le(scancode) || (scancode >= 0 && scancode < 128 && f.pad_held[scancode]);
}

std::string next_key() {
    Front& f = F();
    if (f.queue.empty()) return "";
    std::string k = f.queue.front();
    f.queue.pop_front();
    return k;
}

Mouse mouse() {
    Front& f = F();
    f.dobra.le(f.mouse.buttons, f.mouse.wheel);
    return f.mouse;
}

std::string dropped_file() { return ""; }

bool focus_lost() {
    const bool perdeu = F().focus_lost;
    F().focus_lost = false;
    return perdeu;
}

double timer() { return emscripten_get_now() / 1000.0; }

void frame_wait(int64_t, double batida_us, bool depressa) {
    Front& f = F();
    f.teclado.dormiu();
    f.compasso.espera(agora_us(), batida_us, depressa);
    // Frames start at the browser's animation frames: the next one is taken when
    // the frame's deadline is less than half a beat away, so the game keeps its
    // own pace (now and then two frames in one animation frame, the first not
    // painted) and every page painted stays up for a whole animation frame.
    double resta = f.compasso.proximo() - agora_us();
    if (depressa || resta <= batida_us / 2) {
        emscripten_sleep(0);  // behind: the browser still gets its turn
    } else {
        while (resta > batida_us / 2) {
            if (f.pendente) pinta(*f.pendente);
            web_proximo_quadro(resta / 1000.0);
            resta = f.compasso.proximo() - agora_us();
        }
    }
    webfront::antes_de_seguir();
    f.compasso.acordou(agora_us());
}

void sleep_ms(int64_t ms) {
    Front& f = F();
    f.teclado.dormiu();
    if (f.pendente) pinta(*f.pendente);
    // The browser's turn: its events arrive, the canvas is painted. Even a
    // zero wait yields, so that a loop polling for a key never starves them.
    emscripten_sleep(static_cast<unsigned>(ms < 0 ? 0 : ms));
    webfront::antes_de_seguir();
}

// The synthesiser is on the page's side; it plays once the browser lets sound
// start (a click or a key) and its soundfont has arrived, silently until then.
bool midi_open() { return true; }
void midi_short(uint32_t msg) {
    EM_ASM({ Module.grutalhaMidi($0); }, msg);
}
void midi_close() {}
void midi_volume(int volume) {
    volume = volume < 0 ? 0 : volume > 127 ? 127 : volume;
    EM_ASM({ Module.grutalhaVolume($0); }, volume);
}

}  // namespace plat
