// The SDL2 front: the real window, keyboard, mouse, timer and sound. The game draws
// into its own pages; this file only shows them through a streaming texture. MIDI
// goes to an embedded General MIDI synthesiser (FluidSynth) rendered in SDL's
// audio callback.
#include <SDL.h>
#include <dirent.h>
#include <fcntl.h>
#include <fluidsynth.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>

#include "platform/platform.h"
#include "platform/scancodes.h"

namespace {

struct Front {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    bool held[128] = {};
    std::deque<std::string> queue;
    plat::Mouse mouse;
    Uint64 t0 = 0;
    Uint32 last_pump = 0;
    const raster::Image* shown = nullptr;
};

Front& F() {
    static Front f;
    return f;
}

// SDL scancode -> PC set-1 scancode (0 for keys the game does not know).
int set1(SDL_Scancode s) {
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) {
        static const int letters[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                        49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
        return letters[s - SDL_SCANCODE_A];
    }
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_0) return 2 + (s - SDL_SCANCODE_1);
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F10) return 59 + (s - SDL_SCANCODE_F1);
    switch (s) {
        case SDL_SCANCODE_ESCAPE: return 1;
        case SDL_SCANCODE_MINUS: return 12;
        case SDL_SCANCODE_EQUALS: return 13;
        case SDL_SCANCODE_BACKSPACE: return 14;
        case SDL_SCANCODE_TAB: return 15;
        case SDL_SCANCODE_LEFTBRACKET: return 26;
        case SDL_SCANCODE_RIGHTBRACKET: return 27;
        case SDL_SCANCODE_RETURN: return 28;
        case SDL_SCANCODE_KP_ENTER: return 28;
        case SDL_SCANCODE_LCTRL: return 29;
        case SDL_SCANCODE_RCTRL: return 29;
        case SDL_SCANCODE_SEMICOLON: return 39;
        case SDL_SCANCODE_APOSTROPHE: return 40;
        case SDL_SCANCODE_GRAVE: return 41;
        case SDL_SCANCODE_LSHIFT: return 42;
        case SDL_SCANCODE_BACKSLASH: return 43;
        case SDL_SCANCODE_COMMA: return 51;
        case SDL_SCANCODE_PERIOD: return 52;
        case SDL_SCANCODE_SLASH: return 53;
        case SDL_SCANCODE_RSHIFT: return 54;
        case SDL_SCANCODE_KP_MULTIPLY: return 55;
        case SDL_SCANCODE_LALT: return 56;
        case SDL_SCANCODE_RALT: return 56;
        case SDL_SCANCODE_SPACE: return 57;
        case SDL_SCANCODE_CAPSLOCK: return 58;
        case SDL_SCANCODE_NUMLOCKCLEAR: return 69;
        case SDL_SCANCODE_SCROLLLOCK: return 70;
        case SDL_SCANCODE_HOME: return 71;
        case SDL_SCANCODE_KP_7: return 71;
        case SDL_SCANCODE_UP: return 72;
        case SDL_SCANCODE_KP_8: return 72;
        case SDL_SCANCODE_PAGEUP: return 73;
        case SDL_SCANCODE_KP_9: return 73;
        case SDL_SCANCODE_KP_MINUS: return 74;
        case SDL_SCANCODE_LEFT: return 75;
        case SDL_SCANCODE_KP_4: return 75;
        case SDL_SCANCODE_KP_5: return 76;
        case SDL_SCANCODE_RIGHT: return 77;
        case SDL_SCANCODE_KP_6: return 77;
        case SDL_SCANCODE_KP_PLUS: return 78;
        case SDL_SCANCODE_END: return 79;
        case SDL_SCANCODE_KP_1: return 79;
        case SDL_SCANCODE_DOWN: return 80;
        case SDL_SCANCODE_KP_2: return 80;
        case SDL_SCANCODE_PAGEDOWN: return 81;
        case SDL_SCANCODE_KP_3: return 81;
        case SDL_SCANCODE_INSERT: return 82;
        case SDL_SCANCODE_KP_0: return 82;
        case SDL_SCANCODE_DELETE: return 83;
        case SDL_SCANCODE_KP_PERIOD: return 83;
        case SDL_SCANCODE_F11: return 87;
        case SDL_SCANCODE_F12: return 88;
        default: return 0;
    }
}

