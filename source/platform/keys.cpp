// The game's actions, their keys and controller inputs (see keys.h).
#include "platform/keys.h"

#include <SDL.h>
#include <strings.h>

#include <functional>
#include <map>

#include "platform/scancodes.h"

namespace teclas {


namespace {

constexpr const char* ARQUIVO = "options.ini: ";

// SDL scancode -> PC set-1 scancode (0 for keys the game does not know).
int set1(SDL_Scancode s) {
    // SDL numbers the letters alphabetically, while set-1 follows the rows of the keyboard, so no
    // arithmetic fits and the table is indexed by letter: A gives letters[0] = 30, Z gives
    // letters[25] = 44.
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) {
        static const int letters[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                        49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
        return letters[s - SDL_SCANCODE_A];
    }
    // SDL puts 0 after 9, so the range runs from 1 up to 0 and the formula covers all ten: the 1
    // key gives 2, the 0 key gives 2 + 9 = 11.
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_0) return 2 + (s - SDL_SCANCODE_1);
    // F1 to F10 give 59 to 68. Set-1 does not go on from there for F11 and F12 (87 and 88), which
    // is why those two are cases of the switch.
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F10) return 59 + (s - SDL_SCANCODE_F1);
    switch (s) {
        case SDL_SCANCODE_ESCAPE: return 1;
        case SDL_SCANCODE_MINUS: return 12;
        case SDL_SCANCODE_EQUALS: return 13;
        case SDL_SCANCODE_BACKSPACE: return 14;
        case SDL_SCANCODE_TAB: return 15;
        case SDL_SCANCODE_LEFTBRACKET: return 26;
        case SDL_SCANCODE_RIGHTBRACKET: return 27;
        case SDL_SCANCODE_RETURN: return 28;
        // Several keys share one set-1 code here, as Return and the keypad's Enter both give 28.
        // They stay apart as SDL scancodes, so a line can still move one without the other.
        case SDL_SCANCODE_KP_ENTER: return 28;
        case SDL_SCANCODE_LCTRL: return 29;
        case SDL_SCANCODE_RCTRL: return 29;
        case SDL_SCANCODE_SEMICOLON: return 39;
        case SDL_SCANCODE_APOSTROPHE: return 40;
        case SDL_SCANCODE_GRAVE: return 41;
        case SDL_SCANCODE_LSHIFT: return 42;
        case SDL_SCANCODE_BACKSLASH: return 43;
        case SDL_SCANCODE_COMMA: return 51;
        case SDL_SCANCODE_PERIOD: return 52;
        case SDL_SCANCODE_SLASH: return 53;
        case SDL_SCANCODE_RSHIFT: return 54;
        case SDL_SCANCODE_KP_MULTIPLY: return 55;
        case SDL_SCANCODE_LALT: return 56;
        case SDL_SCANCODE_RALT: return 56;
        case SDL_SCANCODE_SPACE: return 57;
        case SDL_SCANCODE_CAPSLOCK: return 58;
        case SDL_SCANCODE_NUMLOCKCLEAR: return 69;
        case SDL_SCANCODE_SCROLLLOCK: return 70;
        case SDL_SCANCODE_HOME: return 71;
        case SDL_SCANCODE_KP_7: return 71;
        case SDL_SCANCODE_UP: return 72;
        case SDL_SCANCODE_KP_8: return 72;
        case SDL_SCANCODE_PAGEUP: return 73;
        case SDL_SCANCODE_KP_9: return 73;
        case SDL_SCANCODE_KP_MINUS: return 74;
        case SDL_SCANCODE_LEFT: return 75;
        case SDL_SCANCODE_KP_4: return 75;
        case SDL_SCANCODE_KP_5: return 76;
        case SDL_SCANCODE_RIGHT: return 77;
        case SDL_SCANCODE_KP_6: return 77;
        case SDL_SCANCODE_KP_PLUS: return 78;
        case SDL_SCANCODE_END: return 79;
        case SDL_SCANCODE_KP_1: return 79;
        case SDL_SCANCODE_DOWN: return 80;
        case SDL_SCANCODE_KP_2: return 80;
        case SDL_SCANCODE_PAGEDOWN: return 81;
        case SDL_SCANCODE_KP_3: return 81;
        case SDL_SCANCODE_INSERT: return 82;
        case SDL_SCANCODE_KP_0: return 82;
        case SDL_SCANCODE_DELETE: return 83;
        case SDL_SCANCODE_KP_PERIOD: return 83;
        case SDL_SCANCODE_F11: return 87;
        case SDL_SCANCODE_F12: return 88;
        default: return 0;
    }
}



