// Name entry after a game and the top-10 screen.
#include "scores/screens.h"

#include <cmath>

#include "core/frameloop.h"
#include "core/images.h"
#include "core/screen.h"
#include "core/world.h"
#include "draw/boxes.h"
#include "draw/dialog.h"
#include "draw/text.h"
#include "scores/top10.h"
#include "settings/config.h"
#include "settings/language.h"

bool GNOMEEMCURSO = false;

// The scan stops at the first score strictly below the new one, so a tie ranks under the older
// entry and a score of 0 never enters.
int64_t ENTERSTOP10() {
    const uint64_t s = static_cast<uint64_t>(static_cast<int64_t>(GBONECO.PONTOS));
    int p = 0;
    while (p < 10 && !(GBESTSCORE[p].PONTOS < s)) ++p;
    if (p == 10) return 0;
    // Copying from the bottom up moves each entry before its slot is overwritten.
    for (int i = 9; i >= p; --i) GBESTSCORE[i + 1] = GBESTSCORE[i];
    GBESTSCORE[p].PONTOS = s;

    LIMPATECLADO(0);
    CONTEXTOAJUDA ajuda(AJUDANOME);
    // The letters the pack in use draws: with the wider font a Núñez or a
    // Müller keeps the name (the comma and the double quote never, the file's
    // field reader would split or cut the name).
    std::string permitidos = " " + LETRAS;
    if (GLETRASLARGAS)
        for (const char c : LETRASLARGAS)
            if (c != '"') permitidos += c;
    std::string k;
    GNOMEEMCURSO = true;
    // A close request also ends the entry: the score is saved, then the game ends.
    while (k != "\r" && !GPEDIUFECHAR) {
        k = LETECLA();
        if (!k.empty()) {
            std::string& nome = GBONECO.NOME;
            // Only one-byte keys are typed, and typing stops once the name has 20 characters.
            if (k.size() == 1 && k != "," && permitidos.find(k) != std::string::npos && nome.size() <= 19)
                nome += k;
            if (!nome.empty() && (k == "\b" || k == "\xFFS")) nome.pop_back();
        }
        DRAWBACKGROUND();
        MENSAGEM(4, 10, GTEXT[85], GTEXT[86], "", 400, 220, 0);
        // The parity of the doubled clock makes the cursor blink: 3.2 gives 6 and a blank, 3.6
        // gives 7 and the underscore.
        const std::string cursor = static_cast<int64_t>(std::floor(2 * CLOCK())) % 2 == 0 ? " " : "_";
        MENSAGEM(2, 10, " ", GBONECO.NOME + cursor, " ", 400, 360, 0);
        TROCATELAS();
    }
    GNOMEEMCURSO = false;
    raster::clear(TELA(), 0xFF000000u);
    // TELATOPDEZ takes a key as new only when these two differ, so equal values keep the end of
    // the name entry from counting as a press there.
    GKEYBEFORE = GKEY = "[";
    if (GBONECO.NOME.empty()) GBONECO.NOME = "?";
    GBESTSCORE[p].NOME = GBONECO.NOME;
    LIMPATECLADO(0);
    SALVATOPDEZ();
    return p + 1;
}

namespace {

uint32_t rgb(int64_t r, int64_t g, int64_t b) {
    // Each channel keeps its low 8 bits, so 320 becomes 64; alpha is fully opaque.
    return 0xFF000000u | (static_cast<uint32_t>(r & 0xFF) << 16) | (static_cast<uint32_t>(g & 0xFF) << 8) |
           static_cast<uint32_t>(b & 0xFF);
}

}  // namespace

