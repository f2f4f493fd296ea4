#include "play/rewind.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "core/frameloop.h"
#include "core/screen.h"
#include "core/world.h"
#include "platform/platform.h"
#include "platform/raster.h"
#include "platform/scancodes.h"
#include "mines/pack.h"
#include "play/play.h"
#include "play/run.h"
#include "play/snapshot.h"
#include "play/tape.h"
#include "sound/sound.h"

bool GJOGOASSISTIDO = false;
bool GREPETINDO = false;
bool GQUADROQUEBRADO = false;
int64_t GAVISOREBOBINA = 0;

namespace {

// The key tokens the frame loop gives (frameloop.cpp's LETECLAS), by number.
const char* const TOKENS[] = {"",  "?", "[", "ESC", "]",   "<", "P", "A", "B", "C", "M",
                              "Q", "V", "X", "Z",   "TAB", "@", "#", "D", "L", "R", "U"};
constexpr int NTOKENS = sizeof TOKENS / sizeof TOKENS[0];

int token(const std::string& t) {
    for (int i = 0; i < NTOKENS; ++i)
        if (t == TOKENS[i]) return i;
    return -1;
}

struct Entrada {
    uint8_t tecla, antes;  // GKEY and GKEYBEFORE as the frame began
    // The run being recorded (play/run.h) after the frame: the mine's load it
    // belongs to and its frames so far, to take it back with the rewind.
    uint32_t carga;
    int32_t gravados;
};

// A snapshot of the state as frame `quadro` began. The fixed-size part of the
// state (the layers, the records, the generator) is kept as its difference
// from the snapshot before, so that going one snapshot back is applying one
// difference; the miner's record (it holds his name) is kept whole.
struct Foto {
    int64_t quadro = 0;
    std::vector<uint8_t> diferenca;
    TBONECO boneco;
};

// The state's fields, each as the live variable; the tape (which play never
// changes) and the keys (kept per frame) aside.
ESTADOJOGO MOLDE;  // only its list of fields is used

template <typename F>
void campos(F&& f) {
    ESTADOJOGO::pares(MOLDE, [&](auto&, auto& vivo) { f(vivo); });
}

size_t TAMANHOBLOCO = 0;

size_t tamanhobloco() {
    if (TAMANHOBLOCO == 0) {
        size_t n = sizeof(uint64_t);  // the generator
        campos([&](auto& v) {
            using T = std::remove_cvref_t<decltype(v)>;
            if constexpr (std::is_trivially_copyable_v<T>) n += sizeof(T);
        });
        TAMANHOBLOCO = n;
    }
    return TAMANHOBLOCO;
}

void guardabloco(std::vector<uint8_t>& bloco, TBONECO& boneco) {
    bloco.resize(tamanhobloco());
    uint8_t* p = bloco.data();
    const uint64_t rnd = ESTADORND();
    std::memcpy(p, &rnd, sizeof rnd);
    p += sizeof rnd;
    campos([&](auto& v) {
        using T = std::remove_cvref_t<decltype(v)>;
        if constexpr (std::is_trivially_copyable_v<T>) {
            std::memcpy(p, &v, sizeof(T));
            p += sizeof(T);
        } else if constexpr (std::is_same_v<T, TBONECO>) {
            boneco = v;
        }
    });
}

void voltabloco(const std::vector<uint8_t>& bloco, const TBONECO& boneco) {
    const uint8_t* p = bloco.data();
    uint64_t rnd;
    std::memcpy(&rnd, p, sizeof rnd);
    p += sizeof rnd;
    DEFINEESTADORND(rnd);
    campos([&](auto& v) {
        using T = std::remove_cvref_t<decltype(v)>;
        if constexpr (std::is_trivially_copyable_v<T>) {
            std::memcpy(&v, p, sizeof(T));
            p += sizeof(T);
        } else if constexpr (std::is_same_v<T, TBONECO>) {
            v = boneco;
        }
    });
}

void poenumero(std::vector<uint8_t>& s, size_t n) {
    while (n >= 0x80) {
        s.push_back(static_cast<uint8_t>(n | 0x80));
        n >>= 7;
    }
    s.push_back(static_cast<uint8_t>(n));
}

size_t tiranumero(const uint8_t*& p) {
    size_t n = 0;
    for (int d = 0;; d += 7) {
        const uint8_t b = *p++;
        n |= static_cast<size_t>(b & 0x7F) << d;
        if (!(b & 0x80)) return n;
    }
}

// The difference between two blocks (`antes` empty: all zeros) as runs: the
// length of a run of equal bytes, then of a run of different ones and their
// XOR, again and again. Equal stretches are skipped eight bytes at a time: most
// of the state is the same from one snapshot to the next.
std::vector<uint8_t> diferenca(const std::vector<uint8_t>& novo, const std::vector<uint8_t>& antes) {
    std::vector<uint8_t> s;
    const size_t n = novo.size();
    const uint8_t* const a = novo.data();
    const uint8_t* const b = antes.empty() ? nullptr : antes.data();
    auto byte = [&](size_t i) -> uint8_t { return b ? a[i] ^ b[i] : a[i]; };
    auto palavra = [&](size_t i) {
        uint64_t x, y = 0;
        std::memcpy(&x, a + i, 8);
        if (b) std::memcpy(&y, b + i, 8);
        return x ^ y;
    };
    for (size_t i = 0; i < n;) {
        size_t j = i;
        while (j + 8 <= n && palavra(j) == 0) j += 8;
        while (j < n && byte(j) == 0) ++j;
        if (j == n) break;
        size_t k = j;
        // A run of differences goes on over gaps of fewer than 4 equal bytes.
        for (size_t iguais = 0; k < n && iguais < 4; ++k) iguais = byte(k) == 0 ? iguais + 1 : 0;
        while (k > j && byte(k - 1) == 0) --k;
        poenumero(s, j - i);
        poenumero(s, k - j);
        for (size_t x = j; x < k; ++x) s.push_back(byte(x));
        i = k;
    }
    s.shrink_to_fit();
    return s;
}

void aplica(const std::vector<uint8_t>& d, std::vector<uint8_t>& bloco) {
    const uint8_t* p = d.data();
    const uint8_t* const fim = p + d.size();
    size_t i = 0;
    while (p < fim) {
        i += tiranumero(p);
        const size_t n = tiranumero(p);
        for (size_t x = 0; x < n; ++x) bloco[i + x] ^= p[x];
        p += n;
        i += n;
    }
}

std::vector<Entrada> ENTRADAS;
std::vector<Foto> FOTOS;
std::vector<uint8_t> TOPO;    // the last snapshot's block, whole
std::vector<uint8_t> CURSOR;  // snapshot ICURSOR's block, whole, while rewinding
int64_t ICURSOR = -1;

// The frame being played.
bool GRAVANDO = false, PRECISAFOTO = false;
std::vector<uint8_t> PENDENTE;
TBONECO BONECOPENDENTE;
Entrada ENTRADA{};
int64_t INICIADOANTES = 0, STATUSANTES = 0;

// The frame before was kept (the next one follows it directly); the frame that
// broke the run left play.
bool SEGUIDO = false, SAIU = false;
int64_t MINA = -1, PERSONALIZADA = -1, STATUSTENTATIVA = -1;

bool REBOBINANDO = false;
int64_t POSICAO = 0;
// The first kept frame of a life under way (-1: the miner has not played yet,
// and there is nothing to rewind: the key then starts the life as any key does).
int64_t PRIMEIROJOGADO = -1;

// Frames the first rewind's notice stays up (four seconds).
constexpr int64_t AVISOQUADROS = 120;

// While rewinding: two arrows pointing back in the top right corner, on a dark
// patch so that they show over any mine.
void SETASREBOBINA() {
    raster::Image& t = TELA();
    raster::fill_box(t, 732, 12, 787, 47, 0xFF181818u);
    for (int k = 0; k < 2; ++k)
        for (int64_t i = 0; i < 16; ++i)
            raster::line(t, 740 + 20 * k + i, 29 - i, 740 + 20 * k + i, 30 + i, 0xFFFFD040u);
}

void solta() {
    REBOBINANDO = false;
    // The frames after the one shown are gone; play goes on from it.
    ENTRADAS.resize(static_cast<size_t>(POSICAO + 1));
    while (!FOTOS.empty() && FOTOS.back().quadro > POSICAO) FOTOS.pop_back();
    if (PRIMEIROJOGADO > POSICAO) PRIMEIROJOGADO = -1;
    TOPO = CURSOR;
    ICURSOR = -1;
    SEGUIDO = true;
    // The recorded run goes back with play (and is kept as assisted); one of a
    // later load of the mine, rewound past its start, is dropped.
    const Entrada& e = ENTRADAS.back();
    if (e.carga == static_cast<uint32_t>(GCARGAMINA)) VOLTAGRAVACAO(e.gravados);
    else REINICIAGRAVACAO();
    // Back in the wait before the life starts: it counts down from the start again.
    if (INICIADO == 0) GTIMESTART = CLOCK() + 5.0;
}

}  // namespace

