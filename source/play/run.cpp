/*
 * Records attempts at a mine, turns them into text and back, and plays them again. GRAVAANTES
 * stores a frame's input before the rules run and GRAVADEPOIS keeps or drops it afterwards; when
 * the attempt ends, termina hands the run to GFIMCORRIDA. A replay copies a run with
 * INICIAREPRODUCAO, and GANCHOREPRODUCAO then puts back the keys, phase and cycle one frame at a
 * time. Phase and cycle are stored with each frame because the rules' outcome may hang on them,
 * yet the text spells them out only where they break the usual count.
 */
#include "play/run.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>

#include "core/frameloop.h"
#include "core/screen.h"
#include "core/world.h"
#include "mines/custom.h"
#include "mines/pack.h"
#include "platform/platform.h"
#include "platform/scancodes.h"

TCORRIDA GREPRODUZ;
bool GREPRODUZINDO = false;
// Both the index of the next frame to hand out and the number handed out so far.
int64_t GREPRODUZQUADRO = 0;
// Called at the end of each unspoiled attempt when set; null means finished runs go nowhere.
void (*GFIMCORRIDA)(const TCORRIDA&) = nullptr;
bool GASSISTINDO = false;
void (*GQUADROASSISTIR)() = nullptr;

namespace {

// The game's key tokens and their one-character codes.
char codigo(const std::string& t) {
    // The lower-case codes cannot clash with the one-letter keys, which are upper case. A space
    // becomes '_' because spaces separate the items of a keys line. 0 means the run has no code
    // for this key.
    if (t.empty()) return '.';
    if (t == "ESC") return 'e';
    if (t == "TAB") return 't';
    if (t == " ") return '_';
    if (t.size() == 1 && std::string("?[]<PABCMQVXZ@#DLRU").find(t[0]) != std::string::npos) return t[0];
    return 0;
}

// Takes a code that codigovalido accepts; anything else comes back as a token of that one
// character.
std::string token(char c) {
    switch (c) {
        case '.': return "";
        case 'e': return "ESC";
        case 't': return "TAB";
        case '_': return " ";
        default: return std::string(1, c);
    }
}

bool codigovalido(char c) {
    // One-letter keys must survive the round trip through codigo; the four special codes do not,
    // so they are named. Digits fail, which lets a count follow a key without a separator.
    return c != 0 && (c == '.' || c == 'e' || c == 't' || c == '_' || codigo(std::string(1, c)) == c);
}

// The phase and cycle of the frame after one at (f, c), when nothing comes between.
void segue(int16_t& f, int16_t& c) {
    // The cycle moves only when the phase wraps: (3, 20) gives (4, 20), (7, 20) gives (0, 21) and
    // (7, 1499) gives (0, 0).
    f = static_cast<int16_t>((f + 1) % 8);
    if (f == 0) c = static_cast<int16_t>((c + 1) % 1500);
}

// The recorder's state.
TCORRIDA atual;
bool gravando = false;       // an attempt is being recorded
// Stays set until the next attempt begins, even if a rewind removes the frame that set it.
bool estragada = false;      // a key the run cannot hold came: the attempt is not kept
uint64_t carga = 0;          // the mine load the attempt began with
int64_t pontosinicio = 0;    // the score when the attempt began
bool iniciadoantes = false;  // the life had started before this frame
// GRAVAANTES has added a frame that GRAVADEPOIS has not judged yet.
bool quadropendente = false;
bool tempoantes = false;  // the life's start was by the clock (no new key)

// Any end but completion counts as one death, leaving play included. The score is what this
// attempt added: from 1200 at its start to 1500 now is 300.
void termina(bool concluida) {
    gravando = false;
    atual.concluida = concluida;
    atual.mortes = concluida ? 0 : 1;
    atual.pontos = static_cast<int64_t>(GBONECO.PONTOS) - pontosinicio;
    if (!estragada && GFIMCORRIDA) GFIMCORRIDA(atual);
}

}  // namespace

