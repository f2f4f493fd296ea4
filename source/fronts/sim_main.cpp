// grutalha-sim: the real game, headless, driven by an input script. It writes
// screenshots and state dumps after chosen page flips; the tests, mine builders
// and benchmarks run the game through it.
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fronts/dump.h"
#include "fronts/folders.h"
#include "app/startup.h"
#include "core/screen.h"
#include "core/world.h"
#include "play/tape.h"
#include "play/play.h"
#include "play/run.h"
#include "mines/custom.h"
#if GRUTALHA_LINKS
#include "fronts/open_mine.h"
#include "mines/link.h"
#endif
#include "platform/arquivo.h"
#include "platform/headless.h"
#include "platform/arquivo.h"
#include "platform/image_io.h"
#include "platform/keymap.h"
#ifndef __EMSCRIPTEN__
#include "platform/options.h"
#endif
#include "settings/fields.h"

namespace fs = std::filesystem;

namespace {

const char* const USO =
    "usage: grutalha-sim [--data DIR] [--user-dir DIR] [--frames N] [--input FILE] [--shot F:FILE.png]... "
    "[--dump F:FILE]... [--hash F]... [--draw] [--no-midi] [--midi FILE]\n"
    "       [--play-mine N | --play-custom N] [--tape FILE] [--run FILE] [--play-link LINK]";
const char* const NOTAS =
    "  F counts page flips from 1; --shot 0:FILE is the loading screen at the end of start-up\n"
    "  pages are drawn only for the flips a --shot or --hash asks for (every flip with --draw);\n"
    "    everything else the game does is the same either way\n"
    "  --play-mine N / --play-custom N start a game at pack mine N / custom mine N instead of the menu\n"
    "  --tape FILE (with --play-mine or --play-custom) plays the mine from a solution tape and prints\n"
    "    mine=N completed=0|1 deaths=D score=S frames=F; exit 0 when completed without a death, 3 otherwise\n"
    "  --run FILE replays a recorded run (a kept one: runs/*.run in the player's folder) on its mine and\n"
    "    prints the same line, frames counting the run's own frames; exit 0 when it matches the run's result\n"
    "  --play-link LINK plays the mine a link carries with the tape or run it carries and prints the line\n"
    "    (mine=link); a link without one, or a damaged link, is bad use\n"
    "  --open LINK|FILE.map opens the mine for play as the game does for grutalha LINK (the proof first)\n"
    "  --import FILE takes the player's files (the browser's Export) into the player's folder, as grutalha --import";

[[noreturn]] void erro(const std::string& msg) {
    std::fprintf(stderr, "grutalha-sim: %s\n", msg.c_str());
    std::exit(2);
}

int64_t numero(const std::string& s, const std::string& opcao) {
    char* end = nullptr;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    if (s.empty() || *end || v < 0) erro(opcao + " needs a non-negative number, got '" + s + "'");
    return v;
}

// "F:FILE" with FILE made absolute against the starting directory.
std::pair<int64_t, std::string> quadro_e_arquivo(const std::string& s, const std::string& opcao) {
    const auto c = s.find(':');
    if (c == std::string::npos || c + 1 >= s.size()) erro(opcao + " needs F:FILE, got '" + s + "'");
    const int64_t f = numero(s.substr(0, c), opcao);
    if (f < 1 && opcao != "--shot") erro(opcao + " counts flips from 1");
    return {f, fs::absolute(s.substr(c + 1)).string()};
}

// The whole of a file the runner was given, a regular file of at most `limite`
// bytes (a pipe, a device or a folder is refused at once); a one-line error when
// it cannot be read.
std::string le_texto(const std::string& caminho, const std::string& o_que, size_t limite) {
    std::string bytes, motivo;
    if (!LEARQUIVOLIMITADO(caminho, bytes, limite, motivo))
        erro("cannot read " + o_que + " '" + caminho + "': " + motivo);
    return bytes;
}

// A file the runner is to write: refused at once when what is there (after
// links) is not a regular file.
void gravavel(const std::string& caminho) {
    std::string motivo;
    if (!ALVOSUBSTITUIVEL(ALVOGRAVACAO(caminho), motivo)) erro("cannot write '" + caminho + "': " + motivo);
}

// --play-mine / --play-custom: the mine to start play at once start-up is done.
int64_t mina_inicial = -1;
int64_t mina_personalizada = 0;

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // One run per tape: the pictures' files, sheets and pages are big blocks
    // made and freed once each. From the heap, and kept there once freed, they
    // reuse memory already mapped instead of faulting in fresh pages for each
    // (about a sixth of a run's start-up).
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
#endif
    std::string dados, usuario;
    int64_t quadros = -1;
    std::string entrada;
    std::multimap<int64_t, std::string> fotos, despejos;
    bool sem_midi = false;
    bool sempre_desenha = false;
    std::string arquivo_midi;
    std::string arquivo_fita;
    std::vector<std::string> pedidos_foto, pedidos_despejo;
    std::vector<int64_t> pedidos_hash;
    std::string numero_quadros, mina_pack, mina_pers;
    std::string arquivo_corrida, texto_link, abrir, importar;

