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

// The cases below name only the fields they set.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

// A whole BMP: a `info`-byte header (12, 40 or 124), then bit fields (40-byte
// header only), palette (BGR0, BGR for 12) and pixel bytes as given.
struct Bmp {
    int32_t w = 3, h = 2;
    uint16_t bits = 24;
    uint32_t info = 40, compressao = 0;
    std::vector<uint32_t> paleta, campos;
    std::string pixels;
    std::string bytes() const {
        std::string b = "BM" + std::string(12 + info, '\0');
        auto p16 = [&](size_t o, uint32_t v) { b[o] = char(v), b[o + 1] = char(v >> 8); };
        auto p32 = [&](size_t o, uint32_t v) { p16(o, v & 0xFFFF), p16(o + 2, v >> 16); };
        p32(14, info);
        if (info == 12) {
            p16(18, uint32_t(w)), p16(20, uint32_t(h)), p16(22, 1), p16(24, bits);
        } else {
            p32(18, uint32_t(w)), p32(22, uint32_t(h)), p16(26, 1), p16(28, bits);
            p32(30, compressao), p32(46, uint32_t(paleta.size()));
            for (size_t i = 0; i < campos.size() && info > 40; ++i) p32(54 + 4 * i, campos[i]);
        }
        for (uint32_t m : campos)
            if (info == 40) b += std::string{char(m), char(m >> 8), char(m >> 16), char(m >> 24)};
        std::vector<uint32_t> cores = paleta;  // an OS/2 palette has every colour of the depth
        if (info == 12 && bits <= 8) cores.resize(size_t{1} << bits);
        for (uint32_t c : cores) {
            b += std::string{char(c), char(c >> 8), char(c >> 16)};
            if (info != 12) b += '\0';
        }
        p32(10, uint32_t(b.size()));
        return b + pixels;
    }
};

// Every layout the reader takes gives the same 3 x 2 picture: red, green, blue
// over white, black, magenta.
TEST(LeitorBmp, EveryLayoutGivesTheSamePixels) {
    const std::vector<uint32_t> esperado = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF,
                                            0xFFFFFFFF, 0xFF000000, 0xFFFF00FF};
    const std::vector<uint32_t> cores = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0xFF00FF};
    const std::string p24 = std::string(
                                "\xFF\xFF\xFF"
                                "\0\0\0"
                                "\xFF\0\xFF"
                                "\0\0\0",
                                12) +
                            std::string(
                                "\0\0\xFF"
                                "\0\xFF\0"
                                "\xFF\0\0"
                                "\0\0\0",
                                12);
    const std::string p24_de_cima = p24.substr(12) + p24.substr(0, 12);
    const std::string p8 = std::string("\3\4\5\0\0\1\2\0", 8);
    const auto p16 = [](uint16_t r, uint16_t g, uint16_t b, int rs, int gs) {
        std::string s;
        for (int y : {1, 0}) {
            for (int x = 0; x < 3; ++x) {
                const uint32_t c =
                    std::vector<uint32_t>{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0, 0xFF00FF}[y * 3 + x];
                const uint16_t v =
                    uint16_t((c >> 16 ? r : 0) << rs | (c >> 8 & 0xFF ? g : 0) << gs | (c & 0xFF ? b : 0));
                s += char(v), s += char(v >> 8);
            }
            s += std::string(2, '\0');
        }
        return s;
    };
    std::string p32, p32_campos;
    for (int y : {1, 0})
        for (int x = 0; x < 3; ++x) {
            const uint32_t c = cores[y * 3 + x];
            p32 += std::string{char(c), char(c >> 8), char(c >> 16), '\x5A'};
            p32_campos += std::string{'\0', char(c), char(c >> 8), char(c >> 16)};
        }
    const struct {
        const char* nome;
        Bmp bmp;
    } casos[] = {
        {"24-bit", {.pixels = p24}},
        {"24-bit top-down", {.h = -2, .pixels = p24_de_cima}},
        {"24-bit, OS/2 header", {.info = 12, .pixels = p24}},
        {"32-bit, alpha byte ignored", {.bits = 32, .pixels = p32}},
        {"32-bit bit fields",
         {.bits = 32, .compressao = 3, .campos = {0xFF000000, 0xFF0000, 0xFF00}, .pixels = p32_campos}},
        {"32-bit bit fields in a 124-byte header",
         {.bits = 32,
          .info = 124,
          .compressao = 3,
          .campos = {0xFF000000, 0xFF0000, 0xFF00},
          .pixels = p32_campos}},
        {"16-bit 5-5-5", {.bits = 16, .pixels = p16(31, 31, 31, 10, 5)}},
        {"16-bit 5-6-5 bit fields",
         {.bits = 16, .compressao = 3, .campos = {0xF800, 0x07E0, 0x001F}, .pixels = p16(31, 63, 31, 11, 5)}},
        {"8-bit", {.bits = 8, .paleta = cores, .pixels = p8}},
        {"8-bit, OS/2 header", {.bits = 8, .info = 12, .paleta = cores, .pixels = p8}},
        {"4-bit", {.bits = 4, .paleta = cores, .pixels = std::string("\x34\x50\0\0\x01\x20\0\0", 8)}},
        {"1-bit, two rows",
         {.w = 3,
          .h = 2,
          .bits = 1,
          .paleta = {0xFF0000, 0x00FF00},
          .pixels = std::string("\x40\0\0\0\x40\0\0\0", 8)}},
        // Three pixels as they stand (padded), the end of the row, a jump over
        // one pixel (left as index 0), two runs of one, the end of the picture.
        {"RLE8 with a jump",
         {.bits = 8,
          .compressao = 1,
          .paleta = cores,
          .pixels = std::string("\0\3\3\4\5\0\0\0\0\2\1\0\1\1\1\2\0\1", 18)}},
        {"RLE4",
         {.bits = 4,
          .compressao = 2,
          .paleta = cores,
          .pixels = std::string("\2\x34\1\x50\0\0\2\x01\1\x20\0\1", 12)}},
    };
    for (const auto& c : casos) {
        const std::string b = c.bmp.bytes();
        raster::Image img;
        const int32_t h = c.bmp.h < 0 ? -c.bmp.h : c.bmp.h;
        ASSERT_EQ(plat::load_bmp(reinterpret_cast<const uint8_t*>(b.data()), b.size(), img, c.bmp.w, h), 0)
            << c.nome;
        if (std::string(c.nome).starts_with("1-bit"))
            EXPECT_EQ(img.px, (std::vector<uint32_t>{0xFFFF0000, 0xFF00FF00, 0xFFFF0000, 0xFFFF0000,
                                                     0xFF00FF00, 0xFFFF0000}))
                << c.nome;
        else
            EXPECT_EQ(img.px, esperado) << c.nome;
    }
}

