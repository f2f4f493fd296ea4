// The handler of each status. Screens still to be built show a blank frame.
#include "frameloop.h"
#include "screen.h"
#include "world.h"

void EXECUTASTATUS(int64_t status) {
    switch (status) {
        default: raster::clear(TELA(), 0xFF000000u); break;
    }
}
