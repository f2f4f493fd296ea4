// Status 1, the screens the main menu opens to choose something: the grid of
// pack mines (entry 1), the volume (entry 4), and the grid of custom mines to
// play (entry 6) or to edit (entry 7). OPCAOMENU says which.
#pragma once
#include <cstdint>

// Status 1, one frame.
void TELAESCOLHA();

// Where button k of a page of n buttons sits (top-left of its cell); the button
// picture is drawn 2 pixels lower.
int64_t BOTAOX(int64_t k);
int64_t BOTAOY(int64_t k, int64_t n);

// The volume the bar points at for a mouse x, or -1 when the mouse is off the bar.
int64_t VOLUMEAPONTADO(int64_t mx, int64_t my);
