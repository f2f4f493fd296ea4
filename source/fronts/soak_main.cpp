// grutalha-soak: the real game, headless, for a long run. A robot plays round
// after round from the main menu: the demo, a game given up life by life to the
// game over, the name typed into the top-10 and the table shown, then a mine
// built and saved in the editor and test-played. Resident memory is sampled
// every 10,000 frames; after the first sample it must stay within 1 MB.
//   grutalha-soak [--frames N] [--data DIR]
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/startup.h"
#include "core/menustate.h"
#include "core/world.h"
#include "fronts/folders.h"
#include "platform/headless.h"
#include "scores/state.h"

namespace fs = std::filesystem;

namespace {

constexpr int64_t AMOSTRA = 10000;                 // frames between samples
constexpr int64_t CRESCIMENTOMAXIMO = 1024 * 1024;  // bytes, after the first sample

int64_t residente() {
    long paginas = 0, residentes = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &paginas, &residentes) != 2) residentes = 0;
        std::fclose(f);
    }
    return static_cast<int64_t>(residentes) * sysconf(_SC_PAGESIZE);
}

// The rounds' scripts, flips counted from the round's start.
const char* const JOGO =
    "10 press 77\n45 release 77\n"  // walk over a treasure
    "60 tap 1 1\n100 tap 57 1\n110 tap 57 1\n120 tap 1 1\n160 tap 57 1\n170 tap 57 1\n"
    "180 tap 1 1\n220 tap 57 1\n"  // three lives given up: game over
    "260 tap 57 1\n270 type ANA\n280 tap 28 1\n"  // the name into the table
    "400 tap 57 1\n";                              // the table shown, back to the menu
const char* const EDITOR =
    "10 tap 28 1\n24 tap 15 1\n"  // the editor (the menu's entry 7), a new mine
    "60 mouse 255 550 1\n62 mouse 255 550 0\n64 mouse 17 580 1\n66 mouse 17 580 0\n"
    "68 mouse 16 176 1\n70 mouse 304 176 1\n72 mouse 304 176 0\n"
    "74 mouse 394 550 1\n76 mouse 394 550 0\n78 mouse 221 580 1\n80 mouse 221 580 0\n"
    "82 mouse 16 144 1\n84 mouse 16 144 0\n86 mouse 289 580 1\n88 mouse 289 580 0\n"
    "90 mouse 112 144 1\n92 mouse 112 144 0\n94 mouse 176 144 1\n96 mouse 176 144 0\n"
    "98 mouse 240 144 1\n100 mouse 240 144 0\n102 mouse 10 550 1\n104 mouse 10 550 0\n"
    "106 mouse 17 580 1\n108 mouse 17 580 0\n110 mouse 48 144 1\n112 mouse 48 144 0\n"
    "116 mouse 650 585 1\n118 mouse 650 585 0\n121 type 42\n123 tap 28 1\n128 tap 28 1\n"
    "134 type 300\n138 tap 28 1\n150 type x\n"  // saved as mine 42
    "160 mouse 785 560 1\n162 mouse 785 560 0\n166 tap 28 1\n175 press 77\n270 release 77\n"
    "280 tap 28 1\n290 tap 1 1\n294 tap 75 1\n298 tap 28 1\n";  // test play, back to the menu

std::vector<headless::Event> roteiro(const char* texto, int64_t desde) {
    std::vector<headless::Event> ev;
    std::string erro;
    if (!headless::parse_script(texto, ev, erro)) {
        std::fprintf(stderr, "grutalha-soak: %s\n", erro.c_str());
        std::exit(2);
    }
    for (auto& e : ev) e.flip += desde;
    return ev;
}

// The robot: a new round starts each time the main menu has been idle a while
// with nothing left in the script; rounds go demo, game, editor.
struct ROBO {
    int64_t rodada = 0;
    int64_t menudesde = -1;  // flip at which the menu was last entered
    int64_t ultimoevento = 0;
    int64_t demos = 0, jogos = 0, edicoes = 0;
    int64_t entradas[STATUSEDITOR + 1] = {};  // times each screen was entered
    int64_t anterior = -1;

