// The page drawn into a window's own pixels by the CPU, laid out by
// janela::dispoe: what the SDL front does when no GPU draws the window. Nearest
// neighbour to the whole multiple, then (where the layout says so) linear to the
// final size, in one pass from tables made once per size. Only the output rows
// whose page rows changed since the last call are drawn again, and a row's ends
// that are one colour (the whole row, on the menus' backdrop) are filled rather
// than scaled. Plain C++, no SDL.
#pragma once
#include <cstddef>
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
    // A page row's ends: `esq` from x = 0 up to `l` (the first pixel of another
    // colour; PAGEW when the row is all one colour), `dir` from `r` (one past
    // the last pixel not `dir`; 0 then) to the end.
    struct Bordas {
        uint32_t esq = 0, dir = 0;
        int l = 0, r = 0;
    };
    static std::vector<Passo> eixo(int lado, int n, int m, bool linear);
    void prepara(int out_w, int out_h, int passo, Escala modo);
    // Page row r scaled across, from the two kept; the one kept for row `manter`
    // stays (a blended output row needs both of its rows).
    const uint32_t* linha(const uint32_t* page, int r, int manter);
    // Page row r against the last drawing (all of it changed when `tudo`): true
    // when it changed, and then its Bordas and its pixels between them kept.
    bool guarda(const uint32_t* row, int r, bool tudo);

    bool valido_ = false;
    int out_w_ = 0, out_h_ = 0, passo_ = 0;
    Escala modo_ = Escala::Sharp;
    Disposicao d_;
    std::vector<Passo> colunas_, linhas_;
    std::vector<int> fonte_, segunda_;  // each column's two page pixels (the same one twice when it blends none)
    std::vector<uint16_t> peso16_;      // each column's weight of the second, four times (once a byte)
    bool so_vizinho_ = true;            // no column blends: a row is a plain gather
    // Output columns by page column: ate_esq_[l] columns from the left take only
    // page pixels left of l; from desde_dir_[r] on they take only pixels from r on.
    std::vector<int> ate_esq_, desde_dir_;
    // Words that take memory only once written: the pixels kept between a row's
    // Bordas are never read past what was written, and on the menus most rows
    // keep none (their pages of the kept copy are never made resident).
    class Guardados {
      public:
        Guardados() = default;
        Guardados(const Guardados&) = delete;
        Guardados& operator=(const Guardados&) = delete;
        ~Guardados() { solta(); }
        void reserva(std::size_t n);  // n words; what was kept before is gone
        uint32_t* data() { return p_; }

      private:
        void solta();
        uint32_t* p_ = nullptr;
        std::size_t n_ = 0;
    };
    std::vector<Bordas> bordas_;  // of the page last drawn, by row
    Guardados anterior_;          // that page's pixels between each row's Bordas
    std::vector<uint32_t> cache_[2];
    int cache_linha_[2] = {-1, -1};
};

}  // namespace janela
