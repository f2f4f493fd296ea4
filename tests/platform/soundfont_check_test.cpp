// The look at a soundfont's chunks before FluidSynth is given it: sample data
// that the file cannot hold, or too much of it, is refused without being read.
#include "platform/soundfont_check.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "common/falhas.h"
#include "common/pasta_temp.h"

namespace {

using SoundfontCheck = PastaTemp;

// Packs the low 32 bits of `v` least significant byte first and drops the rest: 5000 (0x1388)
// becomes the bytes 88 13 00 00.
std::string u32(uint64_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}

// `declarado` replaces only the size written in the header; the body keeps its true length, which
// is how a chunk comes to claim more than it has. UINT64_MAX stands for the honest size.
std::string chunk(const std::string& id, const std::string& corpo, uint64_t declarado = UINT64_MAX) {
    // An odd body gets one zero byte that the size leaves out: "abc" declares 3 and takes up 4.
    return id + u32(declarado == UINT64_MAX ? corpo.size() : declarado) + corpo +
           std::string(corpo.size() & 1, '\0');
}

// A soundfont's outline: INFO, sdta with its samples, pdta.
std::string fonte(const std::string& sdta_corpo, uint64_t riff = UINT64_MAX) {
    // A list's type counts as part of its body, so the INFO list declares 16: 4 for "INFO", 8 for
    // the ifil header and 4 for its data.
    const std::string corpo = "sfbk" + chunk("LIST", "INFO" + chunk("ifil", std::string(4, '\2'))) +
                              chunk("LIST", "sdta" + sdta_corpo) + chunk("LIST", "pdta" + chunk("phdr", ""));
    return chunk("RIFF", corpo, riff);
}

TEST_F(SoundfontCheck, SampleDataTheFileCannotHoldOrTooMuchIsRefused) {
    const std::string amostras(1000, 'x');
    const struct {
        const char* nome;
        std::string bytes;
        uint64_t tamanho;  // the file's length when it is to be longer (sparse)
        // Empty when the file must pass; otherwise the beginning of the expected reason.
        const char* motivo;
    } casos[] = {
        {"sound", fonte(chunk("smpl", amostras)), 0, ""},
        {"sound, with 24-bit samples", fonte(chunk("smpl", amostras) + chunk("sm24", "abc")), 0, ""},
        {"no RIFF soundfont (FluidSynth says so itself)", "not a soundfont at all", 0, ""},
        {"samples past the file's end", fonte(chunk("smpl", amostras, 1u << 30)), 0,
         "sample data of 1024 MB, more than the file holds"},
        {"samples past their list", fonte(chunk("smpl", amostras, 5000)), 0,
         "sample data of 5000 bytes, more than the file holds"},
        {"a list past the file's end", "RIFF" + u32(5000) + "sfbk" + "LIST" + u32(3u << 20) + "sdta", 0,
         "a chunk of 3 MB in a file of 24 bytes"},
        {"presets of 20 MB in a sparse file",
         "RIFF" + u32(0xFFFFFFF0u) + "sfbk" + "LIST" + u32(20u << 20) + "pdta", (20u << 20) + 64,
         "a list of 20 MB besides the samples, more than 16 MB"},
        {"a gigabyte of samples in a sparse file",
         "RIFF" + u32(0xFFFFFFF0u) + "sfbk" + "LIST" + u32(0x40000010u) + "sdta" + "smpl" + u32(0x40000000u),
         (1ull << 30) + 64, "sample data of more than 256 MB (1024 MB so far)"},
    };
    for (const auto& c : casos) {
        const fs::path p = pasta / "f.sf2";
        grava(p, c.bytes);
        // Lengthens the file with zeros, so the 20 MB and 1 GB claims really fit inside it and
        // only the size limits can refuse them.
        if (c.tamanho) fs::resize_file(p, c.tamanho);
        const std::string r = sf2::verifica_arquivo(p.string());
        if (*c.motivo == '\0')
            EXPECT_EQ(r, "") << c.nome;
        else
            EXPECT_EQ(r.rfind(c.motivo, 0), 0u) << c.nome << ": " << r;
    }
    // The reason is compared whole here, not just by its beginning.
    CANO("cano.sf2");
    EXPECT_EQ(sf2::verifica_arquivo("cano.sf2"), "not a regular file");
}

// The soundfonts the game looks for on this machine pass.
TEST_F(SoundfontCheck, TheUsualSoundfontsPass) {
    for (const char* sf : {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"}) {
        std::error_code ec;
        // A soundfont that is not installed is skipped, and `ec` keeps a failed lookup from
        // throwing, so the test also passes on a machine with neither.
        if (!fs::is_regular_file(sf, ec)) continue;
        EXPECT_EQ(sf2::verifica_arquivo(sf), "") << sf;
    }
}

}  // namespace
