#include "platform/raster.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define RASTER_AVX2 1
#endif

namespace raster {

#if __has_include("builtin_font.inc")
#include "platform/builtin_font.inc"
#else
static const unsigned char BUILTIN_FONT[256][16] = {};
#endif

void make_opaque(Image& img) {
    for (uint32_t& p : img.px) p |= 0xFF000000u;
    img.keys = Keys::Unknown;
}

void Image::create(int width, int height, uint32_t fill) {
    if (width <= 0 || height <= 0) {
        destroy();
        return;
    }
    w = width;
    h = height;
    px.assign(static_cast<size_t>(w) * h, fill);
    keys = Keys::Unknown;
    x0 = y0 = x1 = y1 = 0;
    fora = fill;
    fora_ok = true;
}

// The rectangle (w x h at x, y) may be drawn on.
static void marca(Image& dst, int64_t x, int64_t y, int64_t w, int64_t h) {
    const int64_t a = std::max<int64_t>(x, 0), b = std::max<int64_t>(y, 0);
    const int64_t c = std::min<int64_t>(x + w, dst.w), d = std::min<int64_t>(y + h, dst.h);
    if (a >= c || b >= d) return;
    if (dst.x0 >= dst.x1) {
        dst.x0 = static_cast<int>(a), dst.y0 = static_cast<int>(b), dst.x1 = static_cast<int>(c),
        dst.y1 = static_cast<int>(d);
        return;
    }
    dst.x0 = std::min(dst.x0, static_cast<int>(a));
    dst.y0 = std::min(dst.y0, static_cast<int>(b));
    dst.x1 = std::max(dst.x1, static_cast<int>(c));
    dst.y1 = std::max(dst.y1, static_cast<int>(d));
}

void classify(Image& img) {
    size_t chaves = 0;
    img.row_keys.assign(img.px.empty() ? 0 : static_cast<size_t>(img.h), Keys::Mixed);
    for (int y = 0; y < img.h && !img.px.empty(); ++y) {
        const uint32_t* r = static_cast<const Image&>(img).row(y);
        int na_linha = 0;
        for (int x = 0; x < img.w; ++x) na_linha += is_key(r[x]);
        img.row_keys[y] = na_linha == img.w ? Keys::All : na_linha == 0 ? Keys::None : Keys::Mixed;
        chaves += static_cast<size_t>(na_linha);
    }
    static std::atomic<uint64_t> classificacoes{0};  // pictures are classified on two threads
    img.stamp = ++classificacoes;
    img.keys = img.px.empty()           ? Keys::Unknown
               : chaves == img.px.size() ? Keys::All
               : chaves == 0            ? Keys::None
                                        : Keys::Mixed;
}

static inline uint32_t mistura(uint32_t d, uint32_t s, int32_t a1);

uint32_t blend_pixel(uint32_t d, uint32_t s, uint32_t a) {
    return mistura(d, s, static_cast<int32_t>(a & 0xFF) + 1);
}

// Row loops. Most pixels of the game's pictures are either fully clear or fully
// opaque (sprites, the darkness mask), so runs of those take the skip and copy
// paths; only the soft edges go through the blend.
static inline void row_key(uint32_t* __restrict d, const uint32_t* __restrict s, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i rgb = _mm_set1_epi32(0x00FFFFFF), chave = _mm_set1_epi32(static_cast<int>(KEY_RGB));
    for (; i + 4 <= n; i += 4) {
        const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i e_chave = _mm_cmpeq_epi32(_mm_and_si128(sv, rgb), chave);
        const int m = _mm_movemask_epi8(e_chave);
        __m128i* dp = reinterpret_cast<__m128i*>(d + i);
        if (m == 0xFFFF) continue;  // four key pixels: the page stays
        if (m == 0) {
            _mm_storeu_si128(dp, sv);
            continue;
        }
        const __m128i dv = _mm_loadu_si128(dp);
        _mm_storeu_si128(dp, _mm_or_si128(_mm_and_si128(e_chave, dv), _mm_andnot_si128(e_chave, sv)));
    }
#endif
    for (; i < n; ++i) d[i] = is_key(s[i]) ? d[i] : s[i];
}

static inline void row_copy(uint32_t* __restrict d, const uint32_t* __restrict s, int n) {
#if defined(__SSE2__)
    if (n == 32) {
        // A tile row, the most common copy: eight stores, no call.
        for (int i = 0; i < 32; i += 8) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 4));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), a);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i + 4), b);
        }
        return;
    }
