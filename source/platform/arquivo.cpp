#include "platform/arquivo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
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

bool LEARQUIVO(const std::string& caminho, std::string& bytes, size_t limite) {
    bytes.clear();
    const int fd = ABRECOMUM(caminho);
    if (fd < 0) return false;
    // Read straight into the string, sized from the file's length (a file that
    // grows while it is read is still cut at the limit).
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
    ::close(fd);
    if (!ok) bytes.clear();
    return ok;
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

bool GRAVAARQUIVO(const std::string& caminho, const std::string& conteudo, std::string& motivo) {
    // A fresh name each time, created exclusively: whatever already lies under a
    // temporary name (a planted link, a pipe, a leftover) is never opened.
    static std::mt19937_64 sorteio{std::random_device{}()};
    std::string temporario;
    int fd = -1;
    for (int tentativa = 0; tentativa < 100 && fd < 0; ++tentativa) {
        char sufixo[32];
        std::snprintf(sufixo, sizeof sufixo, ".tmp-%016llx", static_cast<unsigned long long>(sorteio()));
        temporario = caminho + sufixo;
        fd = ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        motivo = std::strerror(errno);
        return false;
    }
    bool ok = gravatudo(fd, conteudo);
    // On disk before the rename, so a power cut leaves the old file or the new one.
    ok = ok && ::fsync(fd) == 0;
    int erro = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        erro = errno;
    }
    if (ok && ::rename(temporario.c_str(), caminho.c_str()) != 0) {
        ok = false;
        erro = errno;
    }
    if (!ok) {
        ::unlink(temporario.c_str());
        motivo = std::strerror(erro);
        return false;
    }
    motivo.clear();
    return true;
}

bool GRAVAARQUIVO(const std::string& caminho, const std::string& conteudo) {
    std::string motivo;
    return GRAVAARQUIVO(caminho, conteudo, motivo);
}

void AVISAGRAVACAO(const std::string& caminho, const std::string& motivo) {
    std::fprintf(stderr, "grutalha: cannot save %s: %s\n", caminho.c_str(), motivo.c_str());
    std::fflush(stderr);
}

bool GRAVAOUAVISA(const std::string& caminho, const std::string& conteudo) {
    std::string motivo;
    if (GRAVAARQUIVO(caminho, conteudo, motivo)) return true;
    AVISAGRAVACAO(caminho, motivo);
    return false;
}
