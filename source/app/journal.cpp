/*
 * Keeps the mines journal and what is reached through it: the list of pack and custom mines with
 * their records, the watching of a kept run or an author's tape, and the taking in of mines
 * dropped on the window or opened from outside. ENTRADIARIO must build the list before TELADIARIO
 * has anything to show; TELADIARIO then runs once a frame and turns keys into choices. A watch
 * starts in `assiste` and is ended by QUADROASSISTIR, which leads back to the journal. A mine
 * opened by ABREMINA is offered for keeping later, when OFERECESOLTO runs in the main menu.
 */
#include "app/journal.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <vector>

#include "app/menu.h"
#include "core/frameloop.h"
#include "core/screen.h"
#include "core/world.h"
#include "draw/boxes.h"
#include "draw/dialog.h"
#include "draw/text.h"
#include "mines/custom.h"
#include "mines/pack.h"
#include "platform/arquivo.h"
#include "platform/platform.h"
#include "platform/scancodes.h"
#include "play/play.h"
#include "play/proof.h"
#include "play/records.h"
#include "play/run.h"
#include "play/tape.h"
#include "settings/fields.h"
#include "settings/language.h"
#include "settings/notices.h"
#include "sound/sound.h"

namespace {

// Each part must lie in 0 to 255; it isn't masked, so a larger one would spill into the channel
// beside it.
uint32_t rgb(int64_t r, int64_t g, int64_t b) {
    return 0xFF000000u | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 |
           static_cast<uint32_t>(b);
}

std::vector<TLINHADIARIO> linhas;
std::map<int64_t, std::string> nomes;
// The chosen line and the first line shown, both as indexes into `linhas`. They outlive a visit,
// so the journal opens again at the same place.
int64_t escolhida = 0, primeira = 0;
constexpr int64_t VISIVEIS = 15;
std::string aviso;    // a line under the list: why a choice did nothing
std::string legenda;  // the caption over a watched run
std::string prova;    // the proof's line over the opened mine
bool provaok = false;
bool oferecer_aberta = false;  // the opened mine is offered for keeping back in the main menu

// Fills `nomes` anew from pairs of number and name. If no names file can be read the map stays
// empty, and NOMEMINA makes up a name from the number.
void lenomes() {
    nomes.clear();
    // Beside the language pack in use, else the English names.
    std::string bytes;
    const std::string pacote = PACOTEDOSAVISOS();
    const bool lido =
        !pacote.empty() &&
        LEARQUIVO(std::filesystem::path(pacote).replace_extension(".names").string(), bytes, 1 << 20);
    if (!lido && !LEARQUIVO("lang/English.names", bytes, 1 << 20)) return;
    std::istringstream in(bytes);
    LEITORCAMPOS leitor(in);
    while (!leitor.FIM() && nomes.size() < 65536) {
        const std::string n = leitor.TEXTO(), nome = leitor.TEXTO();
        const int64_t v = VALORNUMERO(n);
        // A pair without a positive number or without a name is passed over; a number given twice
        // keeps its last name.
        if (v > 0 && !nome.empty()) nomes[v] = nome;
    }
}

// Reads the par times, one "number frames" pair a line, with # for remarks. A missing file or a
// malformed line means no par for the mine, shown as "-", and isn't an error.
std::map<int64_t, int64_t> lepar() {
    std::map<int64_t, int64_t> par;
    std::string bytes;
    if (!LEARQUIVO("minas.par", bytes, 1 << 20)) return par;
    std::istringstream in(bytes);
    std::string linha;
    while (std::getline(in, linha)) {
        long long n = 0, q = 0;
        if (linha.empty() || linha[0] == '#') continue;
        if (std::sscanf(linha.c_str(), "%lld %lld", &n, &q) == 2 && n > 0 && q > 0) par[n] = q;
    }
    return par;
}

// "m:ss.s" for frames at 60 a second; "-" for none.
std::string tempo(int64_t quadros) {
    if (quadros <= 0) return "-";
    // Six frames make a tenth of a second, and the rest is cut off, not rounded. 4000 frames are
    // 666 tenths: 666 / 600 = 1 minute, 66 % 60 = 6 seconds and 6 tenths, so "1:06.6".
    const int64_t decimos = quadros / 6;
    char s[32];
    std::snprintf(s, sizeof s, "%lld:%02lld.%lld", static_cast<long long>(decimos / 600),
                  static_cast<long long>(decimos / 10 % 60), static_cast<long long>(decimos % 10));
    return s;
}

// Custom mines are open from the start; a pack mine is open up to the highest one in
// GJOGO.MAIORMINA.
bool alcancada(const TLINHADIARIO& l) {
    return l.personalizada || static_cast<uint64_t>(l.numero) <= GJOGO.MAIORMINA;
}

// The author's tape of pack mine n: fitas/NNN-*.tape beside the pack.
bool fitadoautor(int64_t n, std::string& roteiro) {
    char prefixo[8];
    std::snprintf(prefixo, sizeof prefixo, "%03lld-", static_cast<long long>(n));
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("fitas", ec)) {
        const std::string nome = e.path().filename().string();
        if (nome.rfind(prefixo, 0) != 0 || e.path().extension() != ".tape") continue;
        std::string texto, erro;
        // The first tape whose name fits decides. If it can't be read or is empty the answer is
        // no, and no other tape of that mine is tried.
        return LEARQUIVO(e.path().string(), texto, 1 << 20) && LEFITA(texto, roteiro, erro) &&
               !roteiro.empty();
    }
    return false;
}

