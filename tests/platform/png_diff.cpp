// How many pixels differ between two pictures of the same size, counting only
// the rows above a given one (the play scene without the status bar, whose clock
// runs). For the real-window scripts, which compare the game's F12 screenshots.
//   png_diff A.png B.png ROWS      prints the count; exit code 2 when unreadable
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/image_io.h"
#include "platform/raster.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: png_diff A.png B.png ROWS\n");
        return 2;
    }
    raster::Image a, b;
    if (!plat::load_png(argv[1], a, 8192) || !plat::load_png(argv[2], b, 8192) || a.w != b.w || a.h != b.h) {
        std::fprintf(stderr, "png_diff: cannot read both pictures at one size\n");
        return 2;
    }
    const int linhas = std::min(std::atoi(argv[3]), a.h);
    long n = 0;
    for (int y = 0; y < linhas; ++y)
        for (int x = 0; x < a.w; ++x)
            if ((a.px[size_t(y) * a.w + x] ^ b.px[size_t(y) * b.w + x]) & 0xFFFFFFu) ++n;
    std::printf("%ld\n", n);
    return 0;
}
