// The whole start-up, run by grutalha-sim in a folder of its own with the shipped
// pictures and packs and a hand-written config.grt.
#include <algorithm>
#include <cstdlib>
#include <map>

#include "common/pasta_temp.h"
#include "common/sim.h"

namespace {

class Partida : public PastaTemp {
protected:
    std::map<std::string, std::string> roda(const std::string& config) {
        for (const char* sub : {"res", "lang"}) {
            const fs::path origem = fs::path(GRUTALHA_RUN_DIR) / sub;
            if (fs::exists(origem))
                fs::copy(origem, pasta / sub, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
        grava("config.grt", config);
        EXPECT_EQ(RODASIM("--data '" + pasta.string() + "' --frames 1 --dump 1:'" + (pasta / "dump.txt").string() + "'"), 0);
        std::map<std::string, std::string> campos;
        std::istringstream in(le("dump.txt"));
        for (std::string linha; std::getline(in, linha);) {
            const auto igual = linha.find('=');
            if (igual != std::string::npos) campos[linha.substr(0, igual)] = linha.substr(igual + 1);
        }
        return campos;
    }
    // Field i of a shipped pack, straight from its file (one text per line).
    static std::string linha(const fs::path& pacote, int i) {
        std::istringstream in(le(pacote));
        std::string l;
        for (int k = 0; k <= i; ++k) std::getline(in, l);
        if (!l.empty() && l.back() == '\r') l.pop_back();
        return l;
    }
};

TEST_F(Partida, DamagedSettingsAreFixedAndUnknownPackFallsBackToEnglish) {
    auto d = roda("200\r\n0\r\nFoo\r\n");
    EXPECT_EQ(d["GJOGO.VOLUME"], "64");
    EXPECT_EQ(d["GJOGO.MAIORMINA"], "1");
    EXPECT_EQ(d["GCURRLANGNAME"], "English");
    EXPECT_EQ(d["GTEXT(2)"], linha(fs::path(GRUTALHA_SOURCE_DIR) / "data/lang/English.lng", 2));
    EXPECT_FALSE(d["GTEXT(2)"].empty());
}

// The stored Latin-1 name finds the pack whose file name is UTF-8 on disk.
TEST_F(Partida, StoredLatinOneNameLoadsTheShippedPortuguesePack) {
    auto d = roda("30\r\n4\r\nPortugu\xEAs\r\n");
    EXPECT_EQ(d["GJOGO.VOLUME"], "30");
    EXPECT_EQ(d["GJOGO.MAIORMINA"], "4");
    EXPECT_EQ(d["GCURRLANGNAME"], "Portugu\xEAs");
    EXPECT_EQ(d["GTEXT(2)"], linha(fs::path(GRUTALHA_SOURCE_DIR) / "data/lang/Portugu\xC3\xAAs.lng", 2));
}

// Packs that do not ask for the wider font draw exactly as without it: the
// pages of the menu, the instructions, the top-10 table and a whole tape of
// mine 1 are the same, byte for byte, with res/font-wide.bmp there or gone. A
// pack that asks draws its own letters from it.
class SemLargas : public Partida {
protected:
    // The hashes of the pages each run shows, one run per screen.
    std::string paginas(const std::string& config) {
        grava("config.grt", config);
        std::string todas;
        const std::string quadros = " --hash 60 --hash 120 --hash 160 --hash 230 --hash 260";
        // Right arrow (77) to an entry, Enter (28) opens it.
        const char* entradas[] = {"", "205 tap 77 1\n210 tap 77 1\n220 tap 28 1\n",
                                  "205 tap 77 1\n210 tap 77 1\n215 tap 77 1\n225 tap 28 1\n"};
        const std::string tape = (fs::path(GRUTALHA_SOURCE_DIR) / "data/mines/001-first-steps.tape").string();
        for (int i = 0; i < 4; ++i) {
            std::string args = "--data '" + pasta.string() + "' --frames 260";
            if (i < 3) {
                grava("in.txt", entradas[i]);
                args += " --input '" + (pasta / "in.txt").string() + "'";
            } else {
                args = "--data '" + pasta.string() + "' --play-mine 1 --tape '" + tape + "'";
            }
            EXPECT_EQ(RODASIM(args + quadros, pasta / "saida.txt") % 3, 0) << le(pasta / "saida.txt");
            std::istringstream saida(le(pasta / "saida.txt"));
            for (std::string l; std::getline(saida, l);)
                if (l.rfind("page ", 0) == 0 || l.rfind("mine=", 0) == 0) todas += l + "\n";
        }
        return todas;
    }
    void prepara() {
        for (const char* sub : {"res", "lang"})
            fs::copy(fs::path(GRUTALHA_RUN_DIR) / sub, pasta / sub,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::copy_file(fs::path(GRUTALHA_RUN_DIR) / "minas.bin", pasta / "minas.bin");
    }
};

TEST_F(SemLargas, EnglishAndPortuguesePagesAreTheSameWithoutTheWiderFont) {
    prepara();
    const std::string configs[] = {"64\r\n1\r\nEnglish\r\n", "64\r\n1\r\nPortugu\xEAs\r\n",
                                   "64\r\n1\r\nEspa\xF1ol\r\n"};
    std::string com[3], sem[3];
    for (int i = 0; i < 3; ++i) com[i] = paginas(configs[i]);
    fs::remove(pasta / "res/font-wide.bmp");
    for (int i = 0; i < 3; ++i) sem[i] = paginas(configs[i]);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(std::count(com[i].begin(), com[i].end(), '\n'), 19) << com[i];
        EXPECT_EQ(com[i], sem[i]) << configs[i];
    }
    EXPECT_NE(com[2], sem[2]) << "the Spanish pages should draw with the wider font";
}

}  // namespace
