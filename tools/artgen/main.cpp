// artgen: draws the game's pictures (sprites, font strip, menu strip) and the
// built-in text font.
//
//   artgen DATA_DIR            write DATA_DIR/res/{sprites,font,font-wide,menu}.bmp and
//                              DATA_DIR/../source/platform/builtin_font.inc
//   artgen --contact OUT.png   also write a contact sheet of every image
//   artgen --font-sample OUT.png  sample of the 8x16 text font
//   artgen --previews DIR      the three pictures zoomed, as PNG files
//   artgen --crop sprites,X,Y,W,H,ZOOM,OUT.png   a zoomed piece of a picture
//   artgen --icons DIR         the application icon: DIR/hicolor/*/apps/*.png and
//                              the scalable SVG (with DATA_DIR, also the
//                              window icon DATA_DIR/res/icon.png)
#include "builtin_font.h"
#include "canvas.h"
#include "contact.h"
#include "draw.h"
#include "font_strip.h"
#include "icon.h"
#include "menu_strip.h"
#include "sprites.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    std::string dataDir, contactPng, fontSample, incPath, previewDir, iconDir;
    std::vector<std::string> crops;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--contact" && i + 1 < argc) contactPng = argv[++i];
        else if (a == "--font-sample" && i + 1 < argc) fontSample = argv[++i];
        else if (a == "--font-inc" && i + 1 < argc) incPath = argv[++i];
        else if (a == "--previews" && i + 1 < argc) previewDir = argv[++i];
        else if (a == "--crop" && i + 1 < argc) crops.push_back(argv[++i]);
        else if (a == "--icons" && i + 1 < argc) iconDir = argv[++i];
        else if (!a.empty() && a[0] != '-') dataDir = a;
        else {
            std::fprintf(stderr, "usage: artgen DATA_DIR [--contact OUT.png] [--font-sample OUT.png] [--font-inc PATH] [--icons DIR]\n");
            return 2;
        }
    }
    if (!fontSample.empty() && !art::builtinFontSample(ARTGEN_FONT_MONO, fontSample)) {
        std::fprintf(stderr, "artgen: cannot write %s\n", fontSample.c_str());
        return 1;
    }
    art::setFontFile(ARTGEN_FONT_BOLD);
    art::Picture sprites = art::drawSprites();
    art::Picture font = art::drawFontStrip(ARTGEN_FONT_CONDENSED);
    art::Picture wide = art::drawWideFontStrip(ARTGEN_FONT_CONDENSED);
    art::Picture menu = art::drawMenuStrip(sprites);
    if (!dataDir.empty()) {
        fs::path res = fs::path(dataDir) / "res";
        fs::create_directories(res);
        bool ok = art::writeBmp(sprites, (res / "sprites.bmp").string()) &&
                  art::writeBmp(font, (res / "font.bmp").string()) &&
                  art::writeBmp(wide, (res / "font-wide.bmp").string()) &&
                  art::writeBmp(menu, (res / "menu.bmp").string()) &&
                  art::writeIconPng(64, (res / "icon.png").string());
        if (!ok) { std::fprintf(stderr, "artgen: cannot write into %s\n", res.string().c_str()); return 1; }
        if (incPath.empty()) {
            fs::path dir = fs::path(dataDir) / ".." / "source" / "platform";
            if (fs::is_directory(dir)) incPath = (dir / "builtin_font.inc").string();
        }
    }
    if (!incPath.empty() && !art::writeBuiltinFont(ARTGEN_FONT_MONO, incPath)) {
        std::fprintf(stderr, "artgen: cannot write %s\n", incPath.c_str());
        return 1;
    }
    if (!iconDir.empty() && !art::writeIcons(iconDir)) {
        std::fprintf(stderr, "artgen: cannot write the icons into %s\n", iconDir.c_str());
        return 1;
    }
    if (!previewDir.empty()) {
        // The three pictures at 2x, for looking at them closely.
        fs::create_directories(previewDir);
        art::writePng(art::zoomed(sprites, 2), (fs::path(previewDir) / "sprites.png").string());
        for (int half = 0; half < 2; ++half) {
            art::Picture part(419, font.h);
            for (int y = 0; y < font.h; ++y)
                for (int x = 0; x < 419; ++x) part.at(x, y) = font.at(419 * half + x, y);
            art::writePng(art::zoomed(part, 3), (fs::path(previewDir) / ("font" + std::to_string(half) + ".png")).string());
        }
        art::writePng(art::zoomed(wide, 3), (fs::path(previewDir) / "font-wide.png").string());
        art::writePng(art::zoomed(menu, 2), (fs::path(previewDir) / "menu.png").string());
    }
    for (const std::string& c : crops) {
        // PICTURE,X,Y,W,H,ZOOM,OUT.png: a zoomed piece of one picture
        char which[16] = {}, out[512] = {};
        int x, y, w, h, z;
        if (std::sscanf(c.c_str(), "%15[^,],%d,%d,%d,%d,%d,%511s", which, &x, &y, &w, &h, &z, out) != 7) continue;
        const art::Picture& src = std::string(which) == "menu" ? menu : std::string(which) == "font" ? font : sprites;
        art::Picture part(w, h);
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) part.at(i, j) = src.at(x + i, y + j);
        art::writePng(art::zoomed(part, z), out);
    }
    if (!contactPng.empty() && !art::writeContactSheet(sprites, font, menu, contactPng)) {
        std::fprintf(stderr, "artgen: cannot write %s\n", contactPng.c_str());
        return 1;
    }
    return 0;
}
