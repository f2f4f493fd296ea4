#include "solver/solver.h"

#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <queue>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <unordered_map>

#include "core/frameloop.h"
#include "core/reset.h"
#include "core/screen.h"
#include "core/world.h"
#include "mines/custom.h"
#include "platform/headless.h"
#include "play/demo.h"
#include "play/gravity.h"
#include "play/play.h"
#include "play/snapshot.h"
#include "play/tape.h"
#include "sound/sound.h"

namespace solver {

namespace {

void so_regras() { REGRASJOGO(); }

// A frame of the frame loop as the search plays it: the same steps, less the
// input the rules never see here. The headless front holds no key, queues no
// event, keeps the mouse still and never loses the focus, so the keys read
// nothing (GKEY is empty until the tape's hook sets it) and the mouse and the
// window's close request are not asked for; the page flip and the clock run as
// in QUADRO, so the start wait and the frame timing are the same.
void QUADROBUSCA() {
    GJOGO.STATUSINICIO = GJOGO.STATUS;
    std::memset(TOCA, 0, sizeof TOCA);
    GJOGO.FASE = GJOGO.QUADROSCELULA > 0 ? (GJOGO.FASE + 1) % GJOGO.QUADROSCELULA : 0;
    if (GJOGO.FASE == 0) GJOGO.CICLO = (GJOGO.CICLO + 1) % 1500;
    GKEYBEFORE = GKEY;
    GKEY.clear();
    EXECUTASTATUS(GJOGO.STATUS);
    TROCATELAS();
}

}  // namespace

// ---------------------------------------------------------------- the rules

void prepare_rules() {
    headless::reset();
    headless::set_midi_available(false);
    headless::keep_midi(false);
    headless::keep_shown(false);
    REINICIAQUADRO();
    ABRETELA("grutalha-mines");
    CLOCK();
    MONTACOMPORT();
    MONTAOBJECTDATA();
    MONTAANIMACAO();
    MONTAPONTOTESOURO();
    INITSOUNDSYSTEM();
    LOADSOUNDS();
    GJOGO = TJOGO{};
    GJOGO.VIDASINICIAIS = 2;
    RITMOJOGO();
    for (auto& s : GSTATUS) s = TSTATUS{};
    GSTATUS[STATUSJOGO].TELA = so_regras;
    GINICIOQUADRO = nullptr;
}

bool start_mine(const minefile::Mine& mine, std::string& error) {
    // As COMECAMINA does, with the mine from memory instead of a file.
    MUDASTATUS(STATUSJOGO);
    INICIAJOGO();
    INICIAVIDA();
    GBONECO.MINA = mine.number > 0 ? mine.number : 0;
    GMINA.PERSONALIZADA = 0;
    LIMPAMINA();
    GMINA.TESOUROS = 0;
    const auto bytes = minefile::encode_map(mine);
    if (!LEMINAPERS(bytes.data(), bytes.size(), 0)) {
        error = "the mine cannot be placed for play";
        return false;
    }
    INICIADO = 0;
    GTIMESTART = CLOCK() + 5.0;
    GFITA.clear();
    GFITAACABOU = false;
    POSITDEMO = DEMOW1 = DEMOW2 = 0;
    TEMPMENS = MENSDEMO = 0;
    GKEY.clear();
    GKEYBEFORE.clear();
    for (auto& m : GMESSAGE) m = TMESSAGE{};
    PROXMSG = 0;
    GBONUS = 0;
    if (GMINA.TESOUROS <= 0) {
        error = "the mine has no treasure to take";
        return false;
    }
    GRAVIDADEREFAZ();
    return true;
}

Outcome play_tokens(const std::string& tokens, int64_t limit, int64_t& frames) {
    GFITA = tokens + "W01";
    GFITAACABOU = false;
    POSITDEMO = DEMOW1 = DEMOW2 = 0;
    const auto pausa = static_cast<int64_t>(tokens.size() / 3);
    for (int64_t i = 0; i < limit; ++i) {
        QUADROBUSCA();
        ++frames;
        // In the order grutalha-sim judges a frame.
        if (GBONECO.MORTE != 0) return Outcome::Died;
        if (GJOGO.STATUS == STATUSMINACONCLUIDA) return Outcome::Completed;
        if (GJOGO.STATUS != STATUSJOGO) return Outcome::Died;
        if (POSITDEMO == pausa && DEMOW1 == 1) return Outcome::Done;
        if (GFITAACABOU) return Outcome::Stuck;
    }
    return Outcome::Stuck;
}

uint64_t state_hash() {
    // 64-bit words through a multiply-xorshift mix.
    uint64_t h = 0x9E3779B97F4A7C15ull;
    auto mistura = [&h](uint64_t v) {
        h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    };
    // The map as a sum of mixed cells, each mixed on its own: no cell waits
    // for the one before it, so the loop runs at the speed of its loads.
    // Only the mine and the ring around it: no rule reaches further, so the
    // cells beyond never change.
    const int64_t x1 = std::min<int64_t>(GMINA.LARGURA + 1, MAPXMAX), y1 = std::min<int64_t>(GMINA.ALTURA + 1, MAPYMAX);
    uint64_t mapa = 0;
    for (int64_t y = MAPYMIN; y <= y1; ++y) {
        const TOBJECT* linha = &GOBJECTS[y - MAPYMIN][0];
        for (int64_t x = MAPXMIN; x <= x1; ++x) {
            uint64_t v;
            std::memcpy(&v, &linha[x - MAPXMIN], 8);
            v ^= static_cast<uint64_t>((y - MAPYMIN) * MAPW + (x - MAPXMIN) + 1) * 0x9E3779B97F4A7C15ull;
            v ^= v >> 33;
            v *= 0xFF51AFD7ED558CCDull;
            v ^= v >> 29;
            mapa += v;
        }
    }
    mistura(mapa);
    const TBONECO& b = GBONECO;
    // The way he faces counts only while he moves or works (the drill's side
    // and the order of the gravity pass); a tape names the side it drills.
    const bool quieto = b.MOVIMENTO == 0 && b.BROCANDO == 0 && b.PICARETANDO == 0;
    for (int64_t v : {b.X, b.Y, b.MORTE, quieto ? 0 : b.DIRECAO, b.MOVIMENTO, b.EMPURRANDO, b.PASSO, b.AR,
                      b.MERGULHO, b.BLOCOS, b.OXIGENIO, b.PICARETAS, b.BROCAS, b.DINAMITES, b.DINAMITESFORTES,
                      b.PICARETANDO, b.BROCANDO, quieto ? 0 : b.LADOFERRAMENTA, b.BROCAVIROU})
        mistura(static_cast<uint64_t>(v));
    mistura(static_cast<uint64_t>(GMINA.TESOUROS));
    mistura(static_cast<uint64_t>(INICIADO));
    mistura(static_cast<uint64_t>(GJOGO.STATUS));
    return h;
}

bool start_from(const minefile::Mine& mine, const ESTADOJOGO* snapshot, std::string& error) {
    if (!start_mine(mine, error)) return false;
    if (!snapshot) return true;
    snapshot->volta();
    // Play as the search plays it: no tape of its own, no key held, the life
    // running (a snapshot of test play is played as play).
    if (GJOGO.STATUS == STATUSTESTE) GJOGO.STATUS = GJOGO.STATUSINICIO = STATUSJOGO;
    GFITA.clear();
    GFITAACABOU = false;
    POSITDEMO = DEMOW1 = DEMOW2 = 0;
    GKEY.clear();
    GKEYBEFORE.clear();
    if (GJOGO.STATUS != STATUSJOGO || GBONECO.MORTE != 0 || GMINA.TESOUROS <= 0) {
        error = "the snapshot is not of a miner alive in play with treasure left";
        return false;
    }
    GRAVIDADEREFAZ();
    return true;
}

Replay replay(const minefile::Mine& mine, const std::string& tokens, const ESTADOJOGO* snapshot) {
    Replay r;
    std::string erro;
    // The proof is the whole game: the whole gravity pass and the whole frame.
    GRAVIDADEMODO(GravidadeModo::Inteira);
    if (!start_from(mine, snapshot, erro)) return r;
    // The whole play screen without its pixels, as grutalha-sim plays a tape.
    struct ComoOSim {
        decltype(GSTATUS[0].TELA) antes = GSTATUS[STATUSJOGO].TELA;
        ComoOSim() {
            GSTATUS[STATUSJOGO].TELA = QUADROJOGO;
            DESENHOLIGADO(false);
        }
        ~ComoOSim() {
            GSTATUS[STATUSJOGO].TELA = antes;
            DESENHOLIGADO(true);
        }
    } como_o_sim;
    GFITA = tokens;
    GFITAACABOU = false;
    int64_t fim_da_fita = -1;
    for (int64_t f = 1;; ++f) {
        QUADRO();
        r.frames = f;
        if (GBONECO.MORTE != 0) {
            ++r.deaths;
            return r;
        }
        if (GJOGO.STATUS == STATUSMINACONCLUIDA) {
            r.completed = true;
            return r;
        }
        if (GJOGO.STATUS != STATUSJOGO) return r;
        if (GFITAACABOU && fim_da_fita < 0) fim_da_fita = f;
        if (fim_da_fita >= 0 && f - fim_da_fita >= 480) return r;
        if (f >= 60000) return r;
    }
}

std::string reason_words(const std::string& r) {
    if (r == "blown") return "a treasure was blown up";
    if (r == "walled") return "a treasure is walled in, with nothing left that could open the way";
    if (r == "tools") return "too few pickaxes and drills left for the rock around the treasures";
    if (r == "loads") return "too few loads left to bridge the pits on the way";
    if (r == "breath") return "too little breath and oxygen for the water on the way";
    if (r == "time") return "too little time left for the way to the treasures";
    if (r == "frames") return "the way is longer than a tape may be";
    if (r == "moves") return "every move left kills the miner or leads nowhere";
    return r;
}

std::string tape_text(const std::string& tokens, const std::string& comment) {
    std::string s = "; " + comment + "\n";
    // A line a step: a step is a move and the pause after it.
    std::string linha;
    for (size_t i = 0; i + 3 <= tokens.size(); i += 3) {
        std::string t = tokens.substr(i, 3);
        if (t[2] == ' ') t.pop_back();
        linha += (linha.empty() ? "" : " ") + t;
        if (t == "W01" || linha.size() > 60) {
            s += linha + "\n";
            linha.clear();
        }
    }
    if (!linha.empty()) s += linha + "\n";
    return s;
}

// ---------------------------------------------------------------- kept states

namespace {

ESTADOJOGO* BASE = nullptr;
std::vector<uint8_t> BASEFIXO;  // the base's fields beside the layers, in a row
// The gravity pass's set of cells at the base: a restored state's set is this
// and the cells that differ from the base.
uint64_t BASEATIVAS[MAPW];

template <typename T>
constexpr bool CAMADA = std::is_array_v<T> && sizeof(T) > 4096;

// A kept state is its differences from a reference state, the live one's
// when it is applied:
// - each layer: the cells that differ, as a 16-bit index (and, for the object
//   layer, the top bit set for a cell that is now wholly empty, which needs no
//   more), then the cell; 0xFFFF ends the layer;
// - the other fields written in a row (strings as a length and the text): its
//   length, then the runs of bytes that differ (offset, length, bytes), 0xFFFF.
constexpr uint16_t FIMCAMADA = 0xFFFF, VAZIA = 0x8000;
static_assert(MAPW * MAPH < VAZIA);

void EMFILA(std::vector<uint8_t>& v, const void* p, size_t n) {
    const auto* c = static_cast<const uint8_t*>(p);
    v.insert(v.end(), c, c + n);
}

// The miner's record is numbers and, last, the name.
size_t NUMEROSBONECO(const TBONECO& b) {
    return static_cast<size_t>(reinterpret_cast<const uint8_t*>(&b.NOME) - reinterpret_cast<const uint8_t*>(&b));
}

// The live fields beside the layers, in a row.
void FIXOS(std::vector<uint8_t>& out) {
    out.clear();
    ESTADOJOGO::pares(*BASE, [&](const auto&, const auto& vivo) {
        using T = std::remove_cvref_t<decltype(vivo)>;
        if constexpr (CAMADA<T>) {
        } else if constexpr (std::is_same_v<T, std::string>) {
            const auto n = static_cast<uint32_t>(vivo.size());
            EMFILA(out, &n, sizeof n);
            EMFILA(out, vivo.data(), n);
        } else if constexpr (std::is_same_v<T, TBONECO>) {
            // Its numbers, all before the name, then the name.
            EMFILA(out, &vivo, NUMEROSBONECO(vivo));
            const auto n = static_cast<uint32_t>(vivo.NOME.size());
            EMFILA(out, &n, sizeof n);
            EMFILA(out, vivo.NOME.data(), n);
        } else {
            static_assert(std::is_trivially_copyable_v<T>);
            EMFILA(out, &vivo, sizeof vivo);
        }
    });
}

// The live state against `ref` (its layers) and `ref_fixo` (its other fields).
void CODIFICA(const ESTADOJOGO& ref, const std::vector<uint8_t>& ref_fixo, Kept& k) {
    k.bytes.clear();
    auto& out = k.bytes;
    ESTADOJOGO::pares(ref, [&](const auto& base, const auto& vivo) {
        using T = std::remove_cvref_t<decltype(vivo)>;
        if constexpr (CAMADA<T>) {
            // Only the mine and its ring: no rule reaches the cells beyond.
            using E = std::remove_all_extents_t<T>;
            static_assert(sizeof(T) == sizeof(E) * MAPW * MAPH);
            const auto* a = reinterpret_cast<const E*>(&base);
            const auto* b = reinterpret_cast<const E*>(&vivo);
            const int64_t x1 = std::min<int64_t>(GMINA.LARGURA + 1, MAPXMAX) - MAPXMIN;
            const int64_t y1 = std::min<int64_t>(GMINA.ALTURA + 1, MAPYMAX) - MAPYMIN;
            for (int64_t y = 0; y <= y1; ++y)
                for (int64_t i = y * MAPW, fim = y * MAPW + x1; i <= fim; ++i) {
                    if constexpr (sizeof(E) == 8) {
                        uint64_t va, vb;
                        std::memcpy(&va, &a[i], 8);
                        std::memcpy(&vb, &b[i], 8);
                        if (va == vb) continue;
                        const auto n = static_cast<uint16_t>(i | (vb == 0 ? VAZIA : 0));
                        EMFILA(out, &n, 2);
                        if (vb != 0) EMFILA(out, &vb, 8);
                    } else {
                        if (std::memcmp(&a[i], &b[i], sizeof(E)) == 0) continue;
                        const auto n = static_cast<uint16_t>(i);
                        EMFILA(out, &n, 2);
                        EMFILA(out, &b[i], sizeof(E));
                    }
                }
            EMFILA(out, &FIMCAMADA, 2);
        }
    });
    static std::vector<uint8_t> fixo;
    FIXOS(fixo);
    // A few hundred bytes: the records and a move's tokens.
    if (fixo.size() >= FIMCAMADA) throw std::length_error("a play state too large to keep");
    const auto total = static_cast<uint16_t>(fixo.size());
    EMFILA(out, &total, 2);
    for (size_t i = 0; i < fixo.size();) {
        if (i < ref_fixo.size() && fixo[i] == ref_fixo[i]) {
            ++i;
            continue;
        }
        // A run: until four bytes in a row agree again, at most 255.
        size_t j = i, iguais = 0;
        while (j < fixo.size() && j - i < 255 && iguais < 4) {
            iguais = (j < ref_fixo.size() && fixo[j] == ref_fixo[j]) ? iguais + 1 : 0;
            ++j;
        }
        const size_t n = j - i - iguais;
        const auto o = static_cast<uint16_t>(i);
        const auto l = static_cast<uint8_t>(n);
        EMFILA(out, &o, 2);
        EMFILA(out, &l, 1);
        EMFILA(out, fixo.data() + i, n);
        i += n;
    }
    EMFILA(out, &FIMCAMADA, 2);
}

// Applies `k` to the live state, which is the state it was made against; the
// cells it changes join the gravity pass's set.
void APLICA(const Kept& k) {
    size_t pos = 0;
    auto tira = [&](void* p, size_t n) {
        std::memcpy(p, k.bytes.data() + pos, n);
        pos += n;
    };
    uint64_t* ativas = GRAVIDADEATIVAS();
    ESTADOJOGO::pares(*BASE, [&](const auto&, auto& vivo) {
        using T = std::remove_cvref_t<decltype(vivo)>;
        if constexpr (CAMADA<T>) {
            using E = std::remove_all_extents_t<T>;
            auto* b = reinterpret_cast<E*>(&vivo);
            for (;;) {
                uint16_t n;
                tira(&n, 2);
                if (n == FIMCAMADA) break;
                if constexpr (sizeof(E) == 8) {
                    const uint16_t i = n & ~VAZIA;
                    if (n & VAZIA) b[i] = E{};
                    else tira(&b[i], 8);
                    ativas[i % MAPW] |= 1ull << (i / MAPW);
                } else {
                    tira(&b[n], sizeof(E));
                }
            }
        }
    });
    static std::vector<uint8_t> fixo;
    FIXOS(fixo);
    uint16_t total;
    tira(&total, 2);
    fixo.resize(total);
    for (;;) {
        uint16_t o;
        tira(&o, 2);
        if (o == FIMCAMADA) break;
        uint8_t l;
        tira(&l, 1);
        tira(fixo.data() + o, l);
    }
    size_t q = 0;
    ESTADOJOGO::pares(*BASE, [&](const auto&, auto& vivo) {
        using T = std::remove_cvref_t<decltype(vivo)>;
        if constexpr (CAMADA<T>) {
        } else if constexpr (std::is_same_v<T, std::string>) {
            uint32_t n;
            std::memcpy(&n, fixo.data() + q, sizeof n);
            q += sizeof n;
            vivo.assign(reinterpret_cast<const char*>(fixo.data() + q), n);
            q += n;
        } else if constexpr (std::is_same_v<T, TBONECO>) {
            const size_t numeros = NUMEROSBONECO(vivo);
            std::memcpy(static_cast<void*>(&vivo), fixo.data() + q, numeros);
            q += numeros;
            uint32_t n;
            std::memcpy(&n, fixo.data() + q, sizeof n);
            q += sizeof n;
            vivo.NOME.assign(reinterpret_cast<const char*>(fixo.data() + q), n);
            q += n;
        } else {
            std::memcpy(&vivo, fixo.data() + q, sizeof vivo);
            q += sizeof vivo;
        }
    });
}

}  // namespace

void keep_base() {
    static ESTADOJOGO base;
    base.guarda();
    BASE = &base;
    FIXOS(BASEFIXO);
    GRAVIDADEREFAZ();
    std::memcpy(BASEATIVAS, GRAVIDADEATIVAS(), sizeof BASEATIVAS);
}

void keep(Kept& k) { CODIFICA(*BASE, BASEFIXO, k); }

void restore(const Kept& k) {
    BASE->volta();
    std::memcpy(GRAVIDADEATIVAS(), BASEATIVAS, sizeof BASEATIVAS);
    APLICA(k);
}

// ---------------------------------------------------------------- the search

namespace {

using Relogio = std::chrono::steady_clock;

// The kinds of a cell, read through the rules' own tables.
const TCOMPORT& K(int64_t x, int64_t y) { return COMPORTCELULA(x, y); }
int64_t VALORCELULA(int64_t x, int64_t y) { return GOBJECTDATA[GOBJECT(x, y).OBJETO % NKINDS].VALOR; }
bool TESOUROEM(int64_t x, int64_t y) {
    const int64_t v = VALORCELULA(x, y);
    return v >= 7 && v <= 22;
}
bool ITEMEM(int64_t x, int64_t y) {
    const int64_t v = VALORCELULA(x, y);
    return v >= 1 && v <= 6;
}
bool NAMINA(int64_t x, int64_t y) { return x >= 0 && y >= 0 && x <= GMINA.LARGURA && y <= GMINA.ALTURA; }
// Nothing the miner does can ever open this cell: it cannot be entered,
// broken, blown up, pushed or made to fall, and it is no ladder.
bool PERMANENTE(int64_t x, int64_t y) {
    if (!NAMINA(x, y)) return true;
    const TCOMPORT& c = K(x, y);
    return c.ACESSO == 0 && c.FRAGILIDADE == 0 && c.CAI == 0 && c.SUBIVEL == 0 && c.VAZIO == 0 &&
           GOBJECT(x, y).CAINDO == 0;
}
// A charge, stored or burning.
bool CARGAEM(int64_t x, int64_t y) {
    return NAMINA(x, y) && GOBJECT(x, y).OBJETO >= 77 && GOBJECT(x, y).OBJETO <= 80;
}
bool BROCAVELEM(int64_t x, int64_t y) { return K(x, y).FRAGILIDADE == 2 && GOBJECT(x, y).CAINDO == 0; }

constexpr int64_t W = MAPXMAX + 1, H = MAPYMAX + 1;  // cells 0..99 x 0..59 as an index
int64_t IDX(int64_t x, int64_t y) { return y * W + x; }

// What the search knows of the live state beyond its hash.
// Why a state was dropped as a dead end; the search names the reasons that
// dropped its last states when it runs out of them.
enum Motivo : int { NENHUM = -1, EXPLODIDO, MURADO, FERRAMENTAS, CARGAS, FOLEGOCURTO, TEMPOCURTO, LIMITE, NMOTIVOS };
const char* const MOTIVOS[NMOTIVOS] = {"blown", "walled", "tools", "loads", "breath", "time", "frames"};

struct Avaliacao {
    Motivo motivo = NENHUM;    // when not viable
    bool viavel = false;       // every treasure left can still be reached, somehow
    int64_t distancia = 0;     // to the nearest treasure, in cells, through anything not permanent
    int64_t tesouros = 0;      // left
    int64_t esquerda = 0, direita = 0;  // the columns of the outermost treasures left
    int64_t mais_longe = 0;    // against the clock: the cells to the farthest treasure
};

// The cost of opening and entering a cell on the way to a treasure, by what
// it takes: walking or digging, a tool in hand, a push, or something the
// miner holds nothing for yet (it may come from supplies further on).
int64_t CUSTO(int64_t x, int64_t y) {
    const TCOMPORT& c = K(x, y);
    const TBONECO& b = GBONECO;
    if (c.MATA == 0 && c.ACESSO > 0) return 1;
    if (c.CAI == 1 && c.ACESSO == 0) return c.PESO <= 2 ? 4 : 12;
    const bool cargas = b.DINAMITES + b.DINAMITESFORTES > 0;
    if (c.FRAGILIDADE == 2) return b.PICARETAS + b.BROCAS > 0 || cargas ? 4 : 12;
    if (c.FRAGILIDADE == 1) return cargas ? 4 : 12;
    return 6;
}

// The cells that can never open in the live state, by what is left to open
// them with. Beside what is permanent by kind: with no pickaxe, drill or charge
// in hand, none among the supplies on the map and no stored charge, nothing
// breaks rock again, a hazard stays, and a boulder stays where it rests on
// what stays (it cannot be pushed). Loads can still be pushed.
bool FIXO[H * W];

void MARCAFIXOS() {
    const int64_t L = GMINA.LARGURA, A = GMINA.ALTURA;
    const TBONECO& b = GBONECO;
    bool quebra = b.PICARETAS + b.BROCAS + b.DINAMITES + b.DINAMITESFORTES > 0;
    for (int64_t y = 0; y <= A && !quebra; ++y)
        for (int64_t x = 0; x <= L && !quebra; ++x) {
            quebra = CARGAEM(x, y) || (ITEMEM(x, y) && VALORCELULA(x, y) >= 3);
        }
    for (int64_t y = A; y >= 0; --y)
        for (int64_t x = 0; x <= L; ++x) {
            bool f = PERMANENTE(x, y);
            if (!f && !quebra && GOBJECT(x, y).CAINDO == 0) {
                const TCOMPORT& c = K(x, y);
                if (c.MATA == 1) f = true;
                else if (c.FRAGILIDADE == 2 && c.CAI == 0) f = true;
                else if (c.FRAGILIDADE == 2 && c.PESO > 2) f = y >= A || FIXO[IDX(x, y + 1)];
            }
            FIXO[IDX(x, y)] = f;
        }
}

// Are there tools enough left to open a way to every treasure? Only asked
// where no charge is anywhere (in hand, among the supplies, stored), so that
// every opening of rock is one pickaxe or one drill breaking one cell. The
// cells that open without a tool fall into pockets (as if the miner could
// also go up anywhere); a pocket with treasure, not the miner's, is entered
// only through a breakable cell beside it, and pockets with no such cell in
// common need a tool each.
bool FERRAMENTASBASTAM(bool& murado) {
    murado = false;
    const int64_t L = GMINA.LARGURA, A = GMINA.ALTURA;
    const TBONECO& b = GBONECO;
    if (b.DINAMITES + b.DINAMITESFORTES > 0) return true;
    int64_t ferramentas = b.PICARETAS + b.BROCAS;
    for (int64_t y = 0; y <= A; ++y)
        for (int64_t x = 0; x <= L; ++x) {
            if (CARGAEM(x, y)) return true;
            if (ITEMEM(x, y) && VALORCELULA(x, y) >= 5) return true;
            if (ITEMEM(x, y) && VALORCELULA(x, y) >= 3) ++ferramentas;
        }
    auto rocha = [](int64_t x, int64_t y) { return K(x, y).FRAGILIDADE == 2 && K(x, y).CAI == 0; };
    static int32_t bolsa[H * W];
    static bool usada[H * W];
    static std::vector<int32_t> fila;
    for (int64_t y = 0; y <= A; ++y)
        for (int64_t x = 0; x <= L; ++x) bolsa[IDX(x, y)] = -1, usada[IDX(x, y)] = false;
    static const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
    int32_t bolsas = 0;
    int64_t precisa = 0;
    const int64_t minha = IDX(b.X, b.Y);
    for (int64_t y0 = 0; y0 <= A; ++y0)
        for (int64_t x0 = 0; x0 <= L; ++x0) {
            const int64_t i0 = IDX(x0, y0);
            if (bolsa[i0] >= 0 || FIXO[i0] || rocha(x0, y0)) continue;
            // One pocket: its cells, whether it holds treasure or the miner.
            const int32_t n = bolsas++;
            fila.assign(1, static_cast<int32_t>(i0));
            bolsa[i0] = n;
            bool tesouro = false, miner = false;
            for (size_t k = 0; k < fila.size(); ++k) {
                const int64_t i = fila[k], x = i % W, y = i / W;
                tesouro = tesouro || TESOUROEM(x, y);
                miner = miner || i == minha;
                for (int d = 0; d < 4; ++d) {
                    const int64_t nx = x + dx[d], ny = y + dy[d];
                    if (!NAMINA(nx, ny)) continue;
                    const int64_t j = IDX(nx, ny);
                    if (bolsa[j] >= 0 || FIXO[j] || rocha(nx, ny)) continue;
                    bolsa[j] = n;
                    fila.push_back(static_cast<int32_t>(j));
                }
            }
            if (!tesouro || miner) continue;
            // The breakable cells beside it; it counts when none serves a
            // pocket counted before.
            bool livre = true;
            for (int pass = 0; pass < 2; ++pass)
                for (const int32_t i : fila)
                    for (int d = 0; d < 4; ++d) {
                        const int64_t nx = i % W + dx[d], ny = i / W + dy[d];
                        if (!NAMINA(nx, ny) || FIXO[IDX(nx, ny)] || !rocha(nx, ny)) continue;
                        if (pass == 0) livre = livre && !usada[IDX(nx, ny)];
                        else if (livre) usada[IDX(nx, ny)] = true;
                    }
            if (livre) ++precisa;
            // No breakable cell beside it at all: walled in for good.
            bool porta = false;
            for (const int32_t i : fila)
                for (int d = 0; d < 4 && !porta; ++d) {
                    const int64_t nx = i % W + dx[d], ny = i / W + dy[d];
                    porta = NAMINA(nx, ny) && !FIXO[IDX(nx, ny)] && rocha(nx, ny);
                }
            if (!porta) murado = true;
        }
    return precisa <= ferramentas;
}

// Whether the search's distance to a resting treasure leads to where it is
// opened (set for each round of a worker's search).
bool ABERTURAS = true;

// The cheapest way (in `dist`) to a place where the miner can open cell (x, y):
// digging into it, a tool or a charge beside it, or a charge lit beside any
// stored charge whose blast reaches it, through a chain of stored charges.
// -1 when there is none.
// `cargas` holds every charge on the map.
int64_t ABERTURA(int64_t x, int64_t y, const int32_t* dist, const std::vector<std::pair<int64_t, int64_t>>& cargas) {
    static std::vector<std::pair<int64_t, int64_t>> cadeia;
    cadeia.clear();
    auto atinge = [](std::pair<int64_t, int64_t> c, int64_t zx, int64_t zy) {
        const int64_t forca = (GOBJECT(c.first, c.second).OBJETO - 77) / 2;
        return std::abs(c.first - zx) <= 1 && std::abs(c.second - zy) <= forca;
    };
    // The charges whose blast reaches the cell, and the ones reaching those.
    std::vector<bool> posta(cargas.size(), false);
    for (size_t i = 0; i < cargas.size(); ++i)
        if (atinge(cargas[i], x, y)) posta[i] = true, cadeia.push_back(cargas[i]);
    for (size_t k = 0; k < cadeia.size(); ++k)
        for (size_t i = 0; i < cargas.size(); ++i)
            if (!posta[i] && atinge(cargas[i], cadeia[k].first, cadeia[k].second))
                posta[i] = true, cadeia.push_back(cargas[i]);
    int64_t melhor = -1;
    auto ve = [&](int64_t px, int64_t py) {
        if (!NAMINA(px, py)) return;
        const int32_t d = dist[IDX(px, py)];
        if (d >= 0 && (melhor < 0 || d < melhor)) melhor = d;
    };
    if (K(x, y).ACESSO > 0) ve(x, y);
    cadeia.push_back({x, y});
    for (const auto& c : cadeia)
        for (int64_t dy = -1; dy <= 1; ++dy)
            for (int64_t dx = -1; dx <= 1; ++dx)
                if (dx != 0 || dy != 0) ve(c.first + dx, c.second + dy);
    return melhor;
}

// Are there loads enough to bridge the pits on the way? The miner walks from
// where he stands, digs down, climbs ladders and falls where nothing holds
// him; he never goes up but on a ladder. A pit he cannot come out of, or one
// whose fall kills, is crossed only when it is filled up to the floor, an
// object that falls for each cell of its depth, and a filled cell stays
// filled. Every way to each treasure is searched for the fewest such cells
// (a cheapest-path search, the filled cells its cost); the treasure that needs
// the most needs at least that many objects that can still fall into place:
// loads and boulders not held for good, blocks in hand and among the supplies.
// Everything else counts as open as it may ever be (rock that can still be
// broken, a load that can still be pushed), so no way that exists is missed.
bool CARGASBASTAM() {
    const int64_t L = GMINA.LARGURA, A = GMINA.ALTURA;
    const TBONECO& b = GBONECO;
    int64_t enchimento = b.BLOCOS;
    for (int64_t y = 0; y <= A; ++y)
        for (int64_t x = 0; x <= L; ++x) {
            if (ITEMEM(x, y) && VALORCELULA(x, y) == 2) ++enchimento;
            else if (K(x, y).CAI == 1 && !TESOUROEM(x, y) && !ITEMEM(x, y) && !CARGAEM(x, y) && !FIXO[IDX(x, y)])
                ++enchimento;
        }
    auto livre = [&](int64_t x, int64_t y) { return NAMINA(x, y) && !FIXO[IDX(x, y)]; };
    // He rests in (x, y): on a ladder, at the bottom, or over something solid
    // or held for good (a hazard held for good is no floor: it kills).
    auto apoio = [&](int64_t x, int64_t y) {
        if (y >= A || K(x, y).SUBIVEL != 0) return true;
        const TCOMPORT& c = K(x, y + 1);
        return (c.SOLIDO != 0 || FIXO[IDX(x, y + 1)]) && c.MATA == 0;
    };
    // The cells below (x, y) down to what stops a fall: -1 when it is a hazard
    // held for good (the fall kills).
    auto queda = [&](int64_t x, int64_t y) -> int64_t {
        int64_t cy = y;
        while (!apoio(x, cy)) {
            if (K(x, cy + 1).MATA == 1 && FIXO[IDX(x, cy + 1)]) return -1;
            ++cy;
        }
        return cy;
    };
    static int32_t custo[H * W], entrou[H * W];
    for (int64_t y = 0; y <= A; ++y)
        for (int64_t x = 0; x <= L; ++x) custo[IDX(x, y)] = entrou[IDX(x, y)] = -1;
    // Resting places, cheapest first.
    using Par = std::pair<int32_t, int32_t>;  // (cost, cell)
    static std::vector<Par> monte;
    monte.clear();
    auto entra = [&](int64_t i, int32_t c) {
        if (entrou[i] < 0 || c < entrou[i]) entrou[i] = c;
    };
    auto pousa = [&](int64_t i, int32_t c) {
        entra(i, c);
        if (custo[i] >= 0 && custo[i] <= c) return;
        custo[i] = c;
        monte.push_back({c, static_cast<int32_t>(i)});
        std::push_heap(monte.begin(), monte.end(), std::greater<>());
    };
    if (!NAMINA(b.X, b.Y)) return true;
    {
        const int64_t py = queda(b.X, b.Y);
        if (py < 0) return true;  // falling to his death already: not this test's to judge
        for (int64_t y = b.Y; y <= py; ++y) entra(IDX(b.X, y), 0);
        pousa(IDX(b.X, py), 0);
    }
    // From a resting place into the cell beside or below, then the fall; or
    // the cell beside made a floor by filling the pit under it.
    auto vai = [&](int64_t nx, int64_t ny, int32_t c, bool lado) {
        if (!livre(nx, ny)) return;
        entra(IDX(nx, ny), c);
        const int64_t py = queda(nx, ny);
        if (py >= 0) {
            for (int64_t yy = ny; yy <= py; ++yy) entra(IDX(nx, yy), c);
            pousa(IDX(nx, py), c);
        }
        if (lado && !apoio(nx, ny)) {
            int32_t fundo = 0;
            // Objects fall into every cell that is not solid.
            for (int64_t yy = ny + 1; yy <= A && K(nx, yy).SOLIDO == 0 && !(FIXO[IDX(nx, yy)] && K(nx, yy).MATA == 0);
                 ++yy)
                ++fundo;
            if (fundo > 0) pousa(IDX(nx, ny), c + fundo);
        }
    };
    while (!monte.empty()) {
        std::pop_heap(monte.begin(), monte.end(), std::greater<>());
        const auto [c, i] = monte.back();
        monte.pop_back();
        if (custo[i] != c) continue;
        const int64_t x = i % W, y = i / W;
        vai(x + 1, y, c, true);
        vai(x - 1, y, c, true);
        if (K(x, y).SUBIVEL != 0 && y > 0 && livre(x, y - 1)) pousa(IDX(x, y - 1), c);
        if (y < A) vai(x, y + 1, c, false);
    }
    int64_t precisa = 0;
    for (int64_t y = 0; y <= A; ++y)
        for (int64_t x = 0; x <= L; ++x) {
            if (!TESOUROEM(x, y)) continue;
            int64_t melhor = -1;
            for (int64_t yy = y; yy <= A && (yy == y || !FIXO[IDX(x, yy)]); ++yy)
                if (entrou[IDX(x, yy)] >= 0 && (melhor < 0 || entrou[IDX(x, yy)] < melhor)) melhor = entrou[IDX(x, yy)];
            if (melhor < 0) return true;  // out of this walk's reach: left to the other tests
            precisa = std::max(precisa, melhor);
        }
    return precisa <= enchimento;
}

// Is there breath enough for the water on the way? Breath runs out a unit a
// tick (a cell's move) under water; full breath lasts 11 ticks and a bottle of
// oxygen 100 more. Under water, the miner must reach air; every treasure under
// water must be reached from the nearest air. Both count the water cells of
// the shortest way through anything not held for good, up as well as down
// (more than the miner can do), and every bottle on the map as his.
bool FOLEGOBASTA() {
    const int64_t L = GMINA.LARGURA, A = GMINA.ALTURA;
    const TBONECO& b = GBONECO;
    int64_t garrafas = b.OXIGENIO;
    bool tesouro_na_agua = false;
    for (int64_t y = 0; y <= A; ++y)
        for (int64_t x = 0; x <= L; ++x) {
            if (ITEMEM(x, y) && VALORCELULA(x, y) == 1) ++garrafas;
            if (TESOUROEM(x, y) && FUNDO(x, y) == 0) tesouro_na_agua = true;
        }
    const bool submerso = NAMINA(b.X, b.Y) && FUNDO(b.X, b.Y) == 0;
    if (!submerso && !tesouro_na_agua) return true;
    // Water cells from the nearest air, through cells not held for good.
    static int32_t agua[H * W];
    static std::deque<int32_t> fila;
    fila.clear();
    for (int64_t y = 0; y <= A; ++y)
        for (int64_t x = 0; x <= L; ++x) {
            const int64_t i = IDX(x, y);
            agua[i] = -1;
            if (FUNDO(x, y) != 0 && !FIXO[i]) {
                agua[i] = 0;
                fila.push_back(static_cast<int32_t>(i));
            }
        }
    static const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
    while (!fila.empty()) {
        const int64_t i = fila.front();
        fila.pop_front();
        const int64_t x = i % W, y = i / W;
        for (int d = 0; d < 4; ++d) {
            const int64_t nx = x + dx[d], ny = y + dy[d];
            if (!NAMINA(nx, ny) || FIXO[IDX(nx, ny)] || agua[IDX(nx, ny)] >= 0) continue;
            agua[IDX(nx, ny)] = agua[i] + 1;  // water: air cells were all seeded
            fila.push_back(static_cast<int32_t>(IDX(nx, ny)));
        }
    }
    const int64_t margem = 2;  // the tick under way, and the move in progress
    if (submerso) {
        const int32_t d = agua[IDX(b.X, b.Y)];
        if (d < 0) return true;  // no air reachable at all: the other tests judge the treasures
        if (d - 1 > b.AR + 1 + 100 * garrafas + margem) return false;
    }
    for (int64_t y = 0; y <= A; ++y)
        for (int64_t x = 0; x <= L; ++x)
            if (TESOUROEM(x, y) && FUNDO(x, y) == 0) {
                const int32_t d = agua[IDX(x, y)];
                if (d >= 0 && d > 11 + 100 * garrafas + margem && !submerso) return false;
            }
    return true;
}

// Every cell that can still open, cheapest first, as if the miner could go
// anywhere but up without a ladder: the nearest treasure's cost, and whether
// every treasure on the map can be reached at all.
Avaliacao AVALIA() {
    static int32_t dist[H * W];
    constexpr int FAIXAS = 16;  // above the dearest cell
    static std::vector<int32_t> faixa[FAIXAS];
    Avaliacao a;
    a.tesouros = GMINA.TESOUROS;
    const int64_t L = GMINA.LARGURA, A = GMINA.ALTURA;
    int64_t no_mapa = 0;
    for (int64_t y = 0; y <= A; ++y)
        for (int64_t x = 0; x <= L; ++x) {
            dist[IDX(x, y)] = -1;
            if (TESOUROEM(x, y)) ++no_mapa;
        }
    // A treasure gone (blown up) can never be taken.
    if (no_mapa < GMINA.TESOUROS) {
        a.motivo = EXPLODIDO;
        return a;
    }
    const int64_t bx = GBONECO.X, by = GBONECO.Y;
    a.motivo = MURADO;
    if (!NAMINA(bx, by)) return a;
    MARCAFIXOS();
    bool murado = false;
    if (!FERRAMENTASBASTAM(murado)) {
        a.motivo = murado ? MURADO : FERRAMENTAS;
        return a;
    }
    for (auto& f : faixa) f.clear();
    int64_t achados = 0, pendentes = 1;
    a.distancia = -1;
    dist[IDX(bx, by)] = 0;
    faixa[0].push_back(static_cast<int32_t>(IDX(bx, by)));
    for (int64_t d = 0; pendentes > 0; ++d) {
        auto& f = faixa[d % FAIXAS];
        while (!f.empty()) {
            const int64_t i = f.back();
            f.pop_back();
            --pendentes;
            if (dist[i] != d) continue;  // reached cheaper since
            const int64_t x = i % W, y = i / W;
            static const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
            for (int k = 0; k < 4; ++k) {
                const int64_t nx = x + dx[k], ny = y + dy[k];
                if (!NAMINA(nx, ny) || FIXO[IDX(nx, ny)]) continue;
                // Up only from a ladder: nothing else lifts the miner, and
                // no ladder is ever made.
                if (dy[k] < 0 && K(x, y).SUBIVEL == 0) continue;
                const int64_t nd = d + CUSTO(nx, ny);
                const int64_t j = IDX(nx, ny);
                if (dist[j] >= 0 && dist[j] <= nd) continue;
                dist[j] = static_cast<int32_t>(nd);
                faixa[nd % FAIXAS].push_back(static_cast<int32_t>(j));
                ++pendentes;
            }
        }
    }
    static std::vector<std::pair<int64_t, int64_t>> cargas;
    cargas.clear();
    bool com_cargas = false;
    // A treasure falls when what holds it goes: it is within reach where the
    // miner reaches any cell it could drop to.
    for (int64_t y = 0; y <= A; ++y)
        for (int64_t x = 0; x <= L; ++x) {
            if (!TESOUROEM(x, y)) continue;
            int64_t melhor = dist[IDX(x, y)];
            for (int64_t yy = y + 1; yy <= A && !FIXO[IDX(x, yy)]; ++yy)
                if (dist[IDX(x, yy)] >= 0 && (melhor < 0 || dist[IDX(x, yy)] < melhor)) melhor = dist[IDX(x, yy)];
            if (melhor < 0) continue;
            if (achados == 0 || x < a.esquerda) a.esquerda = x;
            if (achados == 0 || x > a.direita) a.direita = x;
            ++achados;
            // For the order: a treasure resting on something comes down only
            // when that opens, so the way to it leads to where it is opened.
            if (ABERTURAS && y < A && K(x, y + 1).VAZIO == 0 && !FIXO[IDX(x, y + 1)] && GOBJECT(x, y).CAINDO == 0) {
                if (!com_cargas) {  // the list is made once, when first needed
                    com_cargas = true;
                    for (int64_t cy = 0; cy <= A; ++cy)
                        for (int64_t cx = 0; cx <= L; ++cx)
                            if (CARGAEM(cx, cy)) cargas.push_back({cx, cy});
                }
                const int64_t abre = ABERTURA(x, y + 1, dist, cargas);
                const int64_t direto = dist[IDX(x, y)];
                melhor = abre < 0 ? melhor + 24 : direto >= 0 ? std::min(direto, abre) : abre;
            }
            if (a.distancia < 0 || melhor < a.distancia) a.distancia = melhor;
        }
    a.viavel = achados >= no_mapa && a.distancia >= 0;
    if (!a.viavel) return a;
    // Against the clock: the cells to the farthest treasure, a move each, by
    // the same ways (up only from a ladder, through anything not held for good).
    if (GMINA.TEMPOLIMITE != 0) {
        static int32_t passos[H * W];
        static std::vector<int32_t> fila;
        for (int64_t y = 0; y <= A; ++y)
            for (int64_t x = 0; x <= L; ++x) passos[IDX(x, y)] = -1;
        fila.assign(1, static_cast<int32_t>(IDX(bx, by)));
        passos[IDX(bx, by)] = 0;
        static const int ddx[] = {1, -1, 0, 0}, ddy[] = {0, 0, 1, -1};
        for (size_t k = 0; k < fila.size(); ++k) {
            const int64_t i = fila[k], x = i % W, y = i / W;
            for (int d = 0; d < 4; ++d) {
                const int64_t nx = x + ddx[d], ny = y + ddy[d];
                if (!NAMINA(nx, ny) || FIXO[IDX(nx, ny)] || passos[IDX(nx, ny)] >= 0) continue;
                if (ddy[d] < 0 && K(x, y).SUBIVEL == 0) continue;
                passos[IDX(nx, ny)] = passos[i] + 1;
                fila.push_back(static_cast<int32_t>(IDX(nx, ny)));
            }
        }
        for (int64_t y = 0; y <= A; ++y)
            for (int64_t x = 0; x <= L; ++x) {
                if (!TESOUROEM(x, y)) continue;
                int64_t perto = passos[IDX(x, y)];
                for (int64_t yy = y + 1; yy <= A && !FIXO[IDX(x, yy)]; ++yy)
                    if (passos[IDX(x, yy)] >= 0 && (perto < 0 || passos[IDX(x, yy)] < perto)) perto = passos[IDX(x, yy)];
                a.mais_longe = std::max(a.mais_longe, perto);
            }
    }
    if (!CARGASBASTAM()) {
        a.viavel = false;
        a.motivo = CARGAS;
    } else if (!FOLEGOBASTA()) {
        a.viavel = false;
        a.motivo = FOLEGOCURTO;
    } else {
        a.motivo = NENHUM;
    }
    return a;
}

// Is there time left to take every treasure? Treasures fall only straight
// down, so the miner must walk to the column of each: at least to the nearer
// outermost one and across to the other, and at least as many cells as the
// way to the farthest one, a move of a cell every QUADROSCELULA frames. The
// game clock counts a unit every 64 frames.
bool A_TEMPO(const Avaliacao& a) {
    if (GMINA.TEMPOLIMITE == 0) return true;
    const int64_t x = GBONECO.X, e = a.esquerda, d = a.direita;
    const int64_t colunas = x < e ? d - x : x > d ? x - e : (d - e) + std::min(x - e, d - x);
    const int64_t resta = (static_cast<int64_t>(GMINA.TEMPOLIMITE) - GBONECO.TEMPO + 1) * 64;
    const int64_t celulas = std::max(colunas, a.mais_longe);
    return (celulas - 1) * GJOGO.QUADROSCELULA <= resta;
}

// ------------------------------------------------ the moves from a state

std::string FICHA(char c, int64_t n) {
    char s[8];
    std::snprintf(s, sizeof s, "%c%02d", c, static_cast<int>(std::clamp<int64_t>(n, 0, 99)));
    return s;
}

struct Lance {
    std::string fichas;
    int64_t limite = 0;
};

// Where the miner comes to rest after entering (x, y): on a ladder, on
// something solid, or at the bottom row. -1 when he would fall into death.
int64_t POUSO(int64_t x, int64_t y) {
    for (;;) {
        if (K(x, y).SUBIVEL != 0 || y >= GMINA.ALTURA) return y;
        const TCOMPORT& baixo = K(x, y + 1);
        if (baixo.MATA == 1) return -1;
        if (baixo.SOLIDO != 0) return y;
        ++y;
    }
}
bool ENTRAVEL(int64_t x, int64_t y) { return NAMINA(x, y) && K(x, y).MATA == 0 && K(x, y).ACESSO > 0; }

// The walk graph of the present cells: from a place of rest, one step left,
// right, up a ladder or down (digging), and the fall after it.
struct Caminhos {
    int32_t pai[H * W];
    int32_t dist[H * W];
    std::vector<int32_t> ordem;  // reached places, nearest first
};

void CAMINHA(Caminhos& c) {
    const int64_t L = GMINA.LARGURA, A = GMINA.ALTURA;
    for (int64_t y = 0; y <= A; ++y)
        for (int64_t x = 0; x <= L; ++x) c.dist[IDX(x, y)] = -1;
    c.ordem.clear();
    const int64_t bx = GBONECO.X, by = GBONECO.Y;
    if (!NAMINA(bx, by)) return;
    c.dist[IDX(bx, by)] = 0;
    c.pai[IDX(bx, by)] = -1;
    c.ordem.push_back(static_cast<int32_t>(IDX(bx, by)));
    for (size_t k = 0; k < c.ordem.size(); ++k) {
        const int64_t i = c.ordem[k], x = i % W, y = i / W;
        auto vai = [&](int64_t nx, int64_t ny) {
            if (!ENTRAVEL(nx, ny)) return;
            const int64_t py = POUSO(nx, ny);
            if (py < 0 || c.dist[IDX(nx, py)] >= 0) return;
            c.dist[IDX(nx, py)] = c.dist[i] + 1 + static_cast<int32_t>(py - ny);
            c.pai[IDX(nx, py)] = static_cast<int32_t>(i);
            c.ordem.push_back(static_cast<int32_t>(IDX(nx, py)));
        };
        vai(x + 1, y);
        vai(x - 1, y);
        if (K(x, y).SUBIVEL == 1 && y > 0) vai(x, y - 1);
        if (y < A && (K(x, y + 1).SUBIVEL == 1 || K(x, y + 1).ACESSO > 0)) vai(x, y + 1);
    }
}

// The tokens that walk the path to place `alvo`: a walk to each new column,
// a climb or drop to each new row, runs in one direction as one token.
std::string ROTA(const Caminhos& c, int64_t alvo) {
    std::vector<int64_t> passos;
    for (int64_t i = alvo; i >= 0; i = c.pai[i]) passos.push_back(i);
    std::reverse(passos.begin(), passos.end());
    std::vector<std::string> f;
    auto poe = [&](const std::string& t) {
        if (!f.empty() && f.back()[0] == t[0]) f.back() = t;
        else f.push_back(t);
    };
    for (size_t k = 1; k < passos.size(); ++k) {
        const int64_t x0 = passos[k - 1] % W, y0 = passos[k - 1] / W;
        const int64_t x1 = passos[k] % W, y1 = passos[k] / W;
        if (x1 != x0) {
            poe(FICHA(x1 > x0 ? 'R' : 'L', x1));
            if (y1 != y0) poe(FICHA('D', y1));
        } else {
            poe(FICHA(y1 < y0 ? 'U' : 'D', y1));
        }
    }
    std::string s;
    for (const auto& t : f) s += t;
    return s;
}

// Something over (x, y) that falls when nothing holds it, and is no treasure or
// supply the miner would rather take.
bool SUSTENTA(int64_t x, int64_t y) {
    return y > 0 && K(x, y - 1).CAI == 1 && !TESOUROEM(x, y - 1) && !ITEMEM(x, y - 1);
}

void LANCES(std::vector<Lance>& out, Caminhos& c) {
    out.clear();
    const TBONECO& b = GBONECO;
    const int64_t x = b.X, y = b.Y, F = GJOGO.QUADROSCELULA;
    const int64_t passo = 4 * F + 16;
    // One step each way: digging, pushing, climbing.
    if (x < GMINA.LARGURA && !PERMANENTE(x + 1, y)) out.push_back({FICHA('R', x + 1), passo});
    if (x > 0 && !PERMANENTE(x - 1, y)) out.push_back({FICHA('L', x - 1), passo});
    if (y > 0 && K(x, y).SUBIVEL == 1 && ENTRAVEL(x, y - 1)) out.push_back({FICHA('U', y - 1), passo});
    if (y < GMINA.ALTURA && (K(x, y + 1).SUBIVEL == 1 || ENTRAVEL(x, y + 1)))
        out.push_back({FICHA('D', y + 1), passo + 8 * F});
    // The tools where they apply.
    if (b.PICARETAS > 0 && K(x, y + 1).FRAGILIDADE == 2) out.push_back({"IX ", 3 * F + 8});
    if (b.BROCAS > 0 && BROCAVELEM(x + 1, y)) out.push_back({"ICR", 3 * F + 8});
    if (b.BROCAS > 0 && BROCAVELEM(x - 1, y)) out.push_back({"ICL", 3 * F + 8});
    if (K(x, y).VAZIO == 1) {
        if (b.DINAMITES > 0) out.push_back({"IV ", 8});
        if (b.DINAMITESFORTES > 0) out.push_back({"IB ", 8});
    }
    // A block is a prop: it holds up what would fall into the cell he stands in.
    if (b.BLOCOS > 0 && K(x, y).SOLIDO == 0 && SUSTENTA(x, y)) out.push_back({"IZ ", 8});
    // Waits: for things to fall, and for a fuse to burn down.
    out.push_back({"W16", 40});
    bool pavio = false;
    for (int64_t py = 0; py <= GMINA.ALTURA && !pavio; ++py)
        for (int64_t px = 0; px <= GMINA.LARGURA && !pavio; ++px)
            pavio = CARGAEM(px, py) && GOBJECT(px, py).CONTADOR > 0;
    if (pavio) out.push_back({"W48", 72});

    // Walks to the places worth going to: treasures, supplies, and the places
    // where a tool or a push applies, nearest first.
    CAMINHA(c);
    int tesouros = 0, itens = 0, outros = 0;
    for (size_t k = 1; k < c.ordem.size(); ++k) {
        const int64_t i = c.ordem[k], px = i % W, py = i / W;
        if (c.dist[i] <= 1) continue;  // the single steps above
        bool quer = false;
        if (TESOUROEM(px, py) && tesouros < 4) quer = true, ++tesouros;
        else if (ITEMEM(px, py) && itens < 3) quer = true, ++itens;
        else if (outros < 8) {
            // A charge lit there would break rock or a hazard, or set off a
            // stored charge: a small one blasts its row, a large one the
            // rows above and below too.
            auto abre = [](int64_t ox, int64_t oy) {
                const TCOMPORT& o = K(ox, oy);
                return CARGAEM(ox, oy) || (NAMINA(ox, oy) && o.FRAGILIDADE > 0 && (o.ACESSO == 0 || o.MATA == 1));
            };
            bool explosao = b.DINAMITES > 0 && (abre(px - 1, py) || abre(px + 1, py));
            for (int64_t dy = -1; dy <= 1 && b.DINAMITESFORTES > 0 && !explosao; ++dy)
                for (int64_t dx = -1; dx <= 1 && !explosao; ++dx) explosao = (dx != 0 || dy != 0) && abre(px + dx, py + dy);
            const bool ferramenta =
                (b.PICARETAS > 0 && K(px, py + 1).FRAGILIDADE == 2 && py < GMINA.ALTURA) ||
                (b.BROCAS > 0 && (BROCAVELEM(px - 1, py) || BROCAVELEM(px + 1, py))) || explosao;
            auto empurravel = [](int64_t ox, int64_t oy) {
                const TCOMPORT& o = K(ox, oy);
                return NAMINA(ox, oy) && o.CAI == 1 && o.PESO <= 2 && o.ACESSO == 0;
            };
            const bool empurra = empurravel(px - 1, py) || empurravel(px + 1, py);
            if (ferramenta || empurra || (b.BLOCOS > 0 && SUSTENTA(px, py))) quer = true, ++outros;
        }
        if (quer) out.push_back({ROTA(c, i), (c.dist[i] + 2) * 2 * F + 32});
    }
}

// ------------------------------------------------ the states kept

// A state kept by the search, with the way it was reached.
struct No {
    Kept estado;
    int64_t pai = -1;
    int64_t quadros = 0; // frames from the start
    int32_t tesouros = 0;
    int32_t profundidade = 0;  // moves from the start
    double ruido = 0;          // the noise in its key, from the start down
};

// The states seen, by hash, with the fewest frames to each: an open-addressed
// table of 12-byte slots kept at most 70 % full (about 20 bytes a state).
class Vistos {
public:
    void clear() {
        chaves_.assign(1024, 0);
        quadros_.assign(1024, 0);
        n_ = 0;
    }
    // The frames kept for `h`, made `q` when it is new (`novo`).
    int32_t& poe(uint64_t h, int32_t q, bool& novo) {
        if (chaves_.empty()) clear();
        if ((n_ + 1) * 10 > chaves_.size() * 7) cresce();
        const size_t i = lugar(h == 0 ? 1 : h);
        novo = chaves_[i] == 0;
        if (novo) {
            chaves_[i] = h == 0 ? 1 : h;
            quadros_[i] = q;
            ++n_;
        }
        return quadros_[i];
    }

private:
    size_t lugar(uint64_t h) const {
        const size_t m = chaves_.size() - 1;
        size_t i = static_cast<size_t>(h * 0x9E3779B97F4A7C15ull >> 20) & m;
        while (chaves_[i] != 0 && chaves_[i] != h) i = (i + 1) & m;
        return i;
    }
    void cresce() {
        std::vector<uint64_t> c(chaves_.size() * 2, 0);
        std::vector<int32_t> q(chaves_.size() * 2, 0);
        std::swap(c, chaves_);
        std::swap(q, quadros_);
        for (size_t k = 0; k < c.size(); ++k)
            if (c[k] != 0) {
                const size_t i = lugar(c[k]);
                chaves_[i] = c[k];
                quadros_[i] = q[k];
            }
    }
    std::vector<uint64_t> chaves_;
    std::vector<int32_t> quadros_;
    size_t n_ = 0;
};

// ------------------------------------------------ one worker's search

// What the workers share with the parent, in memory mapped before the fork.
struct Painel {
    std::atomic<int64_t> estados{0};
    std::atomic<int64_t> melhor{0};  // most treasures taken in one state
    std::atomic<int64_t> rss{0};     // resident bytes, the most measured
    std::atomic<int64_t> por_estado{0};  // resident bytes over states kept
    std::atomic<int64_t> diferencas{0};  // gravity passes that differed (when checked)
};

// Resident memory of this process, in bytes (0 when it cannot be read).
int64_t RESIDENTE() {
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    long long total = 0, residente = 0;
    const int n = std::fscanf(f, "%lld %lld", &total, &residente);
    std::fclose(f);
    return n == 2 ? residente * static_cast<int64_t>(::sysconf(_SC_PAGESIZE)) : 0;
}

// The weights of a worker's order: a lower key is tried first.
struct Pesos {
    double tesouro, distancia, quadro, suprimento;
};
const Pesos PESOS[] = {
    {400, 8, 1.0 / 8, 3},    // greedy: the nearest treasure first, time counts little
    {400, 8, 1.0 / 2, 60},   // steadier, and supplies first: a tool spent must buy a treasure
    {400, 4, 1.0 / 16, 3},
    {300, 12, 1.0 / 4, 30},
};

struct Achado {
    bool resolvido = false;
    bool esgotado = false;
    bool memoria = false;  // stopped at its share of the memory cap
    std::string fita;
    std::vector<std::string> porque;  // exhausted: the reasons of the last dead ends
};

Achado BUSCA(int trabalhador, const minefile::Mine& mina, double prazo_s, int64_t max_estados, int64_t cota,
             bool confere, int64_t teto, const ESTADOJOGO* inicio_de, Painel* painel) {
    Achado r;
    const auto inicio = Relogio::now();
    auto passou = [&] { return std::chrono::duration<double>(Relogio::now() - inicio).count(); };
    std::string erro;
    GRAVIDADEMODO(confere ? GravidadeModo::Confere : GravidadeModo::Ativa);
    if (!start_from(mina, inicio_de, erro)) {
        r.esgotado = true;  // nothing to search
        return r;
    }
    keep_base();
    Kept partida;
    keep(partida);
    static ESTADOJOGO pai;  // the state whose moves are played, whole
    static uint64_t pai_ativas[MAPW];
    std::vector<uint8_t> pai_fixo;
    std::vector<int64_t> cadeia;
    const int64_t total = GMINA.TESOUROS;
    const int64_t F = GJOGO.QUADROSCELULA;

    // A deque: growing it never copies the states kept (a vector's doubling
    // would hold twice the memory for a moment, past the cap).
    std::deque<No> nos;
    Vistos vistos;
    const int64_t residente_inicial = RESIDENTE();
    int64_t maior_rodada = 1;  // hash -> fewest frames to it
    struct Aberto {
        double chave;
        int64_t seq, no;
        bool operator<(const Aberto& o) const { return chave != o.chave ? chave > o.chave : seq > o.seq; }
    };
    std::priority_queue<Aberto> abertos;
    std::vector<Lance> lances;
    static Caminhos caminhos;
    // The reasons of the last dead ends, for the report when none is left.
    Motivo ultimos[64];
    int64_t podados = 0;
    auto poda = [&](Motivo m) { ultimos[podados++ % 64] = m; };
    // A small generator of our own, so a worker's rounds are the same every run.
    uint64_t semente = 0x2545F4914F6CDD1Dull * static_cast<uint64_t>(trabalhador + 1);
    auto sorteio = [&semente] {
        semente ^= semente << 13, semente ^= semente >> 7, semente ^= semente << 17;
        return static_cast<double>(semente >> 11) / 9007199254740992.0;
    };

    // The first worker runs one search for the whole budget. The others start
    // in their own order, then begin again, round after round, in orders drawn
    // at random with some noise in every key: a mine that is a puzzle of order
    // punishes one greedy order, not every order.
    for (int rodada = 0;; ++rodada) {
        Pesos p = PESOS[trabalhador % 4];
        // Shortening: the first worker weighs the frames as much as the way.
        if (teto > 0 && trabalhador == 0) p = {200, 6, 1.0, 0};
        double ruido = 0;
        // A round of the others ends when it has found no more treasure for
        // this long: one that still gains goes on, one stuck begins again.
        const double parado = trabalhador > 0 ? std::max(5.0, 0.15 * prazo_s) : prazo_s;
        if (trabalhador > 0 && rodada > 0) {
            p = {400, 2 + 14 * sorteio(), 1.0 / 16 + sorteio(), 80 * sorteio()};
            ruido = 150;
        }
        // Against the clock, time is worth treasure: the pace the limit asks
        // for (treasures a frame) makes a cell of time worth its share. The
        // greedy worker takes three quarters of it, so it still runs for
        // treasure first; the second worker's first round keeps its own order
        // (a limit with time to spare needs no pace), and its later rounds
        // draw a share up to 1.2.
        if (GMINA.TEMPOLIMITE != 0 && (trabalhador == 0 || rodada > 0)) {
            const double ritmo = p.tesouro * static_cast<double>(total) * static_cast<double>(F) /
                                 (static_cast<double>(GMINA.TEMPOLIMITE) * 64.0);
            p.quadro = std::max(p.quadro, (trabalhador == 0 ? 0.75 : 1.2 * sorteio()) * ritmo);
        }
        // The way to a resting treasure through where it is opened: the greedy
        // worker, not the second's first round, and half of the later rounds.
        ABERTURAS = trabalhador == 0 || (rodada > 0 && sorteio() < 0.5);
        auto chave = [&](const No& n, const Avaliacao& a) {
            const TBONECO& b = GBONECO;
            double k = p.tesouro * static_cast<double>(a.tesouros) +
                       p.distancia * static_cast<double>(a.distancia) +
                       p.quadro * static_cast<double>(n.quadros) / static_cast<double>(F);
            // Tools in hand open ways; breath running out under water closes them.
            k -= p.suprimento * static_cast<double>(b.PICARETAS + b.BROCAS + b.DINAMITES + b.DINAMITESFORTES +
                                                    b.BLOCOS + b.OXIGENIO);
            if (FUNDO(b.X, b.Y) == 0 && b.OXIGENIO == 0) k += 4.0 * static_cast<double>(10 - b.AR);
            return k + n.ruido;
        };

        nos.clear();
        vistos.clear();
        abertos = {};
        int64_t seq = 0;
        restore(partida);
        {
            No n;
            n.estado = partida;  // the start, against the base: no difference
            bool novo = false;
            vistos.poe(state_hash(), 0, novo);
            nos.push_back(std::move(n));
            abertos.push({0, seq++, 0});
        }
        painel->estados.fetch_add(1);
        bool acabou_o_tempo = false;
        double melhorou = passou();
        int32_t melhor = 0;
        while (!abertos.empty()) {
            if (passou() >= prazo_s || passou() - melhorou >= parado) {
                acabou_o_tempo = true;
                break;
            }
            const int64_t atual = abertos.top().no;
            abertos.pop();
            // A state is kept as its differences from its parent: the way
            // from the start, applied in turn, rebuilds it; it is then held
            // whole while its moves are played from it.
            cadeia.clear();
            for (int64_t i = atual; i >= 0; i = nos[i].pai) cadeia.push_back(i);
            BASE->volta();
            std::memcpy(GRAVIDADEATIVAS(), BASEATIVAS, sizeof BASEATIVAS);
            for (auto it = cadeia.rbegin(); it != cadeia.rend(); ++it) APLICA(nos[*it].estado);
            pai.guarda();
            std::memcpy(pai_ativas, GRAVIDADEATIVAS(), sizeof pai_ativas);
            FIXOS(pai_fixo);
            LANCES(lances, caminhos);
            for (const Lance& l : lances) {
                pai.volta();
                std::memcpy(GRAVIDADEATIVAS(), pai_ativas, sizeof pai_ativas);
                int64_t quadros = nos[atual].quadros;
                const Outcome o = play_tokens(l.fichas, l.limite, quadros);
                if (teto > 0 && quadros >= teto) continue;  // no shorter than the best tape
                if (o == Outcome::Completed) {
                    std::string fita = l.fichas + "W01";
                    // Each state's tape record holds the move that led to it and
                    // the pause: the way, rebuilt from the start, gives them.
                    BASE->volta();
                    std::string antes;
                    for (auto it = cadeia.rbegin(); it != cadeia.rend(); ++it) {
                        APLICA(nos[*it].estado);
                        if (nos[*it].pai >= 0) antes += GFITA;
                    }
                    fita = antes + fita;
                    r.resolvido = true;
                    r.fita = fita;
                    painel->melhor.store(total);
                    return r;
                }
                if (o != Outcome::Done) continue;
                // Dead ends: time gone, the runner's frame limit near, a treasure
                // out of reach for good.
                if (quadros > 58000) {
                    poda(LIMITE);
                    continue;
                }
                if (GMINA.TEMPOLIMITE != 0 && GBONECO.TEMPO >= static_cast<int64_t>(GMINA.TEMPOLIMITE)) {
                    poda(TEMPOCURTO);
                    continue;
                }
                // A state seen before in as few frames is dropped before it is
                // judged; one judged dead stays seen, so it is not judged again
                // unless reached sooner (the clock is not in the hash).
                const uint64_t h = state_hash();
                bool novo = false;
                int32_t& visto = vistos.poe(h, static_cast<int32_t>(quadros), novo);
                if (!novo) {
                    if (visto <= quadros) continue;
                    visto = static_cast<int32_t>(quadros);
                }
                const Avaliacao a = AVALIA();
                if (!a.viavel) {
                    poda(a.motivo == NENHUM ? MURADO : a.motivo);
                    continue;
                }
                if (!A_TEMPO(a)) {
                    poda(TEMPOCURTO);
                    continue;
                }
                No n;
                CODIFICA(pai, pai_fixo, n.estado);
                n.estado.bytes.shrink_to_fit();
                n.pai = atual;
                n.quadros = quadros;
                n.tesouros = static_cast<int32_t>(total - GMINA.TESOUROS);
                n.profundidade = nos[atual].profundidade + 1;
                // The noise of a round is handed down: a whole way of going
                // is favoured or not, most strongly near the start.
                n.ruido = nos[atual].ruido + ruido * (sorteio() + 8.0 * sorteio() / n.profundidade);
                if (n.tesouros > painel->melhor.load()) painel->melhor.store(n.tesouros);
                if (n.tesouros > melhor) melhor = n.tesouros, melhorou = passou();
                const double k = chave(n, a);
                nos.push_back(std::move(n));
                abertos.push({k, seq++, static_cast<int64_t>(nos.size() - 1)});
                painel->estados.fetch_add(1);
                if (max_estados > 0 && static_cast<int64_t>(nos.size()) >= max_estados) return r;
                // The memory cap: resident memory, measured every 1024 states
                // (between two measures the states grow by a few megabytes).
                if ((nos.size() & 1023) == 0) {
                    const int64_t rss = RESIDENTE();
                    painel->rss.store(std::max(painel->rss.load(), rss));
                    // Over the largest round's states: a round begun again
                    // reuses the memory of the one before.
                    maior_rodada = std::max<int64_t>(maior_rodada, static_cast<int64_t>(nos.size()));
                    painel->por_estado.store((rss - residente_inicial) / maior_rodada);
                    if (cota > 0 && rss >= cota) {
                        r.memoria = true;
                        return r;
                    }
                }
            }
        }
        // No state left: with these moves there is none, whatever the order.
        if (!acabou_o_tempo) {
            r.esgotado = true;
            int64_t conta[NMOTIVOS] = {};
            for (int64_t k = 0; k < std::min<int64_t>(podados, 64); ++k) ++conta[ultimos[k]];
            for (;;) {
                const int64_t m = std::max_element(conta, conta + NMOTIVOS) - conta;
                if (conta[m] == 0) break;
                r.porque.push_back(MOTIVOS[m]);
                conta[m] = 0;
            }
            if (r.porque.empty()) r.porque.push_back("moves");
            return r;
        }
        if (passou() >= prazo_s) return r;
    }
}

bool ESCREVETUDO(int fd, const std::string& s) {
    size_t feito = 0;
    while (feito < s.size()) {
        const ssize_t w = ::write(fd, s.data() + feito, s.size() - feito);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        feito += static_cast<size_t>(w);
    }
    return true;
}

}  // namespace

int64_t default_memory_mb() {
    const long paginas = ::sysconf(_SC_PHYS_PAGES), tamanho = ::sysconf(_SC_PAGESIZE);
    if (paginas <= 0 || tamanho <= 0) return 2048;
    const int64_t mb = static_cast<int64_t>(paginas) * tamanho / (1024 * 1024);
    return std::clamp<int64_t>(mb / 4, 64, 2048);
}

namespace {

// One search by the workers, for `segundos`; with `teto`, only tapes of fewer
// frames than it.
Result PROCURA(const minefile::Mine& mine, const Options& options, double segundos, int64_t teto) {
    const auto inicio = Relogio::now();
    auto passou = [&] { return std::chrono::duration<double>(Relogio::now() - inicio).count(); };
    Result res;
    prepare_rules();
    int n = options.workers > 0 ? options.workers : static_cast<int>(std::thread::hardware_concurrency());
    n = std::clamp(n, 1, 16);
    const int64_t max_estados = options.max_states > 0 ? options.max_states : 10'000'000;
    res.memory_mb = options.memory_mb > 0 ? options.memory_mb : default_memory_mb();
    // Each worker keeps its share of the cap, counted as its resident memory.
    const int64_t cota = res.memory_mb * 1024 * 1024 / n;

    void* mem = ::mmap(nullptr, sizeof(Painel) * static_cast<size_t>(n), PROT_READ | PROT_WRITE,
                       MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (mem == MAP_FAILED) {
        res.reason = "budget";
        return res;
    }
    auto* paineis = static_cast<Painel*>(mem);
    for (int i = 0; i < n; ++i) new (&paineis[i]) Painel{};

    // Each worker runs a whole search of its own, in its own order; the first
    // to finish decides. Its answer comes back through a pipe: "S tape",
    // "E" (exhausted) or "B" (budget).
    struct Trabalhador {
        pid_t pid = -1;
        int fd = -1;
        std::string lido;
        bool acabou = false;
    };
    std::vector<Trabalhador> ts(static_cast<size_t>(n));
    std::fflush(stdout);
    std::fflush(stderr);
    for (int i = 0; i < n; ++i) {
        int canos[2];
        if (::pipe(canos) != 0) break;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(canos[0]);
            const Achado a =
                BUSCA(i, mine, segundos, max_estados, cota, options.check_gravity, teto, options.start, &paineis[i]);
            // The peak stays: the search has given its states back by now.
            paineis[i].rss.store(std::max(paineis[i].rss.load(), RESIDENTE()));
            paineis[i].diferencas.store(GRAVIDADEDIFERENCAS());
            std::string msg = a.resolvido ? "S" + a.fita : a.esgotado ? "E" : a.memoria ? "M" : "B";
            for (const auto& p : a.porque) msg += (msg.size() > 1 ? "," : "") + p;
            ESCREVETUDO(canos[1], msg);
            ::close(canos[1]);
            ::_exit(0);
        }
        ::close(canos[1]);
        if (pid < 0) {
            ::close(canos[0]);
            break;
        }
        ts[static_cast<size_t>(i)].pid = pid;
        ts[static_cast<size_t>(i)].fd = canos[0];
    }

    std::string achada;
    int quem = -1;
    bool esgotado = false, memoria = false;
    std::vector<std::string> porque;
    auto estados = [&] {
        int64_t s = 0;
        for (int i = 0; i < n; ++i) s += paineis[i].estados.load();
        return s;
    };
    double ultimo_aviso = 0;
    int64_t estados_antes = 0;
    for (;;) {
        std::vector<pollfd> pf;
        std::vector<size_t> de;
        for (size_t i = 0; i < ts.size(); ++i)
            if (ts[i].fd >= 0 && !ts[i].acabou) {
                pf.push_back({ts[i].fd, POLLIN, 0});
                de.push_back(i);
            }
        if (pf.empty()) break;
        ::poll(pf.data(), pf.size(), 250);
        for (size_t k = 0; k < pf.size(); ++k) {
            if (!(pf[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Trabalhador& t = ts[de[k]];
            char buf[65536];
            const ssize_t r = ::read(t.fd, buf, sizeof buf);
            if (r > 0) {
                t.lido.append(buf, static_cast<size_t>(r));
                continue;
            }
            if (r < 0 && errno == EINTR) continue;
            t.acabou = true;
            if (!t.lido.empty() && t.lido[0] == 'S' && achada.empty()) {
                achada = t.lido.substr(1);
                quem = static_cast<int>(de[k]);
            } else if (!t.lido.empty() && t.lido[0] == 'E') {
                esgotado = true;
                porque.clear();
                for (size_t a = 1, b; a < t.lido.size(); a = b + 1) {
                    b = t.lido.find(',', a);
                    if (b == std::string::npos) b = t.lido.size();
                    porque.push_back(t.lido.substr(a, b - a));
                }
            } else if (!t.lido.empty() && t.lido[0] == 'M') {
                memoria = true;
            }
        }
        const double agora = passou();
        if (options.progress && agora - ultimo_aviso >= 0.5) {
            const int64_t s = estados();
            int64_t melhor = 0;
            for (int i = 0; i < n; ++i) melhor = std::max<int64_t>(melhor, paineis[i].melhor.load());
            std::fprintf(stderr, "\rstates/s=%-8.0f treasures=%lld time=%.1fs   ",
                         static_cast<double>(s - estados_antes) / (agora - ultimo_aviso),
                         static_cast<long long>(melhor), agora);
            std::fflush(stderr);
            ultimo_aviso = agora;
            estados_antes = s;
        }
        if (!achada.empty() || esgotado) break;
        if (agora > segundos + 5) break;  // a worker that overruns its own budget
    }
    if (options.progress) std::fputs("\n", stderr);
    res.states = estados();
    for (int i = 0; i < n; ++i) {
        res.peak_rss_mb = std::max<int64_t>(res.peak_rss_mb, paineis[i].rss.load() / (1024 * 1024));
        res.bytes_per_state = std::max<int64_t>(res.bytes_per_state, paineis[i].por_estado.load());
        res.gravity_differences += paineis[i].diferencas.load();
    }
    for (auto& t : ts) {
        if (t.pid > 0 && !t.acabou) ::kill(t.pid, SIGKILL);
        if (t.pid > 0) ::waitpid(t.pid, nullptr, 0);
        if (t.fd >= 0) ::close(t.fd);
    }
    ::munmap(mem, sizeof(Painel) * static_cast<size_t>(n));

    if (!achada.empty()) {
        // The proof: the whole tape from the start, here, as grutalha-sim plays it.
        const Replay r = replay(mine, achada, options.start);
        if (r.completed && r.deaths == 0) {
            res.solved = true;
            res.tape = achada;
            res.frames = r.frames;
            res.tokens = static_cast<int64_t>(achada.size() / 3);
            res.worker = quem;
        }
    }
    if (!res.solved) res.reason = esgotado ? "exhausted" : memoria ? "memory" : "budget";
    if (!res.solved && esgotado) res.because = porque;
    res.seconds = passou();
    return res;
}

}  // namespace

Result solve(const minefile::Mine& mine, const Options& options) {
    const auto inicio = Relogio::now();
    auto passou = [&] { return std::chrono::duration<double>(Relogio::now() - inicio).count(); };
    Result r = PROCURA(mine, options, options.seconds, 0);
    r.first_frames = r.frames;
    // Par: the rest of the budget spent on shorter tapes, each search asked
    // for fewer frames than the best so far, each tape replayed as the first.
    while (r.solved && options.shortest && options.seconds - passou() > 0.5) {
        const Result s = PROCURA(mine, options, options.seconds - passou(), r.frames);
        r.states += s.states;
        r.peak_rss_mb = std::max(r.peak_rss_mb, s.peak_rss_mb);
        if (!s.solved || s.frames >= r.frames) {
            r.par_proven = s.reason == "exhausted";  // none shorter with these moves
            break;
        }
        r.tape = s.tape;
        r.frames = s.frames;
        r.tokens = s.tokens;
        r.worker = s.worker;
    }
    r.seconds = passou();
    return r;
}

}  // namespace solver