// What the reader refuses past a sound header; the picture is left as it was.
TEST(LeitorBmp, DamagedPixelsAreRefused) {
    const std::vector<uint32_t> tres = {0xFF0000, 0x00FF00, 0x0000FF};
    const struct {
        const char* nome;
        Bmp bmp;
    } casos[] = {
        {"an index past the palette",
         {.bits = 8, .paleta = tres, .pixels = std::string("\0\1\3\0\0\1\2\0", 8)}},
        {"an RLE run past the row",
         {.bits = 8, .compressao = 1, .paleta = tres, .pixels = std::string("\4\1\0\1", 4)}},
        {"an RLE jump out of the picture",
         {.bits = 8, .compressao = 1, .paleta = tres, .pixels = std::string("\0\2\0\5\1\1\0\1", 8)}},
        {"an RLE stream without its end",
         {.bits = 8, .compressao = 1, .paleta = tres, .pixels = std::string("\3\1\0\0", 4)}},
        {"RLE top-down",
         {.h = -2, .bits = 8, .compressao = 1, .paleta = tres, .pixels = std::string("\0\1", 2)}},
        {"an unknown compression", {.compressao = 9, .pixels = std::string(24, '\0')}},
        {"an unknown depth", {.bits = 7, .pixels = std::string(24, '\0')}},
        {"a palette of more colours than the depth has",
         {.bits = 1, .paleta = tres, .pixels = std::string(8, '\0')}},
        {"the last row's padding missing", {.pixels = std::string(21, '\0')}},
    };
    for (const auto& c : casos) {
        const std::string b = c.bmp.bytes();
        raster::Image img(1, 1, 7);
        EXPECT_EQ(plat::load_bmp(reinterpret_cast<const uint8_t*>(b.data()), b.size(), img, 3, 2),
                  plat::BMP_INVALIDO)
            << c.nome;
        EXPECT_EQ(img.w, 1) << c.nome;
    }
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
              "grutalha: res/font-wide.bmp is missing\n"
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