    CLI::App app("grutalha-sim: the real game, headless, driven by an input script.", "grutalha-sim");
    app.set_help_flag("-h,--help");
    app.add_option("--data", dados, "Read the game's data from DIR (also GRUTALHA_DATA_DIR; default: the game's own search)")
        ->type_name("DIR");
    app.add_option("--user-dir", usuario, "Keep the player's files in DIR instead of the data folder")->type_name("DIR");
    app.add_option("--frames", numero_quadros, "End after N page flips")->type_name("N");
    app.add_option("--input", entrada, "Play the input script FILE (lines F VERB ARGS)")->type_name("FILE");
    app.add_option("--shot", pedidos_foto, "Write the page shown after flip F as a PNG (repeatable)")
        ->type_name("F:FILE.png")
        ->allow_extra_args(false);
    app.add_option("--dump", pedidos_despejo, "Write the game state after flip F (repeatable)")
        ->type_name("F:FILE")
        ->allow_extra_args(false);
    app.add_option("--hash", pedidos_hash, "Print the page shown after flip F as \"page F HASH\" (repeatable)")
        ->type_name("F")
        ->allow_extra_args(false);
    app.add_flag("--draw", sempre_desenha, "Draw every page, even those no --shot or --hash asks for");
    app.add_flag("--no-midi", sem_midi, "Run as if no MIDI output could be opened");
    app.add_option("--midi", arquivo_midi, "Log every MIDI message to FILE as F HEX")->type_name("FILE");
    app.add_option("--tape", arquivo_fita, "Play the mine from a solution tape (with --play-mine or --play-custom)")
        ->type_name("FILE");
    app.add_option("--run", arquivo_corrida, "Replay a recorded run and check its result line")->type_name("FILE");
#if GRUTALHA_LINKS
    app.add_option("--import", importar, "Take the player's files from FILE into the player's folder first")
        ->type_name("FILE");
    app.add_option("--open", abrir, "Open a link's mine or a .map file for play, as the game does")
        ->type_name("LINK|FILE.map");
    app.add_option("--play-link", texto_link, "Play a link's mine with its tape or run and print the result line")
        ->type_name("LINK");
#endif
    auto* pm = app.add_option("--play-mine", mina_pack, "Start a game at pack mine N")->type_name("N");
    auto* pc = app.add_option("--play-custom", mina_pers, "Start a game at custom mine N")->type_name("N");
    pm->excludes(pc);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        std::puts(NOTAS);
        std::puts(DESCREVEPASTAS(dados, usuario, false).c_str());
        return 0;
    } catch (const CLI::ParseError& e) {
        erro(e.what() + std::string("\n") + USO);
    }
    // Without an end in sight (no flip count, no script, no tape, and a MIDI
    // output that works) a run would go on for ever: say how to use it instead.
    if (!app.count("--frames") && !app.count("--input") && !app.count("--tape") && !app.count("--run") && !app.count("--play-link") && !sem_midi)
        erro(std::string("give --frames, --input or --tape\n") + USO);
    if (app.count("--frames")) quadros = numero(numero_quadros, "--frames");
    for (const auto& v : pedidos_foto) fotos.insert(quadro_e_arquivo(v, "--shot"));
    for (const auto& v : pedidos_despejo) despejos.insert(quadro_e_arquivo(v, "--dump"));
    if (!arquivo_midi.empty()) arquivo_midi = fs::absolute(arquivo_midi).string();
    if (app.count("--play-mine")) mina_inicial = numero(mina_pack, "--play-mine");
    if (app.count("--play-custom")) {
        mina_inicial = numero(mina_pers, "--play-custom");
        mina_personalizada = 1;
    }
    if (!abrir.empty() && abrir.find("#m=") == std::string::npos) abrir = fs::absolute(abrir).string();
    if (!importar.empty()) importar = fs::absolute(importar).string();
    headless::reset();
    if (!entrada.empty()) {
        const std::string texto = le_texto(entrada, "the input script", headless::MAXSCRIPTBYTES);
        std::vector<headless::Event> eventos;
        std::string msg;
        if (!headless::parse_script(texto, eventos, msg)) erro(entrada + ": " + msg);
        headless::set_script(std::move(eventos));
    }
    headless::set_midi_available(!sem_midi);

    // --tape: the mine is played from the tape; the run ends with its result.
    if (!arquivo_fita.empty()) {
        if (mina_inicial < 0) erro("--tape needs --play-mine N or --play-custom N");
        std::string msg;
        if (!LEFITA(le_texto(arquivo_fita, "the tape", MAXFITA), GFITA, msg)) erro(arquivo_fita + ": " + msg);
        if (GFITA.empty()) erro(arquivo_fita + ": the tape is empty");
        GFITAACABOU = false;
    }
    // --run: the run names its mine; a custom one is found by its bytes.
    TCORRIDA corrida;
    bool replay = !arquivo_corrida.empty();
    if (replay) {
        if (mina_inicial >= 0 || !arquivo_fita.empty()) erro("--run names its own mine: no --play-mine, --play-custom or --tape");
        std::string msg;
        if (!LECORRIDA(le_texto(arquivo_corrida, "the run", 16u << 20), corrida, msg)) erro(arquivo_corrida + ": " + msg);
    }
    // --play-link: the mine held in memory as the opened mine, its tape or run played on it.
    const bool pelo_link = !texto_link.empty();
