#include "settings/language.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <vector>

#include "platform/arquivo.h"
#include "settings/fields.h"
#include "settings/notices.h"

namespace fs = std::filesystem;

std::string GTEXT[NTEXTOS];
std::string GLANGNAME[MAXIDIOMAS];
int64_t GLANGCOUNT = -1;
int64_t GCURRLANGINDEX = 0;
std::string GCURRLANGNAME;
bool GLETRASLARGAS = false;

namespace {

const char* const PASTA = "lang/";
const char* const EXTENSAO = ".lng";

bool arquivocomum(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

bool temaltos(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// The file of a pack: its name in UTF-8, as the listing found it; a pack saved
// under a Latin-1 file name by an older tool is still found byte for byte.
bool arquivodoidioma(const std::string& nome, fs::path& saida) {
    saida = fs::path(PASTA + LATIN1PARAUTF8(nome) + EXTENSAO);
    if (arquivocomum(saida)) return true;
    if (!temaltos(nome)) return false;
    saida = fs::path(PASTA + nome + EXTENSAO);
    return arquivocomum(saida);
}

}  // namespace

bool NOMEIDIOMASEGURO(const std::string& nome) {
    // The name comes from config.grt, which anyone can edit: it must stay a file
    // name inside lang/. A leading dot would name a hidden file, which the
    // listing never offers either.
    if (nome.empty() || nome[0] == '.') return false;
    if (nome.find("..") != std::string::npos) return false;
    for (const char ch : nome) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '/' || c == '\\' || c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
    }
    return true;
}

std::string MINUSCULASLATIN1(std::string s) {
    for (char& ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
            ch = static_cast<char>(c + 0x20);
    }
    return s;
}

std::string LATIN1PARAUTF8(const std::string& s) {
    std::string r;
    r.reserve(s.size() * 2);
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            r.push_back(ch);
        } else {
            r.push_back(static_cast<char>(0xC0 | (c >> 6)));
            r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return r;
}

bool UTF8PARALATIN1(const std::string& s, std::string& saida) {
    std::string r;
    bool alem = false;  // a valid character above U+00FF
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int resto;
        uint32_t cp;
        if (c < 0x80) { cp = c; resto = 0; }
        else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; resto = 1; }
        else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; resto = 2; }
        else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; resto = 3; }
        else { saida = s; return true; }  // not UTF-8: the bytes are the name
        if (i + resto >= s.size()) {  // cut off in the middle of a character
            saida = s;
            return true;
        }
        for (int k = 1; k <= resto; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) {
                saida = s;
                return true;
            }
            cp = cp << 6 | (d & 0x3F);
        }
        // Overlong forms are not UTF-8 either.
        static const uint32_t MINIMO[4] = {0, 0x80, 0x800, 0x10000};
        if (cp < MINIMO[resto]) {
            saida = s;
            return true;
        }
        if (cp > 0xFF) alem = true;
        else r.push_back(static_cast<char>(cp));
        i += resto + 1;
    }
    if (alem) return false;
    saida = r;
    return true;
}

bool LOADLANGUAGE(const std::string& nome) {
    if (!NOMEIDIOMASEGURO(nome)) return false;
    fs::path arquivo;
    if (!arquivodoidioma(nome, arquivo)) return false;
    std::string bytes;
    if (!LEARQUIVO(arquivo.string(), bytes, ARQUIVOTEXTOMAXIMO)) return false;
    LELINGUA(bytes);
    CARREGAAVISOS(arquivo.string());
    GLETRASLARGAS = TEXTOAVISO("font") == "latin-1";
    return true;
}

void LELINGUA(const std::string& bytes) {
    std::istringstream in(bytes);
    LEITORCAMPOS leitor(in);
    for (int i = 0; i < NTEXTOS && !leitor.FIM(); ++i) GTEXT[i] = leitor.TEXTO();
}

