#include "platform/arquivo.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

bool GRAVAARQUIVO(const std::string& caminho, const std::string& conteudo) {
    const std::string temporario = caminho + ".tmp";
    std::FILE* f = std::fopen(temporario.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(conteudo.data(), 1, conteudo.size(), f) == conteudo.size();
    ok = std::fflush(f) == 0 && ok;
    // On disk before the rename, so a power cut leaves the old file or the new one.
    ok = fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    std::error_code ec;
    if (ok) std::filesystem::rename(temporario, caminho, ec);
    if (!ok || ec) {
        std::filesystem::remove(temporario, ec);
        return false;
    }
    return true;
}
