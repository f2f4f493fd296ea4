// The keys and controller buttons in use, by action, as every front and screen
// sees them: the help names them, the keys-and-buttons screen changes them, and
// the fronts turn them into their tables (the SDL front through keys.h). No SDL
// here: the names are SDL's own spelling, kept in small tables of the keys and
// buttons the game knows, so the headless and browser fronts use them too.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/gamepad_map.h"

namespace mapa {

struct Acao {
    const char* nome;       // in options.ini: "left"
    int codigo;             // the PC set-1 scancode the game reads
    const char* teclas;     // the default keys, SDL key names separated by commas
    const char* descricao;  // what it does, for the README's table
};
extern const Acao ACOES[];
extern const int NACOES;
// The row of an action by its options.ini name; -1 for none.
int acao(const std::string& nome);
// `s` without the blanks around it.
std::string apara(const std::string& s);
// "A, Keypad 4" -> {"A", "Keypad 4"}, each name trimmed; an empty name between
// two commas is dropped, or kept with `vazios` (for a reader that reports it).
std::vector<std::string> separa(const std::string& valor, bool vazios = false);

// By action, in ACOES' order: the names of its keys and of its controller
// inputs, the first of each being the one the screens name.
struct Mapa {
    std::vector<std::vector<std::string>> teclas, botoes;
    bool operator==(const Mapa&) const = default;
};
// The keys of ACOES and the buttons of the controller table.
Mapa padrao();
// The mapping in use (the defaults until a front says otherwise).
const Mapa& atual();
// Puts `m` in use and tells the front (GAOMUDAR), which keeps it.
void usa(const Mapa& m);
// Puts `m` in use without telling the front (the front's own start-up).
void comeca(const Mapa& m);
extern void (*GAOMUDAR)(const Mapa&);

// The defaults with options.ini's [keys] and [pad] lines, by the names above
// (for the fronts without SDL's tables; the SDL front checks them through
// keys.h). A line naming no action, or a name not known, is left out.
Mapa de_linhas(const std::vector<std::pair<std::string, std::string>>& teclas,
               const std::vector<std::pair<std::string, std::string>>& botoes);

// The browser's own file of them (it keeps no other options): the [keys] and
// [pad] sections of an options.ini, read line by line without inih (";" and
// "#" start comments, anything else that is no "name = value" is skipped).
Mapa le_ini(const std::string& texto);
std::string escreve_ini(const Mapa& m);

// Gives action `a` the key (or the controller input) `nome` as its first one. An
// action that had it gives it up for `a`'s old first one (the two swap); `a`
// does not keep the name twice.
void atribui(Mapa& m, int a, bool botao, const std::string& nome);

// The name the screens show for an action's first key or button ("" for none).
std::string tecla(int a);
std::string botao(int a);

// `texto` with every "{action}" ("{block}") in it replaced by the name of that
// action's first key now.
std::string com_teclas(std::string texto);

// The lines of options.ini's [keys] and [pad] for `m`: one line for each action
// whose inputs are not the defaults ("," and ";" written as Comma and Semicolon).
std::vector<std::pair<std::string, std::string>> linhas_teclas(const Mapa& m);
std::vector<std::pair<std::string, std::string>> linhas_botoes(const Mapa& m);

// The keys and buttons that went down lately, by name, for the screen that
// assigns them (the fronts report them; at most a few are kept).
void entrou(bool botao, const std::string& nome);
bool proxima(bool& botao, std::string& nome);
void esvazia();

// The keys the game knows, set-1 code <-> SDL's name ("Up", "Keypad 8"): the
// first name of a code is its own. "" and 0 for none.
const char* nome_set1(int codigo);
int set1_do_nome(const std::string& nome);
// Controller inputs by SDL's names ("a", "leftshoulder", "lefttrigger").
const char* nome_botao(int entrada);
int botao_do_nome(const std::string& nome);

// The browser's controller table for a mapping (the left stick always walks),
// and a count that changes whenever the mapping in use does.
std::vector<pad::Mapeamento> tabela_pad(const Mapa& m);
unsigned versao();

// The fronts without SDL's tables (headless, browser): the code the game reads
// for a key held by its own set-1 code, through the mapping in use; the code
// itself while the defaults are in use.
int traduz(int fisico);

}  // namespace mapa
