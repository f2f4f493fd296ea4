// Where the 800 x 600 page lands in a window of any size, and where a mouse
// position in the window lands on the page. Plain arithmetic, no SDL: the SDL
// front draws with it and the tests check it as tables.
#pragma once

namespace janela {

constexpr int PAGEW = 800, PAGEH = 600;

enum class Escala {
    Sharp,    // nearest neighbour to the smallest whole multiple that covers it, then smooth to fit (4:3, bars)
    Integer,  // whole multiples only, centred, bars round it (1x when even that does not fit)
    Smooth,   // linear to the largest 4:3 rectangle that fits
};

struct Retangulo {
    int x = 0, y = 0, w = 0, h = 0;
};

struct Disposicao {
    Retangulo destino;  // where the page is drawn, in output pixels
    int multiplo = 1;   // Sharp: the whole multiple the page is first blown up to (nearest neighbour)
    bool linear = false;  // the last step is linear (Sharp when destino is not that multiple, Smooth)
};

// The page's place in an output of out_w x out_h pixels (the renderer's output
// size, which on a HiDPI screen is larger than the window's size).
Disposicao dispoe(int out_w, int out_h, Escala modo);

// A mouse position in window coordinates (win_w x win_h) to page pixels, with
// the output of out_w x out_h pixels laid out as `d`. A pointer over a bar
// counts as the nearest page edge: the result is always inside 0..799, 0..599.
void mouse_na_pagina(int mx, int my, int win_w, int win_h, int out_w, int out_h, const Disposicao& d, int& px,
                     int& py);

// The largest whole multiple of 800 x 600 that fits in area_w x area_h (1x when
// none does).
int multiplo_inteiro(int area_w, int area_h);

// The first window: the largest size in half steps of the page (1x, 1.5x, 2x,
// 2.5x, ...) that fits in the desktop's usable area, 800 x 600 when none does.
// 1200 x 900 on 1920 x 1080, 1600 x 1200 on 2560 x 1440.
Retangulo janela_inicial(int area_w, int area_h);

// "sharp", "integer", "smooth" <-> Escala; false for any other text.
bool le_escala(const char* texto, Escala& saida);
const char* nome_escala(Escala e);

}  // namespace janela
