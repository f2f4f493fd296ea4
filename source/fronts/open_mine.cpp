/*
 * Work is split in two around start-up: the PREPARA functions read and check the input, leaving it
 * in the variables below, and aposinicio, which takes no arguments, picks it up from there. Bad
 * input thus returns false with a message before the game runs, while failures in the later step
 * only reach stderr.
 */
#include "fronts/open_mine.h"

#include <cstdio>

#include "app/bundle.h"
#include "app/journal.h"
#include "app/startup.h"
#include "mines/custom.h"
#include "mines/link.h"
#include "platform/arquivo.h"

namespace {

enlace::Conteudo aberto;
bool abrir = false;
std::string importar;  // the bytes of --import, "" for none
bool importando = false;

// Start-up's last step: the import first, then the mine.
void aposinicio() {
    // A refused import is only reported; the mine below is still opened.
    if (importando) {
        std::string relato;
        const bool ok = IMPORTAJOGADOR(importar, relato);
        std::fprintf(stderr, "grutalha: %s%s\n",
                     ok ? "imported the player's files: " : "nothing imported: ", relato.c_str());
    }
    if (abrir) {
        std::string e;
        if (!ABREMINA(aberto.mapa, aberto.anexo, aberto.texto, e))
            std::fprintf(stderr, "grutalha: the mine cannot be opened: %s\n", e.c_str());
    }
}

bool termina_com(const std::string& s, const std::string& fim) {
    // The size test comes first because the unsigned subtraction would wrap on a shorter name:
    // "a.map" compares from 5 - 4 = 1, "map" stops here. Case counts, so ".MAP" does not match.
    return s.size() >= fim.size() && s.compare(s.size() - fim.size(), fim.size(), fim) == 0;
}

}  // namespace

bool EMINAPARAABRIR(const std::string& arg) { return enlace::parece_link(arg) || termina_com(arg, ".map"); }

bool PREPARAABERTURA(const std::string& arg, std::string& erro) {
    aberto = enlace::Conteudo{};
    if (enlace::parece_link(arg)) {
        if (!enlace::decodifica(arg, aberto, erro)) {
            erro = "the link cannot be opened: " + erro;
            return false;
        }
    } else {
        std::string motivo;
        // At most 195082 bytes are accepted.
        if (!LEARQUIVOLIMITADO(arg, aberto.mapa, 7 + 3 * 255 * 255, motivo)) {
            erro = "cannot read the mine '" + arg + "'" + (motivo.empty() ? "" : ": " + motivo);
            return false;
        }
    }
    if (!MINAPERSVALIDA(reinterpret_cast<const uint8_t*>(aberto.mapa.data()), aberto.mapa.size())) {
        erro = "'" + (enlace::parece_link(arg) ? std::string("the link") : arg) + "' holds no sound mine";
        return false;
    }
    abrir = true;
    // Both PREPARA functions set this same hook and the flags choose its work, so their order does
    // not matter.
    GAPOSINICIO = aposinicio;
    return true;
}

bool PREPARAIMPORTACAO(const std::string& arquivo, std::string& erro) {
    std::string motivo;
    if (!LEARQUIVOLIMITADO(arquivo, importar, 256u << 20, motivo)) {
        erro = "cannot read the player's files '" + arquivo + "'" + (motivo.empty() ? "" : ": " + motivo);
        return false;
    }
    importando = true;
    GAPOSINICIO = aposinicio;
    return true;
}
