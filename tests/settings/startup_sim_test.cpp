// The whole start-up, run by grutalha-sim in a folder of its own with the shipped
// pictures and packs and a hand-written config.grt.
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

}  // namespace
