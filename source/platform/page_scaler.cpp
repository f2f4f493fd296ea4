#include "platform/page_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>

#include <sys/mman.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace janela {

void Escalador::Guardados::reserva(size_t n) {
    solta();
    if (n == 0) return;
    // Fresh anonymous pages: none is resident until a row is written into it.
    void* m = mmap(nullptr, n * sizeof(uint32_t), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m == MAP_FAILED) throw std::bad_alloc();
    p_ = static_cast<uint32_t*>(m);
    n_ = n;
}

void Escalador::Guardados::solta() {
    if (p_) munmap(p_, n_ * sizeof(uint32_t));
    p_ = nullptr;
    n_ = 0;
}

// Output pixel i of n along an axis of `lado` page pixels, blown up `m` times by
// nearest neighbour and, when linear, stretched to n by sampling pixel centres:
// one page pixel, or two with b's weight.
std::vector<Escalador::Passo> Escalador::eixo(int lado, int n, int m, bool linear) {
    std::vector<Passo> v(static_cast<size_t>(std::max(n, 0)));
    const int grande = lado * m;
    for (int i = 0; i < n; ++i) {
        Passo& p = v[static_cast<size_t>(i)];
        if (!linear) {
            p.a = p.b = static_cast<int>(static_cast<long long>(i) * lado / n);
            continue;
        }
        double u = (i + 0.5) * grande / n - 0.5;
        if (u < 0) u = 0;
        const int i0 = std::min(static_cast<int>(u), grande - 1);
        const int i1 = std::min(i0 + 1, grande - 1);
        p.a = i0 / m;
        p.b = i1 / m;
        p.peso = p.a == p.b ? 0 : static_cast<uint32_t>(std::lround((u - i0) * 256.0));
        if (p.peso >= 256) p.a = p.b, p.peso = 0;
        if (p.peso == 0) p.b = p.a;
    }
    return v;
}

void Escalador::prepara(int out_w, int out_h, int passo, Escala modo) {
    out_w_ = out_w;
    out_h_ = out_h;
    passo_ = passo;
    modo_ = modo;
    d_ = dispoe(out_w, out_h, modo);
    const int m = modo == Escala::Sharp && d_.linear ? std::max(d_.multiplo, 1) : 1;
    colunas_ = eixo(PAGEW, d_.destino.w, m, d_.linear);
    linhas_ = eixo(PAGEH, d_.destino.h, m, d_.linear);
    fonte_.resize(colunas_.size());
    segunda_.resize(colunas_.size());
    peso16_.resize(colunas_.size() * 4);
    so_vizinho_ = true;
    for (size_t x = 0; x < colunas_.size(); ++x) {
        // A blend is always of a page pixel and the next one.
        fonte_[x] = colunas_[x].a;
        segunda_[x] = colunas_[x].peso ? colunas_[x].a + 1 : colunas_[x].a;
        std::fill_n(peso16_.begin() + static_cast<std::ptrdiff_t>(4 * x), 4, static_cast<uint16_t>(colunas_[x].peso));
        if (colunas_[x].peso) so_vizinho_ = false;
    }
    // The spans of a row's end colours, in output columns (see Bordas).
    const int n = static_cast<int>(colunas_.size());
    ate_esq_.assign(PAGEW + 1, 0);
    desde_dir_.assign(PAGEW + 1, n);
    int x = 0, maior = -1;
    for (int l = 0; l <= PAGEW; ++l) {
        for (; x < n; ++x) {
            const Passo& c = colunas_[static_cast<size_t>(x)];
            if (std::max({maior, c.a, c.peso ? c.a + 1 : c.a}) >= l) break;
            maior = std::max({maior, c.a, c.peso ? c.a + 1 : c.a});
        }
        ate_esq_[static_cast<size_t>(l)] = x;
    }
    x = n;
    int menor = PAGEW;
    for (int r = PAGEW; r >= 0; --r) {
        for (; x > 0; --x) {
            const int a = colunas_[static_cast<size_t>(x - 1)].a;
            if (std::min(menor, a) < r) break;
            menor = std::min(menor, a);
        }
        desde_dir_[static_cast<size_t>(r)] = x;
    }
    for (auto& c : cache_) c.assign(static_cast<size_t>(std::max(n, 0)), 0);
    cache_linha_[0] = cache_linha_[1] = -1;
}

