/*
 * Declares the contact-sheet writer; a false result makes artgen exit with 1.
 */
#pragma once
#include "canvas.h"
#include <string>
namespace art {
bool writeContactSheet(const Picture& sprites, const Picture& font, const Picture& menu, const std::string& pngPath);
}
