#include "platform/window_layout.h"

#include <strings.h>

#include <algorithm>
#include <cstdint>

namespace janela {
namespace {

// Rounds a / b down, also when a is negative (b > 0).
int64_t divide_para_baixo(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// Centres a w x h rectangle in the output; the odd pixel goes to the right or
// bottom bar (to the left or top overhang when the page is larger than the output).
Retangulo centra(int out_w, int out_h, int w, int h) {
    return {static_cast<int>(divide_para_baixo(out_w - w, 2)),
            static_cast<int>(divide_para_baixo(out_h - h, 2)), w, h};
}

// The largest 4:3 rectangle that fits: the limiting side fills the output and
// the other is the nearest whole number to its exact 4:3 length (a half rounds
// up; a half never rounds past the output, whose side is whole).
Retangulo maior_4_3(int out_w, int out_h) {
    out_w = std::max(out_w, 0);
    out_h = std::max(out_h, 0);
    int w, h;
    if (int64_t{out_w} * 3 <= int64_t{out_h} * 4) {  // limited by the width: bars above and below
        w = out_w;
        h = static_cast<int>((int64_t{out_w} * 6 + 4) / 8);  // round(w * 3 / 4)
    } else {                                                 // limited by the height: bars left and right
        h = out_h;
        w = static_cast<int>((int64_t{out_h} * 8 + 3) / 6);  // round(h * 4 / 3)
    }
    return centra(out_w, out_h, w, h);
}

}  // namespace

int multiplo_inteiro(int area_w, int area_h) { return std::max(1, std::min(area_w / PAGEW, area_h / PAGEH)); }

Retangulo janela_inicial(int area_w, int area_h) {
    const int meios = std::max(2, std::min(area_w / (PAGEW / 2), area_h / (PAGEH / 2)));
    return {0, 0, PAGEW / 2 * meios, PAGEH / 2 * meios};
}

Disposicao dispoe(int out_w, int out_h, Escala modo) {
    Disposicao d;
    const int k = multiplo_inteiro(out_w, out_h);
    switch (modo) {
        case Escala::Integer:
            d.destino = centra(out_w, out_h, PAGEW * k, PAGEH * k);
            d.multiplo = k;
            d.linear = false;
            break;
        case Escala::Sharp:
            d.destino = maior_4_3(out_w, out_h);
            d.multiplo = k;
            d.linear = !(d.destino.w == PAGEW * k && d.destino.h == PAGEH * k);
            // Between two multiples the page is blown up to the larger one and
            // shrunk to fit: each pixel edge is then softened over at most one
            // output pixel (growing from the smaller one blurs every edge wider).
            if (d.linear && d.destino.w > PAGEW * k) d.multiplo = k + 1;
            break;
        case Escala::Smooth:
            d.destino = maior_4_3(out_w, out_h);
            d.multiplo = 1;
            d.linear = true;
            break;
    }
    return d;
}

void mouse_na_pagina(int mx, int my, int win_w, int win_h, int out_w, int out_h, const Disposicao& d, int& px,
                     int& py) {
    // One exact step per axis: window -> output (out / win) -> page (PAGE / destino),
    // rounded down once at the end, then held on the page.
    auto eixo = [](int m, int win, int out, int origem, int lado, int pagina) {
        if (win <= 0 || out <= 0) win = out = 1;  // no size known: take window = output
        if (lado <= 0) return 0;
        const int64_t num = (int64_t{m} * out - int64_t{origem} * win) * pagina;
        const int64_t v = divide_para_baixo(num, int64_t{win} * lado);
        return static_cast<int>(std::clamp<int64_t>(v, 0, pagina - 1));
    };
    px = eixo(mx, win_w, out_w, d.destino.x, d.destino.w, PAGEW);
    py = eixo(my, win_h, out_h, d.destino.y, d.destino.h, PAGEH);
}

bool le_escala(const char* texto, Escala& saida) {
    if (!texto) return false;
    static const struct {
        const char* nome;
        Escala e;
    } nomes[] = {{"sharp", Escala::Sharp}, {"integer", Escala::Integer}, {"smooth", Escala::Smooth}};
    for (const auto& n : nomes)
        if (strcasecmp(texto, n.nome) == 0) {
            saida = n.e;
            return true;
        }
    return false;
}

const char* nome_escala(Escala e) {
    switch (e) {
        case Escala::Sharp: return "sharp";
        case Escala::Integer: return "integer";
        case Escala::Smooth: return "smooth";
    }
    return "sharp";
}

}  // namespace janela