// Text input arrives as UTF-8; the game's texts are Latin-1. Characters beyond
// Latin-1 are dropped.
void queue_utf8(const char* s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s);
    while (*p) {
        uint32_t cp;
        int n;
        if (*p < 0x80) { cp = *p; n = 1; }
        else if ((*p & 0xE0) == 0xC0) { cp = *p & 0x1F; n = 2; }
        else if ((*p & 0xF0) == 0xE0) { cp = *p & 0x0F; n = 3; }
        else { cp = *p & 0x07; n = 4; }
        int i = 1;
        for (; i < n && (p[i] & 0xC0) == 0x80; ++i) cp = (cp << 6) | (p[i] & 0x3F);
        p += i;
        if (i == n && cp >= 32 && cp <= 255 && cp != 127) F().queue.push_back(std::string(1, static_cast<char>(cp)));
    }
}

void show(const raster::Image& page) {
    Front& f = F();
    if (!f.texture || page.w != 800 || page.h != 600) return;
    SDL_UpdateTexture(f.texture, nullptr, page.px.data(), page.w * 4);
    SDL_RenderClear(f.renderer);
    SDL_RenderCopy(f.renderer, f.texture, nullptr, nullptr);
    SDL_RenderPresent(f.renderer);
    f.shown = &page;
}

void pump() {
    Front& f = F();
    f.last_pump = SDL_GetTicks();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: f.queue.push_back(sc::CLOSE_REQUEST); break;
            case SDL_KEYDOWN: {
                const int code = set1(e.key.keysym.scancode);
                if (code > 0) f.held[code] = true;
                // Control keys come as key codes; printable ones arrive as text.
                std::string q;
                switch (code) {
                    case sc::ENTER: case sc::ESC: case sc::BACKSPACE: case sc::UP: case sc::DOWN:
                    case sc::LEFT: case sc::RIGHT: case sc::DELETE:
                        q = sc::queued_code(code);
                        break;
                    default: break;
                }
                if (e.key.keysym.scancode == SDL_SCANCODE_KP_ENTER) q.assign(1, '\r');
                if (!q.empty()) f.queue.push_back(q);
                break;
            }
            case SDL_KEYUP: {
                const int code = set1(e.key.keysym.scancode);
                if (code > 0) f.held[code] = false;
                break;
            }
            case SDL_TEXTINPUT: queue_utf8(e.text.text); break;
            case SDL_MOUSEMOTION:
                f.mouse.x = e.motion.x;
                f.mouse.y = e.motion.y;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                int bit = 0;
                if (e.button.button == SDL_BUTTON_LEFT) bit = 1;
                if (e.button.button == SDL_BUTTON_RIGHT) bit = 2;
                if (e.button.button == SDL_BUTTON_MIDDLE) bit = 4;
                if (e.type == SDL_MOUSEBUTTONDOWN) f.mouse.buttons |= bit;
                else f.mouse.buttons &= ~bit;
                f.mouse.x = e.button.x;
                f.mouse.y = e.button.y;
                break;
            }
            case SDL_MOUSEWHEEL:
                f.mouse.wheel += (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) ? -e.wheel.y : e.wheel.y;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // Keys released while another window has the focus never come back up.
                    for (bool& h : f.held) h = false;
                }
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED && f.shown) show(*f.shown);
                break;
            default: break;
        }
    }
}

void pump_if_due() {
    if (SDL_GetTicks() != F().last_pump) pump();
}