namespace {

// The packs of lang/ the game can offer, in name order (so the menu reads the
// same on every machine).
std::vector<std::string> listapacotes() {
    std::vector<std::string> nomes;
    std::error_code ec;
    fs::directory_iterator it(PASTA, ec), fim;
    for (; !ec && it != fim; it.increment(ec)) {
        const std::string arquivo = it->path().filename().string();
        const size_t n = arquivo.size();
        if (n <= 4 || arquivo.compare(n - 4, 4, EXTENSAO) != 0) continue;
        std::error_code ec2;
        if (!it->is_regular_file(ec2)) continue;
        std::string nome;
        // Names the game could not draw, store or load back are not offered.
        if (!UTF8PARALATIN1(arquivo.substr(0, n - 4), nome)) continue;
        if (!NOMEIDIOMASEGURO(nome) || nome.find('"') != std::string::npos) continue;
        nomes.push_back(nome);
    }
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

}  // namespace

void LOADLANGUAGENAMES() {
    std::vector<std::string> nomes = listapacotes();
    if (nomes.size() > MAXIDIOMAS) nomes.resize(MAXIDIOMAS);
    for (int i = 0; i < MAXIDIOMAS; ++i)
        GLANGNAME[i] = i < static_cast<int>(nomes.size()) ? nomes[i] : std::string();
    GLANGCOUNT = static_cast<int64_t>(nomes.size()) - 1;
    GCURRLANGINDEX = 0;
    for (int64_t i = 0; i <= GLANGCOUNT; ++i)
        if (GLANGNAME[i] == GCURRLANGNAME) GCURRLANGINDEX = i;
}

void CARREGAIDIOMAINICIAL() {
    if (LOADLANGUAGE(GCURRLANGNAME)) return;
    const std::string baixa = MINUSCULASLATIN1(GCURRLANGNAME);
    if (LOADLANGUAGE(baixa)) {
        GCURRLANGNAME = baixa;
        return;
    }
    GCURRLANGNAME = "English";
    if (LOADLANGUAGE(GCURRLANGNAME)) return;
    // Without English, any pack there is, in name order.
    std::vector<std::string> outros;
    std::error_code ec;
    fs::directory_iterator it(PASTA, ec), fim;
    const std::string motivo_pasta = ec ? ec.message() : "";
    for (; !ec && it != fim; it.increment(ec)) {
        const std::string arquivo = it->path().filename().string();
        std::string nome;
        if (arquivo.size() > 4 && arquivo.compare(arquivo.size() - 4, 4, EXTENSAO) == 0 &&
            UTF8PARALATIN1(arquivo.substr(0, arquivo.size() - 4), nome))
            outros.push_back(nome);
    }
    std::sort(outros.begin(), outros.end());
    for (const auto& nome : outros)
        if (LOADLANGUAGE(nome)) {
            GCURRLANGNAME = nome;
            return;
        }
    // No text at all: the menus would be blank. Said once, on stderr and on the screen.
    for (auto& t : GTEXT) t.clear();
    const std::string motivo = !motivo_pasta.empty() ? motivo_pasta
                               : outros.empty()      ? "no language pack (.lng) in the folder"
                                                     : "no language pack could be read";
    static bool dito = false;
    if (!dito) std::fprintf(stderr, "grutalha: no language pack could be read in lang/: %s\n", motivo.c_str());
    dito = true;
    ANOTAFALHA("language", "lang/", motivo);
}

const TCODIGOS& CODIGOSPADRAO() {
    static const TCODIGOS t = {{"en", "English"}, {"pt", "Portugu\xEAs"}, {"es", "Espa\xF1ol"},
                               {"fr", "Fran\xE7" "ais"}, {"de", "Deutsch"},  {"it", "Italiano"}};
    return t;
}

namespace {

// The language code at the start of a locale or tag: 2 or 3 letters, then the
// end or one of _ - . @; "" for anything else.
std::string codigo(const std::string& local) {
    size_t n = 0;
    while (n < local.size() && std::isalpha(static_cast<unsigned char>(local[n]))) ++n;
    if (n < 2 || n > 3) return "";
    if (n < local.size() && std::string("_-.@").find(local[n]) == std::string::npos) return "";
    std::string c = local.substr(0, n);
    for (char& ch : c) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return c;
}

const std::string* pacotedocodigo(const std::string& c, const TCODIGOS& codigos) {
    if (c.empty()) return nullptr;
    for (const auto& [k, pacote] : codigos)
        if (k == c) return &pacote;
    return nullptr;
}

}  // namespace

TCODIGOS CODIGOSDOSIDIOMAS() {
    TCODIGOS r;
    for (const std::string& nome : listapacotes()) {
        fs::path arquivo;
        if (!arquivodoidioma(nome, arquivo)) continue;
        const std::string declarado = AVISODOPACOTE(arquivo.string(), "code");
        // Only a bare code: "de", not "de_DE" or a sentence.
        if (const std::string c = codigo(declarado); !c.empty() && c.size() == declarado.size())
            r.emplace_back(c, nome);
    }
    for (const auto& p : CODIGOSPADRAO()) r.push_back(p);
    return r;
}

std::string IDIOMADOLOCAL(const char* lc_all, const char* lc_messages, const char* lang, const TCODIGOS& codigos) {
    const char* local = "";
    for (const char* v : {lc_all, lc_messages, lang})
        if (v && *v) {
            local = v;
            break;
        }
    const std::string* p = pacotedocodigo(codigo(local), codigos);
    return p ? *p : "English";
}

std::string IDIOMADASLINGUAS(const std::string& lista, const TCODIGOS& codigos) {
    std::istringstream in(lista);
    for (std::string tag; std::getline(in, tag, ',');) {
        tag.erase(0, tag.find_first_not_of(' '));
        if (const std::string* p = pacotedocodigo(codigo(tag), codigos)) return *p;
    }
    return "English";
}
