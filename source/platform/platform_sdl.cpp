// The SDL2 front: the real window, keyboard, mouse, timer and sound. The game draws
// into its own pages; this file only shows them through a streaming texture. MIDI
// goes to an embedded General MIDI synthesiser (FluidSynth) rendered in SDL's
// audio callback.
#include <SDL.h>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <fluidsynth.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/arquivo.h"
#include "platform/frame_pace.h"
#include "platform/gamepad_map.h"
#include "platform/image_io.h"
#include "platform/key_fold.h"
#include "platform/keymap.h"
#include "platform/keys.h"
#include "platform/mouse_fold.h"
#include "platform/page_scaler.h"
#include "platform/platform.h"
#include "platform/quiet_synth.h"
#include "platform/scancodes.h"
#include "platform/sdl_front.h"
#include "platform/soundfont_check.h"
#include "platform/window_layout.h"

namespace {

struct Front {
    bool sdl_ok = false;  // SDL_Init has succeeded
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;   // the page, 800 x 600
    SDL_Texture* ampliada = nullptr;  // the page blown up k times (sharp scaling)
    int multiplo_ampliada = 0;
    Uint32 formato = SDL_PIXELFORMAT_ARGB8888;  // the page texture's pixel format
    // Without a GPU: no renderer; the page is scaled by our own code straight
    // into the window's pixels (the X server's shared memory).
    bool direto = false;
    janela::Escalador escalador;
    teclas::Dobra dobra_teclas;  // held by the keyboard, a tap shorter than a frame kept for one
    bool pad_held[128] = {};   // by the game controllers
    std::deque<std::string> queue;
    std::deque<std::string> drops;  // files dropped on the window
    plat::Mouse mouse;
    rato::Dobra dobra;
    Uint64 t0 = 0;
    Uint32 last_pump = 0;
    const raster::Image* shown = nullptr;  // the newest whole page (shown, or passed over)
    ritmo::Compasso compasso;               // the frames' beat and which pages are shown
    const raster::Image* pendente = nullptr;  // a flip's page passed over, until the next
    bool focus_lost = false;
    sdlfront::Configuracao cfg;
    int janela_w = 0, janela_h = 0, janela_x = -1, janela_y = -1;  // the last windowed size and place
    std::vector<SDL_GameController*> controles;
    teclas::Teclado teclado = [] {  // SDL scancode -> the game's scancode
        std::vector<std::string> nenhum;
        return teclas::teclado({}, nenhum);
    }();
    std::vector<pad::Mapeamento> botoes{pad::TABELA, pad::TABELA + pad::NTABELA};  // controller -> scancode
    bool botao_antes[pad::NBOTOES + 2] = {};  // the controllers' buttons and triggers at the last look
};

Front& F() {
    static Front f;
    return f;
}

// The game's scancode for an SDL scancode, through the player's keys.
int codigo(SDL_Scancode s) { return s >= 0 && s < teclas::NSCANCODES ? F().teclado.codigo[s] : 0; }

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

SDL_Rect sdl_rect(const janela::Retangulo& r) { return SDL_Rect{r.x, r.y, r.w, r.h}; }

// The window's 32-bit pixels in the page's byte order, or null.
SDL_Surface* superficie(SDL_Window* w) {
    SDL_Surface* s = SDL_GetWindowSurface(w);
    if (!s || !s->format || (s->format->format != SDL_PIXELFORMAT_RGB888 && s->format->format != SDL_PIXELFORMAT_ARGB8888))
        return nullptr;
    return s;
}

// The software path: only the rows that changed are drawn and sent.
void show_direto(const raster::Image& page) {
    Front& f = F();
    SDL_Surface* s = superficie(f.window);
    if (!s) {
        static bool dito = false;  // once, not sixty times a second
        if (!dito) std::fprintf(stderr, "grutalha: the window's pixels cannot be had: %s\n", SDL_GetError());
        dito = true;
        return;
    }
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
    int y0 = 0, y1 = 0;
    f.escalador.desenha(page.px.data(), static_cast<uint32_t*>(s->pixels), s->pitch / 4, s->w, s->h,
                        f.cfg.opcoes.escala, y0, y1);
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    if (y1 > y0) {
        const SDL_Rect r{0, y0, s->w, y1 - y0};
        SDL_UpdateWindowSurfaceRects(f.window, &r, 1);
    }
}

void show(const raster::Image& page) {
    Front& f = F();
    if (page.w != janela::PAGEW || page.h != janela::PAGEH) return;
    if (f.direto) {
        show_direto(page);
        f.shown = &page;
        return;
    }
    if (!f.texture) return;
    SDL_UpdateTexture(f.texture, nullptr, page.px.data(), page.w * 4);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(f.renderer, &ow, &oh);
    const janela::Escala modo = f.cfg.opcoes.escala;
    const janela::Disposicao d = janela::dispoe(ow, oh, modo);
    const SDL_Rect destino = sdl_rect(d.destino);
    // The bars beside the page are black; a page that fills the output has none.
    if (destino.x != 0 || destino.y != 0 || destino.w != ow || destino.h != oh) {
        SDL_SetRenderDrawColor(f.renderer, 0, 0, 0, 255);
        SDL_RenderClear(f.renderer);
    }
    if (modo == janela::Escala::Sharp && d.linear && d.multiplo > 1) {
        // Crisp pixels first (nearest neighbour to k times), then smooth to fill.
        if (f.multiplo_ampliada != d.multiplo) {
            if (f.ampliada) SDL_DestroyTexture(f.ampliada);
            f.ampliada = SDL_CreateTexture(f.renderer, f.formato, SDL_TEXTUREACCESS_TARGET,
                                           janela::PAGEW * d.multiplo, janela::PAGEH * d.multiplo);
            if (f.ampliada) {
                SDL_SetTextureScaleMode(f.ampliada, SDL_ScaleModeLinear);
                SDL_SetTextureBlendMode(f.ampliada, SDL_BLENDMODE_NONE);
            }
            f.multiplo_ampliada = f.ampliada ? d.multiplo : 0;
        }
        if (f.ampliada && SDL_SetRenderTarget(f.renderer, f.ampliada) == 0) {
            SDL_SetTextureScaleMode(f.texture, SDL_ScaleModeNearest);
            SDL_RenderCopy(f.renderer, f.texture, nullptr, nullptr);
            SDL_SetRenderTarget(f.renderer, nullptr);
            SDL_RenderCopy(f.renderer, f.ampliada, nullptr, &destino);
            SDL_RenderPresent(f.renderer);
            f.shown = &page;
            return;
        }
    }
    SDL_SetTextureScaleMode(f.texture, d.linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_RenderCopy(f.renderer, f.texture, nullptr, &destino);
    SDL_RenderPresent(f.renderer);
    f.shown = &page;
}

// The page pixel under a window position.
void posiciona(int wx, int wy) {
    Front& f = F();
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(f.window, &ww, &wh);
    if (f.renderer) SDL_GetRendererOutputSize(f.renderer, &ow, &oh);
    else SDL_GetWindowSizeInPixels(f.window, &ow, &oh);
    int px = 0, py = 0;
    janela::mouse_na_pagina(wx, wy, ww, wh, ow, oh, janela::dispoe(ow, oh, f.cfg.opcoes.escala), px, py);
    f.mouse.x = px;
    f.mouse.y = py;
}

bool tela_cheia() { return (SDL_GetWindowFlags(F().window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

// The windowed size and place, remembered for options.ini. The place kept is
// the outer corner, the window manager's frame included: that is where a window
// manager puts a new window asked for at (x, y). The inner corner would bring
// the window back one title bar lower on every start.
void lembra_janela() {
    Front& f = F();
    if (!f.window || tela_cheia()) return;
    SDL_GetWindowSize(f.window, &f.janela_w, &f.janela_h);
    SDL_GetWindowPosition(f.window, &f.janela_x, &f.janela_y);
    int topo = 0, esquerda = 0;
    if (SDL_GetWindowBordersSize(f.window, &topo, &esquerda, nullptr, nullptr) != 0) topo = esquerda = 0;
    f.janela_x -= esquerda;
    f.janela_y -= topo;
}

void alterna_tela_cheia() {
    Front& f = F();
    lembra_janela();
    SDL_SetWindowFullscreen(f.window, tela_cheia() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (f.shown) show(*f.shown);
}

// F12 / Print Screen: the page shown, as a PNG with a dated name in the player's
// screenshots folder.
void fotografa() {
    Front& f = F();
    if (!f.shown || f.cfg.pasta_fotos.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(f.cfg.pasta_fotos, ec);
    char data[32];
    const std::time_t agora = std::time(nullptr);
    std::strftime(data, sizeof data, "%Y-%m-%d_%H-%M-%S", std::localtime(&agora));
    // Each name is created only when free: two shots in the same second never
    // overwrite each other, nor a file already there.
    std::string caminho, motivo;
    int r = 3;
    for (int n = 0; n < 1000; ++n) {
        caminho = f.cfg.pasta_fotos + "/grutalha_" + data + (n ? "_" + std::to_string(n) : "") + ".png";
        r = plat::save_png(caminho, *f.shown, true, &motivo);
        if (r != 3 || motivo != std::strerror(EEXIST)) break;
    }
    if (r == 0) {
        std::printf("grutalha: screenshot saved to %s\n", caminho.c_str());
        ANOTAFOTO(caminho);
    } else {
        if (motivo.empty()) motivo = "the picture could not be made";
        std::fprintf(stderr, "grutalha: cannot write the screenshot %s: %s\n", caminho.c_str(), motivo.c_str());
        ANOTAFALHA("screenshot", caminho, motivo);
    }
    std::fflush(stdout);
}

void abre_controle(int indice) {
    if (!F().cfg.opcoes.controle || !SDL_IsGameController(indice)) return;
    // A controller plugged in before start-up is opened by the start and also
    // announced as added: once is enough, or unplugging it would close one of two.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(indice);
    for (SDL_GameController* c : F().controles)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id) return;
    if (SDL_GameController* c = SDL_GameControllerOpen(indice)) F().controles.push_back(c);
}

void fecha_controle(SDL_JoystickID id) {
    auto& cs = F().controles;
    for (auto it = cs.begin(); it != cs.end(); ++it) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == id) {
            SDL_GameControllerClose(*it);
            cs.erase(it);
            return;
        }
    }
}

// The keys the controllers hold now; a key they start holding is queued as the
// keyboard would queue it, so dialogs and name entry work with the pad too.
void le_controles() {
    Front& f = F();
    bool agora[128] = {};
    bool botoes_agora[pad::NBOTOES + 2] = {};
    for (SDL_GameController* c : f.controles) {
        pad::EstadoPad p;
        for (int b = 0; b < pad::NBOTOES && b < SDL_CONTROLLER_BUTTON_MAX; ++b)
            p.botao[b] = SDL_GameControllerGetButton(c, static_cast<SDL_GameControllerButton>(b)) != 0;
        p.eixo_x = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX);
        p.eixo_y = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY);
        p.gatilho_esq = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
        p.gatilho_dir = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
        pad::segura(p, f.cfg.opcoes.zona_morta, agora, f.botoes.data(), static_cast<int>(f.botoes.size()));
        for (int b = 0; b < pad::NBOTOES; ++b) botoes_agora[b] = botoes_agora[b] || p.botao[b];
        botoes_agora[pad::NBOTOES] = botoes_agora[pad::NBOTOES] || p.gatilho_esq > 16384;
        botoes_agora[pad::NBOTOES + 1] = botoes_agora[pad::NBOTOES + 1] || p.gatilho_dir > 16384;
    }
    // The buttons that went down, for the keys-and-buttons screen.
    for (int b = 0; b < pad::NBOTOES + 2; ++b) {
        const int e = b < pad::NBOTOES ? b : b == pad::NBOTOES ? pad::TRIGGER_LEFT : pad::TRIGGER_RIGHT;
        if (botoes_agora[b] && !f.botao_antes[b]) mapa::entrou(true, mapa::nome_botao(e));
        f.botao_antes[b] = botoes_agora[b];
    }
    for (int k = 0; k < 128; ++k) {
        if (agora[k] && !f.pad_held[k] && !f.dobra_teclas.segura(k)) {
            const std::string q = sc::queued_code(k);
            if (!q.empty()) f.queue.push_back(q);
        }
        f.pad_held[k] = agora[k];
    }
}

// F11 and Alt+Enter belong to the window, F12 and Print Screen to the
// screenshots: none of them reaches the game.
bool tecla_da_janela(const SDL_KeyboardEvent& k) {
    const SDL_Scancode s = k.keysym.scancode;
    const bool enter = s == SDL_SCANCODE_RETURN || s == SDL_SCANCODE_KP_ENTER;
    const bool alterna = s == SDL_SCANCODE_F11 || (enter && (k.keysym.mod & KMOD_ALT));
    const bool foto = s == SDL_SCANCODE_F12 || s == SDL_SCANCODE_PRINTSCREEN;
    if (!alterna && !foto) return false;
    if (k.type == SDL_KEYDOWN && !k.repeat) {
        if (alterna) alterna_tela_cheia();
        else fotografa();
    }
    return true;
}

void pump() {
    Front& f = F();
    f.last_pump = SDL_GetTicks();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: f.queue.push_back(sc::CLOSE_REQUEST); break;
            case SDL_KEYDOWN: {
                if (tecla_da_janela(e.key)) break;
                const int code = codigo(e.key.keysym.scancode);
                if (code > 0) f.dobra_teclas.desce(code);
                if (!e.key.repeat) {  // for the keys-and-buttons screen
                    const char* nome = SDL_GetScancodeName(e.key.keysym.scancode);
                    if (nome && *nome && teclas::scancode(nome) > 0) mapa::entrou(false, nome);
                }
                // Control keys come as key codes; printable ones arrive as text.
                std::string q;
                switch (code) {
                    case sc::ENTER: case sc::ESC: case sc::BACKSPACE: case sc::UP: case sc::DOWN:
                    case sc::LEFT: case sc::RIGHT: case sc::DELETE:
                        q = sc::queued_code(code);
                        break;
                    case sc::F1: case sc::F2:  // once a press: a held key opens and closes nothing
                        if (!e.key.repeat) q = sc::queued_code(code);
                        break;
                    default: break;
                }
                if (!q.empty()) f.queue.push_back(q);
                break;
            }
            case SDL_KEYUP: {
                if (tecla_da_janela(e.key)) break;
                const int code = codigo(e.key.keysym.scancode);
                if (code > 0) f.dobra_teclas.sobe(code);
                break;
            }
            case SDL_TEXTINPUT: queue_utf8(e.text.text); break;
            case SDL_DROPFILE:
                if (e.drop.file) {
                    if (f.drops.size() < 16) f.drops.emplace_back(e.drop.file);
                    SDL_free(e.drop.file);
                }
                break;
            case SDL_MOUSEMOTION: posiciona(e.motion.x, e.motion.y); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                int bit = 0;
                if (e.button.button == SDL_BUTTON_LEFT) bit = 1;
                if (e.button.button == SDL_BUTTON_RIGHT) bit = 2;
                if (e.button.button == SDL_BUTTON_MIDDLE) bit = 4;
                if (bit) f.dobra.botao(bit, e.type == SDL_MOUSEBUTTONDOWN);
                posiciona(e.button.x, e.button.y);
                break;
            }
            case SDL_MOUSEWHEEL:
                f.dobra.roda((e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) ? -e.wheel.y : e.wheel.y);
                break;
            case SDL_CONTROLLERDEVICEADDED: abre_controle(e.cdevice.which); break;
            case SDL_CONTROLLERDEVICEREMOVED: fecha_controle(e.cdevice.which); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // Keys released while another window has the focus never come back up.
                    f.dobra_teclas.solta_todas();
                    if (f.cfg.opcoes.pausa_sem_foco) f.focus_lost = true;
                }
                // The window's pixels were lost or made anew: all of them are drawn again.
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    f.escalador.esquece();
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED && f.shown) show(*f.shown);
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && f.shown) show(*f.shown);
                if (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    lembra_janela();
                break;
            default: break;
        }
    }
    if (!f.controles.empty()) le_controles();
}

