/*
 * Walks the RIFF chunk headers of a soundfont through a reader callback, adding up the sample
 * bytes the headers declare, and answers with an empty string or a one-line reason. The walk knows
 * nothing of files; the file version opens a descriptor and lends it a positioned read. Sizes are
 * checked before the position moves past a chunk, so the subtractions on unsigned numbers cannot
 * wrap.
 */
#include "platform/soundfont_check.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/arquivo.h"

namespace sf2 {

namespace {

uint32_t le32(const unsigned char* p) {
    // Each byte is widened before its shift: a top byte of 128 or more would not fit a signed int.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

std::string mb(uint64_t n) {
    return n < (1u << 20) ? std::to_string(n) + " bytes" : std::to_string(n >> 20) + " MB";
}

}  // namespace

std::string verifica(const Leitor& le, uint64_t tamanho) {
    unsigned char cab[12];
    if (tamanho < 12 || !le(0, cab, 12) || std::memcmp(cab, "RIFF", 4) != 0 ||
        std::memcmp(cab + 8, "sfbk", 4) != 0)
        return "";
    // The RIFF size leaves out its own 8-byte header; bytes after the declared end are not walked.
    const uint64_t fim = std::min<uint64_t>(tamanho, 8 + static_cast<uint64_t>(le32(cab + 4)));
    uint64_t amostras = 0;
    // A soundfont has three lists; a file of thousands of chunks is no soundfont
    // and is not walked to its end.
    uint64_t pos = 12;
    for (int n = 0; n < 64 && pos + 8 <= fim; ++n) {
        unsigned char ch[12];
        if (!le(pos, ch, 8)) return "cannot be read";
        const uint64_t corpo = le32(ch + 4);
        if (corpo > tamanho - pos - 8) return "a chunk of " + mb(corpo) + " in a file of " + mb(tamanho);
        // The list type is the first 4 bytes of the body, so a LIST shorter than that is not asked
        // for one.
        const bool amostras_aqui = std::memcmp(ch, "LIST", 4) == 0 && corpo >= 4 && le(pos + 8, ch + 8, 4) &&
                                   std::memcmp(ch + 8, "sdta", 4) == 0;
        if (!amostras_aqui && corpo > MAXLISTA)
            return "a list of " + mb(corpo) + " besides the samples, more than " + mb(MAXLISTA);
        if (amostras_aqui) {
            uint64_t sub = pos + 12;
            const uint64_t fim_lista = pos + 8 + corpo;
            for (int k = 0; k < 64 && sub + 8 <= fim_lista; ++k) {
                unsigned char sc[8];
                if (!le(sub, sc, 8)) return "cannot be read";
                const uint64_t t = le32(sc + 4);
                if (t > fim_lista - sub - 8) return "sample data of " + mb(t) + ", more than the file holds";
                amostras += t;
                // Tested after each addition, since several chunks within the limit can exceed it
                // together.
                if (amostras > MAXAMOSTRAS)
                    return "sample data of more than " + mb(MAXAMOSTRAS) + " (" + mb(amostras) + " so far)";
                sub += 8 + t + (t & 1);
            }
        }
        // Chunks start on even offsets and the pad byte is not in the size: a 5-byte body at 12
        // puts the next header at 26.
        pos += 8 + corpo + (corpo & 1);
    }
    return "";
}

std::string verifica_arquivo(const std::string& caminho) {
    const int fd = ABRECOMUM(caminho);
    if (fd < 0) return errno == EINVAL ? "not a regular file" : std::strerror(errno);
    struct stat st {};
    std::string r;
    if (::fstat(fd, &st) != 0) {
        r = std::strerror(errno);
    } else {
        r = verifica(
            [fd](uint64_t pos, void* para, size_t n) {
                // A short read counts as failure, so a file cut while it is read gives a reason.
                return ::pread(fd, para, n, static_cast<off_t>(pos)) == static_cast<ssize_t>(n);
            },
            static_cast<uint64_t>(st.st_size));
    }
    ::close(fd);
    return r;
}

}  // namespace sf2
