#pragma once
#include "canvas.h"
#include <string>
namespace art { Picture drawFontStrip(const std::string& fontPath); }