void pump_if_due() {
    if (SDL_GetTicks() != F().last_pump) pump();
}

// The window's state back into options.ini, through the safe writer.
void grava_opcoes() {
    Front& f = F();
    if (f.cfg.arquivo_opcoes.empty() || !f.window) return;
    lembra_janela();
    opcoes::Opcoes o = f.cfg.opcoes;
    o.tela_cheia = tela_cheia();
    o.largura = f.janela_w;
    o.altura = f.janela_h;
    o.x = f.janela_x;
    o.y = f.janela_y;
    GRAVAOUAVISA(f.cfg.arquivo_opcoes, opcoes::escreve(o), "settings");
}

// The keys-and-buttons screen changed the mapping: the tables follow, and
// options.ini keeps it at once.
void muda_mapa(const mapa::Mapa& m) {
    Front& f = F();
    f.teclado = teclas::teclado(m);
    f.botoes = teclas::controle(m);
    f.cfg.opcoes.teclas = mapa::linhas_teclas(m);
    f.cfg.opcoes.botoes = mapa::linhas_botoes(m);
    f.dobra_teclas.solta_todas();
    grava_opcoes();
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

// The page's pixels are 0xAARRGGBB words. When the window (or the renderer's
// first choice) keeps the same bytes with the top one unused, the texture takes
// that format: the page then reaches the screen by plain copies, where an ARGB
// texture would be converted pixel by pixel on every present. The alpha byte is
// no transparency over the window either way (the texture blends nothing).
Uint32 formato_da_pagina(SDL_Window* w, SDL_Renderer* r) {
    const Uint32 janela = SDL_GetWindowPixelFormat(w);
    SDL_RendererInfo info{};
    const bool tem_info = SDL_GetRendererInfo(r, &info) == 0;
    auto aceita = [&](Uint32 fmt) {
        if (!tem_info) return false;
        for (Uint32 i = 0; i < info.num_texture_formats; ++i)
            if (info.texture_formats[i] == fmt) return true;
        return false;
    };
    for (Uint32 fmt : {janela, tem_info && info.num_texture_formats ? info.texture_formats[0] : 0u})
        if ((fmt == SDL_PIXELFORMAT_RGB888 || fmt == SDL_PIXELFORMAT_ARGB8888) && aceita(fmt)) return fmt;
    return SDL_PIXELFORMAT_ARGB8888;
}

// The accelerated renderer, unless its OpenGL would draw on the CPU: then SDL's
// software renderer, which draws straight into the window's shared memory. A
// renderer the player names in SDL_RENDER_DRIVER is taken as asked.
SDL_Renderer* cria_renderer(SDL_Window* w, bool& direto) {
    direto = false;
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
        // No renderer at all when the window's own pixels take the page's bytes:
        // our scaler draws there (SDL's would stretch every pixel every frame).
        if (software && superficie(w)) {
            direto = true;
            return nullptr;
        }
        r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    }
    return r;
}

}  // namespace