#if GRUTALHA_LINKS
    if (pelo_link) {
        if (mina_inicial >= 0 || replay || !arquivo_fita.empty())
            erro("--play-link carries its own mine: no --play-mine, --play-custom, --tape or --run");
        enlace::Conteudo c;
        std::string msg;
        if (!enlace::decodifica(texto_link, c, msg)) erro("the link: " + msg);
        if (!MINAPERSVALIDA(reinterpret_cast<const uint8_t*>(c.mapa.data()), c.mapa.size()))
            erro("the link: its mine is not a sound mine");
        GMINAABERTA = c.mapa;
        if (c.anexo == enlace::FITA) {
            if (!LEFITA(c.texto, GFITA, msg) || GFITA.empty()) erro("the link's tape: " + (msg.empty() ? "empty" : msg));
            GFITAACABOU = false;
        } else if (c.anexo == enlace::CORRIDA) {
            if (!LECORRIDA(c.texto, corrida, msg)) erro("the link's run: " + msg);
            replay = true;
        } else {
            erro("the link carries no tape or run to play");
        }
        mina_inicial = MINAABERTA;
        mina_personalizada = 1;
    }
#endif
    // Shots and dumps asked for flips the run never reached are named on stderr,
    // so that an old file of that name is not taken for this run's.
    auto avisa_nao_escritos = [&](int64_t f) {
        for (const auto* pedidos : {&fotos, &despejos})
            for (auto it = pedidos->upper_bound(f); it != pedidos->end(); ++it)
                std::fprintf(stderr, "grutalha-sim: the run ended after flip %lld; '%s' (flip %lld) was not written\n",
                             static_cast<long long>(f), it->second.c_str(), static_cast<long long>(it->first));
    };
    int64_t mortes = 0, fim_da_fita = -1;
    const bool julgar = !GFITA.empty() || replay;
    auto resultado = [&](int64_t f, bool completa) {
        if (replay) f = GREPRODUZQUADRO;
        char linha[160];
        std::snprintf(linha, sizeof linha, "completed=%d deaths=%lld score=%d frames=%lld", completa ? 1 : 0,
                      static_cast<long long>(mortes), static_cast<int>(GBONECO.PONTOS), static_cast<long long>(f));
        if (pelo_link) std::printf("mine=link %s\n", linha);
        else std::printf("mine=%lld %s\n", static_cast<long long>(mina_inicial), linha);
        std::fflush(stdout);
        avisa_nao_escritos(f);
        if (replay && !pelo_link) {
            const bool igual = RESULTADOCORRIDA(corrida) == linha;
            if (!igual)
                std::fprintf(stderr, "grutalha-sim: the replay does not give the run's result (%s)\n",
                             RESULTADOCORRIDA(corrida).c_str());
            std::exit(igual ? 0 : 3);
        }
        std::exit(completa && mortes == 0 ? 0 : 3);
    };
    // Judged after every flip: a death, the mine completed, play left, or the
    // tape over with nothing more happening.
    auto julga_fita = [&](int64_t f) {
        // Only a tape or run the runner was given is judged (not one the game
        // plays itself, as the mines journal does).
        if (!julgar) return;
        if (GBONECO.MORTE != 0) {
            ++mortes;
            resultado(f, false);
        }
        if (GJOGO.STATUS == STATUSMINACONCLUIDA) resultado(f, true);
        if (GJOGO.STATUS != STATUSJOGO && GJOGO.STATUS != STATUSTESTE) resultado(f, false);
        if (GFITAACABOU && fim_da_fita < 0) fim_da_fita = f;
        if (replay && GREPRODUZQUADRO >= corrida.quadrostotal() && fim_da_fita < 0) fim_da_fita = f;
        if (fim_da_fita >= 0 && f - fim_da_fita >= 480) resultado(f, false);
        if (quadros >= 0 && f >= quadros) resultado(f, false);
        // A tape stuck on a move that never comes true fails in seconds, not at a timeout.
        if (f >= 60000) resultado(f, false);
    };

    // --midi: one line per MIDI short message, "F HEX", F the flips done when it was sent.
    for (const auto* pedidos : {&fotos, &despejos})
        for (const auto& [f, arquivo] : *pedidos) gravavel(arquivo);
    std::ofstream midi_out;
    if (!arquivo_midi.empty()) {
        gravavel(arquivo_midi);
        midi_out.open(arquivo_midi, std::ios::binary | std::ios::trunc);
        if (!midi_out) erro("cannot write '" + arquivo_midi + "': " + std::strerror(errno));
    }
    // Without --midi nothing is kept; with it the messages go to the file at
    // every flip and leave memory.
    headless::keep_midi(midi_out.is_open());
    auto escreve_midi = [&](int64_t feitas) {
        if (!midi_out.is_open()) return;
        const auto& log = headless::midi_log();
        char linha[40];
        for (const auto& m : log) {
            std::snprintf(linha, sizeof linha, "%lld %08X\n", static_cast<long long>(feitas),
                          static_cast<unsigned>(m.msg));
            midi_out << linha;
        }
        headless::clear_midi_log();
        midi_out.flush();
    };

    auto foto = [&](int64_t f, const raster::Image& pagina) {
        for (auto [it, fim] = fotos.equal_range(f); it != fim; ++it) {
            std::string motivo;
            if (plat::save_png(it->second, pagina, false, &motivo) != 0)
                erro("cannot write '" + it->second + "': " + (motivo.empty() ? "the picture could not be made" : motivo));
        }
    };
    headless::keep_shown(fotos.count(0) > 0);
    // A frame's page is drawn only when a shot or a hash of it is asked for (or
    // the loading screen's, until the first flip).
    auto desenha_quadro = [&](int64_t f) {
        if (sempre_desenha || fotos.count(f)) return true;
        for (int64_t h : pedidos_hash)
            if (h == f) return true;
        return false;
    };
    DESENHOLIGADO(desenha_quadro(0) || desenha_quadro(1));
    headless::set_flip_hook([&](int64_t f, const raster::Image& pagina) {
        escreve_midi(f - 1);  // everything sent before this flip
        // Shot 0 is the loading screen as start-up left it.
        if (f == 1) foto(0, headless::last_shown());
        foto(f, pagina);
        for (int64_t h : pedidos_hash)
            if (h == f) {
                // FNV-1a over the pixels: the same page gives the same hash on every machine.
                uint64_t x = 14695981039346656037ull;
                for (uint32_t p : pagina.px)
                    for (int b = 0; b < 32; b += 8) x = (x ^ ((p >> b) & 0xFF)) * 1099511628211ull;
                std::printf("page %lld %016llx\n", static_cast<long long>(f), static_cast<unsigned long long>(x));
            }
        for (auto [it, fim] = despejos.equal_range(f); it != fim; ++it) {
            std::string motivo;
            if (!GRAVAARQUIVO(it->second, DUMPESTADO(), motivo))
                erro("cannot write '" + it->second + "': " + motivo);
        }
        julga_fita(f);
        DESENHOLIGADO(desenha_quadro(f + 1));
        if (quadros >= 0 && f >= quadros) {
            avisa_nao_escritos(f);
            std::fflush(stdout);
            std::exit(0);
        }
    });

    // The data folder the game's own search finds; a folder named that does not
    // exist is bad use.
    std::error_code ec;
    if (!dados.empty() && !fs::is_directory(dados, ec)) erro("cannot enter the data folder '" + dados + "'");
    TPASTAS pastas;
    if (!PREPARAPASTAS("grutalha-sim", dados, usuario, false, pastas)) return pastas.ocupada ? 1 : 2;