// What one section gives each action: its inputs (ids), the default's when the
// section leaves it out or gets it wrong. `padroes` are the defaults by action;
// `id` reads a name (-1 for none); `nome` names an id for the warnings.
std::vector<std::vector<int>> resolve(const char* secao, const Pares& pares, const std::vector<std::vector<int>>& padroes,
                                      const std::function<int(const std::string&)>& id,
                                      const std::function<std::string(int)>& nome, std::vector<std::string>& avisos) {
    auto lista = [&](const std::vector<int>& ids) {
        std::string s;
        for (int i : ids) s += (s.empty() ? "" : ", ") + nome(i);
        return s.empty() ? std::string("nothing") : s;
    };
    // Only builds the text: the caller must leave or set proprio[a] to false for the defaults
    // named here to be the ones used.
    auto aviso = [&](int a, const std::string& valor, const std::string& porque) {
        avisos.push_back(std::string(ARQUIVO) + "[" + secao + "] " + ACOES[a].nome + " = " + valor + ": " + porque +
                         "; using " + lista(padroes[a]));
    };
    // The last good-looking line of each action counts, as for every other key.
    std::vector<int> linha(NACOES, -1);
    // A later line overwrites the index of an earlier one for the same action, so just the last
    // value is ever parsed. If that one turns out bad, the action goes to its default, not to the
    // earlier line.
    for (size_t p = 0; p < pares.size(); ++p) {
        int a = 0;
        while (a < NACOES && strcasecmp(ACOES[a].nome, pares[p].first.c_str()) != 0) ++a;
        if (a == NACOES) {
            std::string todas;
            for (int i = 0; i < NACOES; ++i) todas += (i ? ", " : "") + std::string(ACOES[i].nome);
            avisos.push_back(std::string(ARQUIVO) + "[" + secao + "] " + pares[p].first + " is not an action (" + todas +
                             "); skipped");
            continue;
        }
        linha[a] = static_cast<int>(p);
    }
    // What the lines ask for. An entry may be half filled when a name in its line is refused, so
    // it counts only while proprio[a] is true.
    std::vector<std::vector<int>> dado(NACOES);
    std::vector<bool> proprio(NACOES, false);  // the action takes the player's inputs
    for (int a = 0; a < NACOES; ++a) {
        if (linha[a] < 0) continue;
        const std::string& valor = pares[linha[a]].second;
        // With proprio set and dado[a] left empty, the action ends up with no inputs. It has to be
        // caught before the names are read, since an empty list is otherwise refused below.
        if (strcasecmp(mapa::apara(valor).c_str(), "none") == 0) {  // no input at all
            proprio[a] = true;
            continue;
        }
        std::string ruim;
        for (const std::string& n : mapa::separa(valor, true)) {
            const int i = id(n);
            if (i < 0) {
                ruim = n;
                break;
            }
            // A name given twice in one line counts once, so "A, a" gives a single key and not a
            // clash of the action with itself.
            bool repetido = false;
            for (int j : dado[a]) repetido = repetido || j == i;
            if (!repetido) dado[a].push_back(i);
        }
        if (!ruim.empty() || dado[a].empty())
            aviso(a, valor.empty() ? "(empty)" : valor, ruim.empty() ? "no name given" : "\"" + ruim + "\" is no name known");
        else
            proprio[a] = true;
    }
    // An input does one action. The defaults of the actions the player left alone
    // come first; a line that takes one of those, or an input an earlier line
    // took, goes back to its default, and the sharing is looked at again.
    for (bool mudou = true; mudou;) {
        // Each further round costs one action its own line, so the loop ends. The restart matters:
        // say actions 0, 1 and 2 have defaults P, Q and R, and the lines give Q to 0 and R to 1.
        // Round one accepts 0 but sends 1 back to Q, as R is 2's; round two finds Q taken and
        // sends 0 back to P; round three changes nothing.
        mudou = false;
        // Rebuilt from nothing each round, because an action sent back to its defaults now claims
        // those and no longer claims what its line asked for.
        std::map<int, int> dono;
        for (int a = 0; a < NACOES; ++a)
            if (!proprio[a])
                for (int i : padroes[a]) dono[i] = a;
        for (int a = 0; a < NACOES && !mudou; ++a) {
            if (!proprio[a]) continue;
            for (int i : dado[a]) {
                const auto d = dono.find(i);
                if (d != dono.end() && d->second != a) {
                    aviso(a, pares[linha[a]].second, nome(i) + " is " + ACOES[d->second].nome + "'s already");
                    proprio[a] = false;
                    mudou = true;
                    break;
                }
            }
            // Inputs are claimed only once the whole line has passed, so a refused line blocks
            // nobody. Among lines that want the same input, the action first in ACOES' order gets
            // it.
            if (proprio[a])
                for (int i : dado[a]) dono[i] = a;
        }
    }
    std::vector<std::vector<int>> v(NACOES);
    for (int a = 0; a < NACOES; ++a) v[a] = proprio[a] ? dado[a] : padroes[a];
    return v;
}

