#include "settings/config.h"

#include "core/world.h"
#include "common/falhas.h"
#include "common/pasta_temp.h"
#include "common/valores64.h"

#include <cstring>

namespace {

class Config : public PastaTemp {
protected:
    void SetUp() override {
        PastaTemp::SetUp();
        GJOGO = TJOGO{};
        GCURRLANGNAME = "unset";
    }
    // The three values the settings hold, as the game sets them before a save.
    static void define(uint8_t volume, int64_t maiormina, const std::string& nome) {
        GJOGO.VOLUME = volume;
        GJOGO.MAIORMINA = maiormina;
        GCURRLANGNAME = nome;
    }
    void confere(int volume, int64_t maiormina, const std::string& nome) {
        EXPECT_EQ(GJOGO.VOLUME, volume);
        EXPECT_EQ(GJOGO.MAIORMINA, maiormina);
        EXPECT_EQ(GCURRLANGNAME, nome);
    }
};

TEST_F(Config, ReadsTheThreeFields) {
    struct {
        const char* arquivo;
        int volume;
        int64_t maiormina;
        const char* nome;
    } casos[] = {
        {"100\r\n7\r\nEnglish\r\n", 100, 7, "English"},
        {"300\r\n2\r\nx\r\n", 44, 2, "x"},            // only the low 8 bits of the volume
        {"10,5,Portugu\xEAs", 10, 5, "Portugu\xEAs"},  // one line, comma separated
        {"1\n2\n   Spaced\n", 1, 2, "Spaced"},         // leading blanks skipped
        {"1\r\n2\r\nA,B\r\n", 1, 2, "A"},              // a bare comma ends the name
        {"1\r\n2\r\n\"A,B\"\r\n", 1, 2, "A,B"},        // quotes keep it
        {"7", 7, 0, ""},                               // short file: 0 and ""
        {"-3\r\n-3\r\n", 0, 0, ""},                    // signs are not digits
    };
    for (const auto& c : casos) {
        grava("config.grt", c.arquivo);
        LECONFIG();
        SCOPED_TRACE(c.arquivo);
        confere(c.volume, c.maiormina, c.nome);
    }
}

// The highest mine reached is unsigned 64-bit: every value of the range
// survives a read and a write; one past it reads as a damaged field (0, which
// start-up makes 1).
TEST_F(Config, EveryUnsignedSixtyFourBitHighestMineSurvives) {
    for (const VALOR64& c : VALORES64) {
        SCOPED_TRACE(c.no_arquivo);
        grava("config.grt", std::string("64\r\n") + c.no_arquivo + "\r\nEnglish\r\n");
        LECONFIG();
        EXPECT_EQ(GJOGO.MAIORMINA, c.lido);
        REGRAVACONFIG();
        EXPECT_EQ(le("config.grt"), "64\r\n" + std::to_string(c.lido) + "\r\nEnglish\r\n");
    }
}

TEST_F(Config, MissingOrUnreadableFileGivesTheDefaults) {
    LECONFIG();
    confere(64, 1, "English");
    fs::create_directory("config.grt");
    GCURRLANGNAME = "unset";
    LECONFIG();
    confere(64, 1, "English");
}

TEST_F(Config, WritesThreeCrLfLinesAndDropsExtraOnes) {
    grava("config.grt", "1\r\n2\r\nOld\r\nextra\r\nlines\r\n");
    LECONFIG();
    define(127, 12, "Portugu\xEAs");
    REGRAVACONFIG();
    EXPECT_EQ(le("config.grt"), "127\r\n12\r\nPortugu\xEAs\r\n");
    EXPECT_FALSE(fs::exists("config.grt.tmp"));
}

TEST_F(Config, NamesThatABareFieldWouldCutAreWrittenQuoted) {
    for (const std::string nome : {"A,B", "  lead", "plain"}) {
        define(3, 4, nome);
        REGRAVACONFIG();
        GCURRLANGNAME.clear();
        LECONFIG();
        EXPECT_EQ(GCURRLANGNAME, nome);
    }
}

TEST_F(Config, FailedWriteKeepsTheOldFile) {
    grava("config.grt", "5\r\n6\r\nKept\r\n");
    define(99, 99, "New");

    {
        CAPTURAERRO erro;
        DISCOCHEIO cheio;  // the disk takes no byte more
        REGRAVACONFIG();
        EXPECT_EQ(erro.texto(),
                  "grutalha: cannot save config.grt: " + std::string(strerror(EFBIG)) + "\n");
    }
    EXPECT_EQ(le("config.grt"), "5\r\n6\r\nKept\r\n");
    EXPECT_EQ(GJOGO.VOLUME, 99);
    EXPECT_EQ(GCURRLANGNAME, "New");

    fs::remove("config.grt");
    fs::create_directory("config.grt");  // the rename cannot replace it
    testing::internal::CaptureStderr();
    REGRAVACONFIG();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot save config.grt: "), std::string::npos);
    EXPECT_TRUE(fs::is_directory("config.grt"));
    EXPECT_EQ(TEMPORARIOS("."), "");
}

// Whatever lies at the old temporary name (a folder, a planted link) is left
// alone and the save goes through.
TEST_F(Config, WhatLiesAtATemporaryNameIsNotTouched) {
    grava("elsewhere", "theirs");
    fs::create_directory("config.grt.tmp");
    fs::create_symlink(pasta / "elsewhere", "config.grt.tmp-link");
    define(7, 8, "New");
    REGRAVACONFIG();
    EXPECT_EQ(le("config.grt"), "7\r\n8\r\nNew\r\n");
    EXPECT_TRUE(fs::is_directory("config.grt.tmp"));
    EXPECT_EQ(le("elsewhere"), "theirs");
}

TEST_F(Config, APipeOrFolderNamedConfigIsRefusedAtOnce) {
    CANO("config.grt");
    ALARME alarme(10);
    LECONFIG();
    confere(64, 1, "English");
}

// A capitalised stored name whose pack exists only in lower case: start-up loads
// it and the lower-case name is what the next write stores.
TEST_F(Config, LowerCaseFallbackIsWhatGetsStored) {
    pacote("lang/klingon.lng", 3, "K");
    grava("config.grt", "64\r\n3\r\nKlingon\r\n");
    LECONFIG();
    CARREGAIDIOMAINICIAL();
    EXPECT_EQ(GTEXT[2], "K2");
    REGRAVACONFIG();
    EXPECT_EQ(le("config.grt"), "64\r\n3\r\nklingon\r\n");
}

// A new player's first start takes the pack from the locale: the first of
// LC_ALL, LC_MESSAGES and LANG that is set and not empty.
TEST(FirstLanguage, TheLocaleChoosesThePack) {
    const char* const PT = "Portugu\xEAs";
    const struct {
        const char *lc_all, *lc_messages, *lang, *pack;
    } casos[] = {
        {nullptr, nullptr, "pt_BR.UTF-8", PT},
        {nullptr, nullptr, "pt_PT.UTF-8", PT},
        {nullptr, nullptr, "pt_BR", PT},
        {nullptr, nullptr, "pt", PT},
        {nullptr, nullptr, "pt_PT@euro", PT},
        {nullptr, nullptr, "en_US.UTF-8", "English"},
        {nullptr, nullptr, "de_DE.UTF-8", "Deutsch"},
        {nullptr, nullptr, "de_AT", "Deutsch"},
        {nullptr, nullptr, "es_ES.UTF-8", "Espa\xF1ol"},
        {nullptr, nullptr, "es_MX", "Espa\xF1ol"},
        {nullptr, nullptr, "fr_FR.UTF-8", "Fran\xE7" "ais"},
        {nullptr, nullptr, "fr_CA@euro", "Fran\xE7" "ais"},
        {nullptr, nullptr, "it_IT.UTF-8", "Italiano"},
        {nullptr, nullptr, "it", "Italiano"},
        {nullptr, nullptr, "e", "English"},
        {nullptr, nullptr, "ca_ES.UTF-8", "English"},  // Catalan in Spain: no pack of its own
        {nullptr, nullptr, "dex_DE", "English"},
        {nullptr, nullptr, "C.UTF-8", "English"},
        {nullptr, nullptr, "POSIX", "English"},
        {nullptr, nullptr, "ptx_XX", "English"},  // not Portuguese, only starts like it
        {nullptr, nullptr, nullptr, "English"},
        {"", "", "", "English"},
        {"C", nullptr, "pt_BR.UTF-8", "English"},   // LC_ALL rules over LANG
        {nullptr, "pt_BR.UTF-8", "en_GB.UTF-8", PT},  // LC_MESSAGES over LANG
        {"", "", "pt_BR.UTF-8", PT},                // empty ones do not count
        {"pt_BR.UTF-8", "en_US.UTF-8", "C", PT},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.lc_all ? c.lc_all : "-") + " / " + (c.lc_messages ? c.lc_messages : "-") + " / " +
                     (c.lang ? c.lang : "-"));
        EXPECT_EQ(IDIOMADOLOCAL(c.lc_all, c.lc_messages, c.lang), c.pack);
    }
}

