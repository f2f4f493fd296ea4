// The loudness of the game's sounds as the player hears them: every effect, the
// menu move and a note of each tune, played through the real window's
// synthesiser into SDL's disk audio driver, once at the default volume (64) and
// once at the top of the volume scale (127). The peak of the samples written
// must lie between -6 and -3 dBFS at the default volume, and below full scale
// (no clipping) at the top. Exit code 77 when the machine has no soundfont.
//   sound_level WORKDIR
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/world.h"
#include "platform/platform.h"
#include "platform/sdl_front.h"
#include "sound/sound.h"

namespace {

struct Som {
    std::string nome;
    std::vector<uint32_t> liga, desliga;
};

std::vector<Som> sons() {
    std::vector<Som> v;
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 4; ++j)
            v.push_back({"SOM(" + std::to_string(i) + "," + std::to_string(j) + ")", {SOM[i][j].PROGRAMA, SOM[i][j].LIGA},
                         {SOM[i][j].DESLIGA}});
    for (int k = 1; k <= 7; ++k)
        v.push_back({"SOMEX(" + std::to_string(k) + ")", {SOMEX[k].PROGRAMA, SOMEX[k].LIGA}, {SOMEX[k].DESLIGA}});
    // The menu move (program 118 on channel 0, note 64 + b), a game-over note
    // (channel 7, program 101) and a victory note (two voices), each at its top note.
    v.push_back({"menu move", {MENSAGEMMIDI(0xC0, 118, 0), MENSAGEMMIDI(0x90, 72, 127)},
                 {MENSAGEMMIDI(0x80, 72, 127)}});
    v.push_back({"game over", {MENSAGEMMIDI(0xC7, 101, 0), MENSAGEMMIDI(0x97, 95, 96)},
                 {MENSAGEMMIDI(0x87, 95, 96)}});
    v.push_back({"victory", {MENSAGEMMIDI(0xC0, 118, 0), MENSAGEMMIDI(0xC1, 107, 0), MENSAGEMMIDI(0x91, 73, 96),
                             MENSAGEMMIDI(0x90, 71, 111)},
                 {MENSAGEMMIDI(0x80, 71, 111), MENSAGEMMIDI(0x81, 73, 95)}});
    return v;
}

constexpr int TOCA_MS = 100, PAUSA_MS = 20;  // a note about as long as a 6-frame effect, then a rest

double dbfs(float pico) { return pico > 0 ? 20.0 * std::log10(pico) : -200.0; }

// Plays every sound alone at `volume` into `arquivo` (32-bit float stereo) and
// gives the peak of the samples written; false when there is no sound.
bool mede(int volume, const std::string& arquivo, const std::vector<Som>& lista, float& pico) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", arquivo.c_str(), 1);
    // The instruments as the game has them loaded: only its own programs.
    sdlfront::Configuracao c;
    const std::span<const uint8_t> programas = PROGRAMASUSADOS();
    c.programas.assign(programas.begin(), programas.end());
    sdlfront::configura(c);
    if (!plat::midi_open()) return false;
    for (int i = 0; i < 2000 && !sdlfront::som_pronto(); ++i) SDL_Delay(10);
    plat::midi_volume(volume);
    SDL_Delay(100);
    for (const Som& s : lista) {
        for (uint32_t m : s.liga) plat::midi_short(m);
        SDL_Delay(TOCA_MS);
        for (uint32_t m : s.desliga) plat::midi_short(m);
        SDL_Delay(PAUSA_MS);
        // Each sound alone: what still rings is cut (all sound off, every channel).
        for (uint32_t c = 0; c < 16; ++c) plat::midi_short(MENSAGEMMIDI(0xB0 + c, 120, 0));
    }
    plat::midi_close();
    std::ifstream in(arquivo, std::ios::binary);
    float a;
    size_t n = 0;
    pico = 0;
    while (in.read(reinterpret_cast<char*>(&a), sizeof a)) {
        pico = std::max(pico, std::fabs(a));
        ++n;
    }
    return n > 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sound_level WORKDIR\n");
        return 2;
    }
    const std::string pasta = argv[1];
    LOADSOUNDS();
    const std::vector<Som> lista = sons();
    float p64 = 0, p127 = 0;
    if (!mede(64, pasta + "/volume64.raw", lista, p64) || !mede(127, pasta + "/volume127.raw", lista, p127)) {
        std::printf("no synthesiser or soundfont: skipped\n");
        return 77;
    }
    std::printf("peak at the default volume: %.2f dBFS; at the top of the scale: %.2f dBFS\n", dbfs(p64), dbfs(p127));
    bool ok = true;
    if (dbfs(p64) < -6.0 || dbfs(p64) > -3.0) {
        std::printf("FAIL: the default volume's peak is not between -6 and -3 dBFS\n");
        ok = false;
    }
    if (p127 >= 1.0f) {
        std::printf("FAIL: the top of the volume scale clips\n");
        ok = false;
    }
    return ok ? 0 : 1;
}
