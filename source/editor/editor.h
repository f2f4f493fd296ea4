// The mine editor's state.
#pragma once
#include <cstdint>

extern int64_t EDSHOW, EDMON, EDGRID;