// A browser's preferred languages: the first the game has rules, English too.
TEST(FirstLanguage, TheBrowsersFirstKnownLanguageChoosesThePack) {
    const struct {
        const char *lista, *pack;
    } casos[] = {
        {"de-CH,en-US", "Deutsch"},
        {"en-US,de", "English"},
        {"x-klingon,nl-NL,IT", "Italiano"},
        {"pt-BR", "Portugu\xEAs"},
        {"es-419", "Espa\xF1ol"},
        {"fr", "Fran\xE7" "ais"},
        {"", "English"},
        {"zh-Hant-TW", "English"},
    };
    for (const auto& c : casos) EXPECT_EQ(IDIOMADASLINGUAS(c.lista), c.pack) << c.lista;
}

// A pack of a new language declares its code in its notices file, and the
// locale then chooses it with no change to the game.
TEST_F(Config, APacksOwnLanguageCodeLetTheLocaleChooseIt) {
    grava("lang/Nederlands.lng", "Nieuw spel\r\n");
    grava("lang/Nederlands.notices", "\"code\", \"nl\"\r\n");
    grava("lang/Vlaams.lng", "x\r\n");
    grava("lang/Vlaams.notices", "\"code\", \"nl_BE\"\r\n");  // not a bare code: ignored
    const TCODIGOS codigos = CODIGOSDOSIDIOMAS();
    EXPECT_EQ(IDIOMADOLOCAL(nullptr, nullptr, "nl_BE.UTF-8", codigos), "Nederlands");
    EXPECT_EQ(IDIOMADASLINGUAS("nl-BE,en", codigos), "Nederlands");
    EXPECT_EQ(IDIOMADOLOCAL(nullptr, nullptr, "de_DE.UTF-8", codigos), "Deutsch");  // the shipped codes stay
    EXPECT_EQ(IDIOMADOLOCAL(nullptr, nullptr, "nl_BE.UTF-8"), "English");  // without the pack's code
}

TEST_F(Config, AFirstStartWritesTheLocalesPackOnlyWhenThereIsNoFile) {
    EXPECT_TRUE(PRIMEIRACONFIG("Portugu\xEAs"));
    EXPECT_EQ(le("config.grt"), "64\r\n1\r\nPortugu\xEAs\r\n");
    LECONFIG();
    confere(64, 1, "Portugu\xEAs");
    // Later starts keep what the player chose, whatever the locale says.
    grava("config.grt", "90\r\n7\r\nEnglish\r\n");
    EXPECT_FALSE(PRIMEIRACONFIG("Portugu\xEAs"));
    EXPECT_EQ(le("config.grt"), "90\r\n7\r\nEnglish\r\n");
    // Nor is a dangling link or a folder in its place replaced.
    fs::remove("config.grt");
    fs::create_symlink(pasta / "nowhere", "config.grt");
    EXPECT_FALSE(PRIMEIRACONFIG("English"));
    EXPECT_FALSE(fs::exists(pasta / "nowhere"));
}

}  // namespace
