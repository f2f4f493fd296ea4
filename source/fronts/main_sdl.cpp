// grutalha: the game in a real window.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "core/app/startup.h"
#include "fronts/folders.h"

int main(int argc, char** argv) {
    std::string dados, usuario;
    CLI::App app("Grutalha, a mining game: dig, climb, collect every treasure.", "grutalha");
    app.set_version_flag("--version", std::string("grutalha ") + VERSAO);
    app.add_option("--data", dados, "Read the game's data (pictures, language packs, mines) from DIR")
        ->type_name("DIR");
    app.add_option("--user-dir", usuario,
                   "Keep all of the player's files (settings, scores, custom mines) in DIR "
                   "(also GRUTALHA_USER_DIR)")
        ->type_name("DIR");
    app.footer([&] { return "\n" + DESCREVEPASTAS(dados, usuario, true); });
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    TPASTAS pastas;
    if (!PREPARAPASTAS("grutalha", dados, usuario, true, pastas)) return 1;
    return GRUTALHA();
}
