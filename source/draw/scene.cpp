#include "scene.h"

#include "../core/screen.h"

// Temporary: a black frame until the scene renderer is built.
void DESENHA() { raster::clear(TELA(), 0xFF000000u); }
