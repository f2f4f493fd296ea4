/*
 * Joins a player file's name to its folder, adding a slash only when the folder lacks one; an
 * empty folder yields the bare name.
 */
#include "core/userdirs.h"

std::string GPASTACONFIG, GPASTAJOGADOR;

namespace {
std::string junta(const std::string& pasta, const std::string& nome) {
    if (pasta.empty()) return nome;
    return pasta.back() == '/' ? pasta + nome : pasta + "/" + nome;
}
}  // namespace

std::string ARQUIVOCONFIG(const std::string& nome) { return junta(GPASTACONFIG, nome); }
std::string ARQUIVOJOGADOR(const std::string& nome) { return junta(GPASTAJOGADOR, nome); }