#endif
    std::memcpy(d, s, sizeof(uint32_t) * n);
}

// The blend of one pixel with a1 = a + 1 in 1..256, truncating toward zero, in a
// form without a division: q / 256 rounded toward zero is (q + 255) >> 8 for a
// negative q.
static inline uint32_t mistura(uint32_t d, uint32_t s, int32_t a1) {
    uint32_t out = 0;
    for (int sh = 0; sh < 32; sh += 8) {
        const int32_t dc = static_cast<int32_t>((d >> sh) & 0xFF);
        const int32_t q = (static_cast<int32_t>((s >> sh) & 0xFF) - dc) * a1;
        out |= static_cast<uint32_t>(dc + ((q + ((q >> 31) & 255)) >> 8)) << sh;
    }
    return out;
}

#if defined(__SSE2__)
// Four pixels at once, d + (s - d) * a1 / 256 truncated toward zero, channel by
// channel: the magnitude |s - d| comes from two saturating subtractions; with
// a1 <= 256 its product with a1 fits 16 bits, so the division is a shift; the
// share t <= |s - d| is then added where s is above d and taken off where it is
// below (min(t, s -sat d) is t there and 0 elsewhere). The same bytes as the
// formula.
static inline __m128i mistura4(__m128i d, __m128i s, __m128i a1lo, __m128i a1hi) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i sobe = _mm_subs_epu8(s, d), desce = _mm_subs_epu8(d, s);
    const __m128i mag = _mm_or_si128(sobe, desce);
    const __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(mag, zero), a1lo), 8);
    const __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(mag, zero), a1hi), 8);
    const __m128i t = _mm_packus_epi16(lo, hi);
    return _mm_sub_epi8(_mm_add_epi8(d, _mm_min_epu8(t, sobe)), _mm_min_epu8(t, desce));
}

// Each pixel's alpha + 1 in the four 16-bit lanes of its channels.
static inline void alfas4(__m128i s, __m128i& a1lo, __m128i& a1hi) {
    const __m128i zero = _mm_setzero_si128(), um = _mm_set1_epi16(1);
    const __m128i lo = _mm_unpacklo_epi8(s, zero), hi = _mm_unpackhi_epi8(s, zero);
    a1lo = _mm_add_epi16(_mm_shufflehi_epi16(_mm_shufflelo_epi16(lo, 0xFF), 0xFF), um);
    a1hi = _mm_add_epi16(_mm_shufflehi_epi16(_mm_shufflelo_epi16(hi, 0xFF), 0xFF), um);
}
#endif

static inline void row_alpha(uint32_t* __restrict d, const uint32_t* __restrict s, int n) {
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4) {
        const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i alfa = _mm_srli_epi32(sv, 24);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alfa, _mm_setzero_si128())) == 0xFFFF)
            continue;  // four clear pixels: the page stays
        __m128i* dp = reinterpret_cast<__m128i*>(d + i);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alfa, _mm_set1_epi32(255))) == 0xFFFF) {
            _mm_storeu_si128(dp, sv);  // four opaque ones: a1 = 256 gives the source
            continue;
        }
        __m128i a1lo, a1hi;
        alfas4(sv, a1lo, a1hi);
        _mm_storeu_si128(dp, mistura4(_mm_loadu_si128(dp), sv, a1lo, a1hi));
    }
