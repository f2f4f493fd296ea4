// F5 in the editor: the mine as it stands is searched for a way through by the
// solver, grutalha-mines, in a child process, while the builder goes on
// editing; a line over the editor says "searching..." and then the result, and
// F6 plays the run it found in test play. On the desktop only: the browser
// build says so.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#if !defined(__EMSCRIPTEN__)
#include <spawn.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/frameloop.h"
#include "core/screen.h"
#include "core/world.h"
#include "draw/text.h"
#include "platform/raster.h"
#include "mines/custom.h"
#include "mines/pack.h"
#include "platform/platform.h"
#include "play/lives.h"
#include "play/tape.h"
#include "settings/notices.h"
#include "editor/editor.h"

extern char** environ;

std::string GSOLVERPROGRAMA;

namespace {

constexpr int TECLAF5 = 63, TECLAF6 = 64;  // the game's scancodes of F5 and F6
[[maybe_unused]] constexpr int SEGUNDOS = 30;  // the search's budget, par included

pid_t FILHO = -1;
std::string TEXTO;     // the line shown; empty before the first F5
std::string FITA;      // the run found, its tokens
bool ANTESF5 = false, ANTESF6 = false;

std::string PASTA() { return std::filesystem::path(ARQUIVOMINA(-1)).parent_path().string(); }
std::string ARQ(const char* nome) { return PASTA() + "/" + nome; }

[[maybe_unused]] std::string PROGRAMA() {
    if (!GSOLVERPROGRAMA.empty()) return GSOLVERPROGRAMA;
    std::error_code ec;
    const auto eu = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("grutalha-mines") : (eu.parent_path() / "grutalha-mines").string();
}

std::string LE(const std::string& arquivo) {
    std::ifstream in(arquivo, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The value of `chave=` in a summary line ("" when it is not there).
std::string CAMPO(const std::string& linha, const std::string& chave) {
    const auto p = linha.find(chave + "=");
    if (p == std::string::npos) return "";
    const auto i = p + chave.size() + 1;
    return linha.substr(i, linha.find(' ', i) - i);
}

// The child's summary in words.
void RESULTADO(int estado) {
    const std::string saida = LE(ARQ("busca.txt"));
    std::string linha;
    std::istringstream in(saida);
    for (std::string l; std::getline(in, l);)
        if (l.find("solved=") != std::string::npos) linha = l;
    FITA.clear();
    if (CAMPO(linha, "solved") == "1") {
        std::string erro;
        if (LEFITA(LE(ARQ("busca.tape")), FITA, erro)) {
            const std::string par = CAMPO(linha, "par").empty() ? CAMPO(linha, "frames") : CAMPO(linha, "par");
            std::string depois = TEXTOAVISO("solver.par");  // "par {} frames (F6 plays it)"
            const auto marca = depois.find("{}");
            if (marca != std::string::npos) depois.replace(marca, 2, par);
            TEXTO = TEXTOAVISO("solver.found") + ": " + CAMPO(linha, "seconds") + " s, " + depois;
            return;
        }
    }
    std::string porque;
    const auto b = linha.find("because: ");
    if (b != std::string::npos) {
        std::istringstream rs(linha.substr(b + 9));
        for (std::string r; std::getline(rs, r, ',');) {
            while (!r.empty() && r.front() == ' ') r.erase(0, 1);
            porque += (porque.empty() ? "" : "; ") + TEXTOAVISO("solver." + r);
        }
    } else if (CAMPO(linha, "reason") == "budget" || CAMPO(linha, "reason") == "memory") {
        porque = TEXTOAVISO("solver.budget");
    } else {
        porque = TEXTOAVISO("solver.failed");
        (void)estado;
    }
    TEXTO = TEXTOAVISO("solver.none") + ": " + porque;
}

}  // namespace

void PEDESOLUCAO() {
#if defined(__EMSCRIPTEN__)
    TEXTO = TEXTOAVISO("solver.desktop");
#else
    if (FILHO > 0) return;  // one search at a time
    FITA.clear();
    if (CONTATESOUROS() == 0 || !SALVAMINA(-1)) {
        TEXTO = TEXTOAVISO("solver.nomine");
        return;
    }
    // The search reads a copy of its own: the test copy is the test play's.
    std::error_code ec;
    std::filesystem::copy_file(ARQUIVOMINA(-1), ARQ("busca.map"), std::filesystem::copy_options::overwrite_existing,
                               ec);
    std::filesystem::remove(ARQ("busca.tape"), ec);
    const std::string programa = PROGRAMA(), mina = ARQ("busca.map"), fita = ARQ("busca.tape"),
                      saida = ARQ("busca.txt"), segundos = std::to_string(SEGUNDOS);
    std::vector<std::string> args = {programa, "solve", mina,      "--seconds", segundos,
                                     "--shortest", "--workers", "2", "--out",   fita};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, 1, saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&acoes, 2, saida.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 34)
    // Nothing of the game's open files goes with it: not the player folder's
    // lock, which a search still running would otherwise hold after the game.
    posix_spawn_file_actions_addclosefrom_np(&acoes, 3);
#endif
    pid_t pid = -1;
    const int r = posix_spawn(&pid, programa.c_str(), &acoes, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acoes);
    if (r != 0) {
        TEXTO = TEXTOAVISO("solver.missing");
        return;
    }
    FILHO = pid;
    TEXTO = TEXTOAVISO("solver.searching");
    // However the game ends, a search still running ends with it.
    static const bool fim = (std::atexit(ENCERRASOLUCAO), true);
    (void)fim;
#endif
}

void VESOLUCAO() {
    // On the key's release: saving the test copy waits for every key to be up.
    const bool f5 = plat::key_held(TECLAF5), f6 = plat::key_held(TECLAF6);
    if (!f5 && ANTESF5) PEDESOLUCAO();
    if (!f6 && ANTESF6 && FILHO < 0 && !FITA.empty()) JOGASOLUCAO();
    ANTESF5 = f5;
    ANTESF6 = f6;
    if (FILHO > 0) {
        int estado = 0;
        if (::waitpid(FILHO, &estado, WNOHANG) == FILHO) {
            FILHO = -1;
            RESULTADO(estado);
        }
    }
}

void DESENHASOLUCAO() {
    if (TEXTO.empty() || GJOGO.STATUS != STATUSEDITOR) return;
    raster::fill_box(TELA(), 0, 0, 799, 17, 0xFF000000u);
    ESCREVE(TEXTO, 4, 2, 1, 1);
}

bool SOLUCAOBUSCANDO() { return FILHO > 0; }
const std::string& SOLUCAOTEXTO() { return TEXTO; }

void JOGASOLUCAO() {
    if (FITA.empty() || !SALVAMINA(-1)) return;
    // Test play as the editor starts it, the found run as its keys.
    MUDASTATUS(STATUSTESTE);
    LOADCUSTOMMINE(-1, 0);
    if (GFALHAMINA != 0) return;
    INICIAVIDA();
    GFITA = FITA;
    GFITAACABOU = false;
    POSITDEMO = DEMOW1 = DEMOW2 = 0;
}

void ENCERRASOLUCAO() {
    if (FILHO > 0) {
        ::kill(FILHO, SIGTERM);
        ::waitpid(FILHO, nullptr, 0);
        FILHO = -1;
    }
}
