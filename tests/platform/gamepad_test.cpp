// A game controller as the keyboard: pad states to held keys, and the table in docs/gamepad.md.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "platform/gamepad_map.h"
#include "platform/scancodes.h"

namespace {

using pad::EstadoPad;

// Builds controller states by hand, runs them through pad::segura and compares the keys that come
// out held with expected lists. The helper here starts from an empty array and collects the held
// indexes from 0 to 127, so expected lists must be in ascending order and a key held twice over
// shows once. One test calls pad::segura directly instead, because it needs the same array to
// survive two calls. The last two tests leave pad states aside: one looks for the rows of
// pad::TABELA in the document, the other runs single lines through pad::filtra_mapas.
std::vector<int> seguradas(const EstadoPad& p, int zona_morta) {
    bool held[128] = {};
    pad::segura(p, zona_morta, held);
    std::vector<int> v;
    for (int i = 0; i < 128; ++i)
        if (held[i]) v.push_back(i);
    return v;
}

TEST(Gamepad, ButtonsSticksAndTriggersHoldTheirKeys) {
    using Poe = std::function<void(EstadoPad&)>;
    // The button number is captured by value because the setter runs later, in the loop below,
    // when this lambda's parameter is gone.
    auto botao = [](int b) { return Poe([b](EstadoPad& p) { p.botao[b] = true; }); };
    const struct {
        const char* nome;
        Poe poe;
        std::vector<int> teclas;  // in scancode order
    } casos[] = {
        {"at rest", [](EstadoPad&) {}, {}},
        {"A", botao(pad::A), {sc::ENTER}},
        {"B", botao(pad::B), {sc::ESC}},
        {"X", botao(pad::X), {sc::Z}},
        {"Y", botao(pad::Y), {sc::X}},
        {"left shoulder", botao(pad::LEFTSHOULDER), {sc::BACKSPACE}},
        {"right shoulder", botao(pad::RIGHTSHOULDER), {sc::B}},
        {"Start", botao(pad::START), {sc::P}},
        {"Back", botao(pad::BACK), {sc::M}},
        {"D-pad up", botao(pad::DPAD_UP), {sc::UP}},
        {"D-pad down", botao(pad::DPAD_DOWN), {sc::DOWN}},
        {"D-pad left", botao(pad::DPAD_LEFT), {sc::LEFT}},
        {"D-pad right", botao(pad::DPAD_RIGHT), {sc::RIGHT}},
        {"Guide", botao(pad::GUIDE), {sc::LSHIFT}},
        {"the left stick's click does nothing", botao(pad::LEFTSTICK), {}},
        {"the right stick's click is the help", botao(pad::RIGHTSTICK), {sc::F1}},
        // The left stick, dead zone 8000: strictly past it counts; y negative is up.
        {"stick up", [](EstadoPad& p) { p.eixo_y = -8001; }, {sc::UP}},
        {"stick up at the dead zone", [](EstadoPad& p) { p.eixo_y = -8000; }, {}},
        {"stick down", [](EstadoPad& p) { p.eixo_y = 8001; }, {sc::DOWN}},
        {"stick down at the dead zone", [](EstadoPad& p) { p.eixo_y = 8000; }, {}},
        {"stick left", [](EstadoPad& p) { p.eixo_x = -32768; }, {sc::LEFT}},
        {"stick right", [](EstadoPad& p) { p.eixo_x = 8001; }, {sc::RIGHT}},
        {"stick right at the dead zone", [](EstadoPad& p) { p.eixo_x = 8000; }, {}},
        {"stick diagonal", [](EstadoPad& p) { p.eixo_x = 20000, p.eixo_y = -20000; }, {sc::UP, sc::RIGHT}},
        // Triggers: strictly past half way.
        {"right trigger", [](EstadoPad& p) { p.gatilho_dir = 16385; }, {sc::C}},
        {"right trigger half way", [](EstadoPad& p) { p.gatilho_dir = 16384; }, {}},
        {"left trigger", [](EstadoPad& p) { p.gatilho_esq = 16385; }, {sc::V}},
        {"left trigger half way", [](EstadoPad& p) { p.gatilho_esq = 16384; }, {}},
        {"both triggers", [](EstadoPad& p) { p.gatilho_esq = p.gatilho_dir = 32767; }, {sc::C, sc::V}},
        // Several at once, the D-pad and the stick on the same arrow.
        {"A, D-pad up and stick up",
         [](EstadoPad& p) { p.botao[pad::A] = p.botao[pad::DPAD_UP] = true, p.eixo_y = -32768; },
         {sc::ENTER, sc::UP}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new state for each row: the setters touch just the fields they need, so the others
        // must start at rest. The "at rest" row proves that a default state holds nothing.
        EstadoPad p;
        c.poe(p);
        // Comparing whole lists also catches a key that should not be held, not just a missing
        // one.
        EXPECT_EQ(seguradas(p, 8000), c.teclas);
    }
}

TEST(Gamepad, TheDeadZoneEdges) {
    // A zone of 32766 lets 32767 through, one of 32767 lets nothing through. For that, -32768 has
    // to count as 32767 deep; as 32768 it would pass the widest zone and hold LEFT. A zone of -5
    // acts as 0, so x = 1 is past it to the right alone, and 40000 acts as 32767.
    const struct {
        int zona, x;
        std::vector<int> teclas;
    } casos[] = {
        {0, 0, {}},
        {0, 1, {sc::RIGHT}},
        {0, -1, {sc::LEFT}},
        // The widest zone: the stick never counts, either way (-32768 is as far as 32767).
        {32767, 32767, {}},
        {32767, -32768, {}},
        {32766, 32767, {sc::RIGHT}},
        {32766, -32768, {sc::LEFT}},
        // Out of range zones are held to 0..32767.
        {-5, 1, {sc::RIGHT}},
        {40000, -32768, {}},
    };
    for (const auto& c : casos) {
        EstadoPad p;
        p.eixo_x = c.x;
        EXPECT_EQ(seguradas(p, c.zona), c.teclas) << "zone " << c.zona << ", x " << c.x;
    }
}

TEST(Gamepad, TheKeyboardsHeldKeysAreKept) {
    bool held[128] = {};
    // UP and ESC are also keys the pad can give, so writing false for an unpressed button would
    // clear them here.
    held[sc::SPACE] = held[sc::UP] = held[sc::ESC] = true;
    EstadoPad p;  // at rest: releases nothing
    pad::segura(p, 8000, held);
    p.botao[pad::X] = true;
    // The second call gets the array the first one left: X adds Z to the three keys already there.
    pad::segura(p, 8000, held);
    for (int i = 0; i < 128; ++i)
        EXPECT_EQ(held[i], i == sc::SPACE || i == sc::UP || i == sc::ESC || i == sc::Z) << "scancode " << i;
}

// docs/gamepad.md is written by hand from the table: every row must be there.
TEST(Gamepad, TheDocumentedTableMatches) {
    std::ifstream f(std::string(GRUTALHA_SOURCE_DIR) + "/docs/gamepad.md");
    // Stops here when the file cannot be opened; otherwise every row below would fail for the same
    // reason.
    ASSERT_TRUE(f) << "docs/gamepad.md";
    std::stringstream ss;
    ss << f.rdbuf();
    const std::string doc = ss.str();
    for (int i = 0; i < pad::NTABELA; ++i) {
        const pad::Mapeamento& m = pad::TABELA[i];
        // The search is for this exact text, single spaces and bars included, so a changed
        // description or key name needs the same change in the document.
        const std::string linha =
            std::string("| ") + m.descricao + " | " + pad::nome_tecla(m.scancode) + " |";
        // An unnamed scancode would still build a row, with an empty cell; this makes it fail by
        // itself.
        EXPECT_NE(*pad::nome_tecla(m.scancode), '\0') << m.descricao;
        EXPECT_NE(doc.find(linha), std::string::npos) << linha;
    }
}

// gamecontrollerdb.txt: only mapping lines for this system reach SDL.
TEST(Gamepad, OnlyMappingLinesForLinuxAreHandedOn) {
    const std::string guid = "03000000de280000ff11000001000000";
    const std::string bom = guid + ",Steam Pad,a:b0,b:b1,platform:Linux,";
    // Bad rows stay close to good ones, so that one rule decides each: "Linuxish" shows that the
    // platform must match whole, the short GUID has 31 digits, and the one that is not hex keeps
    // all 32 characters but has a "z". The long row comes to 1142 characters.
    const struct {
        std::string linha;
        bool passa;
    } casos[] = {
        {bom, true},
        {guid + ",Old Pad,a:b0,b:b1,", true},  // no platform: every platform
        {"xinput,XInput Controller,a:b0,platform:Linux,", true},
        {guid + ",Pad,a:b0,platform:Windows,", false},
        {guid + ",Pad,a:b0,platform:Linuxish,", false},
        {"# " + bom, false},
        {"", false},
        {guid.substr(1) + ",Short GUID,a:b0,", false},
        {"0300000zde280000ff11000001000000,Not hex,a:b0,", false},
        {guid + ",No mapping", false},
        {guid + ",No mapping,", false},
        {guid + ",Tab\tin it,a:b0,", false},
        {guid + ",Long," + std::string(1100, 'a') + ":b0,", false},
    };
    for (const auto& c : casos) {
        // Cut to 80 characters so that the long row does not flood a failure's message.
        SCOPED_TRACE(c.linha.substr(0, 80));
        EXPECT_EQ(pad::filtra_mapas(c.linha), c.passa ? c.linha + "\n" : "");
        // The same line among a comment, CRLF ends and a blank line must give the same result: the
        // carriage return is dropped and a single newline ends the mapping.
        EXPECT_EQ(pad::filtra_mapas("# a comment\r\n" + c.linha + "\r\n\n"), c.passa ? c.linha + "\n" : "");
    }
}

}  // namespace