#endif
    for (; i < n; ++i) d[i] = mistura(d[i], s[i], static_cast<int32_t>(s[i] >> 24) + 1);
}

// Blend n of a picture without key pixels: every pixel is blended.
static inline void row_mix(uint32_t* __restrict d, const uint32_t* __restrict s, int n, uint32_t a) {
    const int32_t a1 = static_cast<int32_t>(a) + 1;
    int i = 0;
#if defined(__SSE2__)
    const __m128i a1v = _mm_set1_epi16(static_cast<int16_t>(a1));
    for (; i + 4 <= n; i += 4) {
        const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        __m128i* dp = reinterpret_cast<__m128i*>(d + i);
        _mm_storeu_si128(dp, mistura4(_mm_loadu_si128(dp), sv, a1v, a1v));
    }
#endif
    for (; i < n; ++i) d[i] = mistura(d[i], s[i], a1);
}

static inline void row_blend(uint32_t* __restrict d, const uint32_t* __restrict s, int n, uint32_t a) {
    const int32_t a1 = static_cast<int32_t>(a) + 1;
    int i = 0;
#if defined(__SSE2__)
    const __m128i a1v = _mm_set1_epi16(static_cast<int16_t>(a1));
    const __m128i rgb = _mm_set1_epi32(0x00FFFFFF), chave = _mm_set1_epi32(static_cast<int>(KEY_RGB));
    for (; i + 4 <= n; i += 4) {
        const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        __m128i* dp = reinterpret_cast<__m128i*>(d + i);
        const __m128i dv = _mm_loadu_si128(dp);
        const __m128i e_chave = _mm_cmpeq_epi32(_mm_and_si128(sv, rgb), chave);
        const __m128i m = mistura4(dv, sv, a1v, a1v);
        _mm_storeu_si128(dp, _mm_or_si128(_mm_and_si128(e_chave, dv), _mm_andnot_si128(e_chave, m)));
    }
#endif
    for (; i < n; ++i)
        if (!is_key(s[i])) d[i] = mistura(d[i], s[i], a1);
}

// A put's rows after clipping: where they start in both pictures and how far
// apart, how many and how wide.
struct Linhas {
    uint32_t* d;
    const uint32_t* s;
    size_t passo_d, passo_s;
    int64_t altura;
    int largura;
};

// The row loops of the narrow build (SSE2, or plain C++ in the browser).
struct Estreitas {
    static void copy(uint32_t* d, const uint32_t* s, int n) { row_copy(d, s, n); }
    static void key(uint32_t* d, const uint32_t* s, int n) { row_key(d, s, n); }
    static void alpha(uint32_t* d, const uint32_t* s, int n) { row_alpha(d, s, n); }
    static void mix(uint32_t* d, const uint32_t* s, int n, uint32_t a) { row_mix(d, s, n, a); }
    static void blend(uint32_t* d, const uint32_t* s, int n, uint32_t a) { row_blend(d, s, n, a); }
};

// Every row of a put, with the row loops of R; each loop is inlined in its own
// copy of the row walk, so a tile row costs no call.
template <class R>
[[gnu::always_inline]] inline void desenha_linhas(Linhas l, Mode mode, bool sem_chave, uint32_t a,
                                                  const Keys* classe) {
    auto cada = [&](auto&& row) {
        for (int64_t j = 0; j < l.altura; ++j, l.d += l.passo_d, l.s += l.passo_s) row(l.d, l.s, l.largura);
    };
    switch (mode) {
        case Mode::Copy:
            // Tiles, the most common put, with the width known to the row loop.
            if (l.largura == 32) cada([](uint32_t* d, const uint32_t* s, int) { R::copy(d, s, 32); });
            else cada([](uint32_t* d, const uint32_t* s, int n) { R::copy(d, s, n); });
            break;
        case Mode::Key:
            if (classe) {
                // Row by row: many rows of a sprite are all key or have none.
                for (int64_t j = 0; j < l.altura; ++j, l.d += l.passo_d, l.s += l.passo_s) {
                    if (classe[j] == Keys::None) R::copy(l.d, l.s, l.largura);
                    else if (classe[j] == Keys::Mixed) R::key(l.d, l.s, l.largura);
                }
            } else {
                cada([](uint32_t* d, const uint32_t* s, int n) { R::key(d, s, n); });
            }
            break;
        case Mode::Alpha: cada([](uint32_t* d, const uint32_t* s, int n) { R::alpha(d, s, n); }); break;
        case Mode::Blend:
            if (sem_chave) cada([a](uint32_t* d, const uint32_t* s, int n) { R::mix(d, s, n, a); });
            else cada([a](uint32_t* d, const uint32_t* s, int n) { R::blend(d, s, n, a); });
            break;
    }
}

