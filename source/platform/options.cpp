#include "platform/options.h"

#include <ini.h>
#include <strings.h>

#include <cctype>
#include <charconv>
#include <cstring>
#include <string_view>
#include <cstdint>
#include <functional>

namespace opcoes {
namespace {

constexpr const char* ARQUIVO = "options.ini: ";
constexpr size_t LINHA_MAX = INI_MAX_LINE;  // inih's line buffer, the newline and the final NUL included
constexpr size_t AVISOS_MAX = 8;             // warnings given one by one; the rest are counted

bool le_bool(const char* v, bool& saida) {
    for (const char* s : {"true", "yes", "1", "on"})
        if (strcasecmp(v, s) == 0) return saida = true, true;
    for (const char* s : {"false", "no", "0", "off"})
        if (strcasecmp(v, s) == 0) return saida = false, true;
    return false;
}

// A whole decimal number, an optional sign and digits only, within min..max.
bool le_int(const char* v, int min, int max, int& saida) {
    const char* fim = v;
    while (*fim) ++fim;
    // from_chars takes a minus sign but no plus, so the plus is skipped here.
    if (*v == '+') ++v;
    int64_t n = 0;
    const auto r = std::from_chars(v, fim, n, 10);
    // Stopping short of the end refuses "12px", and an empty value or one too big for 64 bits sets
    // ec. The range is tested on the 64-bit number, before the cast could cut it.
    if (r.ec != std::errc() || r.ptr != fim || n < min || n > max) return false;
    saida = static_cast<int>(n);
    return true;
}

struct Leitura {
    Opcoes o;
    std::vector<std::string>* avisos;
    size_t dados = 0, a_mais = 0;  // warnings given; those past the first few, only counted

