// The browser's keys: KeyboardEvent.code (the key's place on the keyboard,
// whatever the layout) to the PC set-1 scancode the game reads held keys by.
// No browser here, so the table is tested with the rest of the platform floor.
#pragma once
#include <string>

namespace webkeys {

// 0 for keys the game does not know.
int set1(const std::string& code);

}  // namespace webkeys
