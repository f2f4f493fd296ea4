// The page drawn into a window's own pixels by the CPU, laid out by
// janela::dispoe: what the SDL front does when no GPU draws the window. Nearest
// neighbour to the whole multiple, then (where the layout says so) linear to the
// final size, in one pass from tables made once per size. Only the output rows
// whose page rows changed since the last call are drawn again. Plain C++, no SDL.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/window_layout.h"

namespace janela {

class Escalador {
  public:
    // Draws `page` (PAGEW x PAGEH words 0xAARRGGBB) into `out` (out_w x out_h
    // words, `passo` words a row, the same byte order; the bars black). Returns
    // the output rows touched as [y0, y1); y0 == y1 when nothing changed.
    void desenha(const uint32_t* page, uint32_t* out, int passo, int out_w, int out_h, Escala modo, int& y0,
                 int& y1);
    // The next call draws everything (the output's pixels were lost or moved).
    void esquece() { valido_ = false; }

  private:
    struct Passo {
        int a = 0, b = 0;    // the two page pixels (columns or rows) blended
        uint32_t peso = 0;   // b's weight in 1/256 (0: a alone)
    };
    static std::vector<Passo> eixo(int lado, int n, int m, bool linear);
    void prepara(int out_w, int out_h, int passo, Escala modo);
    const uint32_t* linha(const uint32_t* page, int r);  // a page row scaled across, cached

    bool valido_ = false;
    int out_w_ = 0, out_h_ = 0, passo_ = 0;
    Escala modo_ = Escala::Sharp;
    Disposicao d_;
    std::vector<Passo> colunas_, linhas_;
    std::vector<int> fonte_;          // each column's (first) page pixel
    std::vector<Passo> misturadas_;  // the columns that blend two page pixels: a = the column
    bool so_vizinho_ = true;       // none does: a row is a plain gather
    std::vector<uint32_t> anterior_;  // the page last drawn
    std::vector<uint32_t> cache_[2];
    int cache_linha_[2] = {-1, -1};
    int cache_vez_ = 0;
};

}  // namespace janela
