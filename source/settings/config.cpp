#include "settings/config.h"

#include <sstream>

#include "platform/arquivo.h"
#include "core/userdirs.h"
#include "core/world.h"
#include "settings/fields.h"

namespace {

std::string ARQUIVO() { return ARQUIVOCONFIG("config.grt"); }

}  // namespace

void LECONFIGBYTES(const std::string& bytes) {
    std::istringstream in(bytes);
    LEITORCAMPOS leitor(in);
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

void REGRAVACONFIG() {
    const std::string conteudo = std::to_string(GJOGO.VOLUME) + "\r\n" +
                                 std::to_string(GJOGO.MAIORMINA) + "\r\n" +
                                 CAMPOTEXTO(GCURRLANGNAME) + "\r\n";
    GRAVAOUAVISA(ARQUIVO(), conteudo, "settings");
}
