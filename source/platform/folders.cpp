#include "platform/folders.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <random>
#include <filesystem>

#include "platform/arquivo.h"

namespace fs = std::filesystem;

namespace pastas {

std::string absoluta(const std::string& pasta) {
    if (pasta.empty()) return pasta;
    std::error_code ec;
    const fs::path p = fs::absolute(pasta, ec);
    return ec ? pasta : p.lexically_normal().string();
}

std::vector<Candidata> candidatas(const Busca& b) {
    if (!b.opcao.empty()) return {{absoluta(b.opcao), "--data"}};
    if (!b.ambiente.empty()) return {{absoluta(b.ambiente), "GRUTALHA_DATA_DIR"}};
    std::vector<Candidata> c;
    if (!b.pasta_exe.empty()) {
        const fs::path exe(b.pasta_exe);
        c.push_back({(exe / "run").string(), "beside the program"});
        c.push_back({(exe / ".." / "share" / "games" / "grutalha").lexically_normal().string(), "installed"});
        c.push_back({(exe / ".." / "share" / "grutalha").lexically_normal().string(), "installed"});
    }
    if (!b.compilada.empty()) c.push_back({b.compilada, "built in"});
    return c;
}

std::string escolhe(const std::vector<Candidata>& c, const std::string& marca) {
    for (const auto& k : c) {
        std::error_code ec;
        // With the error code, a missing or unreadable folder counts as no match instead of
        // throwing.
        if (fs::is_regular_file(fs::path(k.pasta) / marca, ec)) {
            const fs::path abs = fs::absolute(k.pasta, ec);
            return ec ? k.pasta : abs.lexically_normal().string();
        }
    }
    return "";
}

std::string descreve(const std::vector<Candidata>& c) {
    std::string s;
    for (const auto& k : c) s += (s.empty() ? "" : ", ") + k.pasta + " (" + k.origem + ")";
    return s.empty() ? "no folder" : s;
}

bool jogador(const std::string& opcao, const std::string& ambiente, const std::string& xdg_config,
             const std::string& xdg_data, const std::string& home, Jogador& saida, std::string& erro) {
    const std::string um = absoluta(!opcao.empty() ? opcao : ambiente);
    if (!um.empty()) {
        saida = {um, um};
        return true;
    }
    // An XDG variable that is not an absolute path is to be ignored; so is a
    // relative HOME (taken from the working folder, it would put the player's
    // files in whatever folder the game was started in, the data folder even).
    const bool casa = !home.empty() && home[0] == '/';
    auto base = [&](const std::string& xdg, const char* padrao) -> std::string {
        if (!xdg.empty() && xdg[0] == '/') return xdg;
        if (!casa) return "";
        return (fs::path(home) / padrao).string();
    };
    const std::string c = base(xdg_config, ".config"), d = base(xdg_data, ".local/share");
    if (c.empty() || d.empty()) {
        erro = (home.empty() ? "HOME is not set" : "HOME (" + home + ") is not an absolute path") +
               std::string("; give --user-dir DIR or set GRUTALHA_USER_DIR");
        return false;
    }
    saida = {(fs::path(c) / "grutalha").string(), (fs::path(d) / "grutalha").string()};
    return true;
}

std::string pasta_do_executavel() {
    std::error_code ec;
    // The link is Linux's own path to the running program, so the working directory and argv[0]
    // play no part.
    const fs::path p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.parent_path().string();
}

std::string ambiente(const char* nome) {
    const char* v = std::getenv(nome);
    // Unset and set-but-empty look alike to the callers, so an empty variable counts as not given.
    return v ? v : "";
}

bool copia_se_falta(const std::string& de, const std::string& para, const std::string& nome, std::string* motivo) {
    std::string guarda;
    std::string& porque = motivo ? *motivo : guarda;
    porque.clear();
    std::error_code ec;
    const fs::path origem = fs::path(de) / nome, destino = fs::path(para) / nome;
    if (fs::exists(fs::symlink_status(destino, ec))) return false;
    // A file goes through the safe writer: a fresh temporary file, then a rename.
    std::string bytes;
    auto le = [&](const fs::path& p) {
        if (LEARQUIVO(p.string(), bytes)) return true;
        porque = p.string() + ": " + std::strerror(errno ? errno : EIO);
        return false;
    };
    if (fs::is_regular_file(origem, ec)) return le(origem) && GRAVAARQUIVO(destino.string(), bytes, porque);
    if (!fs::is_directory(origem, ec)) return false;
    // A folder: its regular files, into a new folder of a fresh name (two first
    // starts at once each have their own) renamed into place at the end.
    static std::mt19937_64 sorteio{std::random_device{}()};
    fs::path tmp;
    int feito = -1;
    for (int tentativa = 0; tentativa < 100 && feito != 0; ++tentativa) {
        char sufixo[32];
        std::snprintf(sufixo, sizeof sufixo, ".tmp-%016llx", static_cast<unsigned long long>(sorteio()));
        tmp = destino.string() + sufixo;
        feito = ::mkdir(tmp.c_str(), 0777);
        if (feito != 0 && errno != EEXIST) break;
    }
    if (feito != 0) {
        porque = std::strerror(errno);
        return false;
    }
    bool inteira = true;
    for (const auto& e : fs::directory_iterator(origem, ec)) {
        std::error_code e2;
        if (!e.is_regular_file(e2)) continue;
        if (!le(e.path()) || !GRAVAARQUIVO((tmp / e.path().filename()).string(), bytes, porque)) {
            inteira = false;
            break;
        }
    }
    if (ec && porque.empty()) porque = ec.message();
    std::error_code e3;
    if (ec || !inteira) {
        fs::remove_all(tmp, e3);
        return false;
    }
    // Another first start may have put its copy in place meanwhile: that one stays.
    if (::rename(tmp.c_str(), destino.c_str()) != 0) {
        const int erro = errno;
        fs::remove_all(tmp, e3);
        if (erro == EEXIST || erro == ENOTEMPTY) return false;
        porque = std::strerror(erro);
        return false;
    }
    return true;
}

namespace {

// The start time of a process in clock ticks since boot (/proc/PID/stat, field
// 22): a process id taken again by a later process has another. 0 when unknown.
unsigned long long inicio_do_processo(long pid) {
    std::string bytes;
    if (!LEARQUIVO("/proc/" + std::to_string(pid) + "/stat", bytes, 4096)) return 0;
    // The name in parentheses may hold blanks: the fields are counted after it.
    const size_t fecha = bytes.rfind(')');
    if (fecha == std::string::npos) return 0;
    size_t p = fecha + 1;
    for (int campo = 3; campo <= 22 && p < bytes.size(); ++campo) {
        while (p < bytes.size() && bytes[p] == ' ') ++p;
        if (campo == 22) return std::strtoull(bytes.c_str() + p, nullptr, 10);
        while (p < bytes.size() && bytes[p] != ' ') ++p;
    }
    return 0;
}

// The owner files taken by this process, removed again when it ends normally.
std::vector<std::string>& donos_tomados() {
    static std::vector<std::string> v;
    return v;
}

void solta_donos() {
    for (const auto& a : donos_tomados()) ::unlink(a.c_str());
}

// True while the process an owner file names is running.
bool dono_vive(const std::string& conteudo) {
    long pid = 0;
    unsigned long long inicio = 0;
    if (std::sscanf(conteudo.c_str(), "%ld %llu", &pid, &inicio) < 1 || pid <= 0) return false;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) return false;
    // The same id, a later process: the owner has gone.
    const unsigned long long agora = inicio_do_processo(pid);
    return inicio == 0 || agora == 0 || agora == inicio;
}

}  // namespace