// True when the OpenGL that draws this window is Mesa's software rasteriser
// (llvmpipe, softpipe, swrast): then the GPU renderer only adds a second copy of
// every frame on the CPU, its shader compiler and a hundred megabytes. Without
// any GPU device node no other OpenGL can exist, and that needs no context; with
// one, the accelerated renderer is asked what it got (its context is current).
bool opengl_is_software(SDL_Renderer* acelerado) {
    if (!acelerado) {
        DIR* dri = opendir("/dev/dri");
        bool gpu = false;
        if (dri) {
            for (const dirent* e = readdir(dri); e && !gpu; e = readdir(dri))
                gpu = std::strncmp(e->d_name, "renderD", 7) == 0 || std::strncmp(e->d_name, "card", 4) == 0;
            closedir(dri);
        }
        return !gpu;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(acelerado, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned GL_RENDERER_ = 0x1F01;
    const char* nome = get && SDL_GL_GetCurrentContext() ? reinterpret_cast<const char*>(get(GL_RENDERER_)) : nullptr;
    if (!nome) return false;
    for (const char* soft : {"llvmpipe", "softpipe", "swrast"})
        if (std::strstr(nome, soft)) return true;
    return false;
}

// The accelerated renderer, unless its OpenGL would draw on the CPU: then SDL's
// software renderer, which draws straight into the window's shared memory. A
// renderer the player names in SDL_RENDER_DRIVER is taken as asked.
SDL_Renderer* cria_renderer(SDL_Window* w) {
    const char* pedido = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    bool software = !(pedido && *pedido) && opengl_is_software(nullptr);
    SDL_Renderer* r = nullptr;
    if (!software) {
        r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED);
        if (r && !(pedido && *pedido) && opengl_is_software(r)) {
            SDL_DestroyRenderer(r);
            r = nullptr;
            software = true;
        }
    }
    if (!r) {
        // The window's surface straight from the X server, not through a GPU texture.
        if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    }
    return r;
}

}  // namespace

namespace plat {

bool open_screen(const std::string& title) {
    Front& f = F();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "grutalha: cannot start SDL: %s\n", SDL_GetError());
        return false;
    }
    f.t0 = SDL_GetPerformanceCounter();
    f.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600,
                                SDL_WINDOW_RESIZABLE);
    if (!f.window) {
        std::fprintf(stderr, "grutalha: cannot open the window: %s\n", SDL_GetError());
        return false;
    }
    f.renderer = cria_renderer(f.window);
    if (!f.renderer) {
        std::fprintf(stderr, "grutalha: cannot draw in the window: %s\n", SDL_GetError());
        return false;
    }
    // The picture keeps its 800 x 600 proportions when the window is resized, and
    // mouse positions come back in game pixels.
    SDL_RenderSetLogicalSize(f.renderer, 800, 600);
    f.texture = SDL_CreateTexture(f.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 800, 600);
    SDL_StartTextInput();
    pump();
    return f.texture != nullptr;
}

void close_screen() {
    Front& f = F();
    if (f.texture) SDL_DestroyTexture(f.texture);
    if (f.renderer) SDL_DestroyRenderer(f.renderer);
    if (f.window) SDL_DestroyWindow(f.window);
    f.texture = nullptr;
    f.renderer = nullptr;
    f.window = nullptr;
    f.shown = nullptr;
    SDL_Quit();
}

void present(const raster::Image& page, bool) {
    show(page);
    pump();
}

bool key_held(int scancode) {
    pump_if_due();
    return scancode >= 0 && scancode < 128 && F().held[scancode];
}

std::string next_key() {
    pump();
    Front& f = F();
    if (f.queue.empty()) return "";
    std::string k = f.queue.front();
    f.queue.pop_front();
    return k;
}

Mouse mouse() {
    pump_if_due();
    return F().mouse;
}