static void desenha_estreitas(const Linhas& l, Mode mode, bool sem_chave, uint32_t a, const Keys* classe) {
    desenha_linhas<Estreitas>(l, mode, sem_chave, a, classe);
}

#if defined(RASTER_AVX2)
// The same rows eight pixels at a time, for processors with AVX2 (the game is
// built for plain x86-64, so these are compiled apart and chosen at run time).
// Unpacking and packing work within each 128-bit half, so every step is the
// four-pixel one done twice side by side: the same bytes. What is left of a row
// past the last eight goes through the narrow loops.
#define WIDE __attribute__((target("avx2")))

WIDE static inline __m256i mistura8(__m256i d, __m256i s, __m256i a1lo, __m256i a1hi) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i sobe = _mm256_subs_epu8(s, d), desce = _mm256_subs_epu8(d, s);
    const __m256i mag = _mm256_or_si256(sobe, desce);
    const __m256i lo = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(mag, zero), a1lo), 8);
    const __m256i hi = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(mag, zero), a1hi), 8);
    const __m256i t = _mm256_packus_epi16(lo, hi);
    return _mm256_sub_epi8(_mm256_add_epi8(d, _mm256_min_epu8(t, sobe)), _mm256_min_epu8(t, desce));
}

struct Largas {
    WIDE static void copy(uint32_t* __restrict d, const uint32_t* __restrict s, int n) {
        if (n >= 8 && n <= 64) {
            // Tile rows (four loads and four stores, the width known where they
            // are called) and narrower rows without a call: eight pixels at a
            // time, the last eight ending at the row's end.
            int i = 0;
            for (; i + 8 <= n; i += 8)
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i),
                                    _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i)));
            if (i < n)
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + n - 8),
                                    _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + n - 8)));
            return;
        }
        std::memcpy(d, s, sizeof(uint32_t) * n);
    }

    // Key pixels keep the page's, the others are stored, eight at a time
    // without a branch (rows of only one kind are found before, by the class).
    WIDE static void key(uint32_t* __restrict d, const uint32_t* __restrict s, int n) {
        int i = 0;
        const __m256i rgb = _mm256_set1_epi32(0x00FFFFFF), chave = _mm256_set1_epi32(static_cast<int>(KEY_RGB));
        for (; i + 8 <= n; i += 8) {
            const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
            __m256i* dp = reinterpret_cast<__m256i*>(d + i);
            const __m256i e_chave = _mm256_cmpeq_epi32(_mm256_and_si256(sv, rgb), chave);
            _mm256_storeu_si256(dp, _mm256_blendv_epi8(sv, _mm256_loadu_si256(dp), e_chave));
        }
        if (i < n) row_key(d + i, s + i, n - i);
    }

    WIDE static void alpha(uint32_t* __restrict d, const uint32_t* __restrict s, int n) {
        int i = 0;
        const __m256i zero = _mm256_setzero_si256(), um = _mm256_set1_epi16(1), cheio = _mm256_set1_epi32(255);
        // Each pixel's alpha byte into the four 16-bit lanes of its channels, for
        // the two pixels of each unpacked half.
        const __m256i alfa_lo = _mm256_setr_epi8(3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1, 3, -1, 3, -1,
                                                 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1);
        const __m256i alfa_hi = _mm256_add_epi8(alfa_lo, _mm256_set1_epi16(8));
        for (; i + 8 <= n; i += 8) {
            const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
            const __m256i alfa = _mm256_srli_epi32(sv, 24);
            if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alfa, zero)) == -1) continue;
            __m256i* dp = reinterpret_cast<__m256i*>(d + i);
            if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alfa, cheio)) == -1) {
                _mm256_storeu_si256(dp, sv);
                continue;
            }
            const __m256i a1lo = _mm256_add_epi16(_mm256_shuffle_epi8(sv, alfa_lo), um);
            const __m256i a1hi = _mm256_add_epi16(_mm256_shuffle_epi8(sv, alfa_hi), um);
            _mm256_storeu_si256(dp, mistura8(_mm256_loadu_si256(dp), sv, a1lo, a1hi));
        }
        if (i < n) row_alpha(d + i, s + i, n - i);
    }

    WIDE static void mix(uint32_t* __restrict d, const uint32_t* __restrict s, int n, uint32_t a) {
        int i = 0;
        const __m256i a1v = _mm256_set1_epi16(static_cast<int16_t>(a + 1));
        for (; i + 8 <= n; i += 8) {
            const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
            __m256i* dp = reinterpret_cast<__m256i*>(d + i);
            _mm256_storeu_si256(dp, mistura8(_mm256_loadu_si256(dp), sv, a1v, a1v));
        }
        if (i < n) row_mix(d + i, s + i, n - i, a);
    }

    WIDE static void blend(uint32_t* __restrict d, const uint32_t* __restrict s, int n, uint32_t a) {
        int i = 0;
        const __m256i a1v = _mm256_set1_epi16(static_cast<int16_t>(a + 1));
        const __m256i rgb = _mm256_set1_epi32(0x00FFFFFF), chave = _mm256_set1_epi32(static_cast<int>(KEY_RGB));
        for (; i + 8 <= n; i += 8) {
            const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
            __m256i* dp = reinterpret_cast<__m256i*>(d + i);
            const __m256i dv = _mm256_loadu_si256(dp);
            const __m256i e_chave = _mm256_cmpeq_epi32(_mm256_and_si256(sv, rgb), chave);
            const __m256i m = mistura8(dv, sv, a1v, a1v);
            _mm256_storeu_si256(dp, _mm256_blendv_epi8(m, dv, e_chave));
        }
        if (i < n) row_blend(d + i, s + i, n - i, a);
    }
};

