// The player's [keys] and [pad] lines: which game scancode each key and
// controller input gives, and the lines that cannot be used.
#include "platform/keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scancodes.h"

namespace {

using teclas::Pares;

// Builds keyboard and controller tables from option lines and checks what each key or input gives,
// together with the warnings. The keyboard table is indexed by the scancode of the key pressed and
// holds the game's scancode, with 0 for a key that does nothing; this helper looks it up by key
// name and returns -1, which no row expects, for an unknown name. The controller table is a list
// that pad::segura applies to a pad state. Both builders add a warning for a line they cannot use
// and put the defaults in its place.
int codigo(const teclas::Teclado& t, const char* nome) {
    const int s = teclas::scancode(nome);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and this
    // function returns an int.
    EXPECT_GT(s, 0) << nome;
    return s > 0 ? t.codigo[s] : -1;
}

TEST(Keys, TheDefaultsAreTheKeysTheGameAlwaysHad) {
    std::vector<std::string> avisos;
    const teclas::Teclado t = teclas::teclado({}, avisos);
    EXPECT_TRUE(avisos.empty());
    // Several keys may share one game scancode, as Left and Keypad 4 do. Keys such as A, which no
    // action claims, pass on their own code.
    const struct {
        const char* tecla;
        int codigo;
    } casos[] = {
        {"Left", sc::LEFT},   {"Keypad 4", sc::LEFT}, {"Up", sc::UP},         {"Keypad 2", sc::DOWN},
        {"Return", sc::ENTER}, {"Keypad Enter", sc::ENTER}, {"Escape", sc::ESC}, {"Z", sc::Z},
        {"X", sc::X},         {"C", sc::C},           {"V", sc::V},           {"B", sc::B},
        {"M", sc::M},         {"P", sc::P},           {"Q", sc::Q},           {"Left Shift", sc::LSHIFT},
        {"Right Shift", sc::LSHIFT}, {"Space", sc::SPACE}, {"A", sc::A},      {"Tab", sc::TAB},
        {"Delete", sc::DELETE}, {"F1", 59},           {"F11", 87},            {"Keypad 5", 76},
    };
    for (const auto& c : casos) EXPECT_EQ(codigo(t, c.tecla), c.codigo) << c.tecla;
}

TEST(Keys, LinesMoveActionsOrFallBackWithOneLine) {
    // A good line replaces all of an action's keys: with left on A, both Left and Keypad 4 give 0.
    // Clashes are judged once all lines are known, so two actions can swap keys. In the last row
    // left = X fails because pickaxe still has X, left takes back Left and Keypad 4, and that in
    // turn pushes block off Left and back to Z; hence the warnings come in the opposite order to
    // the lines.
    const struct {
        const char* nome;
        Pares linhas;
        std::vector<std::pair<const char*, int>> teclas;  // key -> the game's scancode
        std::vector<std::string> avisos;                  // a piece of each line, in order
    } casos[] = {
        {"walk left on A", {{"left", "A"}}, {{"A", sc::LEFT}, {"Left", 0}, {"Keypad 4", 0}, {"Right", sc::RIGHT}}, {}},
        {"two keys, any case and spacing", {{"LEFT", " a ,keypad 4"}}, {{"A", sc::LEFT}, {"Keypad 4", sc::LEFT}, {"Left", 0}}, {}},
        {"a swap of tools", {{"block", "X"}, {"pickaxe", "Z"}}, {{"X", sc::Z}, {"Z", sc::X}}, {}},
        {"the comma key by name", {{"map", "Comma"}}, {{"Comma", sc::M}, {"M", 0}}, {}},
        {"the last line counts", {{"left", "A"}, {"left", "S"}}, {{"S", sc::LEFT}, {"A", sc::A}, {"Left", 0}}, {}},
        {"an unknown key", {{"left", "Foo"}}, {{"Left", sc::LEFT}, {"Keypad 4", sc::LEFT}},
         {"[keys] left = Foo: \"Foo\" is no name known; using Left, Keypad 4"}},
        {"one unknown key spoils the line", {{"left", "A, Foo"}}, {{"Left", sc::LEFT}, {"A", sc::A}}, {"\"Foo\""}},
        {"nothing given", {{"pause", ""}}, {{"P", sc::P}}, {"[keys] pause = (empty): no name given; using P"}},
        {"an unknown action", {{"jump", "Space"}}, {{"Space", sc::SPACE}}, {"[keys] jump is not an action (up, down,"}},
        {"a key another action keeps", {{"left", "Z"}}, {{"Left", sc::LEFT}, {"Z", sc::Z}},
         {"[keys] left = Z: Z is block's already; using Left, Keypad 4"}},
        {"two lines on one key: the later falls back", {{"left", "A"}, {"right", "A"}},
         {{"A", sc::LEFT}, {"Right", sc::RIGHT}}, {"[keys] right = A: A is left's already; using Right, Keypad 6"}},
        {"a swap", {{"block", "Left"}, {"left", "Z"}}, {{"Left", sc::Z}, {"Z", sc::LEFT}, {"Keypad 4", 0}}, {}},
        {"a fallback that takes back a key", {{"block", "Left"}, {"left", "X"}},
         {{"Left", sc::LEFT}, {"Z", sc::Z}, {"X", sc::X}},
         {"[keys] left = X: X is pickaxe's already", "[keys] block = Left: Left is left's already; using Z"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<std::string> avisos;
        const teclas::Teclado t = teclas::teclado(c.linhas, avisos);
        for (const auto& [tecla, esperado] : c.teclas) EXPECT_EQ(codigo(t, tecla), esperado) << tecla;
        // Stops on a wrong count, since the loop below indexes both lists together.
        ASSERT_EQ(avisos.size(), c.avisos.size());
        for (size_t i = 0; i < avisos.size(); ++i) {
            // rfind from position 0 can match nowhere but at the start, so this tests the prefix.
            EXPECT_EQ(avisos[i].rfind("options.ini: ", 0), 0u) << avisos[i];
            EXPECT_NE(avisos[i].find(c.avisos[i]), std::string::npos) << avisos[i];
        }
    }
}

// The keys each controller input holds with a table made from [pad] lines.
std::vector<int> segura(const std::vector<pad::Mapeamento>& tabela, const pad::EstadoPad& p) {
    bool held[128] = {};
    // Passing a table and its length replaces the built-in one that the shorter call uses.
    pad::segura(p, 8000, held, tabela.data(), static_cast<int>(tabela.size()));
    std::vector<int> v;
    for (int i = 0; i < 128; ++i)
        if (held[i]) v.push_back(i);
    return v;
}

TEST(Keys, PadLinesMoveActionsOntoOtherButtons) {
    pad::EstadoPad nada, b, guide, stick, gatilho, rs;
    b.botao[pad::B] = true;
    guide.botao[pad::GUIDE] = true;
    // Well past the dead zone of 8000 given in segura, as 30000 below is past the trigger's half
    // way of 16384.
    stick.eixo_x = -20000;
    gatilho.gatilho_dir = 30000;
    rs.botao[pad::RIGHTSTICK] = true;
    pad::EstadoPad ls;
    ls.botao[pad::LEFTSTICK] = true;
    // The rows point at the states above rather than copy them, so those must be declared first
    // and keep their values through the loop.
    const struct {
        const char* nome;
        Pares linhas;
        std::vector<std::pair<const pad::EstadoPad*, std::vector<int>>> efeitos;
        // Just the number of warnings. Moving quit to Guide gives none because fast_forward leaves
        // that button in the same set of lines; drill on B gives one, as B stays with ESC and
        // drill returns to the right trigger. The stick still walks left after left has moved to
        // X: these lines move buttons and triggers, not the stick's directions.
        size_t avisos;
    } casos[] = {
        {"the defaults", {}, {{&b, {sc::ESC}}, {&gatilho, {sc::C}}, {&stick, {sc::LEFT}}, {&guide, {sc::LSHIFT}}, {&rs, {sc::F1}}, {&nada, {}}}, 0},
        {"drill on the left stick's click", {{"drill", "leftstick"}}, {{&ls, {sc::C}}, {&gatilho, {}}}, 0},
        {"quit on Guide, fast forward elsewhere",
         {{"quit", "guide"}, {"fast_forward", "leftstick"}},
         {{&guide, {sc::Q}}},
         0},
        {"walking left elsewhere keeps the stick", {{"left", "x"}, {"block", "dpleft"}}, {{&stick, {sc::LEFT}}}, 0},
        {"a button back keeps", {{"drill", "b"}}, {{&b, {sc::ESC}}, {&gatilho, {sc::C}}}, 1},
        {"an unknown button", {{"pause", "turbo"}}, {}, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<std::string> avisos;
        const auto tabela = teclas::controle(c.linhas, avisos);
        // The row with an unknown button lists no effects, so this loop does nothing there and the
        // count below is its check.
        for (const auto& [estado, teclas] : c.efeitos) EXPECT_EQ(segura(tabela, *estado), teclas);
        EXPECT_EQ(avisos.size(), c.avisos);
        // The section follows the file name directly, so a [pad] problem cannot be reported as one
        // of [keys].
        for (const auto& a : avisos) EXPECT_EQ(a.rfind("options.ini: [pad] ", 0), 0u) << a;
    }
}

}  // namespace
