// PC set-1 scancodes, the numbering the game reads held keys by.
#pragma once
#include <string>

namespace sc {
enum : int {
    ESC = 1, BACKSPACE = 14, TAB = 15, Q = 16, P = 25, ENTER = 28, A = 30, LSHIFT = 42, Z = 44,
    X = 45, C = 46, V = 47, B = 48, M = 50, RSHIFT = 54, SPACE = 57, UP = 72, PGUP = 73,
    LEFT = 75, RIGHT = 77, DOWN = 80, PGDN = 81, DELETE = 83, F1 = 59, F2 = 60,
};

// The character a plain key types on a US layout, lower case; 0 for none.
inline char letter_or_digit(int code) {
    static const char* const row1 = "1234567890";  // 2..11
    static const char* const row2 = "qwertyuiop";  // 16..25
    static const char* const row3 = "asdfghjkl";   // 30..38
    static const char* const row4 = "zxcvbnm";     // 44..50
    if (code >= 2 && code <= 11) return row1[code - 2];
    if (code >= 16 && code <= 25) return row2[code - 16];
    if (code >= 30 && code <= 38) return row3[code - 30];
    if (code >= 44 && code <= 50) return row4[code - 44];
    return 0;
}

// What the key queue receives when the window is asked to close (its close
// button, SIGTERM or SIGINT): character 255 and "k".
inline const std::string CLOSE_REQUEST = "\xFFk";

// What the key queue receives when the key goes down: "" for none.
inline std::string queued_code(int code) {
    switch (code) {
        case ENTER: return "\r";
        case ESC: return "\x1b";
        case BACKSPACE: return "\b";
        case SPACE: return " ";
        case UP: return "\xFFH";
        case DOWN: return "\xFFP";
        case LEFT: return "\xFFK";
        case RIGHT: return "\xFFM";
        case DELETE: return "\xFFS";
        case F1: return "\xFF;";  // the help (taken by LETECLA, never seen by a screen)
        case F2: return "\xFF<";  // the keys-and-buttons screen, from the main menu
        default: break;
    }
    const char c = letter_or_digit(code);
    return c ? std::string(1, c) : std::string();
}
}  // namespace sc
