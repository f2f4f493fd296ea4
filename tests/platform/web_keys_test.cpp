// The browser's key names against the scancodes the game reads: the same keys
// as on the desktop, by their place on the keyboard.
#include "platform/web_keys.h"

#include <gtest/gtest.h>

#include "platform/scancodes.h"

namespace {

TEST(TeclasDoNavegador, EachKeyNameGivesTheDesktopsScancode) {
    const struct {
        const char* code;
        int sc;
    } casos[] = {
        {"KeyA", sc::A},
        {"KeyQ", sc::Q},
        {"KeyZ", sc::Z},
        {"KeyP", sc::P},
        {"KeyM", sc::M},
        {"Digit1", 2},
        {"Digit9", 10},
        {"Digit0", 11},
        {"ArrowUp", sc::UP},
        {"ArrowDown", sc::DOWN},
        {"ArrowLeft", sc::LEFT},
        {"ArrowRight", sc::RIGHT},
        {"Enter", sc::ENTER},
        {"NumpadEnter", sc::ENTER},
        {"Escape", sc::ESC},
        {"Space", sc::SPACE},
        {"Backspace", sc::BACKSPACE},
        {"Delete", sc::DELETE},
        {"Tab", sc::TAB},
        {"ShiftLeft", sc::LSHIFT},
        {"ShiftRight", sc::RSHIFT},
        {"PageUp", sc::PGUP},
        {"PageDown", sc::PGDN},
        {"F1", 59},
        {"F10", 68},
        {"F11", 87},
        {"F12", 88},
        // Keys the game does not know, and names that only look like known ones.
        {"F13", 0},
        {"F", 0},
        {"Key", 0},
        {"Keya", 0},
        {"KeyAB", 0},
        {"Digit", 0},
        {"Digit10", 0},
        {"IntlBackslash", 0},
        {"F0000000000000000000011", 0},
        {"", 0},
    };
    for (const auto& c : casos) EXPECT_EQ(webkeys::set1(c.code), c.sc) << c.code;
}

}  // namespace
