// The keys and controller buttons in use (see keymap.h).
#include "platform/keymap.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <deque>

#include "platform/gamepad_map.h"
#include "platform/scancodes.h"

namespace mapa {

// A row's position is the action's index everywhere: in Mapa's teclas and botoes, and in what acao
// returns. The key names are split at commas by separa and must be found in TECLAS, or the default
// key translates to nothing.
const Acao ACOES[] = {
    {"up", sc::UP, "Up, Keypad 8", "walk, climb, dig up"},
    {"down", sc::DOWN, "Down, Keypad 2", "walk, climb, dig down"},
    {"left", sc::LEFT, "Left, Keypad 4", "walk, dig left"},
    {"right", sc::RIGHT, "Right, Keypad 6", "walk, dig right"},
    {"choose", sc::ENTER, "Return, Keypad Enter", "choose in menus and dialogs"},
    {"back", sc::ESC, "Escape", "back; in play, give up this life; in the main menu, quit"},
    {"block", sc::Z, "Z", "drop a block where you stand"},
    {"pickaxe", sc::X, "X", "pickaxe: break the cell below"},
    {"drill", sc::C, "C", "drill: break the cell beside you"},
    {"small_charge", sc::V, "V", "light a small charge"},
    {"large_charge", sc::B, "B", "light a large charge"},
    {"map", sc::M, "M", "map of the whole mine"},
    {"pause", sc::P, "P", "pause"},
    {"quit", sc::Q, "Q", "quit the game (asks first)"},
    {"fast_forward", sc::LSHIFT, "Left Shift, Right Shift", "fast forward (held)"},
    {"help", sc::F1, "F1", "help: the keys and buttons of the screen at hand"},
    {"keys", sc::F2, "F2", "in the main menu: the keys-and-buttons screen"},
    {"rewind", sc::BACKSPACE, "Backspace", "rewind (held): back in time as far as the mine's start"},
};
const int NACOES = sizeof ACOES / sizeof ACOES[0];

// Called by usa only; comeca changes the map without it. May stay null.
void (*GAOMUDAR)(const Mapa&) = nullptr;

namespace {

struct NomeTecla {
    int codigo;
    const char* nome;
};
// The first row of a code is its own name.
const NomeTecla TECLAS[] = {
    {1, "Escape"}, {2, "1"}, {3, "2"}, {4, "3"}, {5, "4"}, {6, "5"}, {7, "6"}, {8, "7"}, {9, "8"}, {10, "9"},
    {11, "0"}, {12, "-"}, {13, "="}, {14, "Backspace"}, {15, "Tab"}, {16, "Q"}, {17, "W"}, {18, "E"},
    {19, "R"}, {20, "T"}, {21, "Y"}, {22, "U"}, {23, "I"}, {24, "O"}, {25, "P"}, {26, "["}, {27, "]"},
    {28, "Return"}, {28, "Keypad Enter"}, {29, "Left Ctrl"}, {29, "Right Ctrl"}, {30, "A"}, {31, "S"},
    {32, "D"}, {33, "F"}, {34, "G"}, {35, "H"}, {36, "J"}, {37, "K"}, {38, "L"}, {39, ";"}, {40, "'"},
    {41, "`"}, {42, "Left Shift"}, {43, "\\"}, {44, "Z"}, {45, "X"}, {46, "C"}, {47, "V"}, {48, "B"},
    {49, "N"}, {50, "M"}, {51, ","}, {52, "."}, {53, "/"}, {54, "Right Shift"}, {55, "Keypad *"},
    {56, "Left Alt"}, {56, "Right Alt"}, {57, "Space"}, {58, "CapsLock"}, {59, "F1"}, {60, "F2"},
    {61, "F3"}, {62, "F4"}, {63, "F5"}, {64, "F6"}, {65, "F7"}, {66, "F8"}, {67, "F9"}, {68, "F10"},
    {69, "Numlock"}, {70, "ScrollLock"}, {71, "Home"}, {71, "Keypad 7"}, {72, "Up"}, {72, "Keypad 8"},
    {73, "PageUp"}, {73, "Keypad 9"}, {74, "Keypad -"}, {75, "Left"}, {75, "Keypad 4"}, {76, "Keypad 5"},
    {77, "Right"}, {77, "Keypad 6"}, {78, "Keypad +"}, {79, "End"}, {79, "Keypad 1"}, {80, "Down"},
    {80, "Keypad 2"}, {81, "PageDown"}, {81, "Keypad 3"}, {82, "Insert"}, {82, "Keypad 0"},
    {83, "Delete"}, {83, "Keypad ."},
};

// Indexed by pad::Botao, so the order must follow that enum, and no entry may be left out:
// botao_do_nome makes a string of each. The triggers are axes, not buttons, and get their names in
// nome_botao.
const char* const BOTOES[pad::NBOTOES] = {
    "a",      "b",         "x",          "y",            "back",          "guide",   "start",
    "leftstick", "rightstick", "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft",
    "dpright", "misc1",    "paddle1",    "paddle2",      "paddle3",       "paddle4", "touchpad",
};

// The one state behind the functions below. Until the first comeca, traducao is all zeros, which
// does no harm because padroes is true and traduz then passes codes through unread. padrao must
// not call E(), since it runs while this object is being built.
struct Estado {
    Mapa atual = padrao();
    bool padroes = true;
    std::array<int, 128> traducao{};
    std::deque<std::pair<bool, std::string>> entradas;
    unsigned versao = 0;
};

Estado& E() {
    static Estado e;
    return e;
}

// Builds the table from a pressed key's code to the code of the action it now serves. Keys that
// belong to no action keep their own code. With pickaxe moved from X to K, 37 (K) gives 45 and 45
// (X) gives 0.
void refaz_traducao() {
    Estado& e = E();
    for (int c = 0; c < 128; ++c) e.traducao[c] = c;
    const Mapa p = padrao();
    e.padroes = e.atual == p;
    if (e.padroes) return;
    // All default keys are freed before any current one is set. In a single pass, a key that is
    // another action's default could be wiped after it was assigned: with Z and X swapped, 44 must
    // end as 45 and 45 as 44.
    for (int a = 0; a < NACOES; ++a)
        for (const std::string& n : p.teclas[a])
            if (const int c = set1_do_nome(n); c > 0) e.traducao[c] = 0;
    // When two actions list the same key, the later row of ACOES wins. Names that share a code,
    // such as Up and Keypad 8 (both 72), cannot be told apart here.
    for (int a = 0; a < NACOES; ++a)
        for (const std::string& n : e.atual.teclas[a])
            if (const int c = set1_do_nome(n); c > 0) e.traducao[c] = ACOES[a].codigo;
}

// The inverse of what de_linhas reads. An empty list becomes "none", because a blank value would
// be refused there and leave the default standing; a comma is spelled out because separa would
// split at it.
std::string junta(const std::vector<std::string>& v) {
    if (v.empty()) return "none";
    std::string s;
    for (const std::string& n : v) {
        std::string nome = n == "," ? "Comma" : n == ";" ? "Semicolon" : n;
        s += (s.empty() ? "" : ", ") + nome;
    }
    return s;
}

// Only the actions that differ from the defaults, so an untouched map gives no lines. The
// comparison minds order and letter case. Both lists need NACOES entries, as neither size is
// checked.
std::vector<std::pair<std::string, std::string>> linhas(const std::vector<std::vector<std::string>>& v,
                                                        const std::vector<std::vector<std::string>>& p) {
    std::vector<std::pair<std::string, std::string>> l;
    for (int a = 0; a < NACOES; ++a)
        if (v[a] != p[a]) l.emplace_back(ACOES[a].nome, junta(v[a]));
    return l;
}

// The same name in any case; the whole of both (a NUL inside one is no end).
bool igual(const std::string& a, const std::string& b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0 &&
           a.find('\0') == std::string::npos;
}

}  // namespace

std::string apara(const std::string& s) {
    const size_t i = s.find_first_not_of(" \t"), f = s.find_last_not_of(" \t");
    return i == std::string::npos ? "" : s.substr(i, f - i + 1);
}

// With `vazios` blank pieces are kept: "A, ,B" gives three names, otherwise two. After a trailing
// comma i equals the length, which substr still accepts, giving one last blank piece.
std::vector<std::string> separa(const std::string& valor, bool vazios) {
    std::vector<std::string> v;
    for (size_t i = 0;;) {
        const size_t virgula = valor.find(',', i);
        const std::string n = apara(valor.substr(i, virgula == std::string::npos ? std::string::npos : virgula - i));
        if (vazios || !n.empty()) v.push_back(n);
        if (virgula == std::string::npos) break;
        i = virgula + 1;
    }
    return v;
}

int acao(const std::string& nome) {
    for (int a = 0; a < NACOES; ++a)
        if (igual(nome, ACOES[a].nome)) return a;
    return -1;
}

// Buttons are matched to actions through the scancode they share: the A button holds sc::ENTER, so
// it goes to "choose". An action whose code is not in pad::TABELA starts with no button.
Mapa padrao() {
    Mapa m;
    m.teclas.resize(NACOES);
    m.botoes.resize(NACOES);
    for (int a = 0; a < NACOES; ++a) m.teclas[a] = separa(ACOES[a].teclas);
    for (int i = 0; i < pad::NTABELA; ++i) {
        const int e = pad::TABELA[i].entrada;
        if (e >= pad::STICK_UP && e <= pad::STICK_RIGHT) continue;  // the left stick always walks
        for (int a = 0; a < NACOES; ++a)
            if (ACOES[a].codigo == pad::TABELA[i].scancode) m.botoes[a].push_back(nome_botao(e));
    }
    return m;
}

// Lines are laid over the defaults in order, so an action not named keeps its default and a later
// line for the same action replaces an earlier one. Unknown actions are skipped.
Mapa de_linhas(const std::vector<std::pair<std::string, std::string>>& teclas,
               const std::vector<std::pair<std::string, std::string>>& botoes) {
    Mapa m = padrao();
    auto aplica = [](const std::vector<std::pair<std::string, std::string>>& linhas,
                     std::vector<std::vector<std::string>>& v, bool botao) {
        for (const auto& [nome, valor] : linhas) {
            const int a = acao(apara(nome));
            if (a < 0) continue;
            if (igual(apara(valor), "none")) {
                v[a].clear();
                continue;
            }
            std::vector<std::string> n = separa(valor);
            bool bons = !n.empty();
            for (std::string& x : n) {
                // One unknown name refuses the whole line: "block = K, Foo" leaves block as it
                // was, rather than giving it K alone.
                if (botao ? botao_do_nome(x) < 0 : set1_do_nome(x) == 0) bons = false;
                // Stored as the sign itself, the form TECLAS uses, so that igual finds the same
                // key in atribui and junta spells it out again.
                if (!botao && igual(x, "Comma")) x = ",";
                if (!botao && igual(x, "Semicolon")) x = ";";
            }
            if (bons) v[a] = n;
        }
    };
    aplica(teclas, m.teclas, false);
    aplica(botoes, m.botoes, true);
    return m;
}

Mapa le_ini(const std::string& texto) {
    std::vector<std::pair<std::string, std::string>> teclas, botoes, *secao = nullptr;
    size_t i = 0;
    while (i < texto.size()) {
        size_t f = texto.find('\n', i);
        if (f == std::string::npos) f = texto.size();
        std::string linha = apara(texto.substr(i, f - i));
        i = f + 1;
        // apara strips spaces and tabs but no CR, so blanks before a CRLF ending need a second
        // trim.
        if (!linha.empty() && linha.back() == '\r') linha = apara(linha.substr(0, linha.size() - 1));
        if (linha.empty() || linha[0] == ';' || linha[0] == '#') continue;
        if (linha[0] == '[') {
            // A heading without its closing bracket gives an empty name, so secao becomes null and
            // the lines under it are ignored, as under any unknown heading.
            const std::string nome = linha.substr(1, linha.find(']') == std::string::npos ? 0 : linha.find(']') - 1);
            secao = igual(nome, "keys") ? &teclas : igual(nome, "pad") ? &botoes : nullptr;
            continue;
        }
        // The first equals sign divides the line, so the key of that name can be a value: "map =
        // =" gives "=".
        const size_t igualdade = linha.find('=');
        if (secao && igualdade != std::string::npos)
            secao->emplace_back(apara(linha.substr(0, igualdade)), apara(linha.substr(igualdade + 1)));
    }
    return de_linhas(teclas, botoes);
}

std::string escreve_ini(const Mapa& m) {
    std::string t = "; Grutalha's keys and controller buttons (the keys-and-buttons screen writes them).\n[keys]\n";
    for (const auto& [nome, valor] : linhas_teclas(m)) t += nome + " = " + valor + "\n";
    t += "\n[pad]\n";
    for (const auto& [nome, valor] : linhas_botoes(m)) t += nome + " = " + valor + "\n";
    return t;
}

const Mapa& atual() { return E().atual; }

// Refuses a map without exactly NACOES lists of each kind, since the rest of the code indexes them
// unchecked. The translation is rebuilt last because it reads the new map.
void comeca(const Mapa& m) {
    if (static_cast<int>(m.teclas.size()) != NACOES || static_cast<int>(m.botoes.size()) != NACOES) return;
    E().atual = m;
    ++E().versao;
    refaz_traducao();
}

// GAOMUDAR receives the map in use, which is still the old one when comeca refused m.
void usa(const Mapa& m) {
    comeca(m);
    if (GAOMUDAR) GAOMUDAR(E().atual);
}

// Makes `nome` the first key or button of action a and takes it from any other action, which gets
// a's old first one in exchange. Giving Z to pickaxe (X) leaves pickaxe on Z and block on X. Only
// m changes; it takes effect once passed to comeca or usa.
void atribui(Mapa& m, int a, bool botao, const std::string& nome) {
    if (a < 0 || a >= NACOES || nome.empty()) return;
    auto& v = botao ? m.botoes : m.teclas;
    std::vector<std::string>& minha = v[a];
    const std::string velha = minha.empty() ? std::string() : minha.front();
    if (!velha.empty() && igual(velha, nome)) return;
    for (int b = 0; b < NACOES; ++b) {
        if (b == a) continue;
        auto& outra = v[b];
        for (size_t i = 0; i < outra.size(); ++i) {
            if (!igual(outra[i], nome)) continue;
            // With no old key to give back, or one the other action already lists, the name is
            // just removed; a swap would leave a blank or a duplicate. The other action may end
            // with none.
            if (velha.empty() || std::any_of(outra.begin(), outra.end(), [&](const std::string& n) { return igual(n, velha); }))
                outra.erase(outra.begin() + static_cast<long>(i));
            else
                outra[i] = velha;
            break;
        }
    }
    // One of its own other keys comes first, the old first one staying too.
    const bool tinha = std::any_of(minha.begin(), minha.end(), [&](const std::string& n) { return igual(n, nome); });
    minha.erase(std::remove_if(minha.begin(), minha.end(), [&](const std::string& n) { return igual(n, nome); }),
                minha.end());
    // A name it already had moves to the front: "Left Shift, Right Shift" given Right Shift
    // becomes "Right Shift, Left Shift". A new name replaces the first and leaves the others.
    if (tinha || minha.empty()) minha.insert(minha.begin(), nome);
    else minha.front() = nome;
}

std::string tecla(int a) {
    if (a < 0 || a >= NACOES || atual().teclas[a].empty()) return "";
    return atual().teclas[a].front();
}

// Puts each action's first key in place of its name in braces: by default "{block}" becomes "Z".
// The search resumes after the inserted name; an action without a key leaves nothing there.
std::string com_teclas(std::string texto) {
    for (int a = 0; a < NACOES; ++a) {
        const std::string marca = std::string("{") + ACOES[a].nome + "}", nome = tecla(a);
        for (size_t p = 0; (p = texto.find(marca, p)) != std::string::npos; p += nome.size())
            texto.replace(p, marca.size(), nome);
    }
    return texto;
}

std::string botao(int a) {
    if (a < 0 || a >= NACOES || atual().botoes[a].empty()) return "";
    return atual().botoes[a].front();
}

std::vector<std::pair<std::string, std::string>> linhas_teclas(const Mapa& m) { return linhas(m.teclas, padrao().teclas); }
std::vector<std::pair<std::string, std::string>> linhas_botoes(const Mapa& m) { return linhas(m.botoes, padrao().botoes); }

// A queue of the last eight presses, the oldest dropped first, so it stays small when nobody reads
// it. proxima takes them out in the order they came.
void entrou(bool botao, const std::string& nome) {
    if (nome.empty()) return;
    auto& q = E().entradas;
    q.emplace_back(botao, nome);
    while (q.size() > 8) q.pop_front();
}

bool proxima(bool& botao, std::string& nome) {
    auto& q = E().entradas;
    if (q.empty()) return false;
    botao = q.front().first;
    nome = q.front().second;
    q.pop_front();
    return true;
}

void esvazia() { E().entradas.clear(); }

const char* nome_set1(int codigo) {
    for (const NomeTecla& t : TECLAS)
        if (t.codigo == codigo) return t.nome;
    return "";
}

// 0 means unknown, so no key may have that code. TECLAS must stay under 128, as refaz_traducao
// indexes its table with the result.
int set1_do_nome(const std::string& nome) {
    const std::string n = igual(nome, "Comma") ? "," : igual(nome, "Semicolon") ? ";" : nome;
    for (const NomeTecla& t : TECLAS)
        if (igual(t.nome, n)) return t.codigo;
    return 0;
}

// The stick directions get "", as they cannot be reassigned.
const char* nome_botao(int entrada) {
    if (entrada == pad::TRIGGER_LEFT) return "lefttrigger";
    if (entrada == pad::TRIGGER_RIGHT) return "righttrigger";
    return entrada >= 0 && entrada < pad::NBOTOES ? BOTOES[entrada] : "";
}

int botao_do_nome(const std::string& nome) {
    if (igual(nome, "lefttrigger")) return pad::TRIGGER_LEFT;
    if (igual(nome, "righttrigger")) return pad::TRIGGER_RIGHT;
    for (int b = 0; b < pad::NBOTOES; ++b)
        if (igual(nome, BOTOES[b])) return b;
    return -1;
}

// The stick rows are copied as they are, then one row is added for each button an action lists, so
// a button listed twice holds both codes. The descriptions point into ACOES and outlive the
// returned table.
std::vector<pad::Mapeamento> tabela_pad(const Mapa& m) {
    std::vector<pad::Mapeamento> t;
    for (int i = 0; i < pad::NTABELA; ++i)
        if (pad::TABELA[i].entrada >= pad::STICK_UP && pad::TABELA[i].entrada <= pad::STICK_RIGHT) t.push_back(pad::TABELA[i]);
    for (int a = 0; a < NACOES && a < static_cast<int>(m.botoes.size()); ++a)
        for (const std::string& n : m.botoes[a])
            if (const int e = botao_do_nome(n); e >= 0) t.push_back({e, ACOES[a].codigo, ACOES[a].nome});
    return t;
}

// Rises with each map comeca accepts, so a caller that keeps the last number can tell when to
// rebuild what it derived from the map.
unsigned versao() { return E().versao; }

// Codes outside the table come back unchanged; a default key that no action uses any more gives 0.
int traduz(int fisico) {
    if (fisico < 0 || fisico >= 128) return fisico;
    const Estado& e = E();
    return e.padroes ? fisico : e.traducao[fisico];
}

}  // namespace mapa
