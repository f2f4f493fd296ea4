#include "settings/config.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/arquivo.h"
#include "core/userdirs.h"
#include "core/world.h"
#include "settings/fields.h"

namespace fs = std::filesystem;

namespace {

std::string ARQUIVO() { return ARQUIVOCONFIG("config.grt"); }

// A name that would not read back unchanged as a bare field (a comma ends it,
// leading blanks are skipped) goes in quotes.
std::string campodonome(const std::string& nome) {
    const bool precisa = nome.find(',') != std::string::npos ||
                         (!nome.empty() && (nome[0] == ' ' || nome[0] == '\t' || nome[0] == '"'));
    if (precisa && nome.find('"') == std::string::npos) return '"' + nome + '"';
    return nome;
}

}  // namespace

void LECONFIG() {
    std::error_code ec;
    std::ifstream in;
    if (fs::is_regular_file(ARQUIVO(), ec)) in.open(ARQUIVO(), std::ios::binary);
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
    GRAVAARQUIVO(ARQUIVO(), conteudo);
}