void ESQUECEREBOBINA() {
    ENTRADAS.clear();
    ENTRADAS.shrink_to_fit();
    FOTOS.clear();
    FOTOS.shrink_to_fit();
    TOPO.clear();
    CURSOR.clear();
    ICURSOR = -1;
    SEGUIDO = SAIU = false;
    REBOBINANDO = false;
    PRIMEIROJOGADO = -1;
    MINA = PERSONALIZADA = STATUSTENTATIVA = -1;
}

void NOVOJOGOREBOBINA() {
    ESQUECEREBOBINA();
    GJOGOASSISTIDO = false;
    GAVISOREBOBINA = 0;
}

int64_t QUADROSREBOBINA() { return static_cast<int64_t>(ENTRADAS.size()); }

size_t BYTESREBOBINA() {
    size_t n = ENTRADAS.capacity() * sizeof(Entrada) + FOTOS.capacity() * sizeof(Foto) + TOPO.capacity() +
               CURSOR.capacity() + PENDENTE.capacity();
    for (const Foto& f : FOTOS) n += f.diferenca.capacity() + f.boneco.NOME.capacity();
    return n;
}

void VOLTAQUADRO(int64_t n, bool desenha) {
    n = std::clamp<int64_t>(n, 0, QUADROSREBOBINA() - 1);
    // The last snapshot at or before frame n.
    const auto depois = std::upper_bound(FOTOS.begin(), FOTOS.end(), n,
                                         [](int64_t q, const Foto& f) { return q < f.quadro; });
    const int64_t t = (depois - FOTOS.begin()) - 1;
    if (t < 0) return;
    if (ICURSOR < t) {
        CURSOR = TOPO;
        ICURSOR = static_cast<int64_t>(FOTOS.size()) - 1;
    }
    for (; ICURSOR > t; --ICURSOR) aplica(FOTOS[ICURSOR].diferenca, CURSOR);
    const Foto& f = FOTOS[t];
    voltabloco(CURSOR, f.boneco);
    GREPETINDO = true;
    GSOMMUDO = true;
    for (int64_t i = f.quadro; i <= n; ++i) {
        if (i > f.quadro) {
            GJOGO.STATUSINICIO = GJOGO.STATUS;
            AVANCAQUADRO();
        }
        GKEY = TOKENS[ENTRADAS[i].tecla];
        GKEYBEFORE = TOKENS[ENTRADAS[i].antes];
        REGRASJOGO();
        DESENHAJOGO(desenha && i == n);
    }
    GSOMMUDO = false;
    GREPETINDO = false;
}