// Flattened, so that every row loop (wide, and the narrow ones for the tails) is
// inlined here, where AVX2 may be used.
// A whole tile (32 x 32) copied inside the page.
WIDE static void tile_largo(uint32_t* d, size_t passo_d, const uint32_t* s) {
#pragma GCC unroll 8
    for (int j = 0; j < 32; ++j, d += passo_d, s += 32) Largas::copy(d, s, 32);
}

WIDE __attribute__((flatten)) static void desenha_largas(const Linhas& l, Mode mode, bool sem_chave, uint32_t a, const Keys* classe) {
    desenha_linhas<Largas>(l, mode, sem_chave, a, classe);
}
#undef WIDE

static bool LARGAS = [] {
    __builtin_cpu_init();  // this runs among the static constructors
    return __builtin_cpu_supports("avx2") != 0;
}();
#else
static bool LARGAS = false;
#endif

bool use_wide_rows(bool on) {
#if defined(RASTER_AVX2)
    LARGAS = on && __builtin_cpu_supports("avx2");
#else
    (void)on;
#endif
    return LARGAS;
}

void put(Image& dst, int64_t x, int64_t y, const Image& src, int64_t sx, int64_t sy, int64_t sw,
         int64_t sh, Mode mode, int n) {
    if (dst.mudo) return;
    marca(dst, x, y, sw, sh);
    // The most common put, a whole tile copied inside the page, goes straight to
    // its rows.
    if (sw == 32 && sh == 32 && src.w == 32 && src.h == 32 && (sx | sy) == 0 && x >= 0 && y >= 0 &&
        x <= dst.w - 32 && y <= dst.h - 32 && (mode == Mode::Copy || (mode == Mode::Key && src.keys == Keys::None))) {
        dst.keys = Keys::Unknown;
        uint32_t* d = dst.px.data() + static_cast<size_t>(y) * static_cast<size_t>(dst.w) + x;
#if defined(RASTER_AVX2)
        if (LARGAS) {
            tile_largo(d, static_cast<size_t>(dst.w), src.px.data());
            return;
        }
#endif
        for (int j = 0; j < 32; ++j, d += dst.w) row_copy(d, src.px.data() + 32 * j, 32);
        return;
    }
    if (dst.empty() || src.empty() || sw <= 0 || sh <= 0) return;
    // Clip the source rectangle to the source image.
    if (sx < 0) { x -= sx; sw += sx; sx = 0; }
    if (sy < 0) { y -= sy; sh += sy; sy = 0; }
    sw = std::min<int64_t>(sw, src.w - sx);
    sh = std::min<int64_t>(sh, src.h - sy);
    // Then the destination.
    if (x < 0) { sx -= x; sw += x; x = 0; }
    if (y < 0) { sy -= y; sh += y; y = 0; }
    sw = std::min<int64_t>(sw, dst.w - x);
    sh = std::min<int64_t>(sh, dst.h - y);
    if (sw <= 0 || sh <= 0) return;
    const uint32_t a = static_cast<uint32_t>(std::clamp(n, 0, 255));
    // Blend 255 is key mode; in both the picture's keys choose the row loop.
    if (mode == Mode::Blend && a == 255) mode = Mode::Key;
    if ((mode == Mode::Key || mode == Mode::Blend) && src.keys == Keys::All) return;  // nothing to draw
    if (mode == Mode::Key && src.keys == Keys::None) mode = Mode::Copy;
    const bool sem_chave = src.keys == Keys::None;
    const Keys* classe = src.keys == Keys::Mixed && src.row_keys.size() == static_cast<size_t>(src.h)
                             ? src.row_keys.data() + sy
                             : nullptr;
    dst.keys = Keys::Unknown;
    const size_t passo_d = static_cast<size_t>(dst.w), passo_s = static_cast<size_t>(src.w);
    const Linhas l{dst.px.data() + static_cast<size_t>(y) * passo_d + x,
                   src.px.data() + static_cast<size_t>(sy) * passo_s + sx, passo_d, passo_s, sh,
                   static_cast<int>(sw)};
#if defined(RASTER_AVX2)
    if (LARGAS) {
        desenha_largas(l, mode, sem_chave, a, classe);
        return;
    }
#endif
    desenha_estreitas(l, mode, sem_chave, a, classe);
}

