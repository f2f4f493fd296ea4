#include "platform/options.h"

#include <ini.h>
#include <strings.h>

#include <charconv>
#include <cstdint>
#include <functional>

namespace opcoes {
namespace {

constexpr const char* ARQUIVO = "options.ini: ";
constexpr size_t LINHA_MAX = INI_MAX_LINE;  // inih's line buffer, the newline and the final NUL included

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
    if (*v == '+') ++v;
    int64_t n = 0;
    const auto r = std::from_chars(v, fim, n, 10);
    if (r.ec != std::errc() || r.ptr != fim || n < min || n > max) return false;
    saida = static_cast<int>(n);
    return true;
}

struct Leitura {
    Opcoes o;
    std::vector<std::string>* avisos;

    void aviso(const char* secao, const char* chave, const char* valor, const std::string& esperado,
               const std::string& usado) {
        avisos->push_back(std::string(ARQUIVO) + "[" + secao + "] " + chave + " = " +
                          (*valor ? valor : "(empty)") + " is not " + esperado + "; using " + usado);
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
    } else if (e(secao, "keys")) {
        o.teclas.emplace_back(chave, valor);
    } else if (e(secao, "pad")) {
        o.botoes.emplace_back(chave, valor);
    } else if (e(secao, "gamepad")) {
        if (e(chave, "enabled"))
            l.booleano(secao, chave, valor, o.controle);
        else if (e(chave, "dead_zone"))
            l.inteiro(secao, chave, valor, 0, ZONA_MORTA_MAX, o.zona_morta);
    }
    return 1;  // a bad value is ours to report, never a parse error
}

int nada(void*, const char*, const char*, const char*) { return 1; }

}  // namespace

Opcoes le(const std::string& texto, std::vector<std::string>& avisos) {
    // Lines inih cannot read are blanked out, one report each, before the real
    // reading, so that the lines around them still count and nothing is reported twice.
    // inih reads at most LINHA_MAX - 1 bytes of a line and would take the rest
    // of a longer one for a line of its own; those go first.
    std::vector<std::string> linhas;
    for (size_t i = 0;;) {
        const size_t nl = texto.find('\n', i);
        linhas.push_back(texto.substr(i, nl == std::string::npos ? std::string::npos : nl - i));
        if (nl == std::string::npos) break;
        i = nl + 1;
    }
    auto junta = [&] {
        std::string t;
        for (const auto& l : linhas) t += l + '\n';
        return t;
    };
    std::vector<std::string> ruins(linhas.size());  // the warning for each line left out
    for (size_t i = 0; i < linhas.size(); ++i)
        if (linhas[i].size() + 2 > LINHA_MAX) {  // with its newline and inih's NUL
            ruins[i] = "is longer than " + std::to_string(LINHA_MAX - 2) + " characters";
            linhas[i].clear();
        }
    for (;;) {
        const int n = ini_parse_string(junta().c_str(), nada, nullptr);
        if (n <= 0 || static_cast<size_t>(n) > linhas.size() || !ruins[n - 1].empty()) break;
        std::string& l = linhas[n - 1];
        if (!l.empty() && l.back() == '\r') l.pop_back();
        ruins[n - 1] = "(" + l + ") is not a [section], a key = value or a comment";
        l.clear();
    }
    for (size_t i = 0; i < linhas.size(); ++i)
        if (!ruins[i].empty())
            avisos.push_back(std::string(ARQUIVO) + "line " + std::to_string(i + 1) + " " + ruins[i] +
                             "; skipped");

    Leitura l{Opcoes{}, &avisos};
    ini_parse_string(junta().c_str(), um_valor, &l);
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
    t += escreve_pares("pad", o.botoes, "drill = righttrigger, rightstick");
    return t;
}

bool operator==(const Opcoes& a, const Opcoes& b) {
    return a.largura == b.largura && a.altura == b.altura && a.x == b.x && a.y == b.y &&
           a.tela_cheia == b.tela_cheia && a.escala == b.escala && a.pausa_sem_foco == b.pausa_sem_foco &&
           a.soundfont == b.soundfont && a.controle == b.controle && a.zona_morta == b.zona_morta &&
           a.teclas == b.teclas && a.botoes == b.botoes;
}

}  // namespace opcoes