int trava_por_dono(const std::string& pasta, std::string& motivo) {
    const std::string arquivo = (fs::path(pasta) / "grutalha.owner").string();
    char linha[64];
    std::snprintf(linha, sizeof linha, "%ld %llu\n", static_cast<long>(::getpid()),
                  inicio_do_processo(static_cast<long>(::getpid())));
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
        const int fd = ::open(arquivo.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            const size_t n = std::strlen(linha);
            if (::write(fd, linha, n) != static_cast<ssize_t>(n) || ::fsync(fd) != 0) {
                motivo = arquivo + ": " + std::strerror(errno ? errno : EIO);
                ::close(fd);
                ::unlink(arquivo.c_str());
                return -1;
            }
            if (donos_tomados().empty()) std::atexit(solta_donos);
            donos_tomados().push_back(arquivo);
            return fd;
        }
        if (errno != EEXIST) {
            motivo = arquivo + ": " + std::strerror(errno);
            return -1;
        }
        struct stat st;
        std::string dono;
        if (::lstat(arquivo.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || !LEARQUIVO(arquivo, dono, 64)) {
            motivo = arquivo + ": not a regular file";
            return -1;
        }
        if (dono_vive(dono)) {
            motivo = arquivo + ": held by process " + dono.substr(0, dono.find(' '));
            return -2;
        }
        // Its owner is gone (killed, or the machine went down): taken over.
        ::unlink(arquivo.c_str());
    }
    motivo = arquivo + ": " + std::strerror(EEXIST);
    return -1;
}