void put(Image& dst, int64_t x, int64_t y, const Image& src, Mode mode, int n) {
    put(dst, x, y, src, 0, 0, src.w, src.h, mode, n);
}

void pset(Image& dst, int64_t x, int64_t y, uint32_t c) {
    if (dst.mudo) return;
    if (x < 0 || y < 0 || x >= dst.w || y >= dst.h) return;
    marca(dst, x, y, 1, 1);
    dst.row(static_cast<int>(y))[x] = c;
}

uint32_t pget(const Image& src, int64_t x, int64_t y) {
    if (x < 0 || y < 0 || x >= src.w || y >= src.h) return 0;
    return src.row(static_cast<int>(y))[x];
}

// One colour over n pixels, four at a time (the menu's backdrop fills the page
// line by line every frame).
static void row_fill(uint32_t* d, size_t n, uint32_t c) {
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi32(static_cast<int>(c));
    for (; i + 8 <= n; i += 8) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i + 4), v);
    }
#endif
    for (; i < n; ++i) d[i] = c;
}

void fill_box(Image& dst, int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint32_t c) {
    if (dst.mudo) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max<int64_t>(x1, 0);
    y1 = std::max<int64_t>(y1, 0);
    x2 = std::min<int64_t>(x2, dst.w - 1);
    y2 = std::min<int64_t>(y2, dst.h - 1);
    if (x1 > x2 || y1 > y2) return;
    marca(dst, x1, y1, x2 - x1 + 1, y2 - y1 + 1);
    for (int64_t y = y1; y <= y2; ++y) {
        uint32_t* d = dst.row(static_cast<int>(y));
        row_fill(d + x1, static_cast<size_t>(x2 - x1 + 1), c);
    }
}