namespace sdlfront {
void configura(const Configuracao& c) {
    Front& f = F();
    f.cfg = c;
    // The player's keys and controller buttons; a line that cannot be used says so once.
    std::vector<std::string> avisos;
    f.teclado = teclas::teclado(c.opcoes.teclas, avisos);
    f.botoes = teclas::controle(c.opcoes.botoes, avisos);
    for (const std::string& a : avisos) std::fprintf(stderr, "grutalha: %s\n", a.c_str());
    // The same, by name, for the screens that name them and the one that changes them.
    std::vector<std::string> repetidos;
    mapa::comeca(teclas::mapeamento(c.opcoes.teclas, c.opcoes.botoes, repetidos));
    mapa::GAOMUDAR = muda_mapa;
}

// Opening the window, SDL 2.26 opens the X input method (XOpenIM), and libX11
// reads and compiles the locale's whole compose table, some 50 M instructions at
// every start. SDL has no hint that skips it, and the table is what lets dead
// keys and the Compose key type a name like "Conceição" in the top 10, so it
// stays. libX11 keeps a compiled copy in the folder XCOMPOSECACHE names (when its
// owner runs the game) and maps it in under 1 M instructions at later starts; the
// game names a folder of its own unless the player already set one.
namespace {
void cache_de_composicao() {
    if (std::getenv("XCOMPOSECACHE")) return;
    std::string base;
    if (const char* x = std::getenv("XDG_CACHE_HOME"); x && *x == '/') base = x;
    else if (const char* h = std::getenv("HOME"); h && *h == '/') base = std::string(h) + "/.cache";
    else return;
    const std::filesystem::path pasta = std::filesystem::path(base) / "grutalha" / "compose";
    std::error_code ec;
    std::filesystem::create_directories(pasta, ec);
    if (ec || !std::filesystem::is_directory(pasta, ec)) return;
    std::filesystem::permissions(pasta, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace, ec);
    setenv("XCOMPOSECACHE", pasta.c_str(), 0);
}

// SDL reads the file SDL_GAMECONTROLLERCONFIG_FILE names itself, blocking on a
// pipe and reading a device to its end: only a regular file of the size
// gamecontrollerdb.txt is let through (the player's own file is read through
// the game's reader anyway).
void mapas_do_ambiente() {
    const char* v = std::getenv("SDL_GAMECONTROLLERCONFIG_FILE");
    if (!v || !*v) return;
    std::string bytes, motivo;
    if (LEARQUIVOLIMITADO(v, bytes, 1u << 20, motivo)) return;
    std::fprintf(stderr, "grutalha: SDL_GAMECONTROLLERCONFIG_FILE %s is not used: %s\n", v, motivo.c_str());
    unsetenv("SDL_GAMECONTROLLERCONFIG_FILE");
}
}  // namespace

void prepara_ambiente() {
    cache_de_composicao();
    mapas_do_ambiente();
}

void inicia() {
    Front& f = F();
    if (!f.sdl_ok) cache_de_composicao();
    if (!f.sdl_ok) mapas_do_ambiente();
    if (!f.sdl_ok) f.sdl_ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_GAMECONTROLLER) == 0;
}