// scancode says 0 for an unknown name, but resolve takes only negative ids as unknown, hence the
// change to -1.
int scancode_ou_menos(const std::string& n) {
    const int s = scancode(n);
    return s > 0 ? s : -1;
}

// The comma and semicolon keys come back as SDL's "," and ";", not as the words a line uses;
// scancode reads both spellings.
std::string nome_da_tecla(int s) { return SDL_GetScancodeName(static_cast<SDL_Scancode>(s)); }

// Controller inputs: SDL's buttons by their number, the triggers as the table's
// pseudo-inputs.
int entrada(const std::string& n) {
    // The triggers are tested first because SDL treats them as axes, and its button lookup does
    // not know their names.
    if (strcasecmp(n.c_str(), "lefttrigger") == 0) return pad::TRIGGER_LEFT;
    if (strcasecmp(n.c_str(), "righttrigger") == 0) return pad::TRIGGER_RIGHT;
    const int b = SDL_GameControllerGetButtonFromString(n.c_str());
    return b >= 0 && b < pad::NBOTOES ? b : -1;
}

std::string nome_da_entrada(int e) {
    if (e == pad::TRIGGER_LEFT) return "lefttrigger";
    if (e == pad::TRIGGER_RIGHT) return "righttrigger";
    // SDL gives null for a number that is no button, and a std::string must not be built from
    // null.
    const char* n = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e));
    return n ? n : "?";
}

// Relies on the stick's inputs being numbered in one run from STICK_UP to STICK_RIGHT. The stick's
// rows are kept out of the defaults and copied straight into the table, so no line can move them.
bool do_direcional(int entrada) { return entrada >= pad::STICK_UP && entrada <= pad::STICK_RIGHT; }

}  // namespace

int scancode(const std::string& nome) {
    const std::string n = mapa::apara(nome);
    // These two need words of their own: a comma separates the names in a line, and a semicolon
    // after a blank starts a comment in options.ini.
    if (strcasecmp(n.c_str(), "Comma") == 0) return SDL_SCANCODE_COMMA;
    if (strcasecmp(n.c_str(), "Semicolon") == 0) return SDL_SCANCODE_SEMICOLON;
    if (n.empty()) return 0;
    const SDL_Scancode s = SDL_GetScancodeFromName(n.c_str());
    // The result is used as an index into Teclado::codigo, so whatever falls outside 1..511
    // becomes 0.
    return s > SDL_SCANCODE_UNKNOWN && s < NSCANCODES ? static_cast<int>(s) : 0;
}

