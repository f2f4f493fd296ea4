/*
 * Keeps one record and one run file for each mine key. GUARDACORRIDA reads the records, lets
 * MELHORQUE judge the new run, then writes the run file and the whole records text again. The text
 * functions touch no files, so they can be used without the player's folder.
 */
#include "play/records.h"

#include <ctime>
#include <filesystem>
#include <sstream>

#include "core/userdirs.h"
#include "platform/arquivo.h"

namespace {

// The date is in UTC, so near midnight it can differ from the player's own.
std::string hoje() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char s[16];
    std::strftime(s, sizeof s, "%Y-%m-%d", &tm);
    return s;
}

// Twelve digits at most keep stoll within int64_t, so it cannot throw. Signs are refused, and `v`
// is left alone on failure.
bool numero(const std::string& s, int64_t& v) {
    if (s.empty() || s.size() > 12) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    v = std::stoll(s);
    return true;
}

}  // namespace

std::string ESCREVERECORDES(const std::map<std::string, TRECORDE>& r) {
    std::string s = "# Grutalha: the best run of each mine (mine, score, frames, date, assisted)\n";
    for (const auto& [chave, rec] : r)
        s += chave + " score=" + std::to_string(rec.pontos) + " frames=" + std::to_string(rec.quadros) +
             " date=" + rec.data + " assisted=" + (rec.assistida ? "1" : "0") + "\n";
    return s;
}

// Unknown fields are skipped, and a line without a date or assisted field keeps the defaults. When
// a key comes twice, the later line wins.
std::map<std::string, TRECORDE> LERECORDES(const std::string& texto) {
    std::map<std::string, TRECORDE> r;
    std::istringstream in(texto);
    std::string linha;
    while (std::getline(in, linha)) {
        if (linha.empty() || linha[0] == '#') continue;
        std::istringstream l(linha);
        std::string chave, campo;
        l >> chave;
        if (chave.rfind("pack:", 0) != 0 && chave.rfind("map:", 0) != 0) continue;
        TRECORDE rec;
        int achados = 0;
        while (l >> campo) {
            const auto ig = campo.find('=');
            if (ig == std::string::npos) continue;
            const std::string nome = campo.substr(0, ig), valor = campo.substr(ig + 1);
            if (nome == "score" && numero(valor, rec.pontos))
                ++achados;
            else if (nome == "frames" && numero(valor, rec.quadros))
                ++achados;
            else if (nome == "date" && valor.size() <= 10)
                rec.data = valor;
            else if (nome == "assisted")
                rec.assistida = valor == "1";
        }
        if (achados == 2) r[chave] = rec;
    }
    return r;
}

std::map<std::string, TRECORDE> RECORDES() {
    std::string texto;
    if (!LEARQUIVO(ARQUIVOJOGADOR("records.txt"), texto, 1 << 20)) return {};
    return LERECORDES(texto);
}

// Key pack:7 gives runs/pack-7.run. The key must contain a colon, as its position is used without
// a check.
std::string ARQUIVOCORRIDA(const std::string& chave) {
    std::string nome = chave;
    nome[nome.find(':')] = '-';
    return ARQUIVOJOGADOR("runs/" + nome + ".run");
}

bool CORRIDAGUARDADA(const std::string& chave, TCORRIDA& c) {
    std::string texto, erro;
    // The run must name the same mine as the key, so a renamed or copied file is not taken for
    // another mine's. `c` may have been changed even when this is false.
    return LEARQUIVO(ARQUIVOCORRIDA(chave), texto, 16 << 20) && LECORRIDA(texto, c, erro) && c.mina == chave;
}

// A full tie does not beat the record: with equal scores, 899 frames beat 900, but 900 do not.
bool MELHORQUE(const TCORRIDA& c, const TRECORDE& r) {
    return c.pontos > r.pontos || (c.pontos == r.pontos && c.quadrostotal() < r.quadros);
}

bool GUARDACORRIDA(const TCORRIDA& c) {
    if (!c.concluida || c.mina.empty()) return false;
    auto r = RECORDES();
    const auto it = r.find(c.mina);
    if (it != r.end() && !MELHORQUE(c, it->second)) return false;
    std::error_code ec;
    // An error here is not reported by itself; the write below then decides.
    std::filesystem::create_directories(std::filesystem::path(ARQUIVOCORRIDA(c.mina)).parent_path(), ec);
    // The run first: a record never names a run that is not there.
    if (!GRAVAOUAVISA(ARQUIVOCORRIDA(c.mina), ESCREVECORRIDA(c), "save")) return false;
    r[c.mina] = TRECORDE{c.pontos, c.quadrostotal(), hoje(), c.assistida};
    return GRAVAOUAVISA(ARQUIVOJOGADOR("records.txt"), ESCREVERECORDES(r), "save");
}
