// Backdrops, boxes and the message dialog of the menus and screens.
#pragma once
#include <cstdint>

void DRAWBACKGROUND();