void assiste(const TLINHADIARIO& l, const TCORRIDA* corrida, const std::string& roteiro,
             const std::string& texto) {
    COMECAMINA(l.numero, l.personalizada ? 1 : 0);
    // The mine may fail to start, which shows as a status other than play. The watch flag isn't
    // set yet then, so there is nothing to undo.
    if (GJOGO.STATUS != STATUSJOGO) {
        GUARDAFALHA();
        return;
    }
    GASSISTINDO = true;
    legenda = texto;
    // A run, when given, goes before the tape; callers pass a null run to have `roteiro` played.
    if (corrida) {
        INICIAREPRODUCAO(*corrida);
    } else {
        COMECAFITA(roteiro);
    }
}

// Acts on the chosen line: 0 plays the mine, 1 watches the player's best run, any other value the
// author's tape. A choice that can't be carried out leaves its reason in `aviso`, which the
// journal shows under the list.
void escolhe(int64_t acao) {
    if (linhas.empty()) return;
    const TLINHADIARIO& l = linhas[static_cast<size_t>(escolhida)];
    aviso.clear();
    if (!alcancada(l)) {
        aviso = TEXTOAVISO("journal.locked");
        return;
    }
    if (acao == 0) {
        COMECAMINA(l.numero, l.personalizada ? 1 : 0);
        GUARDAFALHA();
    } else if (acao == 1) {
        TCORRIDA c;
        // A kept run is looked for only when the line has a record.
        if (!l.feita || !CORRIDAGUARDADA(l.chave, c))
            aviso = TEXTOAVISO("journal.norun");
        else
            assiste(l, &c, "", TEXTOAVISO("journal.watchbest"));
    } else {
        std::string roteiro;
        if (l.personalizada || !fitadoautor(l.numero, roteiro))
            aviso = TEXTOAVISO("journal.notape");
        else
            assiste(l, nullptr, roteiro, TEXTOAVISO("journal.watchauthor"));
    }
}

}  // namespace

std::string NOMEMINA(int64_t numero) {
    if (nomes.empty()) lenomes();
    const auto it = nomes.find(numero);
    return it != nomes.end() ? it->second : TEXTOAVISO("journal.mine") + " " + std::to_string(numero);
}

int64_t LINHASDIARIO() { return static_cast<int64_t>(linhas.size()); }
const TLINHADIARIO& LINHADIARIO(int64_t i) { return linhas.at(static_cast<size_t>(i)); }