namespace {

// (a * (256 - w) + b * w) / 256 for each byte, two bytes at a time.
inline uint32_t mistura(uint32_t a, uint32_t b, uint32_t w) {
    const uint32_t v = 256 - w;
    const uint32_t rb = (((a & 0x00FF00FFu) * v + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    const uint32_t ag = ((((a >> 8) & 0x00FF00FFu) * v + ((b >> 8) & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    return rb | ag << 8;
}

// A row of `n` pixels: a and b mixed with one weight, four pixels at a time where
// the machine has SSE2 (the same sums, exactly).
void mistura_linha(uint32_t* o, const uint32_t* a, const uint32_t* b, size_t n, uint32_t w) {
    size_t x = 0;
#ifdef __SSE2__
    for (; x < n && (reinterpret_cast<uintptr_t>(o + x) & 15) != 0; ++x) o[x] = mistura(a[x], b[x], w);
    const __m128i zero = _mm_setzero_si128();
    const __m128i pb = _mm_set1_epi16(static_cast<short>(w)), pa = _mm_set1_epi16(static_cast<short>(256 - w));
    for (; x + 4 <= n; x += 4) {
        const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x));
        const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + x));
        const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(va, zero), pa),
                                                        _mm_mullo_epi16(_mm_unpacklo_epi8(vb, zero), pb)),
                                          8);
        const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(va, zero), pa),
                                                        _mm_mullo_epi16(_mm_unpackhi_epi8(vb, zero), pb)),
                                          8);
        _mm_stream_si128(reinterpret_cast<__m128i*>(o + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < n; ++x) o[x] = mistura(a[x], b[x], w);
}

// n pixels of one colour.
inline void preenche(uint32_t* o, size_t n, uint32_t c) { std::fill_n(o, n, c); }

// The same into the window's pixels, which are not read again: stored past the
// caches where the machine can (no line is read in only to be overwritten).
void preenche_saida(uint32_t* o, size_t n, uint32_t c) {
    size_t x = 0;
#ifdef __SSE2__
    for (; x < n && (reinterpret_cast<uintptr_t>(o + x) & 15) != 0; ++x) o[x] = c;
    const __m128i v = _mm_set1_epi32(static_cast<int>(c));
    for (; x + 4 <= n; x += 4) _mm_stream_si128(reinterpret_cast<__m128i*>(o + x), v);
#endif
    for (; x < n; ++x) o[x] = c;
}

void copia_saida(uint32_t* o, const uint32_t* a, size_t n) {
    size_t x = 0;
#ifdef __SSE2__
    for (; x < n && (reinterpret_cast<uintptr_t>(o + x) & 15) != 0; ++x) o[x] = a[x];
    for (; x + 4 <= n; x += 4)
        _mm_stream_si128(reinterpret_cast<__m128i*>(o + x), _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x)));
#endif
    for (; x < n; ++x) o[x] = a[x];
}

// The first x in [0, n) with row[x] != c, n if none.
int primeira_outra(const uint32_t* row, int n, uint32_t c) {
    int x = 0;
#ifdef __SSE2__
    const __m128i v = _mm_set1_epi32(static_cast<int>(c));
    for (; x + 4 <= n; x += 4) {
        const __m128i q = _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)), v);
        if (_mm_movemask_epi8(q) != 0xFFFF) break;
    }
#endif
    while (x < n && row[x] == c) ++x;
    return x;
}

// One past the last x in [0, n) with row[x] != c, 0 if none.
int ultima_outra(const uint32_t* row, int n, uint32_t c) {
    int x = n;
#ifdef __SSE2__
    const __m128i v = _mm_set1_epi32(static_cast<int>(c));
    for (; x >= 4; x -= 4) {
        const __m128i q = _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x - 4)), v);
        if (_mm_movemask_epi8(q) != 0xFFFF) break;
    }
#endif
    while (x > 0 && row[x - 1] == c) --x;
    return x;
}

}  // namespace

