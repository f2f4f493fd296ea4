// The whole game as the player runs it, measured from outside:
//   - the solution tapes replayed by grutalha-sim, CPU time of all runs;
//   - start-up before the first main-menu frame, headless and in the SDL window
//     under Xvfb: the work alone, and from launch to the frame on screen with
//     the loading bar's pauses, and when the sound is ready, with each Debian
//     General MIDI soundfont the machine has (its path and size printed);
//   - the real window under Xvfb idling in the main menu (6 s, before the idle
//     demo starts at 8 s) at 800 x 600 and fullscreen at 1920 x 1080 (openbox;
//     its memory with each soundfont too),
//     and playing a tape (10 s) with each soundfont: peak resident memory and
//     CPU share of one core.
// Usage: footprint_bench BUILD_DIR SOURCE_DIR. Prints each figure beside its goal.
#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench_report.h"

namespace {

std::string BUILD, FONTE;

double agora_ms() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Starts argv with extra environment; stdout to `saida` when given.
pid_t inicia(const std::vector<std::string>& args, const std::vector<std::string>& env, const std::string& saida = "") {
    const pid_t p = fork();
    if (p != 0) return p;
    for (const std::string& e : env) putenv(strdup(e.c_str()));
    if (!saida.empty()) {
        FILE* f = std::fopen(saida.c_str(), "w");
        if (f) dup2(fileno(f), 1);
    }
    freopen("/dev/null", "w", stderr);
    std::vector<char*> v;
    for (const std::string& a : args) v.push_back(strdup(a.c_str()));
    v.push_back(nullptr);
    execv(v[0], v.data());
    _exit(127);
}

// Waits for the child; its CPU seconds (user + system) and exit code.
int espera(pid_t p, double* cpu = nullptr) {
    int st = 0;
    rusage ru{};
    wait4(p, &st, 0, &ru);
    if (cpu)
        *cpu = ru.ru_utime.tv_sec + ru.ru_utime.tv_usec / 1e6 + ru.ru_stime.tv_sec + ru.ru_stime.tv_usec / 1e6;
    return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
}

std::string le(const std::string& arquivo) {
    std::ifstream in(arquivo);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// CPU ticks (user + system, all threads) and peak resident kB of a live process.
double cpu_s(pid_t p) {
    const std::string s = le("/proc/" + std::to_string(p) + "/stat");
    const size_t fecha = s.rfind(')');
    if (fecha == std::string::npos) return 0;
    std::istringstream in(s.substr(fecha + 2));
    std::string campo;
    double ut = 0, st = 0;
    for (int i = 3; i <= 15 && in >> campo; ++i) {
        if (i == 14) ut = std::atof(campo.c_str());
        if (i == 15) st = std::atof(campo.c_str());
    }
    return (ut + st) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double pico_mb(pid_t p) {
    std::istringstream in(le("/proc/" + std::to_string(p) + "/status"));
    std::string linha;
    while (std::getline(in, linha))
        if (linha.rfind("VmHWM:", 0) == 0) return std::atof(linha.c_str() + 6) / 1024.0;
    return 0;
}

void dorme_ms(double ms) {
    timespec t{static_cast<time_t>(ms / 1000), static_cast<long>(std::fmod(ms, 1000.0) * 1e6)};
    while (nanosleep(&t, &t) != 0) {
    }
}

// The machine's 1-minute load average now: CPU shares and start-up times move
// with it, so every figure that does is printed beside it.
double carga() {
    double l = -1;
    std::istringstream(le("/proc/loadavg")) >> l;
    return l;
}

struct Medida {
    double pico = 0, cpu = 0, carga = 0;  // carga: the load average at its end
};

// A program in the X display: after `aquece` seconds, CPU share over `janela`
// seconds and the peak resident memory at its end; then it is ended.
Medida mede_janela(const std::vector<std::string>& args, const std::string& display, double aquece, double janela,
                   const std::string& soundfont = "", bool tela_cheia = false, const std::string& intervalos = "") {
    const std::string casa = "/tmp/grutalha-bench-home-" + std::to_string(getpid());
    mkdir(casa.c_str(), 0700);
    if (tela_cheia)
        for (const std::string& d : {casa, casa + "/config"}) {
            mkdir(d.c_str(), 0700);
            std::ofstream(d + "/options.ini") << "[window]\nfullscreen = true\n";
        }
    std::vector<std::string> env = {"DISPLAY=" + display, "GRUTALHA_USER_DIR=" + casa, "SDL_AUDIODRIVER=dummy"};
    if (!soundfont.empty()) env.push_back("GRUTALHA_SOUNDFONT=" + soundfont);
    if (!intervalos.empty()) {
        env.push_back("PROBE_INTERVALS=" + intervalos);
        env.push_back("PROBE_SINCE_MS=" + std::to_string(static_cast<int>(aquece * 1000)));
    }
    const pid_t p = inicia(args, env);
    dorme_ms(aquece * 1000);
    const double c0 = cpu_s(p), t0 = agora_ms();
    dorme_ms(janela * 1000);
    const double c1 = cpu_s(p), t1 = agora_ms();
    Medida m{pico_mb(p), 100.0 * (c1 - c0) / ((t1 - t0) / 1000.0), carga()};
    kill(p, SIGTERM);
    espera(p);
    std::error_code ec;
    std::filesystem::remove_all(casa, ec);
    return m;
}

// The probe's intervals between the window's updates (see startup_probe.cpp):
// printed as a histogram; the goal is none under 10 ms.
void histograma(const std::string& arquivo, const char* titulo) {
    std::istringstream in(le(arquivo));
    unlink(arquivo.c_str());
    double de = 0, ate = 0;
    long n = 0, total = 0, curtos = 0;
    std::string linhas;
    char linha[96];
    while (in >> de >> ate >> n) {
        total += n;
        if (ate <= 10) curtos += n;
        if (n == 0) continue;
        if (ate > 1e8) std::snprintf(linha, sizeof linha, "        %3.0f ms and over  %6ld\n", de, n);
        else std::snprintf(linha, sizeof linha, "        %3.0f to %3.0f ms   %6ld\n", de, ate, n);
        linhas += linha;
    }
    char nome[96];
    std::snprintf(nome, sizeof nome, "%s: intervals under 10 ms", titulo);
    MOSTRA(nome, static_cast<double>(curtos), "0", total > 0 && curtos == 0, "%.0f");
    std::printf("      (of %ld intervals between the window's updates; load average %.2f)\n%s", total, carga(),
                linhas.c_str());
}

struct Partida {
    double work = -1, sleeps = 0, renderer = 0, synth = 0, soundfont = 0, pronto = -1;
    std::string detalhe;  // the probe's second line, if any
};

// The median of five start-ups of one probe.
Partida partida(const std::string& probe, const std::string& display, const std::string& sf = "") {
    std::vector<Partida> v;
    const std::string saida = "/tmp/grutalha-bench-startup-" + std::to_string(getpid());
    // The player's files of the runs (the first one copies the samples in).
    const std::string casa = "/tmp/grutalha-bench-startup-home-" + std::to_string(getpid());
    mkdir(casa.c_str(), 0700);
    for (int i = 0; i < 5; ++i) {
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        const std::string t0 = std::to_string(static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
        std::vector<std::string> env = {"SDL_AUDIODRIVER=dummy", "GRUTALHA_USER_DIR=" + casa};
        if (!display.empty()) env.push_back("DISPLAY=" + display);
        if (!sf.empty()) env.push_back("GRUTALHA_SOUNDFONT=" + sf);
        espera(inicia({probe, t0}, env, saida));
        Partida r;
        const std::string texto = le(saida);
        if (const size_t nl = texto.find('\n'); nl != std::string::npos && nl + 1 < texto.size())
            r.detalhe = texto.substr(nl + 1);
        if (const size_t som = r.detalhe.find("synth_ms="); som != std::string::npos) {
            std::sscanf(r.detalhe.c_str() + som, "synth_ms=%lf soundfont_ms=%lf ready_ms=%lf", &r.synth,
                        &r.soundfont, &r.pronto);
            r.detalhe.erase(som);
        }
        if (std::sscanf(texto.c_str(), "work_ms=%lf sleeps_ms=%lf renderer_ms=%lf", &r.work, &r.sleeps,
                        &r.renderer) == 3)
            v.push_back(r);
    }
    unlink(saida.c_str());
    std::error_code ec;
    std::filesystem::remove_all(casa, ec);
    if (v.empty()) return {};
    std::sort(v.begin(), v.end(), [](const Partida& a, const Partida& b) { return a.work < b.work; });
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: footprint_bench BUILD_DIR SOURCE_DIR\n");
        return 2;
    }
    BUILD = argv[1];
    FONTE = argv[2];
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    // 1. The tapes.
    std::vector<std::string> fitas;
    if (DIR* d = opendir((FONTE + "/data/mines").c_str())) {
        while (const dirent* e = readdir(d)) {
            const std::string n = e->d_name;
            if (n.size() > 5 && n.substr(n.size() - 5) == ".tape") fitas.push_back(n);
        }
        closedir(d);
    }
    std::sort(fitas.begin(), fitas.end());
    double cpu_todas = 0;
    int falhas = 0;
    for (const std::string& f : fitas) {
        double cpu = 0;
        const int numero = std::atoi(f.c_str());
        const std::string mina = std::to_string(numero);
        const int r = espera(inicia({BUILD + "/grutalha-sim", "--data", BUILD + "/run", "--play-mine", mina, "--tape",
                                     FONTE + "/data/mines/" + f},
                                    {}, "/dev/null"),
                             &cpu);
        cpu_todas += cpu;
        if (r != 0) ++falhas;
    }
    std::printf("\nThe whole game                                           measured     goal\n");
    char nome[80];
    std::snprintf(nome, sizeof nome, "all %zu tapes, CPU s%s", fitas.size(), falhas ? " (SOME FAILED)" : "");
    MOSTRA(nome, cpu_todas, "<= 0.8", cpu_todas <= 0.8 && falhas == 0 && fitas.size() == 50);

    std::printf("      (load average %.2f)\n", carga());

    // 2. Start-up, headless.
    const Partida h = partida(BUILD + "/bench/startup_probe_headless", "");
    MOSTRA("start-up work, headless front, ms", h.work, "", true, "%.0f");
    std::snprintf(nome, sizeof nome, "  (sleeps the sequence asks for: %.0f ms)", h.sleeps);
    std::printf("  %s\n", nome);

    // 3. The window under Xvfb.
    const std::string display = ":" + std::to_string(90 + getpid() % 400);
    // -noreset: a desktop's X server always has other clients, but a bare Xvfb
    // starts itself over whenever its last client leaves, and the next run
    // would wait for that (SDL's video start-up 55-95 ms instead of 25).
    const pid_t xvfb =
        inicia({"/usr/bin/Xvfb", display, "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"}, {});
    dorme_ms(1500);
    // The Debian soundfonts the machine has; "" = whatever the game finds first.
    std::vector<std::string> fontes;
    for (const char* f : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2"})
        if (std::filesystem::is_regular_file(f)) fontes.push_back(f);
    if (fontes.empty()) fontes.push_back("");
    for (const std::string& sf : fontes) {
        std::error_code ec;
        const auto tamanho = sf.empty() ? 0 : std::filesystem::file_size(sf, ec);
        std::printf("  soundfont %s (%.1f MB)\n", sf.empty() ? "(the game's own choice)" : sf.c_str(),
                    static_cast<double>(tamanho) / 1e6);
        const Partida s = partida(BUILD + "/bench/startup_probe_sdl", display, sf);
        MOSTRA("  start-up work, SDL window (Xvfb), ms", s.work, "< 150", s.work >= 0 && s.work < 150, "%.0f");
        const double espera_ms = s.work + s.sleeps;
        MOSTRA("  launch to first menu frame, pauses incl., ms", espera_ms, "<= 450", s.work >= 0 && espera_ms <= 450,
               "%.0f");
        MOSTRA("  sound ready after launch, ms", s.pronto, "<= 150", s.pronto >= 0 && s.pronto <= 150, "%.0f");
        std::printf("      (load average %.2f)\n", carga());
        std::printf("      sleeps: %.0f ms; SDL_CreateRenderer %.1f ms; sound thread: FluidSynth and the "
                    "synthesiser %.0f ms, the soundfont %.0f ms\n",
                    s.sleeps, s.renderer, s.synth, s.soundfont);
        if (!s.detalhe.empty()) std::printf("      %s", s.detalhe.c_str());
        const std::string intervalos = "/tmp/grutalha-bench-intervals-" + std::to_string(getpid());
        const bool primeira = &sf == &fontes.front();
        const Medida jogo = mede_janela({BUILD + "/bench/startup_probe_sdl", "--tape", "50",
                                         FONTE + "/data/mines/050-grutalha.tape"},
                                        display, 3, 10, sf, false, primeira ? intervalos : "");
        MOSTRA("  playing a tape: peak resident MB", jogo.pico, "<= 45", jogo.pico <= 45, "%.1f");
        MOSTRA("  playing a tape: CPU % of a core", jogo.cpu, "", true, "%.1f");
        if (primeira) histograma(intervalos, "  playing a tape");
    }
    // How evenly the idle menu's pages reach the window.
    {
        const std::string intervalos = "/tmp/grutalha-bench-intervals-" + std::to_string(getpid());
        mede_janela({BUILD + "/bench/startup_probe_sdl", "--menu"}, display, 2.5, 6, "", false, intervalos);
        histograma(intervalos, "main menu idle, 800 x 600");
    }
    const Medida menu = mede_janela({BUILD + "/grutalha", "--data", BUILD + "/run"}, display, 2.5, 6);
    MOSTRA("main menu idle, 800 x 600: peak resident MB", menu.pico, "< 60", menu.pico < 60, "%.1f");
    MOSTRA("main menu idle, 800 x 600: CPU % of a core", menu.cpu, "<= 1", menu.cpu <= 1, "%.1f");
    std::printf("      (load average %.2f)\n", menu.carga);
    kill(xvfb, SIGTERM);
    espera(xvfb);

    // Fullscreen on a 1920 x 1080 screen, with a window manager to make it so.
    const std::string grande = ":" + std::to_string(91 + getpid() % 400);
    const pid_t xvfb2 =
        inicia({"/usr/bin/Xvfb", grande, "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"}, {});
    dorme_ms(1500);
    const pid_t gerente = inicia({"/usr/bin/openbox"}, {"DISPLAY=" + grande}, "/dev/null");
    dorme_ms(1000);
    const Medida cheia = mede_janela({BUILD + "/grutalha", "--data", BUILD + "/run"}, grande, 2.5, 6, "", true);
    MOSTRA("main menu idle, fullscreen 1920 x 1080: RSS MB", cheia.pico, "<= 50", cheia.pico <= 50, "%.1f");
    MOSTRA("main menu idle, fullscreen 1920 x 1080: CPU %", cheia.cpu, "<= 2", cheia.cpu <= 2, "%.1f");
    std::printf("      (load average %.2f)\n", cheia.carga);
    // The same memory with each Debian soundfont, whichever is the default.
    for (const std::string& sf : fontes) {
        if (sf.empty()) continue;
        const Medida m = mede_janela({BUILD + "/grutalha", "--data", BUILD + "/run"}, grande, 2.5, 6, sf, true);
        const std::string nome_sf = std::filesystem::path(sf).filename().string();
        char rotulo[96];
        std::snprintf(rotulo, sizeof rotulo, "  the same with %s: RSS MB", nome_sf.c_str());
        MOSTRA(rotulo, m.pico, "<= 50", m.pico <= 50, "%.1f");
    }
    MOSTRA("  fullscreen CPU / window CPU", menu.cpu > 0 ? cheia.cpu / menu.cpu : 0, "<= 2",
           menu.cpu > 0 && cheia.cpu <= 2 * menu.cpu);
    kill(gerente, SIGTERM);
    espera(gerente);
    kill(xvfb2, SIGTERM);
    espera(xvfb2);
    return 0;
}