void avisa(const std::string& texto) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Grutalha", texto.c_str(), nullptr);
}
}  // namespace sdlfront

namespace plat {

bool open_screen(const std::string& title) {
    Front& f = F();
    sdlfront::inicia();  // again when an earlier try failed, so that SDL_GetError tells why
    if (!f.sdl_ok) {
        std::fprintf(stderr, "grutalha: cannot start SDL: %s\n", SDL_GetError());
        return false;
    }
    f.t0 = SDL_GetPerformanceCounter();
    const opcoes::Opcoes& o = f.cfg.opcoes;
    int w = o.largura, h = o.altura;
    if (w <= 0 || h <= 0) {
        // The largest half step of the page that fits the desktop's usable area.
        SDL_Rect area{0, 0, janela::PAGEW, janela::PAGEH};
        SDL_GetDisplayUsableBounds(0, &area);
        const janela::Retangulo r = janela::janela_inicial(area.w, area.h);
        w = r.w;
        h = r.h;
    }
    const int x = o.x >= 0 ? o.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const int y = o.y >= 0 ? o.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.tela_cheia) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    f.window = SDL_CreateWindow(title.c_str(), x, y, w, h, flags);
    if (!f.window) {
        std::fprintf(stderr, "grutalha: cannot open the window: %s\n", SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(f.window, janela::PAGEW / 2, janela::PAGEH / 2);
    f.janela_w = w;
    f.janela_h = h;
    lembra_janela();
    // The miner's head from the data folder (the working directory); a missing
    // file leaves the window manager's default icon.
    if (raster::Image icone; plat::load_png("res/icon.png", icone, 1024)) {
        if (SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(icone.px.data(), icone.w, icone.h, 32, icone.w * 4,
                                                                   SDL_PIXELFORMAT_ARGB8888)) {
            SDL_SetWindowIcon(f.window, icon);
            SDL_FreeSurface(icon);
        }
    }
    f.renderer = cria_renderer(f.window, f.direto);
    f.escalador.esquece();
    if (!f.renderer && !f.direto) {
        std::fprintf(stderr, "grutalha: cannot draw in the window: %s\n", SDL_GetError());
        return false;
    }
    if (f.renderer) {
        f.formato = formato_da_pagina(f.window, f.renderer);
        f.texture =
            SDL_CreateTexture(f.renderer, f.formato, SDL_TEXTUREACCESS_STREAMING, janela::PAGEW, janela::PAGEH);
    }
    // The page is copied as it is: its alpha byte (lowered where soft-edged
    // pictures were blended in) is no transparency over the window.
    if (f.texture) SDL_SetTextureBlendMode(f.texture, SDL_BLENDMODE_NONE);
    // Game controllers: SDL's own mappings, plus the player's file when there is one.
    if (!f.cfg.mapas_controle.empty()) {
        // Read as every file the game reads (a regular file, within a limit far
        // above the real file), its mapping lines handed to SDL from memory.
        std::string bytes, motivo;
        if (LEARQUIVOLIMITADO(f.cfg.mapas_controle, bytes, pad::MAPAS_MAX, motivo)) {
            const std::string mapas = pad::filtra_mapas(bytes);
            if (!mapas.empty())
                SDL_GameControllerAddMappingsFromRW(SDL_RWFromConstMem(mapas.data(), static_cast<int>(mapas.size())),
                                                    1);
        } else if (motivo != std::strerror(ENOENT)) {
            std::fprintf(stderr, "grutalha: cannot read the controller mappings %s: %s; SDL's own are used\n",
                         f.cfg.mapas_controle.c_str(), motivo.c_str());
        }
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i) abre_controle(i);
    SDL_StartTextInput();
    pump();
    return f.texture != nullptr || f.direto;
}

void close_screen() {
    Front& f = F();
    grava_opcoes();
    for (SDL_GameController* c : f.controles) SDL_GameControllerClose(c);
    f.controles.clear();
    if (f.ampliada) SDL_DestroyTexture(f.ampliada);
    if (f.texture) SDL_DestroyTexture(f.texture);
    if (f.renderer) SDL_DestroyRenderer(f.renderer);
    if (f.window) SDL_DestroyWindow(f.window);
    f.ampliada = nullptr;
    f.multiplo_ampliada = 0;
    f.texture = nullptr;
    f.renderer = nullptr;
    f.direto = false;
    f.window = nullptr;
    f.shown = nullptr;
    f.pendente = nullptr;
    SDL_Quit();
    f.sdl_ok = false;
}

double agora_us() {
    return 1e6 * static_cast<double>(SDL_GetPerformanceCounter() - F().t0) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void mostra_ja(const raster::Image& page) {
    Front& f = F();
    f.pendente = nullptr;
    show(page);
    f.compasso.mostrou(agora_us());
}

void present(const raster::Image& page, bool flip) {
    Front& f = F();
    if (flip && !f.compasso.mostra(agora_us())) {
        // The next flip follows at once: this page would hardly be seen. An
        // exposure until then draws it.
        f.pendente = f.shown = &page;
    } else {
        mostra_ja(page);
    }
    pump();
}

bool key_held(int scancode) {
    pump_if_due();
    return F().dobra_teclas.le(scancode) || (scancode >= 0 && scancode < 128 && F().pad_held[scancode]);
}

std::string dropped_file() {
    pump();
    Front& f = F();
    if (f.drops.empty()) return "";
    std::string p = f.drops.front();
    f.drops.pop_front();
    return p;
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
    Front& f = F();
    f.dobra.le(f.mouse.buttons, f.mouse.wheel);
    return f.mouse;
}

bool focus_lost() {
    pump_if_due();
    const bool perdeu = F().focus_lost;
    F().focus_lost = false;
    return perdeu;
}

double timer() {
    return static_cast<double>(SDL_GetPerformanceCounter() - F().t0) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void sleep_ms(int64_t ms) {
    Front& f = F();
    f.dobra_teclas.dormiu();
    // The game waits outside the frame loop: the last flip's page is what it shows.
    if (f.pendente) mostra_ja(*f.pendente);
    // The frame's present has just pumped the events: once a millisecond is enough.
    pump_if_due();
    if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
}

void frame_wait(int64_t, double batida_us, bool depressa) {
    Front& f = F();
    f.dobra_teclas.dormiu();
    pump_if_due();
    const double e = f.compasso.espera(agora_us(), batida_us, depressa);
    // Passed over, yet no frame follows soon after all: shown now.
    if (f.pendente && e >= ritmo::Compasso::POUCO) mostra_ja(*f.pendente);
    // To the nearest millisecond: the deadline moves by the exact beat, so the
    // roundings never add up.
    const auto ms = static_cast<Uint32>(std::lround(e / 1000.0));
    if (ms > 0) SDL_Delay(ms);
    f.compasso.acordou(agora_us());
}

// MIDI output: FluidSynth with Debian's General MIDI soundfont. The synthesiser is
// the MIDI device; SDL's audio callback pulls its samples. Without a sound card
// the game runs silently on SDL's dummy driver.
namespace {

// FluidSynth is opened on the sound thread, not linked: its library and those
// only it needs would otherwise be loaded before the window could open. The
// calls the game makes, looked up once.
#ifndef GRUTALHA_FLUIDSYNTH_LIB
#define GRUTALHA_FLUIDSYNTH_LIB "libfluidsynth.so.3"
#endif
struct Fluid {
#define FLUID_CALLS(X)                                                                                            \
    X(new_fluid_settings) X(delete_fluid_settings) X(fluid_settings_setnum) X(fluid_settings_setint)            \
    X(fluid_settings_dupstr) X(fluid_free) X(fluid_set_log_function) X(new_fluid_synth) X(delete_fluid_synth)   \
    X(fluid_synth_sfload) X(fluid_synth_write_float) X(fluid_synth_handle_midi_event) X(new_fluid_midi_event)   \
    X(delete_fluid_midi_event) X(fluid_midi_event_set_type) X(fluid_midi_event_set_channel)                     \
    X(fluid_midi_event_set_pitch) X(fluid_midi_event_set_key) X(fluid_midi_event_set_velocity)                 \
    X(fluid_synth_program_change) X(fluid_synth_get_active_voice_count)
#define FLUID_POINTER(nome) decltype(&::nome) nome = nullptr;
    FLUID_CALLS(FLUID_POINTER)
#undef FLUID_POINTER
    void* biblioteca = nullptr;
    bool pronta = false;

    // Opens the library once; false (with the reason in `erro`) when it or a
    // call is missing.
    bool abre(std::string& erro) {
        if (pronta) return true;
        if (!biblioteca) biblioteca = dlopen(GRUTALHA_FLUIDSYNTH_LIB, RTLD_NOW | RTLD_LOCAL);
        if (!biblioteca) {
            const char* e = dlerror();
            erro = e ? e : GRUTALHA_FLUIDSYNTH_LIB;
            return false;
        }
#define FLUID_LOOKUP(nome)                                                          \
    nome = reinterpret_cast<decltype(nome)>(dlsym(biblioteca, #nome));              \
    if (!nome) {                                                                    \
        erro = std::string(GRUTALHA_FLUIDSYNTH_LIB) + " has no " #nome;             \
        return false;                                                               \
    }
        FLUID_CALLS(FLUID_LOOKUP)
#undef FLUID_LOOKUP
        pronta = true;
        return true;
    }
#undef FLUID_CALLS
};

Fluid& FS() {
    static Fluid f;
    return f;
}

struct Som {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    SDL_AudioDeviceID device = 0;
    std::atomic<float> level{1.0f};
    som::Repouso repouso;  // the audio thread's own
    // The synthesiser and its soundfont are made on a thread of their own while
    // start-up goes on. Until it is ready the audio callback plays silence and
    // the messages wait in order; if it fails they are dropped.
    enum Estado { CARREGANDO, PRONTO, FALHOU };
    std::atomic<int> estado{CARREGANDO};
    std::thread carga;
    std::mutex fila_mx;
    std::vector<uint32_t> fila;
    double ms_biblioteca = 0, ms_soundfont = 0;  // how long the thread's steps took
    double pronto_em = 0;  // when it was ready (CLOCK_MONOTONIC, ms)
    // What the thread reads, copied before it starts (it may start while the
    // window's start-up goes on): --soundfont, options.ini's soundfont, the programs.
    std::string sf_pedida, sf_opcoes;
    std::vector<uint8_t> programas;
    // A thread started at launch makes the synthesiser, then waits for those
    // (configurada) or to be called off (desistir).
    std::mutex cfg_mx;
    std::condition_variable cfg_cv;
    bool configurada = false, desistir = false;
    // The game is ending: no further soundfont is tried. A soundfont FluidSynth
    // is inside cannot be left half way, so the end waits for the thread a
    // moment only (feita: the thread is done).
    std::atomic<bool> desistir_carga{false};
    std::mutex feita_mx;
    std::condition_variable feita_cv;
    bool feita = false;
    // Held while stderr is shut (opening the audio device) and while the thread
    // writes a line, so that none of its lines is lost.
    std::mutex stderr_mx;

    // An exit that skips midi_close (Xlib ends the process when the display
    // goes away) still lets the thread end, instead of aborting on a thread
    // left running.
    ~Som() {
        {
            std::lock_guard<std::mutex> trava(cfg_mx);
            desistir = true;
        }
        cfg_cv.notify_all();
        termina_carga();
    }

    // Joins the thread when it is done within a second; a thread still inside
    // FluidSynth's loading after that (a huge or slow soundfont) is not waited
    // for: the process ends here, as it was about to (a SIGTERM is honoured at once).
    void termina_carga() {
        desistir_carga.store(true, std::memory_order_relaxed);
        if (!carga.joinable()) return;
        std::unique_lock<std::mutex> t(feita_mx);
        if (!feita_cv.wait_for(t, std::chrono::milliseconds(900), [&] { return feita; })) {
            std::fflush(nullptr);
            std::_Exit(0);
        }
        t.unlock();
        carga.join();
    }
};

Som& A() {
    static Som a;
    return a;
}

// Where the usual General MIDI soundfonts live on Debian, Fedora and Arch.
const char* const SOUNDFONTS[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",  "/usr/share/sounds/sf3/default-GM.sf3",
    "/usr/share/soundfonts/default.sf2",     "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/soundfonts/FluidR3_GM.sf2",  "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/soundfonts/TimGM6mb.sf2",
};

void junta_se_existe(std::vector<std::string>& lista, const std::string& p) {
    std::error_code ec;
    if (!p.empty() && std::filesystem::is_regular_file(p, ec)) lista.push_back(p);
}

// The soundfonts to try, in order: --soundfont, GRUTALHA_SOUNDFONT, options.ini,
// FluidSynth's own default (when its settings are given), then the usual
// places. Only files that exist.
std::vector<std::string> soundfonts(fluid_settings_t* settings) {
    std::vector<std::string> lista;
    junta_se_existe(lista, A().sf_pedida);
    if (const char* e = std::getenv("GRUTALHA_SOUNDFONT")) junta_se_existe(lista, e);
    junta_se_existe(lista, A().sf_opcoes);
    char* padrao = nullptr;
    if (settings && FS().fluid_settings_dupstr(settings, "synth.default-soundfont", &padrao) == FLUID_OK && padrao) {
        junta_se_existe(lista, padrao);
        FS().fluid_free(padrao);
    }
    for (const char* sf : SOUNDFONTS) junta_se_existe(lista, sf);
    return lista;
}

// A sample past JOELHO is bent smoothly towards full scale and never reaches it:
// several loud sounds at once at the top of the volume scale do not clip. A
// single sound at the default volume stays below the knee, untouched.
constexpr float JOELHO = 0.7f;
float limita(float x) {
    const float m = std::fabs(x);
    if (m <= JOELHO) return x;
    const float y = JOELHO + (1.0f - JOELHO) * std::tanh((m - JOELHO) / (1.0f - JOELHO));
    return x < 0 ? -y : y;
}

void SDLCALL render(void* dados, Uint8* stream, int len) {
    Som& a = *static_cast<Som*>(dados);
    float* out = reinterpret_cast<float*>(stream);
    const int frames = len / static_cast<int>(2 * sizeof(float));
    if (a.estado.load(std::memory_order_acquire) != Som::PRONTO) {
        std::memset(stream, 0, static_cast<size_t>(len));
        return;
    }
    // Nothing sounds and the tails have died away: silence, without rendering
    // it through the reverb and chorus.
    if (a.repouso.dorme(FS().fluid_synth_get_active_voice_count(a.synth))) {
        std::memset(stream, 0, static_cast<size_t>(len));
        return;
    }
    FS().fluid_synth_write_float(a.synth, frames, out, 0, 2, out, 1, 2);
    const float k = a.level.load(std::memory_order_relaxed);
    for (int i = 0; i < 2 * frames; ++i) out[i] = limita(out[i] * k);
    a.repouso.rendeu(out, 2 * frames, FS().fluid_synth_get_active_voice_count(a.synth));
}

void libera_sinte() {
    Som& a = A();
    if (a.synth) FS().delete_fluid_synth(a.synth);
    if (a.settings) FS().delete_fluid_settings(a.settings);
    a.synth = nullptr;
    a.settings = nullptr;
}

// One line on stderr, never while stderr is shut.
template <typename... Args>
void diz(const char* formato, Args... args) {
    std::lock_guard<std::mutex> trava(A().stderr_mx);
    std::fprintf(stderr, formato, args...);
}

const char* const SEM_FLUIDSYNTH =
    "grutalha: the FluidSynth synthesiser cannot be started (%s); reinstall the Debian package libfluidsynth3%s\n";

// FluidSynth opened and its settings made (on whichever thread asks first);
// false, with one line on stderr, when it cannot be.
// SEM_FLUIDSYNTH's line, for later.
std::string sem_fluidsynth(const std::string& motivo, const char* depois) {
    char linha[1024];
    std::snprintf(linha, sizeof linha, SEM_FLUIDSYNTH, motivo.c_str(), depois);
    return linha;
}

// With `adiado`, the line is left there instead of written.
bool prepara_sinte(const char* depois, std::string* adiado = nullptr) {
    Som& a = A();
    if (a.settings) return true;
    Fluid& fs = FS();
    std::string erro;
    if (!fs.abre(erro)) {
        if (adiado) *adiado = sem_fluidsynth(erro, depois);
        else diz("%s", sem_fluidsynth(erro, depois).c_str());
        return false;
    }
    for (int nivel = 0; nivel < LAST_LOG_LEVEL; ++nivel) fs.fluid_set_log_function(nivel, nullptr, nullptr);
    a.settings = fs.new_fluid_settings();
    if (!a.settings) {
        if (adiado) *adiado = sem_fluidsynth("no settings", depois);
        else diz("%s", sem_fluidsynth("no settings", depois).c_str());
        return false;
    }
    fs.fluid_settings_setnum(a.settings, "synth.sample-rate", 44100.0);
    // Samples are read when a program is chosen on a channel, not all at start-up.
    fs.fluid_settings_setint(a.settings, "synth.dynamic-sample-loading", 1);
    // Channels 16 and up, out of the game's reach, hold its programs (see carrega).
    fs.fluid_settings_setint(a.settings, "synth.midi-channels", 32);
    // Voices: every pack tape's sounds, played through FluidSynth, keep at most
    // 28 busy at once with FluidR3 and 46 with TimGM6mb. 128 leave room to spare
    // (no voice is ever taken from a sound still playing), and each of the 128
    // more of FluidSynth's default 256 would hold about 10 KB for nothing.
    fs.fluid_settings_setint(a.settings, "synth.polyphony", 128);
    return true;
}

// Sound libraries below SDL (ALSA's among them) write their own complaints to
// stderr when there is no sound card; the game says it in one line of its own.
struct SemStderr {
    std::lock_guard<std::mutex> trava{A().stderr_mx};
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
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    A().device = SDL_OpenAudioDevice(nullptr, 0, &pedido, &obtido, sem_mudar);
    return A().device != 0;
}

void toca(fluid_synth_t* synth, uint32_t msg) {
    const int status = msg & 0xFF, d1 = (msg >> 8) & 0x7F, d2 = (msg >> 16) & 0x7F;
    if (!synth || status < 0x80 || status >= 0xF0) return;
    const Fluid& fs = FS();
    fluid_midi_event_t* ev = fs.new_fluid_midi_event();
    if (!ev) return;
    fs.fluid_midi_event_set_type(ev, status & 0xF0);
    fs.fluid_midi_event_set_channel(ev, status & 0x0F);
    if ((status & 0xF0) == 0xE0) {
        fs.fluid_midi_event_set_pitch(ev, d1 | d2 << 7);
    } else {
        fs.fluid_midi_event_set_key(ev, d1);
        fs.fluid_midi_event_set_velocity(ev, d2);
    }
    fs.fluid_synth_handle_midi_event(synth, ev);
    fs.delete_fluid_midi_event(ev);
}

using Relogio = std::chrono::steady_clock;
double ms_desde(Relogio::time_point t) {
    return std::chrono::duration<double, std::milli>(Relogio::now() - t).count();
}

// The sound thread: FluidSynth, the synthesiser, then the first soundfont that
// loads, then the messages sent meanwhile, in order.
void carrega() {
    Som& a = A();
    const char* const SEM_SOM = "; the game runs without sound";
    const Relogio::time_point t0 = Relogio::now();
    fluid_synth_t* synth = nullptr;
    std::string aviso;  // written once the thread knows it goes on
    if (prepara_sinte(SEM_SOM, &aviso)) {
        synth = FS().new_fluid_synth(a.settings);
        if (!synth) aviso = sem_fluidsynth("no synthesiser", SEM_SOM);
    }
    a.ms_biblioteca = ms_desde(t0);
    {
        std::unique_lock<std::mutex> trava(a.cfg_mx);
        a.cfg_cv.wait(trava, [&] { return a.configurada || a.desistir; });
        if (!a.configurada) {
            if (synth) FS().delete_fluid_synth(synth);
            std::lock_guard<std::mutex> fila(a.fila_mx);
            a.estado.store(Som::FALHOU, std::memory_order_release);
            return;
        }
    }
    if (!aviso.empty()) diz("%s", aviso.c_str());
    std::vector<std::string> lista;
    if (synth) lista = soundfonts(a.settings);
    bool carregou = false;
    if (synth) {
        const Relogio::time_point t1 = Relogio::now();
        // Only the programs the game plays get their samples read: no channel is
        // given a preset at loading, then each of the game's programs is chosen
        // on a channel of its own past the sixteen the game's messages reach, so
        // its samples stay while the game's channels move between programs.
        // Memory and start-up then depend on these few instruments, not on how
        // big the soundfont is.
        const std::vector<uint8_t>& programas = a.programas;
        for (const std::string& sf : lista) {
            if (carregou || a.desistir_carga.load(std::memory_order_relaxed)) break;
            // Sample data past the file's end or past a sane size would have the
            // synthesiser hold all of it: refused as a damaged file is, the next one tried.
            if (const std::string motivo = sf2::verifica_arquivo(sf); !motivo.empty()) {
                diz("grutalha: the soundfont %s is refused: %s\n", sf.c_str(), motivo.c_str());
                continue;
            }
            if (FS().fluid_synth_sfload(synth, sf.c_str(), programas.empty()) != FLUID_FAILED) {
                carregou = true;
                for (size_t i = 0; i < programas.size() && i < 16; ++i)
                    FS().fluid_synth_program_change(synth, 16 + static_cast<int>(i), programas[i]);
            }
        }
        a.ms_soundfont = ms_desde(t1);
        if (!carregou)
            diz("grutalha: no soundfont could be read (%s); the game runs without sound\n",
                lista.empty() ? "" : lista.front().c_str());
    }
    std::lock_guard<std::mutex> trava(a.fila_mx);
    if (!carregou) {
        if (synth) FS().delete_fluid_synth(synth);
        a.fila.clear();
        a.estado.store(Som::FALHOU, std::memory_order_release);
        return;
    }
    a.synth = synth;
    for (uint32_t msg : a.fila) toca(synth, msg);
    a.fila.clear();
    a.fila.shrink_to_fit();
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    a.pronto_em = static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    a.estado.store(Som::PRONTO, std::memory_order_release);
}

}  // namespace

// The sound thread started at once, with what it reads copied first.
// The sound thread started; `configurada`: with what it reads already given.
static void comeca_carga(bool configurada) {
    Som& a = A();
    {
        std::lock_guard<std::mutex> trava(a.cfg_mx);
        a.configurada = configurada;
        a.desistir = false;
        if (configurada) {
            a.sf_pedida = F().cfg.soundfont;
            a.sf_opcoes = F().cfg.opcoes.soundfont;
            a.programas = F().cfg.programas;
        }
    }
    a.fila.clear();
    a.estado.store(Som::CARREGANDO, std::memory_order_release);
    a.desistir_carga.store(false, std::memory_order_relaxed);
    a.feita = false;
    a.carga = std::thread([] {
        carrega();
        Som& s = A();
        std::lock_guard<std::mutex> t(s.feita_mx);
        s.feita = true;
        s.feita_cv.notify_all();
    });
}

bool midi_open() {
    Som& a = A();
    // Started at launch (sdlfront::comeca_som), and a soundfont file was there.
    const bool adiantada = a.carga.joinable();
    if (!adiantada) {
        a.sf_pedida = F().cfg.soundfont;
        a.sf_opcoes = F().cfg.opcoes.soundfont;
    }
    // The game stops at start-up when there is no soundfont at all. The usual
    // places are looked at here; FluidSynth's own default only when none of
    // them has one (then the library is opened now rather than on the thread).
    if (!adiantada && soundfonts(nullptr).empty() && (!prepara_sinte("") || soundfonts(a.settings).empty())) {
        if (a.settings)
            std::fprintf(stderr, "grutalha: no General MIDI soundfont found (give one with --soundfont FILE); "
                                 "install the Debian package timgm6mb-soundfont\n");
        libera_sinte();
        return false;
    }
    if (!adiantada) {
        a.fila.clear();
        a.estado.store(Som::CARREGANDO, std::memory_order_release);
    }
    // The device (it plays silence until the synthesiser is ready); while it
    // opens, stderr is shut and the thread's lines wait.
    SDL_AudioSpec obtido{};
    if (!abre_audio(obtido)) {
        // Not even the dummy driver: the synthesiser still takes every message.
        std::fprintf(stderr, "grutalha: SDL audio cannot start at all: %s\n", SDL_GetError());
    } else {
        SDL_PauseAudioDevice(a.device, 0);
    }
    if (!adiantada) comeca_carga(true);
    return true;
}

void midi_short(uint32_t msg) {
    Som& a = A();
    int estado = a.estado.load(std::memory_order_acquire);
    if (estado == Som::CARREGANDO) {
        std::lock_guard<std::mutex> trava(a.fila_mx);
        estado = a.estado.load(std::memory_order_acquire);
        if (estado == Som::CARREGANDO) {
            a.fila.push_back(msg);
            return;
        }
    }
    if (estado == Som::PRONTO) toca(a.synth, msg);
}

void midi_close() {
    Som& a = A();
    {
        std::lock_guard<std::mutex> trava(a.cfg_mx);
        a.desistir = true;  // a thread still waiting for its soundfont ends
    }
    a.cfg_cv.notify_all();
    a.termina_carga();
    // The callback must be gone before the synthesiser it renders.
    if (a.device) {
        SDL_CloseAudioDevice(a.device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    a.device = 0;
    libera_sinte();
    a.estado.store(Som::FALHOU, std::memory_order_release);  // messages after closing go nowhere
}

// The synthesiser's own output (FluidSynth's gain 0.2) peaks near -20 dBFS with
// Debian's General MIDI soundfont; GANHO brings the loudest effect to about
// -4.5 dBFS at the default volume (64). The volume scales the power, so the
// amplitude follows its square root: the top of the scale (127) is 3 dB above
// the default, near -1.5 dBFS, and 0 is silence.
constexpr float GANHO = 8.2f;

void midi_volume(int volume) {
    volume = volume < 0 ? 0 : volume > 127 ? 127 : volume;
    A().level.store(GANHO * std::sqrt(static_cast<float>(volume) / 127.0f), std::memory_order_relaxed);
}

}  // namespace plat

void sdlfront::tempos_do_som(double& sinte_ms, double& soundfont_ms, double& pronto_em_ms) {
    sinte_ms = plat::A().ms_biblioteca;
    soundfont_ms = plat::A().ms_soundfont;
    pronto_em_ms = plat::A().pronto_em;
}

void sdlfront::comeca_som() {
    if (!plat::A().carga.joinable()) plat::comeca_carga(false);
}

void sdlfront::adianta_som() {
    plat::Som& a = plat::A();
    if (!a.carga.joinable()) return;
    bool ha = false;
    {
        std::lock_guard<std::mutex> trava(a.cfg_mx);
        if (a.configurada || a.desistir) return;
        a.sf_pedida = F().cfg.soundfont;
        a.sf_opcoes = F().cfg.opcoes.soundfont;
        a.programas = F().cfg.programas;
        // Only when a soundfont file is there; otherwise the thread is called
        // off and INITSOUNDSYSTEM looks further and stops the game with its
        // message, as it always did.
        ha = !plat::soundfonts(nullptr).empty();
        (ha ? a.configurada : a.desistir) = true;
    }
    a.cfg_cv.notify_all();
    if (!ha) a.carga.join();
}

bool sdlfront::som_pronto() { return plat::A().estado.load(std::memory_order_acquire) != plat::Som::CARREGANDO; }
