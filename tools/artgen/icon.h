// The application icon: the miner's head in his lamp helmet, a pickaxe over his
// shoulder, on a block of dark rock.
#pragma once

#include <string>

namespace art {

// The name the icon files carry (the application id).
inline constexpr const char* kIconName = "io.github.grutalha.Grutalha";

// Writes DIR/hicolor/NxN/apps/<id>.png for N = 16, 32, 48, 64, 128, 256 and
// DIR/hicolor/scalable/apps/<id>.svg.
bool writeIcons(const std::string& dir);
// One PNG of the icon at the given size (the window icon the game loads).
bool writeIconPng(int size, const std::string& path);

} // namespace art
