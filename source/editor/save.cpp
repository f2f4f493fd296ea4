// The editor's dialogs and its bridge to play: the yes/no questions of the
// editor modes, saving a custom mine, and starting and ending a test play.
// Every dialog runs a small loop of its own inside one frame, reading the key
// queue (never the frame's key token) and showing each pass with TROCATELAS; a
// close request of the window ends any of them at once.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/frameloop.h"
#include "core/menustate.h"
#include "core/screen.h"
#include "core/world.h"
#include "draw/boxes.h"
#include "draw/dialog.h"
#include "mines/custom.h"
#include "mines/pack.h"
#include "platform/platform.h"
#include "play/lives.h"
#include "settings/language.h"
#include "settings/notices.h"
#include "editor/editor.h"

namespace {

std::string PROPRIO;  // the mine's own file (ARQUIVOPROPRIO)

constexpr uint32_t PRETO = 0xFF000000u;
const std::string ENTER = "\r", ESC = "\x1b";

void LIMPA() { raster::clear(TELA(), PRETO); }

// Waits for a key (or a close request), checking every millisecond; with
// `esvazia` the keys already queued are thrown away first.
// After 3 s the "press a key" hint blinks over the page shown, drawn on the
// work page and shown between the frames (no flip: the frame count stays).
void ESPERATECLA(bool esvazia) {
    if (esvazia)
        while (!ESVAZIATECLA().empty()) plat::sleep_ms(1);
    const double desde = CLOCK();
    bool acesa = false;
    while (!GPEDIUFECHAR && LETECLA().empty()) {
        const double t = CLOCK() - desde;
        const bool acender = t >= 3.0 && static_cast<int64_t>(std::floor(2.0 * t)) % 2 == 0;
        if (acender != acesa && PAGINATRABALHO != PAGINAVISIVEL) {
            acesa = acender;
            if (acesa) {
                const bool mudo = TELA().mudo;
                TELA() = PAGINA[PAGINAVISIVEL];
                TELA().mudo = mudo;
                DESENHADICA();
                plat::present(TELA(), false);
            } else {
                plat::present(PAGINA[PAGINAVISIVEL], false);
            }
        }
        plat::sleep_ms(1);
    }
    // The work page was black before: so it is again.
    if (PAGINATRABALHO != PAGINAVISIVEL && CLOCK() - desde >= 3.0) LIMPA();
}

// A message with an icon and no buttons, shown until a key arrives.
void AVISO(int64_t estilo, int64_t tipo, const std::string& linha, bool esvazia) {
    CONTEXTOAJUDA ajuda(AJUDAAVISO);
    LIMPA();
    MENSAGEM(estilo, tipo, linha, "", "", 400, 300, 0);
    TROCATELAS();
    LIMPA();
    ESPERATECLA(esvazia);
}

// A text of digits typed into a prompt: Enter or Esc ends it (a close request
// counts as Esc); a digit is added while the text is shorter than `maximo` (and
// takes the place of a lone "0"); Backspace and Delete take the last one away.
std::string DIGITA(std::string& texto, size_t maximo, const std::string& l1, const std::string& l2) {
    CONTEXTOAJUDA ajuda(AJUDANUMERO);
    std::string tecla;
    for (;;) {
        if (tecla.size() == 1 && tecla[0] >= '0' && tecla[0] <= '9') {
            if (texto == "0") texto = tecla;
            else if (texto.size() < maximo) texto += tecla;
        } else if ((tecla == "\b" || tecla == "\xFFS") && !texto.empty()) {
            texto.pop_back();
        }
        const bool aceso = static_cast<int64_t>(std::floor(2 * CLOCK())) % 2 != 0;
        LIMPA();
        MENSAGEM(5, 4, l1, l2, texto + (aceso ? "_" : " "), 400, 300, 0);
        TROCATELAS();
        tecla = LETECLA();
        if (GPEDIUFECHAR) return ESC;
        if (tecla == ESC || tecla == ENTER) return tecla;
    }
}

int64_t VALOR(const std::string& texto) { return texto.empty() ? 0 : std::stoll(texto); }

void ESVAZIAFILA() {
    while (!ESVAZIATECLA().empty()) plat::sleep_ms(10);
}

// The dialogs of SALVAMINA for a real save: number, dark flag, time limit. The
// file name and the number are taken even when the player leaves with Esc.
bool PERGUNTASSALVAR(std::string& arquivo) {
    std::string texto = std::to_string(GMINA.NUMERO);
    LIMPATECLADO(0);
    for (;;) {
        const std::string fim = DIGITA(texto, 3, GTEXT[101], GTEXT[102]);
        LIMPA();
        TROCATELAS();
        GMINA.NUMERO = VALOR(texto);
        arquivo = ARQUIVOMINA(GMINA.NUMERO);
        if (fim == ESC) return false;
        // Another mine's file is replaced only when the player says so; No (the
        // default) goes back to the number.
        std::error_code ec;
        if (arquivo == PROPRIO || !std::filesystem::exists(arquivo, ec)) break;
        std::string pergunta = TEXTONOSSO("editor.replace", "Mine {} exists. Replace it?");
        if (const size_t i = pergunta.find("{}"); i != std::string::npos)
            pergunta.replace(i, 2, std::to_string(GMINA.NUMERO));
        ESVAZIAFILA();
        OPCAO1 = 1;
        SIMNAO(4, pergunta, "", false);
        if (GPEDIUFECHAR) return false;
        const bool sim = GLMKEY != ESC && OPCAO1 == 0;
        LIMPATECLADO(0);
        if (sim) break;
    }

    ESVAZIAFILA();
    OPCAO1 = GMINA.ESCURA != 0 ? 1 : 0;
    SIMNAO(5, GTEXT[103], GTEXT[104], false);
    if (GLMKEY == ESC || GPEDIUFECHAR) return false;
    GMINA.ESCURA = static_cast<uint8_t>(OPCAO1);  // the left answer keeps the mine lit

    std::string tempo = std::to_string(GMINA.TEMPOLIMITE);
    ESVAZIAFILA();
    const std::string fimtempo = DIGITA(tempo, 5, GTEXT[106], GTEXT[107]);
    LIMPA();
    if (fimtempo == ESC) return false;
    GMINA.TEMPOLIMITE = static_cast<uint32_t>(VALOR(tempo));
    EDSHOW = 2;
    return true;
}

}  // namespace

