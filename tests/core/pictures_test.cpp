// The picture files at start-up: the size in the header is checked before any
// pixel memory is allocated, only regular files are opened, and what is wrong
// reaches stderr with the file's name.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "common/falhas.h"
#include "common/pasta_temp.h"
#include "core/images.h"
#include "platform/image_io.h"

namespace {

// A 24-bit BMP header (118 bytes with a little padding) declaring w x h.
std::string cabecalho(int32_t w, int32_t h, size_t pixels = 64) {
    std::string b(54 + pixels, '\0');
    auto p32 = [&](size_t o, uint32_t v) { std::memcpy(&b[o], &v, 4); };
    b[0] = 'B';
    b[1] = 'M';
    p32(2, static_cast<uint32_t>(b.size()));
    p32(10, 54);
    p32(14, 40);
    p32(18, static_cast<uint32_t>(w));
    p32(22, static_cast<uint32_t>(h));
    b[26] = 1;
    b[28] = 24;
    return b;
}

// The same as an 8-bit RLE picture with no pixel offset (so its pixels follow
// the 1024-byte palette) and `resto` bytes after the header.
std::string rle8(int32_t w, int32_t h, size_t resto) {
    std::string b = cabecalho(w, h, resto);
    std::memset(&b[10], 0, 4);
    b[28] = 8;
    b[30] = 1;
    if (resto >= 1024 + 2) b[b.size() - 1] = 1;  // the stream is "end of picture" (0, 1)
    return b;
}

class Figuras : public PastaTemp {};

TEST_F(Figuras, AHeaderOfTheWrongSizeIsRefusedBeforeAnyPixelIsRead) {
    const struct {
        const char* nome;
        std::string bytes;
        int resultado;
    } casos[] = {
        {"30000 x 30000", cabecalho(30000, 30000), plat::BMP_TAMANHO},
        {"-30000 x 2^31-1", cabecalho(-30000, 0x7FFFFFFF), plat::BMP_TAMANHO},
        {"right width, wrong height", cabecalho(8, 3), plat::BMP_TAMANHO},
        {"not a BMP", "GIF89a" + std::string(60, '\0'), plat::BMP_INVALIDO},
        {"empty", "", plat::BMP_INVALIDO},
        {"right size, pixels cut short", cabecalho(8, 4, 10), plat::BMP_INVALIDO},
        {"RLE, header cut short", rle8(8, 4, 0).substr(0, 31), plat::BMP_INVALIDO},
        {"RLE, palette missing", rle8(8, 4, 0), plat::BMP_INVALIDO},
        {"RLE, pixels missing", rle8(8, 4, 1024), plat::BMP_INVALIDO},
        {"RLE, whole", rle8(8, 4, 1024 + 2), 0},
        {"right size, top-down", cabecalho(8, -4, 8 * 4 * 3), 0},
    };
    // A fuzzer's find: 31 bytes, a 40-byte header cut short after "8 bits, RLE",
    // no pixel offset. SDL read the rest as zeros and gave an 800 x 440 picture of
    // black without a word.
    const unsigned char cortado[] = {'B',  'M',  0x68, 0x15, 0x00, 0x01, 0x00, 0x08, 0x00, 0x01, 0x00,
                                     0x00, 0x00, 0x00, 0x28, 0x00, 0x00, 0x00, 0x20, 0x03, 0x00, 0x00,
                                     0xb8, 0x01, 0x00, 0x00, 0x01, 0x00, 0x08, 0x00, 0x01};
    raster::Image preta(2, 2, 7);
    EXPECT_EQ(plat::load_bmp(cortado, sizeof cortado, preta, 800, 440), plat::BMP_INVALIDO);
    EXPECT_EQ(preta.w, 2);
    for (const auto& c : casos) {
        raster::Image img(2, 2, 7);
        const auto* d = reinterpret_cast<const uint8_t*>(c.bytes.data());
        EXPECT_EQ(plat::load_bmp(d, c.bytes.size(), img, 8, 4), c.resultado) << c.nome;
        if (c.resultado != 0) {
            EXPECT_EQ(img.w, 2) << c.nome << ": the image is left as it was";
        }
    }
    // Through the file: a 118-byte header declaring 30000 x 30000.
    grava("grande.bmp", cabecalho(30000, 30000));
    raster::Image img;
    EXPECT_EQ(plat::load_bmp("grande.bmp", img, 800, 440), plat::BMP_TAMANHO);
}

// A top-down picture declares a negative height; the lowest int32 has no
// positive counterpart in an int.
TEST_F(Figuras, TheCheckNamesAnyDeclaredSize) {
    fs::create_directory("res");
    grava("res/sprites.bmp", cabecalho(800, INT32_MIN));
    EXPECT_EQ(VERIFICAIMAGENS(), "res/sprites.bmp is 800 x 2147483648 pixels, not 800 x 440");
    grava("res/sprites.bmp", cabecalho(30000, -30000));
    EXPECT_EQ(VERIFICAIMAGENS(), "res/sprites.bmp is 30000 x 30000 pixels, not 800 x 440");
}

TEST_F(Figuras, APipeOrFolderForAPictureIsRefusedAtOnce) {
    fs::create_directory("res");
    CANO("res/sprites.bmp");
    fs::create_directory("res/font.bmp");
    ALARME alarme(10);
    raster::Image img;
    EXPECT_EQ(plat::load_bmp("res/sprites.bmp", img, 800, 440), plat::BMP_FALTA);
    EXPECT_EQ(plat::load_bmp("res/font.bmp", img, 838, 23), plat::BMP_FALTA);
    EXPECT_EQ(VERIFICAIMAGENS(), "res/sprites.bmp is missing");
}

TEST_F(Figuras, StartUpNamesEveryPictureItCouldNotUse) {
    fs::create_directory("res");
    grava("res/sprites.bmp", cabecalho(30000, 30000));
    grava("res/menu.bmp", "");
    testing::internal::CaptureStderr();
    MONTAIMAGENS([](int) {});
    const std::string erro = testing::internal::GetCapturedStderr();
    EXPECT_EQ(erro,
              "grutalha: res/sprites.bmp is not 800 x 440 pixels\n"
              "grutalha: res/font.bmp is missing\n"
              "grutalha: res/menu.bmp cannot be read\n");
    LIBERAIMAGENS();
}

// The window cuts the pictures ahead, while the display connects; the pictures
// and the loading bar's steps must be those of cutting on the loading screen.
TEST(CorteAdiantado, GivesTheSamePicturesAndSteps) {
    const fs::path antes = fs::current_path();
    fs::current_path(GRUTALHA_RUN_DIR);
    std::vector<int> passos[2];
    std::vector<raster::Image> cortadas[2];
    for (int adiantado = 0; adiantado < 2; ++adiantado) {
        ASSERT_EQ(VERIFICAIMAGENS(), "");
        if (adiantado) ADIANTAIMAGENS();
        MONTAIMAGENS([&](int p) { passos[adiantado].push_back(p); });
        cortadas[adiantado].assign(std::begin(GBITMAP), std::end(GBITMAP));
        LIBERAIMAGENS();
    }
    fs::current_path(antes);
    EXPECT_EQ(passos[0], passos[1]);
    EXPECT_EQ(passos[0].back(), 90);
    for (int i = 0; i < NBITMAPS; ++i) {
        EXPECT_EQ(cortadas[0][i].w, cortadas[1][i].w) << i;
        EXPECT_EQ(cortadas[0][i].h, cortadas[1][i].h) << i;
        EXPECT_TRUE(cortadas[0][i].px == cortadas[1][i].px) << "picture " << i;
    }
    EXPECT_FALSE(cortadas[1][0].empty());
}

// Screenshots are written whole and read back as they were drawn (opaque); the
// window's icon, read the same way, may be damaged, cut short or too large.
TEST_F(Figuras, PngsRoundTripAndDamagedOnesAreRefused) {
    raster::Image pagina(7, 5, 0x80123456u);
    pagina.row(2)[3] = 0x00ABCDEFu;
    ASSERT_EQ(plat::save_png("s.png", pagina), 0);
    raster::Image lida;
    ASSERT_TRUE(plat::load_png("s.png", lida, 64));
    ASSERT_EQ(lida.w, 7);
    ASSERT_EQ(lida.h, 5);
    EXPECT_EQ(lida.px[0], 0xFF123456u);
    EXPECT_EQ(lida.row(2)[3], 0xFFABCDEFu);
    EXPECT_FALSE(plat::load_png("s.png", lida, 6)) << "wider than allowed";

    std::string bytes;
    {
        std::ifstream in("s.png", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string estragados[] = {"", "not a picture", bytes.substr(0, 8), bytes.substr(0, 40),
                                      bytes.substr(0, bytes.size() - 20)};
    for (const std::string& e : estragados) {
        grava("e.png", e);
        raster::Image img(2, 2, 0xFF00FF00u);
        EXPECT_FALSE(plat::load_png("e.png", img, 64)) << e.size() << " bytes";
        EXPECT_EQ(img.w, 2) << "a refused file leaves the picture as it was";
    }
    CANO("p.png");
    ALARME alarme(10);
    EXPECT_FALSE(plat::load_png("p.png", lida, 64));
    EXPECT_FALSE(plat::load_png("missing.png", lida, 64));
}

}  // namespace