    // A file of thousands of bad lines gets a few lines on stderr, not thousands.
    void anota(std::string linha) {
        if (dados < AVISOS_MAX) {
            avisos->push_back(std::move(linha));
            ++dados;
        } else {
            ++a_mais;
        }
    }
    void fecha() {
        if (a_mais)
            avisos->push_back(std::string(ARQUIVO) + "and " + std::to_string(a_mais) +
                              " more lines or values like these; skipped");
    }
    void aviso(const char* secao, const char* chave, const char* valor, const std::string& esperado,
               const std::string& usado) {
        anota(std::string(ARQUIVO) + "[" + secao + "] " + chave + " = " + (*valor ? valor : "(empty)") +
              " is not " + esperado + "; using " + usado);
    }
    void inteiro(const char* s, const char* k, const char* v, int min, int max, int& campo) {
        if (le_int(v, min, max, campo)) return;
        aviso(s, k, v, "a whole number from " + std::to_string(min) + " to " + std::to_string(max),
              std::to_string(campo));
    }
    void tamanho(const char* s, const char* k, const char* v, int& campo) {
        int n;
        if (le_int(v, 0, TAMANHO_MAX, n) && (n == 0 || n >= TAMANHO_MIN)) {
            campo = n;
            return;
        }
        aviso(
            s, k, v,
            "0 or a whole number from " + std::to_string(TAMANHO_MIN) + " to " + std::to_string(TAMANHO_MAX),
            std::to_string(campo));
    }
    void booleano(const char* s, const char* k, const char* v, bool& campo) {
        if (le_bool(v, campo)) return;
        aviso(s, k, v, "true or false", campo ? "true" : "false");
    }
};

size_t ate_ou_comentario(std::string_view s, size_t i, const char* chars);
bool espaco(char c);

// A [keys] or [pad] value as it reads back once written after "name = ": a ";"
// at its start or after a blank (a continued line can bring one in) then starts
// a comment.
std::string sem_comentario(std::string_view lido) {
    const std::string escrito = " " + std::string(lido);
    std::string_view valor(escrito);
    valor = valor.substr(1, ate_ou_comentario(valor, 0, nullptr) - 1);
    while (!valor.empty() && espaco(valor.back())) valor.remove_suffix(1);
    return std::string(valor);
}

int um_valor(void* user, const char* secao, const char* chave, const char* valor) {
    Leitura& l = *static_cast<Leitura*>(user);
    Opcoes& o = l.o;
    auto e = [](const char* a, const char* b) { return strcasecmp(a, b) == 0; };
    if (e(secao, "window")) {
        if (e(chave, "width"))
            l.tamanho(secao, chave, valor, o.largura);
        else if (e(chave, "height"))
            l.tamanho(secao, chave, valor, o.altura);
        else if (e(chave, "x"))
            l.inteiro(secao, chave, valor, POSICAO_MIN, POSICAO_MAX, o.x);
        else if (e(chave, "y"))
            l.inteiro(secao, chave, valor, POSICAO_MIN, POSICAO_MAX, o.y);
        else if (e(chave, "fullscreen"))
            l.booleano(secao, chave, valor, o.tela_cheia);
        else if (e(chave, "pause_on_focus_loss"))
            l.booleano(secao, chave, valor, o.pausa_sem_foco);
        else if (e(chave, "scale") && !janela::le_escala(valor, o.escala))
            l.aviso(secao, chave, valor, "sharp, integer or smooth", janela::nome_escala(o.escala));
    } else if (e(secao, "sound")) {
        if (e(chave, "soundfont")) o.soundfont = valor;
    } else if (e(secao, "keys") || e(secao, "pad")) {
        // Kept as it reads back once written: inih cuts a long name short for the
        // lines that continue it, maybe after a blank, and a line without a name
        // can name nothing (written back it would begin with a blank, which inih
        // reads as the line before going on).
        std::string nome = chave;
        while (!nome.empty() && espaco(nome.back())) nome.pop_back();
        // A pair too long for one line (only continued lines make one) names no key either.
        std::string v = sem_comentario(valor);
        if (!nome.empty() && nome.size() + 3 + v.size() + 2 <= LINHA_MAX)
            (e(secao, "keys") ? o.teclas : o.botoes).emplace_back(std::move(nome), std::move(v));
    } else if (e(secao, "gamepad")) {
        if (e(chave, "enabled"))
            l.booleano(secao, chave, valor, o.controle);
        else if (e(chave, "dead_zone"))
            l.inteiro(secao, chave, valor, 0, ZONA_MORTA_MAX, o.zona_morta);
    }
    return 1;  // a bad value is ours to report, never a parse error
}

bool espaco(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// inih's own search: the first of `chars` in s[i, fim), or the start of an
// inline comment (";" after a blank); fim when neither comes.
size_t ate_ou_comentario(const std::string_view s, size_t i, const char* chars) {
    bool depois_de_espaco = false;
    for (; i < s.size(); ++i) {
        if (chars && std::strchr(chars, s[i])) break;
        if (depois_de_espaco && s[i] == ';') break;
        depois_de_espaco = espaco(s[i]);
    }
    return i;
}

}  // namespace

std::vector<LinhaRuim> linhas_ruins(std::string_view texto) {
    // Line by line as inih reads them (a line ends at LF), keeping what inih keeps
    // between lines: whether the last key makes an indented line its continuation.
    std::vector<LinhaRuim> ruins;
    bool chave_anterior = false;
    size_t numero = 0;
    for (size_t i = 0; i < texto.size() || (i == texto.size() && numero == 0);) {
        const size_t nl = texto.find('\n', i);
        const size_t fim = nl == std::string_view::npos ? texto.size() : nl;
        std::string_view linha = texto.substr(i, fim - i);
        i = nl == std::string_view::npos ? texto.size() + 1 : nl + 1;
        ++numero;
        if (linha.size() + 2 > LINHA_MAX) {  // with its newline and inih's NUL
            ruins.push_back({numero, true, ""});
            continue;
        }
        size_t ini = 0;
        if (numero == 1 && linha.substr(0, 3) == "\xEF\xBB\xBF") ini = 3;
        size_t fim_util = linha.size();
        while (fim_util > ini && espaco(linha[fim_util - 1])) --fim_util;
        const size_t comeco = ini;
        while (ini < fim_util && espaco(linha[ini])) ++ini;
        const std::string_view util = linha.substr(0, fim_util);
        if (ini == fim_util || util[ini] == ';' || util[ini] == '#') continue;  // blank or comment
        if (chave_anterior && ini > comeco) continue;  // the last value goes on
        if (util[ini] == '[') {
            if (const size_t f = ate_ou_comentario(util, ini + 1, "]"); f < util.size() && util[f] == ']') {
                chave_anterior = false;
                continue;
            }
        } else if (const size_t sep = ate_ou_comentario(util, ini, "=:");
                   sep < util.size() && (util[sep] == '=' || util[sep] == ':')) {
            size_t nome_fim = sep;
            while (nome_fim > ini && espaco(util[nome_fim - 1])) --nome_fim;
            chave_anterior = nome_fim > ini;
            continue;
        }
        std::string_view mostra = linha;
        if (!mostra.empty() && mostra.back() == '\r') mostra.remove_suffix(1);
        ruins.push_back({numero, false, std::string(mostra)});
    }
    return ruins;
}

Opcoes le(const std::string& texto_inteiro, std::vector<std::string>& avisos) {
    // inih reads up to the first NUL byte, and so do we.
    const std::string_view texto(texto_inteiro.c_str());
    // One pass finds the lines inih cannot read; they are blanked out, each
    // reported once, and the one real reading then sees only good lines, so that
    // the lines around a bad one still count. inih reads at most LINHA_MAX - 1
    // bytes of a line and would take the rest of a longer one for a line of its
    // own: those are blanked too.
    Leitura l{Opcoes{}, &avisos};
    const std::vector<LinhaRuim> ruins = linhas_ruins(texto);
    std::string limpo;
    limpo.reserve(texto.size());
    size_t i = 0, numero = 1;
    for (const LinhaRuim& r : ruins) {
        // Copy the good lines up to this one, then leave this one empty.
        for (; numero < r.numero; ++numero) {
            const size_t nl = texto.find('\n', i);
            limpo.append(texto.substr(i, nl - i + 1));
            i = nl + 1;
        }
        const size_t nl = texto.find('\n', i);
        limpo.push_back('\n');
        i = nl == std::string_view::npos ? texto.size() : nl + 1;
        ++numero;
        l.anota(std::string(ARQUIVO) + "line " + std::to_string(r.numero) + " " +
                (r.longa ? "is longer than " + std::to_string(LINHA_MAX - 2) + " characters"
                         : "(" + r.texto + ") is not a [section], a key = value or a comment") +
                "; skipped");
    }
    if (i < texto.size()) limpo.append(texto.substr(i));
    ini_parse_string(limpo.c_str(), um_valor, &l);
    l.fecha();
    return l.o;
}

namespace {

// [keys] and [pad] as the player wrote them; when empty, a commented example.
std::string escreve_pares(const char* secao, const std::vector<std::pair<std::string, std::string>>& pares,
                          const char* exemplo) {
    std::string t = std::string("\n[") + secao + "]\n";
    if (pares.empty()) t += std::string("; ") + exemplo + "\n";
    for (const auto& [acao, nomes] : pares) t += acao + " = " + nomes + "\n";
    return t;
}

}  // namespace

std::string escreve(const Opcoes& o) {
    auto b = [](bool v) { return v ? "true" : "false"; };
    std::string t;
    t += "; Grutalha's window, sound and game controller settings.\n";
    t += "; A value it cannot use falls back to its default with a warning.\n";
    t += "[window]\n";
    t += "width = " + std::to_string(o.largura) + "\n";
    t += "height = " + std::to_string(o.altura) + "\n";
    t += "x = " + std::to_string(o.x) + "\n";
    t += "y = " + std::to_string(o.y) + "\n";
    t += std::string("fullscreen = ") + b(o.tela_cheia) + "\n";
    t += std::string("scale = ") + janela::nome_escala(o.escala) + "\n";
    t += std::string("pause_on_focus_loss = ") + b(o.pausa_sem_foco) + "\n";
    t += "\n[sound]\n";
    t += "soundfont = " + o.soundfont + "\n";
    t += "\n[gamepad]\n";
    t += std::string("enabled = ") + b(o.controle) + "\n";
    t += "dead_zone = " + std::to_string(o.zona_morta) + "\n";
    t += escreve_pares("keys", o.teclas, "left = A, Left");
    t += escreve_pares("pad", o.botoes, "drill = righttrigger, leftstick");
    return t;
}

bool operator==(const Opcoes& a, const Opcoes& b) {
    return a.largura == b.largura && a.altura == b.altura && a.x == b.x && a.y == b.y &&
           a.tela_cheia == b.tela_cheia && a.escala == b.escala && a.pausa_sem_foco == b.pausa_sem_foco &&
           a.soundfont == b.soundfont && a.controle == b.controle && a.zona_morta == b.zona_morta &&
           a.teclas == b.teclas && a.botoes == b.botoes;
}

}  // namespace opcoes