const uint32_t* Escalador::linha(const uint32_t* page, int r, int manter) {
    for (int k = 0; k < 2; ++k)
        if (cache_linha_[k] == r) return cache_[k].data();
    const int vez = cache_linha_[0] == manter ? 1 : 0;
    uint32_t* dst = cache_[vez].data();
    const uint32_t* src = page + static_cast<size_t>(r) * PAGEW;
    const int n = static_cast<int>(colunas_.size());
    if (n == PAGEW && so_vizinho_) {
        std::memcpy(dst, src, PAGEW * sizeof(uint32_t));  // 1:1 across
    } else {
        // The ends in their colours; between them every column's nearest pixel,
        // then the blends over the ones that mix.
        const Bordas& b = bordas_[static_cast<size_t>(r)];
        const int x0 = ate_esq_[static_cast<size_t>(b.l)];
        const int x1 = std::max(x0, desde_dir_[static_cast<size_t>(b.r)]);
        preenche(dst, static_cast<size_t>(x0), b.esq);
        preenche(dst + x1, static_cast<size_t>(n - x1), b.dir);
        const int* f = fonte_.data();
        if (so_vizinho_) {
            for (int x = x0; x < x1; ++x) dst[x] = src[f[x]];
        } else {
            const int* g = segunda_.data();
            int x = x0;
#ifdef __SSE2__
            // Four columns at a time, each with its own weight (the same sums).
            // In the game this costs no less than column by column (side by side,
            // 6.0 % of a core each fullscreen): there the rows come from a page
            // just drawn and the window's pixels cost more; a benchmark page of
            // noise scales in 1.1 ms instead of 1.6.
            const __m128i zero = _mm_setzero_si128(), cheio = _mm_set1_epi16(256);
            const uint16_t* pw = peso16_.data();
            for (; x + 4 <= x1; x += 4) {
                const __m128i va = _mm_set_epi32(static_cast<int>(src[f[x + 3]]), static_cast<int>(src[f[x + 2]]),
                                                 static_cast<int>(src[f[x + 1]]), static_cast<int>(src[f[x]]));
                const __m128i vb = _mm_set_epi32(static_cast<int>(src[g[x + 3]]), static_cast<int>(src[g[x + 2]]),
                                                 static_cast<int>(src[g[x + 1]]), static_cast<int>(src[g[x]]));
                const __m128i wlo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pw + 4 * x));
                const __m128i whi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pw + 4 * x + 8));
                const __m128i lo =
                    _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(va, zero), _mm_sub_epi16(cheio, wlo)),
                                                 _mm_mullo_epi16(_mm_unpacklo_epi8(vb, zero), wlo)),
                                   8);
                const __m128i hi =
                    _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(va, zero), _mm_sub_epi16(cheio, whi)),
                                                 _mm_mullo_epi16(_mm_unpackhi_epi8(vb, zero), whi)),
                                   8);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_packus_epi16(lo, hi));
            }
#endif
            for (; x < x1; ++x) dst[x] = mistura(src[f[x]], src[g[x]], colunas_[static_cast<size_t>(x)].peso);
        }
    }
    cache_linha_[vez] = r;
    return dst;
}

bool Escalador::guarda(const uint32_t* row, int r, bool tudo) {
    Bordas& b = bordas_[static_cast<size_t>(r)];
    uint32_t* meio = anterior_.data() + static_cast<size_t>(r) * PAGEW;
    // Unchanged: the same end colours as far as they went, the same pixels between.
    if (!tudo && row[0] == b.esq && row[PAGEW - 1] == b.dir && primeira_outra(row, b.l, b.esq) == b.l &&
        (b.l == PAGEW || (ultima_outra(row + b.r, PAGEW - b.r, b.dir) == 0 &&
                          std::memcmp(row + b.l, meio + b.l, static_cast<size_t>(b.r - b.l) * sizeof(uint32_t)) == 0)))
        return false;
    b.esq = row[0];
    b.dir = row[PAGEW - 1];
    b.l = primeira_outra(row, PAGEW, b.esq);
    b.r = b.l == PAGEW ? 0 : ultima_outra(row, PAGEW, b.dir);
    if (b.l < b.r) std::memcpy(meio + b.l, row + b.l, static_cast<size_t>(b.r - b.l) * sizeof(uint32_t));
    return true;
}