#ifndef __EMSCRIPTEN__
    // The player's keys from options.ini, as the real window takes them; the
    // keys-and-buttons screen keeps its changes there.
    static std::string arquivo_opcoes;
    arquivo_opcoes = (pastas.config.empty() ? pastas.dados : pastas.config) + "/options.ini";
    {
        std::string texto;
        if (LEARQUIVO(arquivo_opcoes, texto, ARQUIVOTEXTOMAXIMO)) {
            std::vector<std::string> avisos;
            const opcoes::Opcoes o = opcoes::le(texto, avisos);
            mapa::comeca(mapa::de_linhas(o.teclas, o.botoes));
        }
    }
    mapa::GAOMUDAR = [](const mapa::Mapa& m) {
        std::string texto;
        std::vector<std::string> avisos;
        opcoes::Opcoes o;
        if (LEARQUIVO(arquivo_opcoes, texto, ARQUIVOTEXTOMAXIMO)) o = opcoes::le(texto, avisos);
        o.teclas = mapa::linhas_teclas(m);
        o.botoes = mapa::linhas_botoes(m);
        GRAVAOUAVISA(arquivo_opcoes, opcoes::escreve(o), "settings");
    };
#endif
#if GRUTALHA_LINKS
    if (!importar.empty()) {
        std::string msg;
        if (!PREPARAIMPORTACAO(importar, msg)) {
            std::fprintf(stderr, "grutalha-sim: %s\n", msg.c_str());
            return 1;
        }
    }
    if (!abrir.empty()) {
        if (mina_inicial >= 0 || replay || pelo_link || !arquivo_fita.empty())
            erro("--open plays its own mine: no --play-mine, --play-custom, --tape, --run or --play-link");
        std::string msg;
        if (!EMINAPARAABRIR(abrir)) erro("--open needs a link or a .map file, got '" + abrir + "'");
        if (!PREPARAABERTURA(abrir, msg)) {
            std::fprintf(stderr, "grutalha-sim: %s\n", msg.c_str());
            return 1;
        }
    }