// Builds the list from the files and records as they are now, pack mines first and custom ones
// after them. It has to run again whenever a mine is added, as OFERECESOLTO does.
void ENTRADIARIO() {
    linhas.clear();
    lenomes();
    const auto par = lepar();
    const auto recordes = RECORDES();
    // The loop over the pack needs the number of mines, so a mine is loaded first when that number
    // isn't set yet.
    if (GJOGO.QUANTMINAS <= 0) LOADMINE(1, 1);
    // Takes the line by value, adds the record found under its key and moves it into the list. A
    // line without a record keeps its defaults.
    auto poe = [&](TLINHADIARIO l) {
        if (const auto it = recordes.find(l.chave); it != recordes.end()) {
            l.feita = true;
            l.pontos = it->second.pontos;
            l.quadros = it->second.quadros;
            l.assistida = it->second.assistida;
        }
        linhas.push_back(std::move(l));
    };
    for (int64_t n = 1; n <= GJOGO.QUANTMINAS && n <= 65535; ++n) {
        TLINHADIARIO l;
        l.numero = n;
        l.nome = NOMEMINA(n);
        l.chave = "pack:" + std::to_string(n);
        if (const auto it = par.find(n); it != par.end()) l.par = it->second;
        poe(l);
    }
    for (int64_t n = 0; n < 1000; ++n) {
        std::string bytes;
        if (!LEARQUIVO(ARQUIVOMINA(n), bytes, 7 + 3 * 255 * 255)) continue;
        if (!MINAPERSVALIDA(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) continue;
        TLINHADIARIO l;
        l.numero = n;
        l.personalizada = true;
        char nome[16];
        std::snprintf(nome, sizeof nome, "m%03lld", static_cast<long long>(n));
        l.nome = TEXTOAVISO("journal.custom") + " " + nome;
        // The key is made from the mine's bytes and not from its number, so a record stays with
        // the mine when its file gets another number.
        l.chave = CHAVEMAPA(bytes);
        poe(l);
    }
    // The list may have become shorter since the last visit; an index past its end goes back to
    // the first line.
    if (escolhida >= LINHASDIARIO()) escolhida = 0;
    aviso.clear();
}

void TELADIARIO() {
    raster::Image& tela = TELA();
    DRAWBACKGROUND();
    DESBOX(24, 17, 3, 400, 300);
    ESCREVECENTRO(TEXTOAVISO("journal"), 40, 2, 1);
    const int64_t n = LINHASDIARIO();
    // Columns: number, name, done, best score, time, par.
    const int64_t xnum = 40, xnome = 90, xfeita = 440, xpontos = 520, xtempo = 600, xpar = 690;
    ESCREVE("#", xnum, 80, 0, 0);
    ESCREVE(TEXTOAVISO("journal.name"), xnome, 80, 0, 0);
    ESCREVE(TEXTOAVISO("journal.done"), xfeita, 80, 0, 0);
    ESCREVE(TEXTOAVISO("journal.best"), xpontos, 80, 0, 0);
    ESCREVE(TEXTOAVISO("journal.time"), xtempo, 80, 0, 0);
    ESCREVE(TEXTOAVISO("journal.par"), xpar, 80, 0, 0);
    raster::line(tela, 30, 104, 769, 104, rgb(128, 128, 128));
    if (escolhida < primeira) primeira = escolhida;
    if (escolhida >= primeira + VISIVEIS) primeira = escolhida - VISIVEIS + 1;
    for (int64_t i = 0; i < VISIVEIS && primeira + i < n; ++i) {
        const TLINHADIARIO& l = linhas[static_cast<size_t>(primeira + i)];
        const int64_t y = 110 + 26 * i;
        if (primeira + i == escolhida)
            raster::fill_box(tela, 32, y - 2, 767, y + 22,
                             rgb(48 * (GRED + 1), 48 * (GGREEN + 1), 48 * (GBLUE + 1)));
        const bool aberta = alcancada(l);
        ESCREVE(l.personalizada ? "-" : std::to_string(l.numero), xnum, y, 0, 0);
        std::string nome = l.nome;
        while (!nome.empty() && LARGTEXTO(nome, 0) > xfeita - xnome - 10) nome.pop_back();
        ESCREVE(nome, xnome, y, 0, 0);
        if (l.feita) ESCREVE(l.assistida ? "*" : "+", xfeita + 10, y, 1, 0);
        ESCREVE(l.feita ? std::to_string(l.pontos) : "-", xpontos, y, 0, 0);
        ESCREVE(tempo(l.quadros), xtempo, y, 0, 0);
        ESCREVE(tempo(l.par), xpar, y, 0, 0);
        // A mine not reached yet is drawn dimmer.
        if (!aberta) {
            // The veil is made at its first use and kept, since its size and colour are the same
            // for every row.
            static raster::Image veu;
            if (veu.w == 0) {
                veu.w = 736;
                veu.h = 24;
                veu.px.assign(static_cast<size_t>(veu.w * veu.h), rgb(10, 20, 40));
            }
            raster::put(tela, 32, y - 2, veu, raster::Mode::Blend, 150);
        }
    }
    raster::line(tela, 30, 110 + 26 * VISIVEIS, 769, 110 + 26 * VISIVEIS, rgb(128, 128, 128));
    if (!aviso.empty()) ESCREVECENTRO(aviso, 508, 1, 0);
    ESCREVECENTRO(TEXTOAVISO("journal.keys"), 540, 0, 0);
    // Comes after the rows are drawn, because a mine that is kept rebuilds `linhas`, and a
    // reference into it from the loop above would then point at nothing.
    OFERECESOLTO();

    // A click picks a row.
    if (GMBDOWN == 1 && GMX > 30 && GMX < 770 && GMY >= 108 && GMY < 108 + 26 * VISIVEIS) {
        // Rows are 26 pixels high from y = 108: a click at 140 gives 32 / 26 = 1, the second row
        // shown. The test against n ignores clicks on empty rows.
        const int64_t i = primeira + (GMY - 108) / 26;
        if (i < n) escolhida = i;
    }
    // A key acts only in the frame in which it changes, so a held one doesn't run through the
    // list.
    if (GKEY.empty() || GKEY == GKEYBEFORE) return;
    if (GKEY == "ESC") {
        MUDASTATUS(STATUSMENU);
    } else if (GKEY == "U" && escolhida > 0) {
        --escolhida;
        aviso.clear();
    } else if (GKEY == "D" && escolhida + 1 < n) {
        ++escolhida;
        aviso.clear();
    } else if (GKEY == "@") {
        escolhida = std::max<int64_t>(0, escolhida - VISIVEIS);
    } else if (GKEY == "#") {
        // The outer max matters for an empty list, where n - 1 is -1.
        escolhida = std::max<int64_t>(0, std::min(n - 1, escolhida + VISIVEIS));
    } else if (GKEY == "[" || GKEY == "]") {
        escolhe(0);
    } else if (GKEY == "V") {
        escolhe(1);
    } else if (GKEY == "A") {
        escolhe(2);
    }
}

// Takes a dropped file or, in the main menu, the mine opened before, and asks whether to keep it
// under the first free number. The dropped file goes first; the opened mine then waits for a later
// call.
void OFERECESOLTO() {
    std::string arquivo = plat::dropped_file();
    std::string bytes, motivo;
    bool lido = false;
    if (!arquivo.empty()) {
        lido = LEARQUIVOLIMITADO(arquivo, bytes, 7 + 3 * 255 * 255, motivo);
    } else if (oferecer_aberta && GJOGO.STATUS == STATUSMENU) {
        // Back from the mine a link or a file opened: keep it, unless it is one already.
        oferecer_aberta = false;
        for (int64_t n = 0; n < 1000; ++n) {
            std::string b;
            if (LEARQUIVO(ARQUIVOMINA(n), b, 7 + 3 * 255 * 255) && b == GMINAABERTA) return;
        }
        arquivo = "(link)";
        bytes = GMINAABERTA;
        lido = true;
    } else {
        return;
    }
    int64_t livre = -1;
    // Stops at the first number without a file; -1 is left when all thousand are taken.
    for (int64_t n = 0; n < 1000 && livre < 0; ++n) {
        std::error_code ec;
        if (!std::filesystem::exists(ARQUIVOMINA(n), ec)) livre = n;
    }
    if (!lido || livre < 0 || !MINAPERSVALIDA(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) {
        std::fprintf(stderr, "grutalha: the dropped file %s is no mine the game can keep\n", arquivo.c_str());
        GFALHAMINA = 50;
        GFALHAMINAARQUIVO = arquivo;
        if (GJOGO.STATUS == STATUSMENU) GUARDAFALHA();
        return;
    }
    char nome[16];
    std::snprintf(nome, sizeof nome, "m%03lld", static_cast<long long>(livre));
    std::string pergunta = TEXTOAVISO("drop.keep");
    // The translated text may put mNNN anywhere, and the first one is replaced by the real name,
    // such as m007. A text without it is used unchanged.
    if (const auto k = pergunta.find("mNNN"); k != std::string::npos) pergunta.replace(k, 4, nome);
    if (PERGUNTASIMNAO(pergunta, false) && GRAVAOUAVISA(ARQUIVOMINA(livre), bytes, "mine")) {
        aviso = TEXTOAVISO("drop.kept");
        if (const auto k = aviso.find("mNNN"); k != std::string::npos) aviso.replace(k, 4, nome);
        if (GJOGO.STATUS == STATUSDIARIO) {
            // ENTRADIARIO clears the notice, so it is kept aside while the list is rebuilt.
            const std::string guardado = aviso;
            ENTRADIARIO();
            aviso = guardado;
        }
    }
}

const std::string& LINHAPROVA() { return prova; }
bool PROVAOK() { return provaok; }

// Opens a mine given as bytes, with a tape (anexo 1), a run (anexo 2) or nothing attached. Mine
// and attachment are checked before the shared state is changed, so a refusal leaves the mine
// opened earlier in place.
bool ABREMINA(const std::string& mapa, int anexo, const std::string& texto, std::string& erro) {
    if (!MINAPERSVALIDA(reinterpret_cast<const uint8_t*>(mapa.data()), mapa.size())) {
        erro = "the mine is not a sound mine";
        return false;
    }
    TCORRIDA corrida;
    std::string roteiro;
    if (anexo == 1 && (!LEFITA(texto, roteiro, erro) || roteiro.empty())) {
        if (erro.empty()) erro = "the tape is empty";
        return false;
    }
    if (anexo == 2 && !LECORRIDA(texto, corrida, erro)) return false;
    // Must be set before the proof and the start below: neither is handed the bytes, only that the
    // opened mine is meant.
    GMINAABERTA = mapa;
    prova.clear();
    provaok = false;
    if (anexo == 1 || anexo == 2) {
        const TPROVA p = PROVAMINA(anexo == 2 ? &corrida : nullptr, roteiro);
        provaok = p.concluida;
        if (p.concluida) {
            char s[32];
            // Sixty frames are a second, so 750 frames are written as "12.5", which takes the
            // place of the N after the bracket in the translated text.
            std::snprintf(s, sizeof s, "%.1f", static_cast<double>(p.quadros) / 60.0);
            prova = TEXTOAVISO("proof.yes");
            const auto n = prova.find("(N ");
            if (n != std::string::npos) prova.replace(n + 1, 1, s);
        } else {
            prova = TEXTOAVISO("proof.no");
        }
        std::fprintf(stderr, "grutalha: %s\n", prova.c_str());
    }
    COMECAMINA(MINAABERTA, 1);
    // The mine is offered for keeping only if play really began.
    oferecer_aberta = GJOGO.STATUS == STATUSJOGO;
    return oferecer_aberta;
}

// Drawn over the finished picture of a frame: the proof's line in normal play, or the caption
// during a watch, where it also decides when the watch ends.
void QUADROASSISTIR() {
    // The opened mine: the proof's line while the miner waits for his start.
    if (!GASSISTINDO) {
        if (!prova.empty() && GJOGO.STATUS == STATUSJOGO && GMINA.PERSONALIZADA != 0 &&
            GBONECO.MINA == MINAABERTA && INICIADO == 0) {
            const int64_t w = LARGTEXTO(prova, 1);
            raster::fill_box(TELA(), 399 - w / 2 - 12, 6, 399 + w / 2 + 12, 34, rgb(0, 0, 0));
            ESCREVECENTRO(prova, 10, 1, 0);
        }
        return;
    }
    if (GJOGO.STATUS == STATUSJOGO) {
        // The caption on a dark band at the top of the view.
        const int64_t w = LARGTEXTO(legenda, 1);
        // The band is centred on x = 399 with 12 pixels to each side of the text: a width of 200
        // gives 287 to 511.
        raster::fill_box(TELA(), 399 - w / 2 - 12, 6, 399 + w / 2 + 12, 34, rgb(0, 0, 0));
        ESCREVECENTRO(legenda, 10, 1, 0);
    }
    // Esc, new in this frame, ends the watch; on the completed-mine screen so
    // does any new key.
    static bool escantes = false;
    const bool esc = plat::key_held(sc::ESC);
    // The last condition catches every other way out of play, such as the miner's death leading to
    // another screen, so a watch can't run on outside the mine.
    const bool fim = (esc && !escantes) ||
                     (GJOGO.STATUS == STATUSMINACONCLUIDA && !GKEY.empty() && GKEY != GKEYBEFORE) ||
                     (GJOGO.STATUS != STATUSJOGO && GJOGO.STATUS != STATUSMINACONCLUIDA);
    escantes = esc;
    if (!fim) return;
    // The flags and the tape are cleared before the game is set up anew; left standing, they would
    // carry the playback into the next mine played.
    GASSISTINDO = false;
    GREPRODUZINDO = false;
    GFITA.clear();
    GFITAACABOU = false;
    TURNOFFSOUNDS();
    INICIAJOGO();
    INICIAVIDA();
    LIMPAMINA();
    // The key that ended the watch must not act again in the journal.
    GKEY = esc ? "ESC" : GKEY;
    MUDASTATUS(STATUSDIARIO);
}
