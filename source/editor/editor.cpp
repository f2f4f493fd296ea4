#include "editor.h"

int64_t EDSHOW = 0, EDMON = 0, EDGRID = 0;