// The yes/no question of editor modes 2, 3, 8 and 9, with the warning about
// unsaved changes where leaving or clearing would lose them. True for yes.
bool PERGUNTAEDITOR(int64_t modo) {
    int64_t pergunta = 108, padrao = 1;
    switch (modo) {
        case EDLIMPAR: pergunta = 99; break;
        case EDSAIRLISTA: pergunta = 113; break;
        case EDSAIRMENU: pergunta = 105; break;
        default: padrao = 0; break;  // test play
    }
    OPCAO1 = padrao;
    if (modo != EDTESTAR && GMINA.ALTERADA == 1)
        SIMNAO(4, GTEXT[98], GTEXT[pergunta], true);
    else
        SIMNAO(4, GTEXT[pergunta], "", true);
    const bool sim = !GPEDIUFECHAR && OPCAO1 == 0 && GLMKEY != ESC;
    LIMPATECLADO(1);
    return sim;
}

void ARQUIVOPROPRIO(const std::string& arquivo) { PROPRIO = arquivo; }

int64_t CLOSEUNSAVEDMINECONFIRMATION() { return PERGUNTAEDITOR(GJOGO.EDMODO) ? 1 : 0; }

// Mode 3, yes: the custom mines are looked up again and their grid (the
// editing one) comes back.
void SAIPARALISTA() {
    OPCAO1 = 0;
    GBONECO.MINA = 0;
    LIMPA();
    TROCATELAS();
    LIMPA();
    MENSAGEM(7, 8, GTEXT[92], GTEXT[93], " ", 400, 300, 0);
    SEARCHCUSTOMMINES();
    TROCATELAS();
    LIMPA();
    OPCAOMENU = 7;
    MUDASTATUS(STATUSESCOLHA);
}

bool SALVAMINA(int64_t test) {
    GMINA.TESOUROS = CONTATESOUROS();
    LIMPA();
    TROCATELAS();
    if (GMINA.TESOUROS == 0) {
        LIMPATECLADO(0);
        AVISO(5, 8, GTEXT[100], true);
        LIMPATECLADO(0);
        return false;
    }

    std::string arquivo = ARQUIVOMINA(-1);
    if (test == 0 && !PERGUNTASSALVAR(arquivo)) {
        GKEYBEFORE = "ESC";  // the Esc that ended the dialog is no fresh key for the editor
        LIMPATECLADO(0);
        return false;
    }

    const bool gravou = ESCREVEMINA(arquivo);
    if (test == 0 && gravou) PROPRIO = arquivo;
    // Only a mine really on disk counts as saved: a failed write keeps the
    // unsaved-changes warning.
    if (test == 0 && gravou) GMINA.ALTERADA = 0;
    LIMPA();
    TROCATELAS();
    LIMPA();
    if (test == 0) {
        if (gravou) AVISO(6, 6, GTEXT[112], true);
        else AVISO(4, 8, GTEXT[0], true);
        LIMPA();
    }
    LIMPATECLADO(0);
    return gravou;
}

void COMECATESTE() {
    OPCAO1 = 0;
    GLMKEY.clear();
    GJOGO.EDMODO = EDEDITANDO;
    if (CONTATESOUROS() == 0) {
        LIMPA();
        TROCATELAS();
        AVISO(5, 8, GTEXT[100], false);
        LIMPATECLADO(0);
        return;
    }
    if (!PERGUNTAEDITOR(EDTESTAR)) return;
    if (!SALVAMINA(-1)) {
        // No test copy, no test: the mine stays in the editor as it is.
        AVISO(4, 8, GTEXT[0], true);
        LIMPATECLADO(0);
        return;
    }
    // Into test play before the load: a copy that cannot be read back leaves the
    // main menu the loader switched to, not a test on cleared layers.
    MUDASTATUS(STATUSTESTE);
    LOADCUSTOMMINE(-1, 0);
    if (GFALHAMINA != 0) return;
    INICIAVIDA();
}