void box(Image& dst, int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint32_t c) {
    if (dst.mudo) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    fill_box(dst, x1, y1, x2, y1, c);
    fill_box(dst, x1, y2, x2, y2, c);
    fill_box(dst, x1, y1, x1, y2, c);
    fill_box(dst, x2, y1, x2, y2, c);
}

void line(Image& dst, int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint32_t c) {
    if (dst.mudo) return;
    const int64_t dx = x2 > x1 ? x2 - x1 : x1 - x2, sx = x1 < x2 ? 1 : -1;
    const int64_t dy = y2 > y1 ? y1 - y2 : y2 - y1, sy = y1 < y2 ? 1 : -1;
    int64_t err = dx + dy;
    // Lines far outside the image would take long to walk; none is ever drawn.
    for (int64_t guard = 0; guard < 1 << 20; ++guard) {
        pset(dst, x1, y1, c);
        if (x1 == x2 && y1 == y2) break;
        const int64_t e2 = 2 * err;
        if (e2 >= dy) { err += dy; x1 += sx; }
        if (e2 <= dx) { err += dx; y1 += sy; }
    }
}

void fill_circle(Image& dst, int64_t cx, int64_t cy, int64_t r, uint32_t c) {
    if (dst.mudo) return;
    if (r < 0) return;
    for (int64_t dy = -r; dy <= r; ++dy) {
        // The widest dx with dx² + dy² <= r²: the square root, then made exact.
        const int64_t resto = r * r - dy * dy;
        auto dx = static_cast<int64_t>(std::sqrt(static_cast<double>(resto)));
        while (dx > 0 && dx * dx > resto) --dx;
        while ((dx + 1) * (dx + 1) <= resto) ++dx;
        fill_box(dst, cx - dx, cy + dy, cx + dx, cy + dy, c);
    }
}

void clear(Image& dst, uint32_t c) {
    if (dst.mudo) return;
    row_fill(dst.px.data(), dst.px.size(), c);
    dst.keys = Keys::Unknown;
    dst.x0 = dst.y0 = dst.x1 = dst.y1 = 0;
    dst.fora = c;
    dst.fora_ok = true;
}

void clear_touched(Image& dst, uint32_t c) {
    if (dst.mudo) return;
    if (!dst.fora_ok || dst.fora != c) return clear(dst, c);
    for (int y = dst.y0; y < dst.y1; ++y) row_fill(dst.px.data() + static_cast<size_t>(y) * dst.w + dst.x0,
                                                 static_cast<size_t>(dst.x1 - dst.x0), c);
    dst.keys = Keys::Unknown;
    dst.x0 = dst.y0 = dst.x1 = dst.y1 = 0;
}

void text(Image& dst, int64_t x, int64_t y, const std::string& s) {
    if (dst.mudo) return;
    for (unsigned char ch : s) {
        for (int row = 0; row < 16; ++row) {
            const unsigned char bits = BUILTIN_FONT[ch][row];
            if (!bits) continue;
            for (int col = 0; col < 8; ++col)
                if (bits & (0x80 >> col)) pset(dst, x + col, y + row, 0xFFFFFFFFu);
        }
        x += 8;
    }
}

}  // namespace raster
