// The game in a real window, from its command line: grutalha's main, and the
// start-up benchmark, which times this very path.
#include "fronts/game_start.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>

#include "app/startup.h"
#include "core/images.h"
#include "core/screen.h"
#include "fronts/folders.h"
#include "fronts/open_mine.h"
#include "platform/arquivo.h"
#include "platform/options.h"
#include "platform/platform.h"
#include "platform/sdl_front.h"
#include "settings/config.h"
#include "settings/fields.h"
#include "sound/sound.h"

namespace {

// options.ini as the player left it: defaults when it is missing, and one line on
// stderr for each value that cannot be used.
opcoes::Opcoes le_opcoes(const std::string& arquivo) {
    // Only a regular file, opened without blocking, as every file the game reads.
    std::string texto;
    // As far as the other text files are read; the reading is linear, so even
    // that much costs no noticeable time.
    if (!LEARQUIVO(arquivo, texto, ARQUIVOTEXTOMAXIMO)) return {};
    std::vector<std::string> avisos;
    opcoes::Opcoes o = opcoes::le(texto, avisos);
    for (const std::string& a : avisos) std::fprintf(stderr, "grutalha: %s\n", a.c_str());
    return o;
}

// True when the environment names no display and no video driver: SDL would
// then fall back to its offscreen driver and the game would run with no window.
bool sem_tela() {
    for (const char* nome : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* v = std::getenv(nome);
        if (v && *v) return false;
    }
    return true;
}

}  // namespace

int JOGANAJANELA(int argc, char** argv) {
    std::string dados, usuario, soundfont;
    bool cheia = false, janela = false;
    CLI::App app("Grutalha, a mining game: dig, climb, collect every treasure.", "grutalha");
    app.set_version_flag("--version", std::string("grutalha ") + VERSAO);
    app.add_option("--data", dados, "Read the game's data (pictures, language packs, mines) from DIR")
        ->type_name("DIR");
    app.add_option("--user-dir", usuario,
                   "Keep all of the player's files (settings, scores, custom mines) in DIR "
                   "(also GRUTALHA_USER_DIR)")
        ->type_name("DIR");
    auto* fc = app.add_flag("--fullscreen", cheia, "Start in fullscreen (F11 or Alt+Enter toggles it)");
    auto* fj = app.add_flag("--window", janela, "Start in a window");
    fc->excludes(fj);
    app.add_option("--soundfont", soundfont, "Play the music with this General MIDI soundfont (also GRUTALHA_SOUNDFONT)")
        ->type_name("FILE");
    std::string mina, importar;
    app.add_option("--import", importar,
                   "Take the player's files from FILE (a browser's Export) into the player's folders first")
        ->type_name("FILE");
    app.add_option("MINE", mina, "Open this mine for play: a link of the game's (…#m=…) or a .map file")
        ->type_name("LINK|FILE.map");
    app.footer([&] { return "\n" + DESCREVEPASTAS(dados, usuario, true); });
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    if (!importar.empty()) {
        std::string erro;
        if (!PREPARAIMPORTACAO(importar, erro)) {
            std::fprintf(stderr, "grutalha: %s\n", erro.c_str());
            return 1;
        }
    }
    if (!mina.empty()) {
        std::string erro;
        if (!EMINAPARAABRIR(mina)) {
            std::fprintf(stderr, "grutalha: '%s' is neither a link of the game's nor a .map file\n", mina.c_str());
            return 2;
        }
        if (!PREPARAABERTURA(mina, erro)) {
            std::fprintf(stderr, "grutalha: %s\n", erro.c_str());
            return 1;
        }
    }
    if (sem_tela()) {
        std::fprintf(stderr, "grutalha: no graphical desktop (DISPLAY and WAYLAND_DISPLAY are unset); the game needs "
                             "one. Without a display, grutalha-sim runs the game from a script (grutalha-sim --help)\n");
        return 1;
    }
    // Connecting to the display takes longer than finding the folders, reading
    // options.ini, checking the pictures, cutting them and making the pages: all
    // of that meanwhile, and the sound thread goes on to the soundfont as soon as
    // options.ini has told which. Nothing is shown before the pictures have been
    // checked.
    sdlfront::prepara_ambiente();
    sdlfront::comeca_som();
    // The sound thread is done with however the game ends (FREESOUND did it
    // when the game got that far).
    struct FimDoSom {
        ~FimDoSom() { plat::midi_close(); }
    } fim_do_som;
    TPASTAS pastas;
    auto preparo = std::async(std::launch::async, [&] {
        if (!PREPARAPASTAS("grutalha", dados, usuario, true, pastas)) return false;
        // The window's own settings live beside config.grt.
        const std::string config = pastas.config.empty() ? pastas.dados : pastas.config;
        const std::string jogador = pastas.jogador.empty() ? pastas.dados : pastas.jogador;
        sdlfront::Configuracao c;
        c.arquivo_opcoes = config + "/options.ini";
        c.opcoes = le_opcoes(c.arquivo_opcoes);
        if (cheia) c.opcoes.tela_cheia = true;
        if (janela) c.opcoes.tela_cheia = false;
        c.pasta_fotos = jogador + "/screenshots";
        c.mapas_controle = config + "/gamecontrollerdb.txt";
        c.soundfont = soundfont;
        const std::span<const uint8_t> programas = PROGRAMASUSADOS();
        c.programas.assign(programas.begin(), programas.end());
        sdlfront::configura(c);
        sdlfront::adianta_som();
        // A new player starts in the language of the desktop; the language menu rules after that.
        if (!pastas.config.empty())
            PRIMEIRACONFIG(IDIOMADOLOCAL(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"),
                                         CODIGOSDOSIDIOMAS()));
        ADIANTAIMAGENS();
        ADIANTAPAGINAS();
        return true;
    });
    sdlfront::inicia();
    if (!preparo.get()) {
        if (pastas.ocupada) sdlfront::avisa("Grutalha is already running with the player folder " + pastas.jogador);
        else if (!pastas.sem_trava.empty())
            sdlfront::avisa("Grutalha cannot lock the player folder " + pastas.jogador + ": " +
                            pastas.sem_trava);
        return 1;
    }
    return GRUTALHA();
}
