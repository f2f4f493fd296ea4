// The game's actions and the keys and controller inputs that do them. The game
// reads held keys by PC set-1 scancode; the SDL front turns SDL's scancodes and
// controller buttons into those through the maps made here, from the [keys] and
// [pad] sections of options.ini. Typed characters do not pass through here:
// names and mine numbers are typed as the keyboard's layout gives them.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/gamepad_map.h"
#include "platform/keymap.h"

namespace teclas {

// A section's lines, name and value, in the order given.
using Pares = std::vector<std::pair<std::string, std::string>>;

using mapa::Acao;
using mapa::ACOES;
using mapa::NACOES;

constexpr int NSCANCODES = 512;  // SDL's scancodes 0..511
// SDL scancode -> PC set-1 scancode (0 for keys the game does not know).
struct Teclado {
    std::array<uint8_t, NSCANCODES> codigo{};
};

// The keyboard with the player's [keys] lines: each line names an action and one
// or more SDL key names separated by commas ("left = A, Keypad 4"; "Comma" and
// "Semicolon" name those two keys). Keys no line moves keep what they do. An
// unknown action or key name, or a key that another action already has, leaves
// that action on its default keys and adds one line to `avisos`.
Teclado teclado(const Pares& secao, std::vector<std::string>& avisos);

// The controller table with the player's [pad] lines: each line names an action
// and one or more of SDL's controller button names ("a", "b", "x", "y", "back",
// "start", "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft",
// "dpright", "leftstick", "rightstick", "guide", ...) or "lefttrigger",
// "righttrigger". The left stick always walks. Bad lines as for the keys.
std::vector<pad::Mapeamento> controle(const Pares& secao, std::vector<std::string>& avisos);

// The mapping those lines give, by name (SDL's names: what keymap.h keeps in
// use), with the same warnings. "none" gives an action no input at all.
mapa::Mapa mapeamento(const Pares& teclas, const Pares& botoes, std::vector<std::string>& avisos);
// The SDL front's tables for a mapping.
Teclado teclado(const mapa::Mapa& m);
std::vector<pad::Mapeamento> controle(const mapa::Mapa& m);

// The SDL scancode of a key name (SDL's names, any case, and the two above); 0
// for none.
int scancode(const std::string& nome);

}  // namespace teclas
