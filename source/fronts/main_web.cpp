// grutalha in the browser: the game's data is the site's /data (preloaded), the
// player's folder /save is kept in the browser's IndexedDB (web/pre.js reads it
// before main and writes it back after every save).
//
// A test page may hand a solution tape (web/pre.js puts it at /tmp/tape.txt and
// the mine's number in Module.grutalhaTapeMine): the mine is then played from
// the tape and the result reported to the page as grutalha-sim prints it.
#include <emscripten.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "app/startup.h"
#include "core/world.h"
#include "fronts/folders.h"
#include "mines/custom.h"
#include "platform/web_front.h"
#include "play/play.h"
#include "play/tape.h"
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

// A .map offered by the page (an upload): 1 when the game would load it.
EMSCRIPTEN_KEEPALIVE int web_mine_ok(const uint8_t* dados, int n) { return MINAPERSVALIDA(dados, n) ? 1 : 0; }

// One of the game's texts in the language in use, as UTF-8 (the page shows the
// game's own message for a mine it refuses).
EMSCRIPTEN_KEEPALIVE const char* web_game_text(int i) {
    static std::string s;
    s = i >= 0 && i < NTEXTOS ? utf8(GTEXT[i]) : "";
    return s.c_str();
}

}  // extern "C"

int main() {
    TPASTAS pastas;
    if (!PREPARAPASTAS("grutalha", "/data", "/save", false, pastas)) {
        EM_ASM({ Module.grutalhaFailed(); });
        return 1;
    }

    // A new player starts in the browser's language; the language menu rules after that.
    {
        char linguas[512] = {};
        EM_ASM({
            const l = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
            stringToUTF8(l.join(','), $0, $1);
        }, linguas, static_cast<int>(sizeof linguas));
        PRIMEIRACONFIG(IDIOMADASLINGUAS(linguas, CODIGOSDOSIDIOMAS()));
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

    // After every flip: the tape's judgement, and the page's words follow the
    // game's language.
    webfront::on_flip([](int64_t f) {
        static std::string idioma;
        if (GCURRLANGNAME != idioma) {
            idioma = GCURRLANGNAME;
            EM_ASM({ Module.grutalhaLanguage(UTF8ToString($0)); }, utf8(idioma).c_str());
        }
        if (f == 1) EM_ASM({ Module.grutalhaFirstFrame(); });
        julga_fita(f);
    });
    const int codigo = GRUTALHA();
    EM_ASM({ Module.grutalhaEnded($0); }, codigo);
    return codigo;
}