    void quadro(int64_t f) {
        if (GJOGO.STATUS != anterior && GJOGO.STATUS >= 0 && GJOGO.STATUS <= STATUSEDITOR) ++entradas[GJOGO.STATUS];
        anterior = GJOGO.STATUS;
        if (GJOGO.STATUS != STATUSMENU) {
            menudesde = -1;
            // A screen that holds on with nothing scripted gets Esc and Space in
            // turn (a life given up, the next one started, a screen left).
            if (f > ultimoevento + 2000 && f % 100 == 0)
                headless::queue_key(f % 200 == 0 ? "ESC" : headless::key_code_for(57));
            return;
        }
        if (menudesde < 0) menudesde = f;
        if (f < ultimoevento || f - menudesde < 20) return;
        switch (rodada++ % 3) {
            case 0:  // stay idle: the demo starts by itself after 8 s; a key ends it
                ++demos;
                headless::set_script(roteiro("600 tap 57 1\n", f));
                ultimoevento = f + 600;
                break;
            case 1:
                ++jogos;
                // The table's last row at no points, so that every game's name
                // enters it however many rounds have filled it.
                GBESTSCORE[9].PONTOS = 0;
                OPCAOMENU = 0;
                GAVISOMENU = 0;
                headless::set_script(roteiro(("5 tap 28 1\n" + std::string(JOGO)).c_str(), f));
                ultimoevento = f + 400;
                break;
            default:
                ++edicoes;
                OPCAOMENU = 7;
                GAVISOMENU = 0;
                headless::set_script(roteiro(EDITOR, f));
                ultimoevento = f + 298;
                break;
        }
        menudesde = -1;
    }
};

}  // namespace

int main(int argc, char** argv) {
    int64_t quadros = 1000000;
    std::string dados;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc) quadros = std::atoll(argv[++i]);
        else if (a == "--data" && i + 1 < argc) dados = argv[++i];
        else {
            std::fprintf(stderr, "usage: grutalha-soak [--frames N] [--data DIR]\n");
            return 2;
        }
    }
    // The player's files in a folder of the run's own, removed at the end.
    char modelo[] = "/tmp/grutalha-soak-XXXXXX";
    if (!mkdtemp(modelo)) {
        std::perror("grutalha-soak");
        return 2;
    }
    const std::string usuario = modelo;

    static ROBO robo;
    static int64_t base = 0, maior = 0;
    headless::reset();
    headless::keep_midi(false);
    headless::set_flip_hook([&](int64_t f, const raster::Image&) {
        robo.quadro(f);
        if (f % AMOSTRA == 0) {
            const int64_t r = residente();
            if (f == AMOSTRA) base = maior = r;
            if (r > maior) maior = r;
            std::printf("frame %9lld  resident %8lld KB  status %lld\n", static_cast<long long>(f),
                        static_cast<long long>(r / 1024), static_cast<long long>(GJOGO.STATUS));
            std::fflush(stdout);
        }
        if (f >= quadros) {
            const int64_t crescimento = maior - base;
            std::printf("frames %lld  rounds: %lld demos, %lld games, %lld editor sessions\n"
                        "resident at frame %lld: %lld KB, highest after it: %lld KB, growth %lld KB (limit %lld KB)\n",
                        static_cast<long long>(f), static_cast<long long>(robo.demos),
                        static_cast<long long>(robo.jogos), static_cast<long long>(robo.edicoes),
                        static_cast<long long>(AMOSTRA), static_cast<long long>(base / 1024),
                        static_cast<long long>(maior / 1024), static_cast<long long>(crescimento / 1024),
                        static_cast<long long>(CRESCIMENTOMAXIMO / 1024));
            static const char* const nomes[] = {"menu",   "selection", "game",     "demo",    "test play",
                                                "pause",  "game over", "map",      "help",    "mine done",
                                                "victory", "top-10",   "language", "editor"};
            std::printf("screens entered:");
            for (int i = 0; i <= STATUSEDITOR; ++i)
                if (robo.entradas[i] > 0) std::printf(" %s %lld", nomes[i], static_cast<long long>(robo.entradas[i]));
            std::printf("\n");
            std::error_code ec;
            std::printf("files written: top10.grt %s, minas/m042.map %s\n",
                        fs::exists(usuario + "/top10.grt", ec) ? "yes" : "no",
                        fs::exists(usuario + "/minas/m042.map", ec) ? "yes" : "no");
            std::fflush(stdout);
            fs::remove_all(usuario, ec);
            std::_Exit(crescimento < CRESCIMENTOMAXIMO ? 0 : 1);
        }
    });
    TPASTAS pastas;
    if (!PREPARAPASTAS("grutalha-soak", dados, usuario, false, pastas)) return pastas.ocupada ? 1 : 2;
    const int codigo = GRUTALHA();
    std::fprintf(stderr, "grutalha-soak: the game ended after %lld frames\n", static_cast<long long>(headless::flips()));
    std::error_code ec;
    fs::remove_all(usuario, ec);
    return codigo == 0 ? 1 : codigo;
}