namespace {

std::vector<std::vector<int>> padroes_teclas() {
    std::vector<std::vector<int>> padroes(NACOES);
    for (int a = 0; a < NACOES; ++a)
        for (const std::string& n : mapa::separa(ACOES[a].teclas, true)) padroes[a].push_back(scancode(n));
    return padroes;
}

// Joins the controller table to the actions by set-1 code. The order of TABELA decides which input
// is an action's first, and a button whose code belongs to no action gets no row in the finished
// table.
std::vector<std::vector<int>> padroes_botoes() {
    std::vector<std::vector<int>> padroes(NACOES);
    for (int i = 0; i < pad::NTABELA; ++i)
        if (!do_direcional(pad::TABELA[i].entrada))
            for (int a = 0; a < NACOES; ++a)
                if (ACOES[a].codigo == pad::TABELA[i].scancode) padroes[a].push_back(pad::TABELA[i].entrada);
    return padroes;
}

// Three passes whose order matters: each key's own code, then 0 for all default keys, then the
// assigned ones. If A is an action's default and the player gives it only B, A goes from 30 to 0
// and does nothing, while B goes from 48 to the action's code. Without the middle pass A would
// still send 30.
Teclado monta_teclado(const std::vector<std::vector<int>>& v) {
    Teclado t;
    for (int s = 0; s < NSCANCODES; ++s) t.codigo[s] = static_cast<uint8_t>(set1(static_cast<SDL_Scancode>(s)));
    for (const auto& p : padroes_teclas())
        for (int s : p) t.codigo[s] = 0;
    // Should two actions hold the same key, the later one in ACOES' order wins, as there is one
    // code per key.
    for (int a = 0; a < NACOES; ++a)
        for (int s : v[a])
            if (s > 0 && s < NSCANCODES) t.codigo[s] = static_cast<uint8_t>(ACOES[a].codigo);
    return t;
}

// The stick's rows go in first and whatever `v` holds, so an action set to "none" can still be
// done with the stick. Ids of -1, from names entrada does not know, are passed over.
std::vector<pad::Mapeamento> monta_controle(const std::vector<std::vector<int>>& v) {
    std::vector<pad::Mapeamento> t;
    for (int i = 0; i < pad::NTABELA; ++i)
        if (do_direcional(pad::TABELA[i].entrada)) t.push_back(pad::TABELA[i]);
    for (int a = 0; a < NACOES; ++a)
        for (int e : v[a])
            if (e >= 0) t.push_back({e, ACOES[a].codigo, ACOES[a].nome});
    return t;
}

}  // namespace

Teclado teclado(const Pares& secao, std::vector<std::string>& avisos) {
    return monta_teclado(resolve("keys", secao, padroes_teclas(), scancode_ou_menos, nome_da_tecla, avisos));
}

std::vector<pad::Mapeamento> controle(const Pares& secao, std::vector<std::string>& avisos) {
    return monta_controle(resolve("pad", secao, padroes_botoes(), entrada, nome_da_entrada, avisos));
}

// Both sections go through the same resolve as the tables do, keys first, so their warnings come
// first in `avisos`. The ids are turned back into names, and each action gets a list even when it
// is empty.
mapa::Mapa mapeamento(const Pares& teclas, const Pares& botoes, std::vector<std::string>& avisos) {
    const auto k = resolve("keys", teclas, padroes_teclas(), scancode_ou_menos, nome_da_tecla, avisos);
    const auto b = resolve("pad", botoes, padroes_botoes(), entrada, nome_da_entrada, avisos);
    mapa::Mapa m;
    m.teclas.resize(NACOES);
    m.botoes.resize(NACOES);
    for (int a = 0; a < NACOES; ++a) {
        for (int s : k[a]) m.teclas[a].push_back(nome_da_tecla(s));
        for (int e : b[a]) m.botoes[a].push_back(nome_da_entrada(e));
    }
    return m;
}

// Nothing is checked or reported here, unlike with the lines of a section: an unknown name becomes
// 0 and is passed over. Actions past the end of a short mapping get no keys, not their defaults.
Teclado teclado(const mapa::Mapa& m) {
    std::vector<std::vector<int>> v(NACOES);
    for (int a = 0; a < NACOES && a < static_cast<int>(m.teclas.size()); ++a)
        for (const std::string& n : m.teclas[a]) v[a].push_back(scancode(n));
    return monta_teclado(v);
}

std::vector<pad::Mapeamento> controle(const mapa::Mapa& m) {
    std::vector<std::vector<int>> v(NACOES);
    // The same bound as for the keys, so an empty mapping leaves just the stick's rows in the
    // table.
    for (int a = 0; a < NACOES && a < static_cast<int>(m.botoes.size()); ++a)
        for (const std::string& n : m.botoes[a]) v[a].push_back(entrada(n));
    return monta_controle(v);
}

}  // namespace teclas
