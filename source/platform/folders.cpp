#include "platform/folders.h"

#include <fcntl.h>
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
    // An XDG variable that is not an absolute path is to be ignored.
    auto base = [&](const std::string& xdg, const char* padrao) -> std::string {
        if (!xdg.empty() && xdg[0] == '/') return xdg;
        if (home.empty()) return "";
        return (fs::path(home) / padrao).string();
    };
    const std::string c = base(xdg_config, ".config"), d = base(xdg_data, ".local/share");
    if (c.empty() || d.empty()) {
        erro = "HOME is not set; give --user-dir DIR or set GRUTALHA_USER_DIR";
        return false;
    }
    saida = {(fs::path(c) / "grutalha").string(), (fs::path(d) / "grutalha").string()};
    return true;
}

std::string pasta_do_executavel() {
    std::error_code ec;
    const fs::path p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.parent_path().string();
}

std::string ambiente(const char* nome) {
    const char* v = std::getenv(nome);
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

int trava(const std::string& pasta, std::string& motivo) {
    const std::string arquivo = (fs::path(pasta) / "grutalha.lock").string();
    const int fd = ::open(arquivo.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        motivo = arquivo + ": " + std::strerror(errno);
        return -1;
    }
    int r;
    do r = ::flock(fd, LOCK_EX | LOCK_NB); while (r != 0 && errno == EINTR);
    if (r == 0) return fd;
    const int erro = errno;
    ::close(fd);
    motivo = arquivo + ": " + std::strerror(erro);
    return erro == EWOULDBLOCK ? -2 : -1;
}

}  // namespace pastas