std::string CHAVEMAPA(const std::string& bytes) {
    // FNV-1a over the .map bytes: the same mine gives the same key everywhere.
    uint64_t x = 14695981039346656037ull;
    // The bytes must be unsigned: a signed char above 127 would be sign-extended before the XOR
    // and give another key on some platforms.
    for (unsigned char b : bytes) x = (x ^ b) * 1099511628211ull;
    char s[24];
    std::snprintf(s, sizeof s, "%016llx", static_cast<unsigned long long>(x));
    return std::string("map:") + s;
}

// A custom mine's number plays no part: its key comes from the bytes of the loaded map, so the
// same map keeps its key under any number.
std::string CHAVEMINA(int64_t numero, int64_t personalizada) {
    if (personalizada == 0) return "pack:" + std::to_string(numero);
    return CHAVEMAPA(GMAPACARREGADO);
}

std::string RESULTADOCORRIDA(const TCORRIDA& c) {
    return "completed=" + std::to_string(c.concluida ? 1 : 0) + " deaths=" + std::to_string(c.mortes) +
           " score=" + std::to_string(c.pontos) + " frames=" + std::to_string(c.quadrostotal());
}

// Groups frames into items: an optional ^PHASE.CYCLE, an optional /KEY for the key before, the
// key, and a count above 1. Three frames with no key and then two of a newly pressed R become
// "keys /..3 R2". LECORRIDA must be changed along with this.
std::string ESCREVECORRIDA(const TCORRIDA& c) {
    std::string s = "grutalha run 1\nmine " + c.mina + "\n";
    int16_t f = c.quadros.empty() ? 0 : c.quadros[0].fase, ci = c.quadros.empty() ? 0 : c.quadros[0].ciclo;
    s += "start " + std::to_string(f) + " " + std::to_string(ci) + "\n";
    s += "life " + std::to_string(c.vida) + "\n";
    std::string linha;
    auto poe = [&](const std::string& t) {
        // Lines break only between items. The reader carries the last key and phase over to the
        // next keys line, so a break changes nothing.
        if (linha.size() + t.size() + 1 > 100) {
            s += "keys" + linha + "\n";
            linha.clear();
        }
        linha += " " + t;
    };
    char anterior = '.';
    for (size_t i = 0; i < c.quadros.size();) {
        const TQUADROCORRIDA& q = c.quadros[i];
        std::string t;
        if (i > 0) {
            segue(f, ci);
            // Written only when the clock did not simply step on by one, as after frames that were
            // not recorded. The first frame has its values in the start line.
            if (q.fase != f || q.ciclo != ci) {
                t += "^" + std::to_string(q.fase) + "." + std::to_string(q.ciclo);
                f = q.fase;
                ci = q.ciclo;
            }
        }
        // The key before is normally the last frame's key and is then left out. The first frame
        // has no such neighbour, so it is always spelled out.
        if (q.antes != anterior || i == 0) t += std::string("/") + q.antes;
        // The frames after it that follow on with the same key.
        size_t n = 1;
        int16_t f2 = f, c2 = ci;
        // A group takes in a frame only if the reader would rebuild it exactly: same key, that key
        // also as the one before, and the next phase and cycle. f2 and c2 hold the last frame
        // accepted, f3 and c3 the one on trial.
        while (i + n < c.quadros.size()) {
            const TQUADROCORRIDA& p = c.quadros[i + n];
            int16_t f3 = f2, c3 = c2;
            segue(f3, c3);
            if (p.tecla != q.tecla || p.antes != q.tecla || p.fase != f3 || p.ciclo != c3) break;
            f2 = f3;
            c2 = c3;
            ++n;
        }
        t += q.tecla;
        if (n > 1) t += std::to_string(n);
        poe(t);
        // The next item is compared with the end of this group, not with its first frame.
        f = f2;
        ci = c2;
        anterior = q.tecla;
        i += n;
    }
    if (!linha.empty()) s += "keys" + linha + "\n";
    s += "result " + RESULTADOCORRIDA(c) + "\n";
    s += std::string("assisted ") + (c.assistida ? "1" : "0") + "\n";
    return s;
}

