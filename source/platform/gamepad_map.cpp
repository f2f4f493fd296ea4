/*
 * Turns a controller's state into held scancodes by walking a table of rows, and sieves a text of
 * controller mappings line by line. segura tests each row's input against the EstadoPad and sets
 * that row's scancode in held, never clearing one, so rows may share a scancode and either input
 * holds it. filtra_mapas cuts the text into lines and keeps those linha_de_mapa accepts. Nothing
 * is remembered between calls: results go to the caller's array or the returned string.
 */
#include "platform/gamepad_map.h"

#include <algorithm>
#include <cctype>

#include "platform/scancodes.h"

namespace pad {

// padrao in keymap.cpp finds each action's default buttons by these scancodes, so changing one
// here moves the button to another action there.
const Mapeamento TABELA[] = {
    {DPAD_UP, sc::UP, "D-pad up"},
    {DPAD_DOWN, sc::DOWN, "D-pad down"},
    {DPAD_LEFT, sc::LEFT, "D-pad left"},
    {DPAD_RIGHT, sc::RIGHT, "D-pad right"},
    {STICK_UP, sc::UP, "Left stick up"},
    {STICK_DOWN, sc::DOWN, "Left stick down"},
    {STICK_LEFT, sc::LEFT, "Left stick left"},
    {STICK_RIGHT, sc::RIGHT, "Left stick right"},
    {A, sc::ENTER, "A button"},
    {B, sc::ESC, "B button"},
    {X, sc::Z, "X button"},
    {Y, sc::X, "Y button"},
    {TRIGGER_RIGHT, sc::C, "Right trigger"},
    {LEFTSHOULDER, sc::BACKSPACE, "Left shoulder (held)"},
    {RIGHTSHOULDER, sc::B, "Right shoulder"},
    {START, sc::P, "Start"},
    {BACK, sc::M, "Back"},
    {TRIGGER_LEFT, sc::V, "Left trigger"},
    {GUIDE, sc::LSHIFT, "Guide (held)"},
    {RIGHTSTICK, sc::F1, "Right stick click"},
};
const int NTABELA = sizeof TABELA / sizeof TABELA[0];

const char* nome_tecla(int scancode) {
    switch (scancode) {
        case sc::UP: return "Up arrow";
        case sc::DOWN: return "Down arrow";
        case sc::LEFT: return "Left arrow";
        case sc::RIGHT: return "Right arrow";
        case sc::ENTER: return "Enter";
        case sc::ESC: return "Esc";
        case sc::LSHIFT: return "Shift";
        case sc::Z: return "Z";
        case sc::X: return "X";
        case sc::C: return "C";
        case sc::V: return "V";
        case sc::B: return "B";
        case sc::P: return "P";
        case sc::M: return "M";
        case sc::BACKSPACE: return "Backspace";
        case sc::F1: return "F1";
        case sc::F2: return "F2";
        default: return "";
    }
}

void segura(const EstadoPad& p, int zona_morta, bool held[128]) { segura(p, zona_morta, held, TABELA, NTABELA); }

void segura(const EstadoPad& p, int zona_morta, bool held[128], const Mapeamento* tabela, int n) {
    constexpr int METADE = 16384;  // a trigger counts past half way
    // A negative zone would let a stick at rest pass both ways: with -1, 0 < 1 and 0 > -1 both
    // hold. At 32767 no direction can pass.
    zona_morta = std::clamp(zona_morta, 0, 32767);
    // -32768 counts as -32767, so that both directions of an axis reach the same distance.
    const int ex = std::max(p.eixo_x, -32767), ey = std::max(p.eixo_y, -32767);
    for (int i = 0; i < n; ++i) {
        const Mapeamento& m = tabela[i];
        bool ativo = false;
        switch (m.entrada) {
            case STICK_UP: ativo = ey < -zona_morta; break;  // y grows downwards
            case STICK_DOWN: ativo = ey > zona_morta; break;
            case STICK_LEFT: ativo = ex < -zona_morta; break;
            case STICK_RIGHT: ativo = ex > zona_morta; break;
            case TRIGGER_LEFT: ativo = p.gatilho_esq > METADE; break;
            case TRIGGER_RIGHT: ativo = p.gatilho_dir > METADE; break;
            // The range check keeps a row with an unknown input from indexing past botao; it is
            // simply not active.
            default: ativo = m.entrada >= 0 && m.entrada < NBOTOES && p.botao[m.entrada]; break;
        }
        if (ativo && m.scancode >= 0 && m.scancode < 128) held[m.scancode] = true;
    }
}

namespace {

bool linha_de_mapa(std::string_view l) {
    if (l.empty() || l.size() > LINHA_MAPA_MAX) return false;
    for (const char c : l)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    const size_t v1 = l.find(',');
    if (v1 == std::string_view::npos) return false;
    const std::string_view guid = l.substr(0, v1);
    bool hex = guid.size() == 32;
    for (const char c : guid) hex = hex && std::isxdigit(static_cast<unsigned char>(c));
    if (!hex && guid != "xinput") return false;
    const size_t v2 = l.find(',', v1 + 1);
    if (v2 == std::string_view::npos || l.find(':', v2) == std::string_view::npos) return false;
    const size_t p = l.find("platform:", v2);
    if (p == std::string_view::npos) return true;
    // The value runs from after the nine characters of the field's name to the next comma, or to
    // the line's end when there is none.
    const std::string_view resto = l.substr(p + 9);
    return resto.substr(0, resto.find(',')) == "Linux";
}

}  // namespace

std::string filtra_mapas(std::string_view texto) {
    std::string saida;
    for (size_t i = 0; i < texto.size();) {
        size_t nl = texto.find('\n', i);
        // A last line without a line feed runs to the end of the text; i then lands past it and
        // the loop stops.
        if (nl == std::string_view::npos) nl = texto.size();
        std::string_view l = texto.substr(i, nl - i);
        i = nl + 1;
        // The CR of a CRLF ending has to go first: linha_de_mapa refuses bytes under 0x20.
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        if (!linha_de_mapa(l)) continue;
        saida.append(l);
        saida.push_back('\n');
    }
    return saida;
}

}  // namespace pad
