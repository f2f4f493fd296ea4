#include "platform/arquivo.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <random>

int ABRECOMUM(const std::string& caminho) {
    // O_NONBLOCK: opening a pipe with no writer returns at once instead of waiting.
    const int fd = ::open(caminho.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    // Back to ordinary reads for the regular file.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

namespace {

// Reads an open file to its end or `limite` bytes, straight into the string,
// sized from the file's length (a file that grows while it is read is still cut
// at the limit), and closes it.
bool LEDESCRITOR(int fd, std::string& bytes, size_t limite) {
    struct stat st {};
    size_t previsto = 65536;
    if (::fstat(fd, &st) == 0 && st.st_size > 0) previsto = static_cast<size_t>(st.st_size) + 1;
    bool ok = true;
    size_t lido = 0;
    while (lido < limite) {
        if (bytes.size() == lido) bytes.resize(std::min(limite, std::max(previsto, 2 * lido)));
        const ssize_t n = ::read(fd, bytes.data() + lido, bytes.size() - lido);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        lido += static_cast<size_t>(n);
    }
    bytes.resize(lido);
    const int erro = errno;
    ::close(fd);
    errno = erro;
    if (!ok) bytes.clear();
    return ok;
}

}  // namespace

bool LEARQUIVO(const std::string& caminho, std::string& bytes, size_t limite) {
    bytes.clear();
    const int fd = ABRECOMUM(caminho);
    if (fd < 0) return false;
    return LEDESCRITOR(fd, bytes, limite);
}

namespace {

bool gravatudo(int fd, const std::string& conteudo) {
    size_t feito = 0;
    while (feito < conteudo.size()) {
        const ssize_t n = ::write(fd, conteudo.data() + feito, conteudo.size() - feito);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        feito += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

// The file a save replaces: the path itself, or, when it is a symbolic link,
// the file the link leads to (followed link by link, so a relative link is
// taken from its own folder). A link that goes round in circles, or a path that
// cannot be looked at, gives the path itself and the rename replaces the link.
std::string ALVOGRAVACAO(const std::string& caminho) {
    std::string atual = caminho;
    for (int passo = 0; passo < 40; ++passo) {
        struct stat st;
        if (::lstat(atual.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return atual;
        std::string destino(4096, '\0');
        const ssize_t n = ::readlink(atual.c_str(), destino.data(), destino.size());
        if (n <= 0 || static_cast<size_t>(n) >= destino.size()) return caminho;
        destino.resize(static_cast<size_t>(n));
        if (destino[0] != '/') {
            const size_t barra = atual.rfind('/');
            if (barra != std::string::npos) destino = atual.substr(0, barra + 1) + destino;
        }
        atual = destino;
    }
    return caminho;
}

bool ALVOSUBSTITUIVEL(const std::string& alvo, std::string& motivo) {
    struct stat st;
    if (::lstat(alvo.c_str(), &st) != 0) {
        if (errno == ENOENT) return true;
        motivo = std::strerror(errno);
        return false;
    }
    // A link left here goes round in circles: the rename replaces the link itself.
    if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) return true;
    motivo = "not a regular file";
    return false;
}

void SINCRONIZAPASTA(const std::string& arquivo) {
    const size_t barra = arquivo.rfind('/');
    const std::string pasta = barra == std::string::npos ? "." : barra == 0 ? "/" : arquivo.substr(0, barra);
    const int fd = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Some filesystems cannot sync a folder (EINVAL): the file itself is on disk.
    ::fsync(fd);
    ::close(fd);
}

namespace {

// The writer behind both: the content in a fresh temporary file beside `alvo`,
// on disk, then renamed over `alvo` or, with `novo`, linked to it only when the
// name is free.
bool grava(const std::string& alvo, const std::string& conteudo, bool novo, std::string& motivo) {
    // Only a regular file is ever replaced: a pipe, a device, a folder or a link
    // that leads nowhere stays as it is, and nothing is written.
    if (!ALVOSUBSTITUIVEL(alvo, motivo)) return false;
    // The file keeps its mode; a new one gets the usual 0666 less the umask.
    struct stat antigo;
    const bool tinha = !novo && ::stat(alvo.c_str(), &antigo) == 0 && S_ISREG(antigo.st_mode);
    // A fresh name each time, created exclusively: whatever already lies under a
    // temporary name (a planted link, a pipe, a leftover) is never opened.
    static std::mt19937_64 sorteio{std::random_device{}()};
    std::string temporario;
    int fd = -1;
    for (int tentativa = 0; tentativa < 100 && fd < 0; ++tentativa) {
        char sufixo[32];
        std::snprintf(sufixo, sizeof sufixo, ".tmp-%016llx", static_cast<unsigned long long>(sorteio()));
        temporario = alvo + sufixo;
        fd = ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        motivo = std::strerror(errno);
        return false;
    }
    bool ok = gravatudo(fd, conteudo);
    if (ok && tinha) ok = ::fchmod(fd, antigo.st_mode & 07777) == 0;
    // On disk before the rename, so a power cut leaves the old file or the new one.
    ok = ok && ::fsync(fd) == 0;
    int erro = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        erro = errno;
    }
    if (ok && (novo ? ::link(temporario.c_str(), alvo.c_str()) : ::rename(temporario.c_str(), alvo.c_str())) != 0) {
        ok = false;
        erro = errno;
    }
    if (!ok || novo) ::unlink(temporario.c_str());
    if (!ok) {
        motivo = std::strerror(erro);
        return false;
    }
    // The new name on disk too: a power cut just after the save keeps the new file.
    SINCRONIZAPASTA(alvo);
    motivo.clear();
    return true;
}

}  // namespace

bool GRAVAARQUIVO(const std::string& caminho, const std::string& conteudo, std::string& motivo) {
    // A player file kept elsewhere through a link: the new content replaces the
    // link's target, in the target's folder, and the link stays.
    return grava(ALVOGRAVACAO(caminho), conteudo, false, motivo);
}

bool GRAVANOVO(const std::string& caminho, const std::string& conteudo, std::string& motivo) {
    return grava(caminho, conteudo, true, motivo);
}

bool GRAVAARQUIVO(const std::string& caminho, const std::string& conteudo) {
    std::string motivo;
    return GRAVAARQUIVO(caminho, conteudo, motivo);
}

void AVISAGRAVACAO(const std::string& caminho, const std::string& motivo) {
    std::fprintf(stderr, "grutalha: cannot save %s: %s\n", caminho.c_str(), motivo.c_str());
    std::fflush(stderr);
}

bool GRAVAOUAVISA(const std::string& caminho, const std::string& conteudo, const char* tipo) {
    std::string motivo;
    if (GRAVAARQUIVO(caminho, conteudo, motivo)) return true;
    AVISAGRAVACAO(caminho, motivo);
    ANOTAFALHA(tipo, caminho, motivo);
    return false;
}

namespace {
std::mutex trava_falhas;
std::vector<FALHAJOGADOR> falhas;
}  // namespace

void ANOTAFALHA(const std::string& tipo, const std::string& arquivo, const std::string& motivo) {
    std::lock_guard<std::mutex> g(trava_falhas);
    // A save that fails again and again (a full disk) is told once until shown.
    for (const auto& f : falhas)
        if (f.tipo == tipo && f.arquivo == arquivo) return;
    if (falhas.size() < 16) falhas.push_back({tipo, arquivo, motivo});
}

std::vector<FALHAJOGADOR> TOMAFALHAS() {
    std::lock_guard<std::mutex> g(trava_falhas);
    std::vector<FALHAJOGADOR> r;
    r.swap(falhas);
    return r;
}

namespace {
std::string foto_nova;
}  // namespace

void ANOTAFOTO(const std::string& arquivo) {
    std::lock_guard<std::mutex> g(trava_falhas);
    foto_nova = arquivo;
}

std::string TOMAFOTO() {
    std::lock_guard<std::mutex> g(trava_falhas);
    std::string r;
    r.swap(foto_nova);
    return r;
}

bool LEARQUIVOLIMITADO(const std::string& caminho, std::string& bytes, size_t limite, std::string& motivo) {
    bytes.clear();
    const int fd = ABRECOMUM(caminho);
    if (fd < 0) {
        motivo = errno == EINVAL ? "not a regular file" : std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && static_cast<unsigned long long>(st.st_size) > limite) {
        ::close(fd);
        motivo = "larger than " + std::to_string(limite / 1024) + " KiB";
        return false;
    }
    // One byte past the limit tells a file that grew meanwhile.
    errno = 0;
    if (!LEDESCRITOR(fd, bytes, limite + 1)) {
        motivo = std::strerror(errno ? errno : EIO);
        return false;
    }
    if (bytes.size() > limite) {
        bytes.clear();
        motivo = "larger than " + std::to_string(limite / 1024) + " KiB";
        return false;
    }
    return true;
}

bool TEMPORARIODOGRAVADOR(const std::string& nome) {
    // NAME.tmp- and the 16 hex digits the writer puts after it.
    const size_t p = nome.rfind(".tmp-");
    if (p == std::string::npos || p == 0 || nome.size() != p + 5 + 16) return false;
    for (size_t i = p + 5; i < nome.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(nome[i])) || std::isupper(static_cast<unsigned char>(nome[i])))
            return false;
    return true;
}

namespace {

// A copy's folder left half made: its regular files and links (never followed),
// then the folder itself; a folder holding anything else stays.
bool REMOVECOPIA(int dfd, const char* nome) {
    const int fd = ::openat(dfd, nome, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    DIR* d = ::fdopendir(fd);
    if (!d) {
        ::close(fd);
        return false;
    }
    while (const dirent* e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        struct stat st;
        if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)))
            ::unlinkat(fd, e->d_name, 0);
    }
    ::closedir(d);
    return ::unlinkat(dfd, nome, AT_REMOVEDIR) == 0;
}

}  // namespace

int LIMPATEMPORARIOS(const std::string& pasta, int idade_minima) {
    DIR* d = ::opendir(pasta.c_str());
    if (!d) return 0;
    const int dfd = ::dirfd(d);
    const std::time_t agora = std::time(nullptr);
    int removidos = 0;
    while (const dirent* e = ::readdir(d)) {
        if (!TEMPORARIODOGRAVADOR(e->d_name)) continue;
        struct stat st;
        // Regular files only, never through a link; one still being written by
        // a save under way (younger than the minimum age) stays. And the folder
        // a first start's copy of the sample mines fills (minas.tmp-...), with
        // the regular files in it.
        if (::fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        const bool copia = S_ISDIR(st.st_mode) && std::strncmp(e->d_name, "minas.tmp-", 10) == 0;
        if (!S_ISREG(st.st_mode) && !copia) continue;
        if (agora - st.st_mtime < idade_minima) continue;
        if (copia) {
            if (REMOVECOPIA(dfd, e->d_name)) ++removidos;
        } else if (::unlinkat(dfd, e->d_name, 0) == 0) {
            ++removidos;
        }
    }
    ::closedir(d);
    return removidos;
}
