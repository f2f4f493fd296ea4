// PNG for a build without libpng (the runner under node in the browser build):
// nothing is written or read, and the callers say so. The page in the browser
// makes its screenshots with the browser's own encoder.
#include "platform/image_io.h"

namespace plat {

int save_png(const std::string&, const raster::Image&, bool, std::string*) { return 2; }
bool load_png(const std::string&, raster::Image&, int) { return false; }

}  // namespace plat
