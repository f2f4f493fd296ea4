#pragma once
#include "canvas.h"
namespace art {
// The menu strip; some icons reuse object art from the finished sprite sheet.
Picture drawMenuStrip(const Picture& sprites);
}
