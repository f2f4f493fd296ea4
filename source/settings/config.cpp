#include "config.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

#include "../core/world.h"
#include "fields.h"

namespace fs = std::filesystem;

namespace {

const char* const ARQUIVO = "config.grt";
const char* const TEMPORARIO = "config.grt.tmp";

// A name that would not read back unchanged as a bare field (a comma ends it,
// leading blanks are skipped) goes in quotes.
std::string campodonome(const std::string& nome) {
    const bool precisa = nome.find(',') != std::string::npos ||
                         (!nome.empty() && (nome[0] == ' ' || nome[0] == '\t' || nome[0] == '"'));
    if (precisa && nome.find('"') == std::string::npos) return '"' + nome + '"';
    return nome;
}

bool gravatudo(const std::string& caminho, const std::string& conteudo) {
    std::FILE* f = std::fopen(caminho.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(conteudo.data(), 1, conteudo.size(), f) == conteudo.size();
    ok = std::fflush(f) == 0 && ok;
#if defined(__unix__) || defined(__APPLE__)
    // On disk before the rename, so a power cut leaves the old file or the new
    // one, never an empty one.
    ok = fsync(fileno(f)) == 0 && ok;
#endif
    ok = std::fclose(f) == 0 && ok;
    if (!ok) std::remove(caminho.c_str());  // half written: not worth keeping
    return ok;
}

}  // namespace

void LECONFIG() {
    std::error_code ec;
    std::ifstream in;
    if (fs::is_regular_file(ARQUIVO, ec)) in.open(ARQUIVO, std::ios::binary);
    if (!in.is_open()) {
        GJOGO.VOLUME = 64;
        GJOGO.MAIORMINA = 1;
        GCURRLANGNAME = "English";
        return;
    }
    LEITORCAMPOS leitor(in);
    GJOGO.VOLUME = static_cast<uint8_t>(leitor.NUMERO() & 0xFF);
    GJOGO.MAIORMINA = leitor.NUMERO();
    GCURRLANGNAME = leitor.TEXTO();
}

void REGRAVACONFIG() {
    const std::string conteudo = std::to_string(GJOGO.VOLUME) + "\r\n" +
                                 std::to_string(GJOGO.MAIORMINA) + "\r\n" +
                                 campodonome(GCURRLANGNAME) + "\r\n";
    if (!gravatudo(TEMPORARIO, conteudo)) return;
    std::error_code ec;
    fs::rename(TEMPORARIO, ARQUIVO, ec);
    if (ec) std::remove(TEMPORARIO);
}
