/*
 * Turns a browser key name into a scancode by trying letters, digits, function keys and then a
 * table of the remaining names. Matching is exact and case-sensitive, and what matches nothing
 * gives 0.
 */
#include "platform/web_keys.h"

#include <cstdlib>

namespace webkeys {

int set1(const std::string& code) {
    if (code.size() == 4 && code.compare(0, 3, "Key") == 0 && code[3] >= 'A' && code[3] <= 'Z') {
        // Indexed by alphabet, but the values follow the keyboard's rows: KeyA gives 30 and KeyB
        // 48.
        static const int letters[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                        49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
        return letters[code[3] - 'A'];
    }
    // Zero sits after nine on the keyboard, so Digit1 to Digit9 give 2 to 10 and Digit0 gives 11.
    if (code.size() == 6 && code.compare(0, 5, "Digit") == 0 && code[5] >= '0' && code[5] <= '9')
        return code[5] == '0' ? 11 : 2 + (code[5] - '1');
    // The digits-only test keeps other short names starting with F from reaching atoi.
    if (code.size() >= 2 && code.size() <= 3 && code[0] == 'F' &&
        code.find_first_not_of("0123456789", 1) == std::string::npos) {
        const int n = std::atoi(code.c_str() + 1);
        // F1 to F10 are consecutive, so F5 gives 63; F11 and F12 lie apart at 87 and 88.
        if (n >= 1 && n <= 10) return 59 + n - 1;
        if (n == 11) return 87;
        if (n == 12) return 88;
        return 0;
    }
    // Several names share a number: ArrowUp and Numpad8 both give 72, and either Control key 29,
    // so the result cannot tell them apart. The two Shift keys stay distinct, 42 and 54.
    static const struct {
        const char* code;
        int sc;
    } outras[] = {
        {"Escape", 1},          {"Minus", 12},         {"Equal", 13},
        {"Backspace", 14},      {"Tab", 15},           {"BracketLeft", 26},
        {"BracketRight", 27},   {"Enter", 28},         {"NumpadEnter", 28},
        {"ControlLeft", 29},    {"ControlRight", 29},  {"Semicolon", 39},
        {"Quote", 40},          {"Backquote", 41},     {"ShiftLeft", 42},
        {"Backslash", 43},      {"Comma", 51},         {"Period", 52},
        {"Slash", 53},          {"ShiftRight", 54},    {"NumpadMultiply", 55},
        {"AltLeft", 56},        {"AltRight", 56},      {"Space", 57},
        {"CapsLock", 58},       {"NumLock", 69},       {"ScrollLock", 70},
        {"Home", 71},           {"Numpad7", 71},       {"ArrowUp", 72},
        {"Numpad8", 72},        {"PageUp", 73},        {"Numpad9", 73},
        {"NumpadSubtract", 74}, {"ArrowLeft", 75},     {"Numpad4", 75},
        {"Numpad5", 76},        {"ArrowRight", 77},    {"Numpad6", 77},
        {"NumpadAdd", 78},      {"End", 79},           {"Numpad1", 79},
        {"ArrowDown", 80},      {"Numpad2", 80},       {"PageDown", 81},
        {"Numpad3", 81},        {"Insert", 82},        {"Numpad0", 82},
        {"Delete", 83},         {"NumpadDecimal", 83},
    };
    for (const auto& o : outras)
        if (code == o.code) return o.sc;
    return 0;
}

}  // namespace webkeys