void TELATOPDEZ() {
    raster::Image& tela = TELA();
    DRAWBACKGROUND();
    DESBOX(14, 11, 3, 400, 310);
    PUTLOGO(290, 40);
    ESCREVECENTRO("Top 10", 140, 2, 1);
    for (int64_t i = -1; i <= 9; ++i) raster::line(tela, 197, 30 * i + 200, 591, 30 * i + 200, rgb(128, 128, 128));
    const int64_t r = GTOP10LUGAR;
    if (r > 0) {
        // Place r is table index r - 1: for place 1 the frame spans y 175 to 206, around the text
        // at 180. The second box is 3 pixels smaller on each side, which leaves a border. Both
        // must be painted before the text.
        raster::fill_box(tela, 187, 30 * r + 145, 600, 30 * r + 176,
                         rgb(80 * (GRED + 1), 80 * (GGREEN + 1), 80 * (GBLUE + 1)));
        raster::fill_box(tela, 190, 30 * r + 148, 597, 30 * r + 173,
                         rgb(48 * (GRED + 1), 48 * (GGREEN + 1), 48 * (GBLUE + 1)));
    }
    const int64_t w0 = LARGTEXTO("0", 1);
    for (int64_t i = 0; i <= 9; ++i) {
        const std::string pontos = std::to_string(GBESTSCORE[i].PONTOS);
        const int64_t d = static_cast<int64_t>(pontos.size());
        // Right-aligns the score by allowing w0 + 2 pixels a digit: with w0 = 8, three digits
        // start at 602 - 40 = 562.
        ESCREVE(pontos, 602 - (d + 1) * (w0 + 2), 30 * i + 180, 1, 0);
        // A copy is shortened for display, so the stored name stays whole; the limit ends it 5
        // pixels before the score.
        std::string nome = GBESTSCORE[i].NOME;
        while (!nome.empty() && LARGTEXTO(nome, 1) > 399 - (d + 1) * (w0 + 2)) nome.pop_back();
        ESCREVE(nome, 198, 30 * i + 180, 1, 0);
    }
    switch (GTOP10PASSO) {
        case 0: ESCREVECENTRO(GTEXT[82], 520, 1, 0); break;
        case 1: MENSAGEM(1, 5, GTEXT[83], GTEXT[84], "", 400, 300, OPCAO1); break;
        default: MENSAGEM(0, 5, GTEXT[90], GTEXT[91], "", 400, 300, OPCAO1); break;
    }
    // Needing a move or a click lets the arrow keys change the choice while the pointer rests on
    // an option. It runs before the confirmation below, so a click takes the option under the
    // pointer.
    if (MOUSESIMNAO > 0 && (GMMOVE == 1 || GMBDOWN == 1)) OPCAO1 = MOUSESIMNAO - 1;

    const bool nova = GKEY != GKEYBEFORE && !GKEY.empty();
    if (!nova && GMBDOWN != 1) return;
    if (GTOP10PASSO == 0) {
        if (nova && GKEY == "<") {
            GTOP10PASSO = 1;
            // Option 0 is the one that erases, so confirming at once changes nothing.
            OPCAO1 = 1;
        } else {
            GTOP10LUGAR = 0;
            MUDASTATUS(STATUSMENU);
        }
        return;
    }
    const bool confirma = GMBDOWN == 1 || (nova && (GKEY == "[" || GKEY == "]"));
    if (nova && GKEY == "ESC") {
        // Leaving at the second question does not bring back a table already emptied at the first.
        GTOP10PASSO = 0;
    } else if (nova && (GKEY == "U" || GKEY == "D" || GKEY == "R" || GKEY == "L")) {
        OPCAO1 = 1 - OPCAO1;
    } else if (confirma) {
        if (GTOP10PASSO == 1) {
            if (OPCAO1 == 0) {
                LIMPATOPDEZ();
                GTOP10LUGAR = 0;
            }
            // The second question follows whichever answer the first one got.
            GTOP10PASSO = 2;
            OPCAO1 = 1;
        } else {
            if (OPCAO1 == 0) {
                GJOGO.MAIORMINA = 1;
                REGRAVACONFIG();
            }
            GTOP10PASSO = 0;
        }
    }
}

// GTOP10LUGAR is left as it is, so a place set beforehand is still highlighted.
void ENTRATOPDEZ() {
    LETOPDEZ();
    GTOP10PASSO = 0;  // the table first, never a question left open
}
