// The help box over every screen (F1), the keys-and-buttons screen (F2 in the
// main menu) and the names of the editor's toolbar tools. Texts of our own, in
// the player's language through the notices files (settings/notices.h), with
// the English ones here.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The help over the screen at hand (core's GAJUDA): the keys and buttons that
// work there, as they are mapped now, until F1 or Esc; then the page it covered.
void AJUDA();

// The keys-and-buttons screen (core's GTECLAS): every action with its key and
// controller button; Enter on one and a new key or button assigns it (one in
// use by another action swaps), Esc cancels, the last entry restores the
// defaults. Kept in options.ini by the front.
void TELATECLAS();

// What the help of the screen at hand lists: key (or "" for a toolbar tool)
// and what it does; `titulo` takes the box's title.
struct LINHAAJUDA {
    std::string teclas, texto;
};
std::vector<LINHAAJUDA> LINHASAJUDA(std::string& titulo);

