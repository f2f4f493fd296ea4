// grutalha in the browser: the game's data is the site's /data (preloaded), the
// player's folder /save is kept in the browser's IndexedDB (web/pre.js reads it
// before main and writes it back after every save).
//
// A test page may hand a solution tape (web/pre.js puts it at /tmp/tape.txt and
// the mine's number in Module.grutalhaTapeMine): the mine is then played from
// the tape and the result reported to the page as grutalha-sim prints it.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "app/app.h"
#include "app/bundle.h"
#include "app/journal.h"
#include "app/startup.h"
#include "core/world.h"
#include "fronts/folders.h"
#include "core/images.h"
#include "mines/custom.h"
#include "mines/minefile.h"
#include "platform/arquivo.h"
#include "platform/keymap.h"
#include "platform/web_front.h"
#include "play/play.h"
#include "play/records.h"
#include "play/run.h"
#include "play/tape.h"
#include "scores/screens.h"
#include "settings/config.h"
#include "settings/language.h"

namespace {

int64_t mina_da_fita = -1;
int64_t mortes = 0, fim_da_fita = -1;
bool julgada = false;

// The game's texts are Latin-1; the page speaks UTF-8.
std::string utf8(const std::string& latin1) {
    std::string s;
    for (unsigned char c : latin1) {
        if (c < 0x80) {
            s += static_cast<char>(c);
        } else {
            s += static_cast<char>(0xC0 | c >> 6);
            s += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return s;
}

void resultado(int64_t f, bool completa) {
    if (julgada) return;
    julgada = true;
    char linha[160];
    std::snprintf(linha, sizeof linha, "mine=%lld completed=%d deaths=%lld score=%d frames=%lld",
                  static_cast<long long>(mina_da_fita), completa ? 1 : 0, static_cast<long long>(mortes),
                  static_cast<int>(GBONECO.PONTOS), static_cast<long long>(f));
    EM_ASM({ Module.grutalhaTapeResult(UTF8ToString($0)); }, linha);
}

// The same judgement as grutalha-sim's, after every flip.
void julga_fita(int64_t f) {
    if (julgada || GFITA.empty()) return;
    if (GBONECO.MORTE != 0) {
        ++mortes;
        return resultado(f, false);
    }
    if (GJOGO.STATUS == STATUSMINACONCLUIDA) return resultado(f, true);
    if (GJOGO.STATUS != STATUSJOGO && GJOGO.STATUS != STATUSTESTE) return resultado(f, false);
    if (GFITAACABOU && fim_da_fita < 0) fim_da_fita = f;
    if ((fim_da_fita >= 0 && f - fim_da_fita >= 480) || f >= 60000) resultado(f, false);
}

}  // namespace

extern "C" {

// The player's keys and buttons from /save/options.ini, put in use: at the start
// and whenever the page sees the file replaced (the keys-and-buttons screen, or
// a file the player put there). The defaults when there is none.
EMSCRIPTEN_KEEPALIVE void web_read_keys() {
    std::string texto;
    mapa::comeca(LEARQUIVO("/save/options.ini", texto, 1 << 20) ? mapa::le_ini(texto) : mapa::padrao());
}

// A .map offered by the page (a link's mine): 1 when the game would load it.
EMSCRIPTEN_KEEPALIVE int web_mine_ok(const uint8_t* dados, int n) { return MINAPERSVALIDA(dados, n) ? 1 : 0; }

// A .map offered by the page (an upload): "" when the game would load it and
// nothing follows its cells, else the reason it is not a mine, as the mine
// tool's check gives it.
EMSCRIPTEN_KEEPALIVE const char* web_mine_check(const uint8_t* dados, int n) {
    static std::string motivo;
    motivo.clear();
    const std::vector<uint8_t> bytes(dados, dados + (n > 0 ? n : 0));
    minefile::Mine m;
    std::vector<std::string> problemas;
    const bool lida = minefile::decode_map(bytes, m, problemas);
    if (!problemas.empty()) motivo = problemas.front();  // too short, cut short, or stray bytes
    else if (!MINAPERSVALIDA(bytes.data(), bytes.size())) {
        const auto defeitos = minefile::check_mine(m);
        motivo = defeitos.empty() ? "the game refuses it" : defeitos.front();
    }
    if (!lida && motivo.empty()) motivo = "not readable";
    return motivo.c_str();
}

// A save the page could not keep in the browser's storage: shown on the game's
// screen as a failed save of the desktop is (file and reason).
EMSCRIPTEN_KEEPALIVE void web_save_failed(const char* arquivo, const char* motivo) {
    const std::string a = arquivo;
    const char* tipo = a.ends_with("config.grt") ? "settings" : a.ends_with("top10.grt") ? "top10"
                       : a.ends_with(".map")     ? "mine"
                                                 : "save";
    ANOTAFALHA(tipo, a, motivo);
}

// The letters the game's font has, as UTF-8 (the page's keyboard for names).
EMSCRIPTEN_KEEPALIVE const char* web_letters() {
    static std::string s;
    s = utf8(LETRAS);
    return s.c_str();
}

// One of the game's texts in the language in use, as UTF-8 (the page shows the
// game's own message for a mine it refuses).
EMSCRIPTEN_KEEPALIVE const char* web_game_text(int i) {
    static std::string s;
    s = i >= 0 && i < NTEXTOS ? utf8(GTEXT[i]) : "";
    return s.c_str();
}

// The player's best run of a mine whose .map bytes the page holds ("" when none
// is kept): a link shared from the page carries it.
EMSCRIPTEN_KEEPALIVE const char* web_best_run(const uint8_t* dados, int n) {
    static std::string texto;
    texto.clear();
    TCORRIDA c;
    if (n > 0 && CORRIDAGUARDADA(CHAVEMAPA(std::string(reinterpret_cast<const char*>(dados), static_cast<size_t>(n))), c))
        texto = ESCREVECORRIDA(c);
    return texto.c_str();
}

// Export: every player file as one file (its bytes at the pointer, its length
// from web_export_size). Import: such a file taken through the game's checks;
// the page puts the file at /tmp/import.grp and sets Module.grutalhaImportPending;
// the game takes it after its next page (its saves may wait, which a call from
// the page could not) and answers Module.grutalhaImportDone with the report, or
// the reason nothing was taken, prefixed "ok: " or "no: ".
EMSCRIPTEN_KEEPALIVE const char* web_export() {
    static std::string s;
    s = EXPORTAJOGADOR();
    return s.data();
}
EMSCRIPTEN_KEEPALIVE int web_export_size() { return static_cast<int>(EXPORTAJOGADOR().size()); }
}  // extern "C"

namespace {

// A link the page opened (web/pre.js unpacked it into /tmp/link.map and
// /tmp/link.txt, Module.grutalhaLinkKind saying what came with the mine).
std::string ledoarquivo(const char* caminho) {
    std::ifstream in(caminho, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
int anexo_do_link = -1;

}  // namespace

int main() {
    TPASTAS pastas;
    if (!PREPARAPASTAS("grutalha", "/data", "/save", false, pastas)) {
        EM_ASM({ Module.grutalhaFailed(); });
        return 1;
    }
    // A first visit starts in the browser's first language the game has
    // (navigator.languages, in the player's order); the language menu rules after that.
    {
        char* pedidas = reinterpret_cast<char*>(EM_ASM_INT({ return Module.grutalhaLanguages(); }));
        std::string lista = pedidas ? pedidas : "";
        std::free(pedidas);
        std::replace(lista.begin(), lista.end(), ' ', ',');
        PRIMEIRACONFIG(IDIOMADASLINGUAS(lista, CODIGOSDOSIDIOMAS()));
    }
    GSAIRVOLTAMENU = true;
    EM_ASM({ Module.grutalhaVersion = UTF8ToString($0); }, VERSAO);

    // The player's keys and buttons, kept by the keys-and-buttons screen in /save.
    {
        web_read_keys();
        mapa::GAOMUDAR = [](const mapa::Mapa& m) { GRAVAOUAVISA("/save/options.ini", mapa::escreve_ini(m), "settings"); };
    }

    mina_da_fita = EM_ASM_INT({ return Module.grutalhaTapeMine || -1; });
    if (mina_da_fita > 0) {
        std::ifstream in("/tmp/tape.txt", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string erro;
        if (LEFITA(ss.str(), GFITA, erro) && !GFITA.empty()) {
            GFITAACABOU = false;
            GAPOSINICIO = [] { COMECAMINA(mina_da_fita, 0); };
        } else {
            std::fprintf(stderr, "grutalha: the tape cannot be read: %s\n", erro.c_str());
            GFITA.clear();
        }
    }

    anexo_do_link = EM_ASM_INT({ return Module.grutalhaLinkKind === undefined ? -1 : Module.grutalhaLinkKind; });
    if (anexo_do_link >= 0 && mina_da_fita <= 0) {
        GAPOSINICIO = [] {
            std::string erro;
            const double t0 = emscripten_get_now();
            const bool aberta = ABREMINA(ledoarquivo("/tmp/link.map"), anexo_do_link, ledoarquivo("/tmp/link.txt"), erro);
            // How long the proof took (bench-web reports it for the longest tape).
            EM_ASM({ window.grutalhaProofMs = $0; }, emscripten_get_now() - t0);
            if (!aberta) {
                EM_ASM({ Module.grutalhaLinkFailed(UTF8ToString($0)); }, erro.c_str());
                return;
            }
            const char* resultado = anexo_do_link == 0 ? "none" : PROVAOK() ? "proven" : "failed";
            EM_ASM({ Module.grutalhaProof(UTF8ToString($0), UTF8ToString($1)); }, utf8(LINHAPROVA()).c_str(), resultado);
        };
    }

    // After every flip: the tape's judgement, and the page's words follow the
    // game's language.
    webfront::on_flip([](int64_t f) {
        static std::string idioma;
        if (GCURRLANGNAME != idioma) {
            idioma = GCURRLANGNAME;
            EM_ASM({ Module.grutalhaLanguage(UTF8ToString($0)); }, utf8(idioma).c_str());
        }
        if (f == 1) EM_ASM({ Module.grutalhaFirstFrame(); });
        // What the page and its tests follow: the frame, the status, the name entry,
        // whether the life has started, the miner's column and the score.
        EM_ASM({ Module.grutalhaFrame($0, $1, $2, $3, $4, $5); }, static_cast<int>(f),
               static_cast<int>(GJOGO.STATUS), GNOMEEMCURSO ? 1 : 0, static_cast<int>(INICIADO),
               static_cast<int>(GBONECO.X), static_cast<int>(GBONECO.PONTOS));
        julga_fita(f);
        if (EM_ASM_INT({ return Module.grutalhaImportPending ? 1 : 0; })) {
            EM_ASM({ Module.grutalhaImportPending = false; });
            std::string r;
            const bool ok = IMPORTAJOGADOR(ledoarquivo("/tmp/import.grp"), r);
            std::remove("/tmp/import.grp");
            EM_ASM({ Module.grutalhaImportDone(UTF8ToString($0)); }, ((ok ? "ok: " : "no: ") + r).c_str());
        }
    });
    const int codigo = GRUTALHA();
    EM_ASM({ Module.grutalhaEnded($0); }, codigo);
    return codigo;
}
