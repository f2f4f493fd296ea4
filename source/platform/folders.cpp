/*
 * Works out which folders the program uses and carries old player files over. For game data,
 * candidatas builds an ordered list from a Busca, escolhe takes the first folder that holds the
 * marker file, and descreve turns the same list into text. The player's folders come from jogador,
 * which works only on the strings it is given and touches no disk. The functions share no state.
 */
#include "platform/folders.h"

#include <cstdlib>
#include <filesystem>

#include "platform/arquivo.h"

namespace fs = std::filesystem;

namespace pastas {

std::vector<Candidata> candidatas(const Busca& b) {
    if (!b.opcao.empty()) return {{b.opcao, "--data"}};
    if (!b.ambiente.empty()) return {{b.ambiente, "GRUTALHA_DATA_DIR"}};
    std::vector<Candidata> c;
    if (!b.pasta_exe.empty()) {
        const fs::path exe(b.pasta_exe);
        c.push_back({(exe / "run").string(), "beside the program"});
        // The ".." is resolved on the text alone: /usr/bin gives /usr/share/games/grutalha.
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
    const std::string um = !opcao.empty() ? opcao : ambiente;
    if (!um.empty()) {
        saida = {um, um};
        return true;
    }
    // An XDG variable that is not an absolute path is to be ignored.
    auto base = [&](const std::string& xdg, const char* padrao) -> std::string {
        if (!xdg.empty() && xdg[0] == '/') return xdg;
        // HOME matters only for a folder whose XDG value is unusable; with both XDG values
        // absolute, an empty HOME is no error.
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

bool copia_se_falta(const std::string& de, const std::string& para, const std::string& nome) {
    std::error_code ec;
    const fs::path origem = fs::path(de) / nome, destino = fs::path(para) / nome;
    // symlink_status does not follow links, so even a dangling link at the destination counts as
    // present and is left alone.
    if (fs::exists(fs::symlink_status(destino, ec))) return false;
    // A file goes through the safe writer: a fresh temporary file, then a rename.
    std::string bytes;
    if (fs::is_regular_file(origem, ec)) return LEARQUIVO(origem.string(), bytes) && GRAVAARQUIVO(destino.string(), bytes);
    if (!fs::is_directory(origem, ec)) return false;
    // A folder: its regular files, into a new folder renamed into place at the end.
    const fs::path tmp = destino.string() + ".tmp";
    fs::remove_all(tmp, ec);
    // This also creates `para` if needed. It returns false when the folder already exists, so a
    // leftover that could not be removed stops the copy.
    if (!fs::create_directories(tmp, ec)) return false;
    bool inteira = true;
    for (const auto& e : fs::directory_iterator(origem, ec)) {
        // A separate code keeps `ec` for the iterator's opening error, which is all that tells an
        // unreadable folder from an empty one below.
        std::error_code e2;
        // Subfolders are skipped, not copied and not counted as a failure.
        if (!e.is_regular_file(e2)) continue;
        if (!LEARQUIVO(e.path().string(), bytes) || !GRAVAARQUIVO((tmp / e.path().filename()).string(), bytes)) {
            inteira = false;
            break;
        }
    }
    if (ec || !inteira) {
        fs::remove_all(tmp, ec);
        return false;
    }
    fs::rename(tmp, destino, ec);
    if (ec) fs::remove_all(tmp, ec);
    return !ec;
}

}  // namespace pastas
