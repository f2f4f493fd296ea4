// The real window's own settings, kept in options.ini beside config.grt in the
// player's config folder (config.grt keeps its exact format; these are ours).
// Read with inih; a bad value falls back to its default with one line on stderr.
#pragma once
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "platform/window_layout.h"

namespace opcoes {

// What options.ini accepts; anything else keeps the default with a warning.
// Booleans: true/false, yes/no, on/off, 1/0 in any case. Numbers: whole decimal
// numbers (an optional sign and digits). The scale: sharp, integer or smooth.
constexpr int TAMANHO_MIN = 320, TAMANHO_MAX = 16384;  // width, height: 0 or TAMANHO_MIN..TAMANHO_MAX
constexpr int POSICAO_MIN = -1, POSICAO_MAX = 32767;   // x, y: -1 (centred) or a position on the desktop
constexpr int ZONA_MORTA_MAX = 32767;                   // dead_zone: 0..ZONA_MORTA_MAX

struct Opcoes {
    // [window]
    int largura = 0, altura = 0;     // 0 = choose from the desktop (the largest whole multiple)
    int x = -1, y = -1;              // -1 = centred
    bool tela_cheia = false;         // desktop fullscreen
    janela::Escala escala = janela::Escala::Sharp;
    bool pausa_sem_foco = true;      // losing the focus during play pauses the game
    // [sound]
    std::string soundfont;           // "" = the usual search
    // [gamepad]
    bool controle = true;            // use game controllers at all
    int zona_morta = 8000;           // left-stick dead zone, 0..32767
    // [keys] and [pad]: the lines as written (action, names), read by keys.h.
    std::vector<std::pair<std::string, std::string>> teclas, botoes;
};

// Parses the text of options.ini. Unknown sections and keys are ignored, section
// and key names in any case; a key given twice takes its last good value. A bad
// value leaves its default and adds one line to `avisos` naming the key and the
// value ("options.ini: [window] scale = huge is not sharp, integer or smooth;
// using sharp"). A line that is no section, key = value or comment, or one
// longer than 198 bytes (inih's limit), adds one line naming it and is skipped;
// the lines around it still count.
// The file is read in one pass (time in proportion to its length), and at most
// eight warnings are given one by one: the rest are counted in one last line.
// Reading stops at a NUL byte.
Opcoes le(const std::string& texto, std::vector<std::string>& avisos);

// A line options.ini's reader (inih) cannot take: too long for it, or neither a
// [section], a key = value, a comment nor the continuation of a value.
struct LinhaRuim {
    size_t numero;      // from 1
    bool longa;         // longer than the reader's line
    std::string texto;  // the line without its line end (not kept for a long one)
};
// Every such line of `texto`, in order, in one pass.
std::vector<LinhaRuim> linhas_ruins(std::string_view texto);

// The text of options.ini for these settings (le(escreve(o)) == o, as long as the
// soundfont path is one line of up to 186 bytes without " ;", not starting with
// ";" and without spaces at either end: what an ini value can hold).
std::string escreve(const Opcoes& o);

bool operator==(const Opcoes& a, const Opcoes& b);

}  // namespace opcoes
