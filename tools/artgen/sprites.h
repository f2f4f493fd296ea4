#pragma once
#include "canvas.h"
namespace art { Picture drawSprites(); }