bool QUADROREBOBINA() {
    const int64_t st = GJOGO.STATUS;
    // The demo, a replayed run and a watched one are never rewound.
    if ((st != STATUSJOGO && st != STATUSTESTE) || GREPRODUZINDO || GASSISTINDO) return false;
    if (!plat::key_held(sc::BACKSPACE)) {
        if (REBOBINANDO) solta();
        return false;
    }
    if (!REBOBINANDO) {
        if (PRIMEIROJOGADO < 0 || STATUSTENTATIVA != st) return false;  // nothing to go back to
        REBOBINANDO = true;
        // From the last frame kept; when the frame after it was not kept, that one first.
        POSICAO = QUADROSREBOBINA() - (SEGUIDO ? 1 : 0);
        TURNOFFSOUNDS();
        MARCACORRIDAASSISTIDA();
        if (st == STATUSJOGO && !GJOGOASSISTIDO) {
            GJOGOASSISTIDO = true;
            GAVISOREBOBINA = AVISOQUADROS;
        }
    }
    if (POSICAO > 0) --POSICAO;
    VOLTAQUADRO(POSICAO, true);
    SETASREBOBINA();
    return true;
}

void INICIOQUADROREBOBINA() {
    const int64_t st = GJOGO.STATUS;
    GRAVANDO = false;
    GQUADROQUEBRADO = false;
    if ((st != STATUSJOGO && st != STATUSTESTE) || GREPRODUZINDO || GASSISTINDO) return;  // never rewound
    // Back in play after leaving it: the same attempt when play was only paused
    // or the map looked at (they go back to the status play had).
    const bool outra = (SAIU && GJOGO.STATUSANTERIOR != st) || MINA != GBONECO.MINA ||
                       PERSONALIZADA != GMINA.PERSONALIZADA || STATUSTENTATIVA != st;
    if (!SEGUIDO && outra) {
        ESQUECEREBOBINA();
        MINA = GBONECO.MINA;
        PERSONALIZADA = GMINA.PERSONALIZADA;
        STATUSTENTATIVA = st;
    }
    const int a = token(GKEY), b = token(GKEYBEFORE);
    if (a < 0 || b < 0) return;  // a key no replay would give: not kept
    ENTRADA = {static_cast<uint8_t>(a), static_cast<uint8_t>(b), 0, -1};
    GRAVANDO = true;
    INICIADOANTES = INICIADO;
    STATUSANTES = st;
    const int64_t n = QUADROSREBOBINA();
    PRECISAFOTO = !SEGUIDO || FOTOS.empty() || n - FOTOS.back().quadro >= REBOBINAPASSO;
    if (PRECISAFOTO) guardabloco(PENDENTE, BONECOPENDENTE);
}