void Escalador::desenha(const uint32_t* page, uint32_t* out, int passo, int out_w, int out_h, Escala modo, int& y0,
                        int& y1) {
    y0 = y1 = 0;
    if (out_w <= 0 || out_h <= 0) return;
    const bool tudo = !valido_ || out_w != out_w_ || out_h != out_h_ || passo != passo_ || modo != modo_;
    if (tudo) {
        prepara(out_w, out_h, passo, modo);
        // Black everywhere the page does not cover.
        constexpr uint32_t PRETO = 0xFF000000u;
        for (int y = 0; y < out_h; ++y) std::fill_n(out + static_cast<size_t>(y) * passo, out_w, PRETO);
        // At 1:1 the window's own pixels are the last drawing: nothing is kept.
        const bool um_para_um = !d_.linear && d_.destino.w == PAGEW && d_.destino.h == PAGEH;
        anterior_.reserva(um_para_um ? 0 : static_cast<size_t>(PAGEW) * PAGEH);
        bordas_.assign(PAGEH, Bordas{});
        valido_ = true;
    }
    const Retangulo& dst = d_.destino;
    const size_t largura = colunas_.size();
    const size_t bytes = largura * sizeof(uint32_t);
    int primeira = -1, ultima = -1;
    if (!d_.linear && dst.w == PAGEW && dst.h == PAGEH) {
        // 1:1: the window's own pixels hold the page last drawn; a row is copied
        // only where it differs.
        for (int y = 0; y < PAGEH; ++y) {
            const uint32_t* a = page + static_cast<size_t>(y) * PAGEW;
            uint32_t* o = out + static_cast<size_t>(dst.y + y) * passo + dst.x;
            if (!tudo && std::memcmp(o, a, bytes) == 0) continue;
            std::memcpy(o, a, bytes);
            if (primeira < 0) primeira = y;
            ultima = y;
        }
    } else {
        // The page rows that changed since the last drawing, each found just
        // before the first output row that needs it (its pixels are then still
        // in the nearest cache when they are scaled).
        std::vector<char> mudou(PAGEH, 0);
        int vistas = 0;
        cache_linha_[0] = cache_linha_[1] = -1;
        for (int y = 0; y < dst.h; ++y) {
            const Passo& p = linhas_[static_cast<size_t>(y)];
            for (; vistas <= p.b; ++vistas)
                mudou[static_cast<size_t>(vistas)] = guarda(page + static_cast<size_t>(vistas) * PAGEW, vistas, tudo);
            if (!mudou[static_cast<size_t>(p.a)] && !mudou[static_cast<size_t>(p.b)]) continue;
            uint32_t* o = out + static_cast<size_t>(dst.y + y) * passo + dst.x;
            const Bordas& ba = bordas_[static_cast<size_t>(p.a)];
            const Bordas& bb = bordas_[static_cast<size_t>(p.b)];
            if (ba.l == PAGEW && bb.l == PAGEW) {
                // One colour across (or two mixed into one): a fill.
                preenche_saida(o, largura, p.peso ? mistura(ba.esq, bb.esq, p.peso) : ba.esq);
            } else if (p.peso == 0) {
                // Rows blown up from the same page row are copies of the first.
                copia_saida(o, linha(page, p.a, -1), largura);
            } else {
                // Where both rows are at their end colours the mix is one colour too.
                const uint32_t* b = linha(page, p.b, p.a);
                const uint32_t* a = linha(page, p.a, p.b);
                const int n = static_cast<int>(largura);
                const int x0 = std::min(ate_esq_[static_cast<size_t>(ba.l)], ate_esq_[static_cast<size_t>(bb.l)]);
                const int x1 = std::max(
                    x0, std::max(desde_dir_[static_cast<size_t>(ba.r)], desde_dir_[static_cast<size_t>(bb.r)]));
                preenche_saida(o, static_cast<size_t>(x0), mistura(ba.esq, bb.esq, p.peso));
                mistura_linha(o + x0, a + x0, b + x0, static_cast<size_t>(x1 - x0), p.peso);
                preenche_saida(o + x1, static_cast<size_t>(n - x1), mistura(ba.dir, bb.dir, p.peso));
            }
            if (primeira < 0) primeira = y;
            ultima = y;
        }
    }
#ifdef __SSE2__
    _mm_sfence();  // the stores past the caches are done before the pixels are handed on
#endif
    if (tudo) {
        y0 = 0;
        y1 = out_h;
    } else if (primeira >= 0) {
        y0 = dst.y + primeira;
        y1 = dst.y + ultima + 1;
    }
}

}  // namespace janela
