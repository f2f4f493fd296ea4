/*
 * Loads and stores the player's volume, highest mine and language name, whose live values sit in
 * GJOGO and GCURRLANGNAME. The fields carry no labels, so reader and writer must keep the same
 * order.
 */
#include "settings/config.h"

#include <filesystem>
#include <sstream>

#include "platform/arquivo.h"
#include "core/userdirs.h"
#include "core/world.h"
#include "settings/fields.h"

namespace {

std::string ARQUIVO() { return ARQUIVOCONFIG("config.grt"); }

std::string TEXTO(int volume, uint64_t maiormina, const std::string& idioma) {
    return std::to_string(volume) + "\r\n" + std::to_string(maiormina) + "\r\n" + CAMPOTEXTO(idioma) + "\r\n";
}

}  // namespace

void LECONFIGBYTES(const std::string& bytes) {
    std::istringstream in(bytes);
    LEITORCAMPOS leitor(in);
    // Only the low byte is kept: 300 becomes 44.
    GJOGO.VOLUME = static_cast<uint8_t>(leitor.NUMERO() & 0xFF);
    GJOGO.MAIORMINA = leitor.NUMEROU64();
    GCURRLANGNAME = leitor.TEXTO();
}

void LECONFIG() {
    std::string bytes;
    if (!LEARQUIVO(ARQUIVO(), bytes, ARQUIVOTEXTOMAXIMO)) {
        GJOGO.VOLUME = 64;
        GJOGO.MAIORMINA = 1;
        GCURRLANGNAME = "English";
        return;
    }
    LECONFIGBYTES(bytes);
}

void REGRAVACONFIG() { GRAVAOUAVISA(ARQUIVO(), TEXTO(GJOGO.VOLUME, GJOGO.MAIORMINA, GCURRLANGNAME), "settings"); }

bool PRIMEIRACONFIG(const std::string& idioma) {
    std::error_code ec;
    // The link itself is examined, so even a dangling link counts as present. A failed query does
    // not report not_found either, and nothing is written.
    if (std::filesystem::symlink_status(ARQUIVO(), ec).type() != std::filesystem::file_type::not_found) return false;
    GRAVAOUAVISA(ARQUIVO(), TEXTO(64, 1, idioma), "settings");
    return true;
}