// Reads line by line and stops at the first error, with its line number in `erro`. `c` is emptied
// at the start and may be partly filled when this returns false, so use it only on true.
bool LECORRIDA(const std::string& texto, TCORRIDA& c, std::string& erro) {
    c = TCORRIDA{};
    std::istringstream in(texto);
    std::string linha;
    int n = 0;
    bool cabecalho = false, temresultado = false;
    int64_t f0 = -1, c0 = -1, quadrosditos = -1;
    auto falha = [&](const std::string& o_que) {
        erro = "line " + std::to_string(n) + ": " + o_que;
        return false;
    };
    auto numero = [](const std::string& s, int64_t& v, int64_t max) {
        // Nine digits at most, so stoll cannot overflow or throw. An empty string is refused too,
        // which catches a missing word.
        if (s.empty() || s.size() > 9) return false;
        for (char ch : s)
            if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
        v = std::stoll(s);
        return v <= max;
    };
    // Over nine hours at 60 frames a second; a damaged count costs no more memory than that.
    constexpr int64_t MAXQUADROS = 2'000'000;
    while (std::getline(in, linha)) {
        ++n;
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        if (linha.empty()) continue;
        std::istringstream l(linha);
        std::string palavra;
        l >> palavra;
        // Blank lines may come first, but the first line with text must be the header, before
        // anything else is looked at.
        if (n == 1 || !cabecalho) {
            if (linha != "grutalha run 1") return falha("not a run of this game (grutalha run 1)");
            cabecalho = true;
            continue;
        }
        if (palavra == "mine") {
            l >> c.mina;
            int64_t v = 0;
            const bool pack = c.mina.rfind("pack:", 0) == 0 && numero(c.mina.substr(5), v, 65535);
            // The 20 characters are "map:" and the 16 hex digits CHAVEMAPA writes; capitals are
            // refused.
            const bool map = c.mina.rfind("map:", 0) == 0 && c.mina.size() == 20 &&
                             c.mina.find_first_not_of("0123456789abcdef", 4) == std::string::npos;
            if (!pack && !map) return falha("the mine is pack:N or map: and 16 hex digits");
        } else if (palavra == "start") {
            std::string a, b;
            l >> a >> b;
            if (!numero(a, f0, 7) || !numero(b, c0, 1499))
                return falha("start needs a phase 0..7 and a cycle 0..1499");
        } else if (palavra == "life") {
            std::string a;
            l >> a;
            // -1 stands for a life that the clock did not start.
            if (a == "-1")
                c.vida = -1;
            else if (!numero(a, c.vida, MAXQUADROS))
                return falha("life needs a frame");
        } else if (palavra == "keys") {
            if (f0 < 0) return falha("keys before start");
            std::string resto;
            std::getline(l, resto);
            size_t i = 0;
            // Continues from the previous keys line; with no frame yet, the key before is none.
            char antes = c.quadros.empty() ? '.' : c.quadros.back().tecla;
            int16_t fase = 0, ciclo = 0;
            bool fasedita = false;
            // Moves `i` past the digits even when the number is then refused; no digits at all is
            // a failure.
            auto digitos = [&](int64_t& v, int64_t max) {
                const size_t ini = i;
                while (i < resto.size() && std::isdigit(static_cast<unsigned char>(resto[i]))) ++i;
                return numero(resto.substr(ini, i - ini), v, max);
            };
            while (i < resto.size()) {
                const char ch = resto[i];
                if (ch == ' ') {
                    ++i;
                    continue;
                }
                // Holds for the next key only: once that key is read, it becomes the key before.
                if (ch == '/') {
                    if (i + 1 >= resto.size() || !codigovalido(resto[i + 1])) return falha("'/' needs a key");
                    antes = resto[i + 1];
                    i += 2;
                    continue;
                }
                // Kept aside until the next key, where only the first frame of the group takes it;
                // the others count on from there.
                if (ch == '^') {
                    ++i;
                    int64_t a = 0, b = 0;
                    if (!digitos(a, 7) || i >= resto.size() || resto[i] != '.')
                        return falha("'^' needs PHASE.CYCLE");
                    ++i;
                    if (!digitos(b, 1499)) return falha("'^' needs PHASE.CYCLE");
                    fase = static_cast<int16_t>(a);
                    ciclo = static_cast<int16_t>(b);
                    fasedita = true;
                    continue;
                }
                if (!codigovalido(ch)) return falha(std::string("unknown key '") + ch + "'");
                ++i;
                int64_t vezes = 1;
                if (i < resto.size() && std::isdigit(static_cast<unsigned char>(resto[i])) &&
                    (!digitos(vezes, MAXQUADROS) || vezes < 1))
                    return falha("a count is 1 and up");
                // Checked before the frames are added, so a huge count is refused without taking
                // the memory.
                if (c.quadrostotal() + vezes > MAXQUADROS) return falha("too many frames");
                for (int64_t k = 0; k < vezes; ++k) {
                    TQUADROCORRIDA q;
                    q.tecla = ch;
                    if (c.quadros.empty()) {
                        q.fase = static_cast<int16_t>(f0);
                        q.ciclo = static_cast<int16_t>(c0);
                    } else {
                        q.fase = c.quadros.back().fase;
                        q.ciclo = c.quadros.back().ciclo;
                        segue(q.fase, q.ciclo);
                    }
                    if (k == 0 && fasedita) {
                        q.fase = fase;
                        q.ciclo = ciclo;
                    }
                    // "/.R3" gives three frames of R whose keys before are none, R and R: one new
                    // press, then held.
                    q.antes = k == 0 ? antes : ch;
                    c.quadros.push_back(q);
                }
                fasedita = false;
                antes = ch;
            }
        } else if (palavra == "result") {
            std::string a, b, s, q;
            l >> a >> b >> s >> q;
            int64_t v = 0;
            auto campo = [&](const std::string& x, const char* nome, int64_t& saida, int64_t max) {
                const std::string p = std::string(nome) + "=";
                if (x.rfind(p, 0) != 0) return false;
                const std::string r = x.substr(p.size());
                // The limit applies to the size without the sign, so a score of -50 can be read.
                if (!r.empty() && r[0] == '-') {
                    if (!numero(r.substr(1), saida, max)) return false;
                    saida = -saida;
                    return true;
                }
                return numero(r, saida, max);
            };
            // The four fields must come in the order RESULTADOCORRIDA writes them.
            if (!campo(a, "completed", v, 1) || !campo(b, "deaths", c.mortes, 1) ||
                !campo(s, "score", c.pontos, 999999999) || !campo(q, "frames", quadrosditos, MAXQUADROS))
                return falha("result needs completed= deaths= score= frames=");
            c.concluida = v == 1;
            temresultado = true;
        } else if (palavra == "assisted") {
            std::string a;
            l >> a;
            if (a != "0" && a != "1") return falha("assisted is 0 or 1");
            c.assistida = a == "1";
        } else {
            return falha("unknown line '" + palavra + "'");
        }
    }
    if (!cabecalho) return falha("not a run of this game (grutalha run 1)");
    if (c.mina.empty()) return falha("no mine line");
    if (!temresultado) return falha("no result line");
    // Catches keys lines that were lost or cut short, which would otherwise still read as a
    // shorter run.
    if (quadrosditos != c.quadrostotal()) return falha("the result's frames do not match the keys");
    return true;
}