#endif
    if (mina_inicial >= 0 || pelo_link) GAPOSINICIO = [] { COMECAMINA(mina_inicial, mina_personalizada); };
    if (replay && pelo_link) {
        static TCORRIDA a_reproduzir;
        a_reproduzir = corrida;
        GAPOSINICIO = [] {
            COMECAMINA(MINAABERTA, 1);
            INICIAREPRODUCAO(a_reproduzir);
        };
    } else if (replay) {
        static TCORRIDA a_reproduzir;
        static std::string nome_corrida;
        a_reproduzir = corrida;
        nome_corrida = arquivo_corrida;
        GAPOSINICIO = [] {
            if (a_reproduzir.mina.rfind("pack:", 0) == 0) {
                mina_inicial = std::stoll(a_reproduzir.mina.substr(5));
                mina_personalizada = 0;
            } else {
                // The custom mine whose bytes have the run's key.
                for (int n = 0; n < 1000 && mina_inicial < 0; ++n) {
                    std::string bytes;
                    if (LEARQUIVO(ARQUIVOMINA(n), bytes, 7 + 3 * 255 * 255) && CHAVEMAPA(bytes) == a_reproduzir.mina)
                        mina_inicial = n;
                }
                if (mina_inicial < 0) erro(nome_corrida + ": no custom mine in the player's folder is " + a_reproduzir.mina);
                mina_personalizada = 1;
            }
            COMECAMINA(mina_inicial, mina_personalizada);
            INICIAREPRODUCAO(a_reproduzir);
        };
    }
    const int codigo = GRUTALHA();
    escreve_midi(headless::flips());
    avisa_nao_escritos(headless::flips());
    return codigo;
}