void FIMQUADROREBOBINA(bool completo) {
    if (!GRAVANDO) {
        SEGUIDO = false;
        return;
    }
    GRAVANDO = false;
    if (!completo || GQUADROQUEBRADO || INICIADO != INICIADOANTES || GJOGO.STATUS != STATUSANTES ||
        GJOGO.SAIR != 0) {
        SEGUIDO = false;
        SAIU = GJOGO.STATUS != STATUSANTES;
        return;
    }
    const int64_t n = QUADROSREBOBINA();
    if (PRECISAFOTO) {
        Foto f;
        f.quadro = n;
        f.diferenca = diferenca(PENDENTE, FOTOS.empty() ? std::vector<uint8_t>{} : TOPO);
        f.boneco = BONECOPENDENTE;
        FOTOS.push_back(std::move(f));
        TOPO.swap(PENDENTE);
        ICURSOR = -1;
    }
    if (PRIMEIROJOGADO < 0 && INICIADOANTES == 1) PRIMEIROJOGADO = n;
    ENTRADA.carga = static_cast<uint32_t>(GCARGAMINA);
    ENTRADA.gravados = static_cast<int32_t>(QUADROSGRAVADOS());
    ENTRADAS.push_back(ENTRADA);
    SEGUIDO = true;
    SAIU = false;
}
