// Backdrops, boxes and the message dialog of the menus and screens.
#pragma once
#include <cstdint>
#include <string>

extern int64_t MOUSESIMNAO;

void DRAWBACKGROUND();
void PUTLOGO(int64_t x, int64_t y);
void DESBOX(int64_t hw, int64_t hh, int64_t s, int64_t cx, int64_t cy);
void DLINHA(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t cor);
// One frame of a message or question dialog; never waits.
void MENSAGEM(int64_t s, int64_t k, const std::string& linha1, const std::string& linha2,
              const std::string& linha3, int64_t cx, int64_t cy, int64_t sel);

// The "press a key" hint of a screen that waits for a key: call it every frame
// of the wait, after the page is drawn (`esperando` false ends the wait). After
// 3 s it blinks in the status bar's right corner, over the game's name, where
// it covers no cell of the mine.
void DICATECLA(bool esperando);
// The hint itself, drawn on the work page now.
void DESENHADICA();
