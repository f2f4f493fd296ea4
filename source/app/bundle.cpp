/*
 * Packs a player's files into one byte string and unpacks such a string again. Both directions
 * share one name test, so a name the export would leave out makes the import fail. The import
 * works in two passes: the first splits the whole string into names and contents and stops at the
 * first damage, the second puts each content through the game's own readers and writes it. A
 * refusal in the second pass costs that one file, not the import.
 */
#include "app/bundle.h"

#include <filesystem>
#include <sstream>
#include <vector>

#include "core/userdirs.h"
#include "core/world.h"
#include "mines/custom.h"
#include "platform/arquivo.h"
#include "play/records.h"
#include "play/run.h"
#include "scores/top10.h"
#include "settings/config.h"
#include "settings/language.h"

namespace {

const char* const CABECALHO = "grutalha player files 1\n";
constexpr size_t MAXARQUIVO = 16u << 20;

std::string caminho(const std::string& nome) {
    return nome == "config.grt" ? ARQUIVOCONFIG(nome) : ARQUIVOJOGADOR(nome);
}

// NAME is PREFIX, then `n` characters of `conjunto` (1..n for digits of a pack
// number), then SUFFIX.
bool forma(const std::string& s, const std::string& prefixo, const char* conjunto, size_t minimo,
           size_t maximo, const std::string& sufixo) {
    // The length is tested first: it keeps the subtraction below from wrapping and stops prefix
    // and suffix from sharing characters.
    if (s.size() < prefixo.size() + sufixo.size() || s.rfind(prefixo, 0) != 0 ||
        s.compare(s.size() - sufixo.size(), sufixo.size(), sufixo) != 0)
        return false;
    const std::string meio = s.substr(prefixo.size(), s.size() - prefixo.size() - sufixo.size());
    return meio.size() >= minimo && meio.size() <= maximo &&
           meio.find_first_not_of(conjunto) == std::string::npos;
}

// The middle part of a name can hold digits or hex letters and nothing else, so no name with ".."
// or a further slash passes and leads out of the two folders.
bool nomevalido(const std::string& n) {
    return n == "config.grt" || n == "top10.grt" || n == "records.txt" ||
           forma(n, "runs/pack-", "0123456789", 1, 5, ".run") ||
           forma(n, "runs/map-", "0123456789abcdef", 16, 16, ".run") ||
           forma(n, "minas/m", "0123456789", 3, 3, ".map");
}

}  // namespace

std::string EXPORTAJOGADOR() {
    std::vector<std::string> nomes = {"config.grt", "top10.grt", "records.txt"};
    std::error_code ec;
    // With `ec` given, a folder that can't be opened yields no entries instead of throwing, so a
    // player without runs or mines still gets an export.
    for (const char* pasta : {"runs", "minas"})
        for (const auto& e : std::filesystem::directory_iterator(ARQUIVOJOGADOR(pasta), ec)) {
            const std::string n = std::string(pasta) + "/" + e.path().filename().string();
            if (nomevalido(n)) nomes.push_back(n);
        }
    std::string s = CABECALHO;
    for (const auto& n : nomes) {
        std::string bytes;
        if (!LEARQUIVO(caminho(n), bytes, MAXARQUIVO)) continue;
        // The length goes before the bytes because a content may hold line ends itself; the reader
        // counts bytes and doesn't search for the end.
        s += n + " " + std::to_string(bytes.size()) + "\n" + bytes + "\n";
    }
    return s;
}

bool IMPORTAJOGADOR(const std::string& bytes, std::string& relato) {
    relato.clear();
    if (bytes.rfind(CABECALHO, 0) != 0) {
        relato = "not a file of a player's files of this game";
        return false;
    }
    // The whole file is read before anything is written.
    std::vector<std::pair<std::string, std::string>> arquivos;
    size_t i = std::string(CABECALHO).size();
    while (i < bytes.size()) {
        const size_t fim = bytes.find('\n', i);
        if (fim == std::string::npos || fim - i > 64)
            return relato = "the file is damaged (a name line)", false;
        std::istringstream linha(bytes.substr(i, fim - i));
        std::string nome, tamanho;
        linha >> nome >> tamanho;
        if (!nomevalido(nome)) return relato = "the file is damaged (unknown file '" + nome + "')", false;
        // Nine digits at most keep std::stoul from throwing: 999999999 fits even a 32-bit unsigned
        // long.
        if (tamanho.empty() || tamanho.size() > 9 ||
            tamanho.find_first_not_of("0123456789") != std::string::npos)
            return relato = "the file is damaged (the length of " + nome + ")", false;
        const size_t n = std::stoul(tamanho);
        // The bound is tested before the closing line end is looked at. With "top10.grt 3" at i =
        // 24, fim is 35, the content is bytes 36 to 38, the line end is byte 39 and the next name
        // starts at 40.
        if (n > MAXARQUIVO || fim + 1 + n + 1 > bytes.size() || bytes[fim + 1 + n] != '\n')
            return relato = "the file is damaged (" + nome + " is cut short)", false;
        arquivos.emplace_back(nome, bytes.substr(fim + 1, n));
        i = fim + 1 + n + 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(ARQUIVOJOGADOR("runs"), ec);
    std::filesystem::create_directories(ARQUIVOJOGADOR("minas"), ec);
    int tomados = 0;
    std::string deixados;
    for (const auto& [nome, conteudo] : arquivos) {
        bool ok = true;
        std::string texto = conteudo;
        if (nome == "config.grt") {
            LECONFIGBYTES(conteudo);  // as the game reads it, then written as it writes it
            REGRAVACONFIG();
            // The settings just read may name another language, so its texts are loaded at once.
            LOADLANGUAGE(GCURRLANGNAME);
            ++tomados;
            continue;
        }
        if (nome == "top10.grt") {
            LETOPDEZBYTES(conteudo);
            SALVATOPDEZ();
            ++tomados;
            continue;
        }
        if (nome == "records.txt") {
            texto = ESCREVERECORDES(LERECORDES(conteudo));
        } else if (nome.rfind("runs/", 0) == 0) {
            TCORRIDA c;
            std::string erro;
            // A run must belong to the mine its file name stands for: a sound run of pack mine 3
            // under the name runs/pack-5.run is left out.
            ok = LECORRIDA(conteudo, c, erro) && ARQUIVOCORRIDA(c.mina) == ARQUIVOJOGADOR(nome);
        } else {
            ok = MINAPERSVALIDA(reinterpret_cast<const uint8_t*>(conteudo.data()), conteudo.size());
        }
        if (ok && GRAVAOUAVISA(caminho(nome), texto, nome.rfind("minas/", 0) == 0 ? "mine" : "save")) {
            ++tomados;
        } else {
            deixados += (deixados.empty() ? "" : ", ") + nome;
        }
    }
    relato = std::to_string(tomados) + " files taken";
    if (!deixados.empty()) relato += "; left out (damaged): " + deixados;
    return true;
}