double timer() {
    return static_cast<double>(SDL_GetPerformanceCounter() - F().t0) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void sleep_ms(int64_t ms) {
    pump();
    if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
}

// MIDI output: FluidSynth with Debian's General MIDI soundfont. The synthesiser is
// the MIDI device; SDL's audio callback pulls its samples. Without a sound card
// the game runs silently on SDL's dummy driver.
namespace {

struct Som {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    SDL_AudioDeviceID device = 0;
    std::atomic<float> level{1.0f};
};

Som& A() {
    static Som a;
    return a;
}

const char* const SOUNDFONTS[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf3/default-GM.sf3",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
};

void SDLCALL render(void* dados, Uint8* stream, int len) {
    Som& a = *static_cast<Som*>(dados);
    float* out = reinterpret_cast<float*>(stream);
    const int frames = len / static_cast<int>(2 * sizeof(float));
    fluid_synth_write_float(a.synth, frames, out, 0, 2, out, 1, 2);
    const float k = a.level.load(std::memory_order_relaxed);
    if (k != 1.0f)
        for (int i = 0; i < 2 * frames; ++i) out[i] *= k;
}

void libera_sinte() {
    Som& a = A();
    if (a.synth) delete_fluid_synth(a.synth);
    if (a.settings) delete_fluid_settings(a.settings);
    a.synth = nullptr;
    a.settings = nullptr;
}

// Sound libraries below SDL (ALSA's among them) write their own complaints to
// stderr when there is no sound card; the game says it in one line of its own.
struct SemStderr {
    int salvo = -1;
    SemStderr() {
        std::fflush(stderr);
        salvo = dup(2);
        const int nulo = open("/dev/null", O_WRONLY);
        if (salvo >= 0 && nulo >= 0) dup2(nulo, 2);
        if (nulo >= 0) close(nulo);
    }
    ~SemStderr() {
        if (salvo < 0) return;
        dup2(salvo, 2);
        close(salvo);
    }
};

// The audio device with the callback: the machine's own driver, else SDL's dummy.
bool abre_audio(SDL_AudioSpec& obtido) {
    SDL_AudioSpec pedido{};
    pedido.freq = 44100;
    pedido.format = AUDIO_F32SYS;
    pedido.channels = 2;
    pedido.samples = 1024;
    pedido.callback = render;
    pedido.userdata = &A();
    const int sem_mudar = 0;  // SDL converts to what the device wants: the synth stays at 44.1 kHz
    {
        SemStderr quieto;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            A().device = SDL_OpenAudioDevice(nullptr, 0, &pedido, &obtido, sem_mudar);
            if (A().device == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (A().device != 0) return true;
    std::fprintf(stderr, "grutalha: no audio device (%s); the game runs without sound\n", SDL_GetError());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    A().device = SDL_OpenAudioDevice(nullptr, 0, &pedido, &obtido, sem_mudar);
    return A().device != 0;
}

}  // namespace

bool midi_open() {
    Som& a = A();
    for (int nivel = 0; nivel < LAST_LOG_LEVEL; ++nivel) fluid_set_log_function(nivel, nullptr, nullptr);
    a.settings = new_fluid_settings();
    if (a.settings) {
        fluid_settings_setnum(a.settings, "synth.sample-rate", 44100.0);
        // Samples are read when a program first plays them, not all at start-up.
        fluid_settings_setint(a.settings, "synth.dynamic-sample-loading", 1);
        a.synth = new_fluid_synth(a.settings);
    }
    if (!a.synth) {
        std::fprintf(stderr, "grutalha: the FluidSynth synthesiser cannot be started; reinstall the "
                             "Debian package libfluidsynth3\n");
        libera_sinte();
        return false;
    }
    bool carregou = false;
    for (const char* sf : SOUNDFONTS)
        if (!carregou && fluid_synth_sfload(a.synth, sf, 1) != FLUID_FAILED) carregou = true;
    if (!carregou) {
        std::fprintf(stderr, "grutalha: no General MIDI soundfont in /usr/share/sounds; install the "
                             "Debian package timgm6mb-soundfont\n");
        libera_sinte();
        return false;
    }
    SDL_AudioSpec obtido{};
    if (!abre_audio(obtido)) {
        // Not even the dummy driver: the synthesiser still takes every message.
        std::fprintf(stderr, "grutalha: SDL audio cannot start at all: %s\n", SDL_GetError());
        return true;
    }
    SDL_PauseAudioDevice(a.device, 0);
    return true;
}

void midi_short(uint32_t msg) {
    Som& a = A();
    const int status = msg & 0xFF, d1 = (msg >> 8) & 0x7F, d2 = (msg >> 16) & 0x7F;
    if (!a.synth || status < 0x80 || status >= 0xF0) return;
    fluid_midi_event_t* ev = new_fluid_midi_event();
    if (!ev) return;
    fluid_midi_event_set_type(ev, status & 0xF0);
    fluid_midi_event_set_channel(ev, status & 0x0F);
    if ((status & 0xF0) == 0xE0) {
        fluid_midi_event_set_pitch(ev, d1 | d2 << 7);
    } else {
        fluid_midi_event_set_key(ev, d1);
        fluid_midi_event_set_velocity(ev, d2);
    }
    fluid_synth_handle_midi_event(a.synth, ev);
    delete_fluid_midi_event(ev);
}

void midi_close() {
    Som& a = A();
    // The callback must be gone before the synthesiser it renders.
    if (a.device) {
        SDL_CloseAudioDevice(a.device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    a.device = 0;
    libera_sinte();
}

void midi_volume(int volume) {
    volume = volume < 0 ? 0 : volume > 127 ? 127 : volume;
    A().level.store(static_cast<float>(volume) / 127.0f, std::memory_order_relaxed);
}

}  // namespace plat