// ------------------------------------------------------------------ recording

const TCORRIDA& CORRIDAATUAL() { return atual; }

void MARCACORRIDAASSISTIDA() { atual.assistida = true; }

// The rewind stores this with each frame it keeps and gives it back to VOLTAGRAVACAO, which
// ignores the -1 of a frame that was not being recorded.
int64_t QUADROSGRAVADOS() { return gravando ? atual.quadrostotal() : -1; }

// Cuts the recording down to its first `quadros` frames. A count below zero or beyond what is
// recorded changes nothing.
void VOLTAGRAVACAO(int64_t quadros) {
    if (!gravando || quadros < 0 || quadros > atual.quadrostotal()) return;
    atual.quadros.resize(static_cast<size_t>(quadros));
    // `vida` is a frame index, so one equal to the new length is cut off too. With a life started
    // in frame 90 and 60 frames kept, the start is forgotten and GRAVADEPOIS can note a new one.
    if (atual.vida >= quadros) atual.vida = -1;
    atual.assistida = true;
}

void REINICIAGRAVACAO() {
    atual = TCORRIDA{};
    gravando = estragada = quadropendente = false;
    // Unless GCARGAMINA is 0 as well, the next GRAVAANTES treats the mine as newly loaded, and
    // records it only if the life has not started.
    carga = 0;
}