int trava(const std::string& pasta, std::string& motivo) {
    const std::string arquivo = (fs::path(pasta) / "grutalha.lock").string();
    // The lock file is a plain file of the game's own: a link or anything else
    // by that name is not followed and the folder is not run on.
    struct stat st;
    if (::lstat(arquivo.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        const char* o_que = S_ISLNK(st.st_mode)   ? "a symbolic link"
                            : S_ISDIR(st.st_mode) ? "a folder"
                                                  : "not a regular file";
        motivo = arquivo + ": " + o_que + ", not a lock file";
        return -1;
    }
    int fd = ::open(arquivo.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    // A lock file the player may only read still takes the lock (a read-only
    // folder where a game ran before).
    int erro_abrir = errno;
    if (fd < 0 && (erro_abrir == EACCES || erro_abrir == EROFS) && ::lstat(arquivo.c_str(), &st) == 0) {
        fd = ::open(arquivo.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        erro_abrir = errno;
    }
    if (fd < 0) {
        motivo = arquivo + ": " + std::strerror(erro_abrir);
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        motivo = arquivo + ": not a regular file, not a lock file";
        return -1;
    }
    int r;
    do r = ::flock(fd, LOCK_EX | LOCK_NB); while (r != 0 && errno == EINTR);
    if (r == 0) return fd;
    const int erro = errno;
    ::close(fd);
    // A filesystem without flock (some network ones): the owner file instead.
    if (erro == ENOLCK || erro == EOPNOTSUPP || erro == ENOSYS || erro == EINVAL) {
        const int dono = trava_por_dono(pasta, motivo);
        if (dono == -1) motivo += " (flock: " + std::string(std::strerror(erro)) + ")";
        return dono;
    }
    motivo = arquivo + ": " + std::strerror(erro);
    return erro == EWOULDBLOCK ? -2 : -1;
}

int trava_pastas(const std::vector<std::string>& pastas_, std::vector<int>& fds, std::string& ocupada,
                 std::string& motivo) {
    fds.clear();
    std::vector<std::string> feitas;
    for (const auto& p : pastas_) {
        // One lock for one folder, however it is named.
        bool repetida = false;
        for (const auto& f : feitas) {
            std::error_code ec;
            if (fs::equivalent(f, p, ec)) repetida = true;
        }
        if (repetida) continue;
        const int fd = trava(p, motivo);
        if (fd < 0) {
            for (int f : fds) ::close(f);
            fds.clear();
            ocupada = p;
            return fd;
        }
        fds.push_back(fd);
        feitas.push_back(p);
    }
    return 0;
}

}  // namespace pastas
