// Writes the benchmark's busy frame, lit and dark, as PNG pictures:
//   scene_shot OUTDIR
#include <cstdio>
#include <string>

#include "busy_frame.h"
#include "core/screen.h"
#include "draw/scene.h"
#include "platform/image_io.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: scene_shot OUTDIR (absolute)\n");
        return 2;
    }
    // The path must be absolute because PREPARAARTE changes the working directory before anything
    // is written.
    const std::string dir = argv[1];
    PREPARAARTE();
    for (bool escura : {false, true}) {
        // Step 3 is also the one the replay benchmarks record, so the pictures show the frame they
        // measure.
        MONTAQUADROCHEIO(escura, 3);
        DESENHA();
        const raster::Image& img = TELA();
        const std::string f = dir + (escura ? "/busy-dark.png" : "/busy-lit.png");
        // The first failure ends the program, so a lit picture may exist without the dark one.
        if (plat::save_png(f, img) != 0) {
            std::fprintf(stderr, "cannot write %s\n", f.c_str());
            return 1;
        }
    }
    return 0;
}