// Must run before the frame's rules: it stores the keys, phase and cycle they start from, and
// whether the life had already begun.
void GRAVAANTES() {
    quadropendente = false;
    // A new load of the mine is a new attempt, when it is seen from its start.
    if (carga != GCARGAMINA) {
        carga = GCARGAMINA;
        // A load first seen with its life under way is not recorded at all: `carga` is already
        // set, so this is not asked again until the next load.
        gravando = INICIADO == 0 && GBONECO.MORTE == 0;
        if (gravando) {
            atual = TCORRIDA{};
            atual.mina = CHAVEMINA(GBONECO.MINA, GMINA.PERSONALIZADA);
            estragada = false;
            pontosinicio = GBONECO.PONTOS;
        }
    }
    if (!gravando) return;
    TQUADROCORRIDA q;
    q.tecla = codigo(GKEY);
    q.antes = codigo(GKEYBEFORE);
    if (q.tecla == 0 || q.antes == 0) {
        // The frame is still added, with no key, so the frame count stays in step with play;
        // termina then withholds the run.
        estragada = true;
        q.tecla = q.antes = '.';
    }
    q.fase = static_cast<int16_t>(GJOGO.FASE);
    q.ciclo = static_cast<int16_t>(GJOGO.CICLO);
    iniciadoantes = INICIADO != 0;
    // With no new key press in this frame, a life that starts in it was started by the clock.
    tempoantes = GKEY.empty() || GKEY == GKEYBEFORE;
    atual.quadros.push_back(q);
    quadropendente = true;
}

void GRAVADEPOIS(bool regras) {
    if (!quadropendente) return;
    quadropendente = false;
    // A frame that belongs to a new status (pause, the map) moved nothing.
    if (!regras && GJOGO.STATUS != STATUSMINACONCLUIDA) {
        atual.quadros.pop_back();
        return;
    }
    // The index of the frame just added: 90 when it is the 91st. A start by key needs no note,
    // since replaying the key starts the life again.
    if (!iniciadoantes && INICIADO != 0 && tempoantes) atual.vida = atual.quadrostotal() - 1;
    if (GJOGO.STATUS == STATUSMINACONCLUIDA)
        termina(true);
    else if (GBONECO.MORTE != 0 || GJOGO.STATUS != STATUSJOGO)
        termina(false);
}

// ------------------------------------------------------------------ replay

void INICIAREPRODUCAO(const TCORRIDA& c) {
    GREPRODUZ = c;
    GREPRODUZINDO = true;
    GREPRODUZQUADRO = 0;
    // The score then counts from zero, as a recorded run's score does.
    GBONECO.PONTOS = 0;
}

void GANCHOREPRODUCAO() {
    // Past the last frame no key is pressed, but GREPRODUZINDO stays set; whoever started the
    // replay ends it, as PROVAMINA does.
    if (GREPRODUZQUADRO >= GREPRODUZ.quadrostotal()) {
        GKEY = GKEYBEFORE = "";
        return;
    }
    const TQUADROCORRIDA& q = GREPRODUZ.quadros[static_cast<size_t>(GREPRODUZQUADRO)];
    GKEY = token(q.tecla);
    GKEYBEFORE = token(q.antes);
    // The question after Q is the player's, not the run's: no new press.
    if (GKEY == "Q") GKEYBEFORE = "Q";
    // Overrides the running clock, so jumps in the recorded phase and cycle are repeated too.
    GJOGO.FASE = q.fase;
    GJOGO.CICLO = q.ciclo;
    if (INICIADO == 0) {
        // The life starts in the frame it started in, whatever the clock says now.
        const int64_t resta = GREPRODUZ.vida < 0 ? 1 << 30 : GREPRODUZ.vida - GREPRODUZQUADRO;
        // For a life starting in frame 90, frame 60 sets the start half a second ahead and frame
        // 90 sets it a second in the past, so it is due. A `vida` of -1 keeps it five seconds
        // ahead in each frame, so the clock does not start the life.
        GTIMESTART = resta <= 0 ? CLOCK() - 1.0 : CLOCK() + std::min(5.0, static_cast<double>(resta) / 60.0);
    }
    ++GREPRODUZQUADRO;
}
