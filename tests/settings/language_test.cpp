/*
 * Checks how language packs in the lang folder are loaded into GTEXT, listed for the player and
 * chosen at start-up. The tests write small packs with pacote, whose entries are a prefix and
 * their index, so a text such as "S99" tells which pack and which line it came from. Names are
 * Latin-1 inside the game and UTF-8 on disk, and several tests cross that border. The results land
 * in globals, which the fixture resets before each test.
 */
#include "settings/language.h"

#include "common/pasta_temp.h"

namespace {

class Idioma : public PastaTemp {
protected:
    void SetUp() override {
        PastaTemp::SetUp();
        // The marker shows which entries a load has left alone.
        for (auto& t : GTEXT) t = "old";
        GCURRLANGNAME.clear();
    }
};

TEST_F(Idioma, LongPackFillsTheWholeTableAndIgnoresTheRest) {
    // 170 entries are more than the table takes; index 159 is the last one checked.
    pacote("lang/Long.lng", 170, "L");
    ASSERT_TRUE(LOADLANGUAGE("Long"));
    EXPECT_EQ(GTEXT[0], "L0");
    EXPECT_EQ(GTEXT[159], "L159");
}

TEST_F(Idioma, ShortPackChangesOnlyItsOwnEntries) {
    pacote("lang/Short.lng", 100, "S");
    ASSERT_TRUE(LOADLANGUAGE("Short"));
    EXPECT_EQ(GTEXT[99], "S99");
    // Entries 0 to 99 come from the pack; the first one after them must keep its former text.
    EXPECT_EQ(GTEXT[100], "old");
}

TEST_F(Idioma, MissingPackOrAFolderInItsPlaceLeavesTheTable) {
    // A folder can carry a pack's name, so finding the path is not enough for a load to succeed.
    fs::create_directory("lang/Folder.lng");
    EXPECT_FALSE(LOADLANGUAGE("Nowhere"));
    EXPECT_FALSE(LOADLANGUAGE("Folder"));
    EXPECT_EQ(GTEXT[0], "old");
}

// Every one of these names reaches a real pack file when put into the path
// lang/<name>.lng; none of them may be loaded.
TEST_F(Idioma, NamesThatLeaveTheFolderAreNoPack) {
    pacote("Outside.lng", 3, "X");
    fs::create_directories("lang/sub");
    pacote("lang/sub/Inner.lng", 3, "X");
    pacote("lang/.lng", 3, "X");
    pacote("lang/.hidden.lng", 3, "X");
    pacote(std::string("lang/Bell\x07.lng"), 3, "X");
    // The backslash counts as a separator as well, and the last name is refused although its dots
    // lead back to a file below lang. The loader and the name check must agree on each of them.
    for (const std::string nome : {"../Outside", "sub/Inner", "sub\\Inner", "", ".hidden", "Bell\x07",
                                   "sub/../sub/Inner"}) {
        EXPECT_FALSE(LOADLANGUAGE(nome)) << nome;
        EXPECT_FALSE(NOMEIDIOMASEGURO(nome)) << nome;
    }
    EXPECT_EQ(GTEXT[0], "old");
}

TEST_F(Idioma, LatinOneNameFindsItsUtf8FileAndIsListedAsLatinOne) {
    pacote("lang/Portugu\xC3\xAAs.lng", 2, "P");  // UTF-8 on disk
    GCURRLANGNAME = "Portugu\xEAs";               // Latin-1 in the game
    ASSERT_TRUE(LOADLANGUAGE(GCURRLANGNAME));
    EXPECT_EQ(GTEXT[1], "P1");
    LOADLANGUAGENAMES();
    // GLANGCOUNT is the index of the last name, not their number: one pack gives 0 and none gives
    // -1.
    ASSERT_EQ(GLANGCOUNT, 0);
    EXPECT_EQ(GLANGNAME[0], "Portugu\xEAs");
}

TEST_F(Idioma, ListingTakesNineSortedPlainPacksOnly) {
    // Ten packs are made out of order and nine are listed. The j is the one left out, so the names
    // are sorted before the list is cut.
    for (const char* n : {"j", "b", "a", "e", "d", "c", "i", "h", "g", "f"}) pacote(fs::path("lang") / (std::string(n) + ".lng"), 1, n);
    fs::create_directory("lang/dir.lng");
    pacote("lang/.hidden.lng", 1, "h");
    pacote("lang/notes.txt", 1, "n");
    pacote("lang/\xE6\x97\xA5.lng", 1, "j");  // a name Latin-1 cannot draw
    GCURRLANGNAME = "h";
    LOADLANGUAGENAMES();
    ASSERT_EQ(GLANGCOUNT, 8);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(GLANGNAME[i], std::string(1, static_cast<char>('a' + i)));
    // The highlight follows the current language: h is the eighth name, index 7.
    EXPECT_EQ(GCURRLANGINDEX, 7);
}

TEST_F(Idioma, HighlightNeedsTheExactCase) {
    pacote("lang/English.lng", 1, "E");
    pacote("lang/Klingon.lng", 1, "K");
    GCURRLANGNAME = "klingon";
    LOADLANGUAGENAMES();
    ASSERT_EQ(GLANGCOUNT, 1);
    // With no exact match the highlight rests on the first name, here English; Klingon sorts
    // second and gets index 1 once the case agrees.
    EXPECT_EQ(GCURRLANGINDEX, 0);
    GCURRLANGNAME = "Klingon";
    LOADLANGUAGENAMES();
    EXPECT_EQ(GCURRLANGINDEX, 1);
}

TEST_F(Idioma, NoFolderMeansNoPacks) {
    fs::remove_all("lang");
    LOADLANGUAGENAMES();
    EXPECT_EQ(GLANGCOUNT, -1);
    EXPECT_EQ(GCURRLANGINDEX, 0);
}

// Start-up's order: the stored name, then in lower case, then English.
TEST_F(Idioma, StartUpFallsBackToLowerCaseThenEnglish) {
    pacote("lang/English.lng", 1, "E");
    pacote("lang/portugu\xC3\xAAs.lng", 1, "P");
    struct {
        std::string guardado, nome, texto;
    } casos[] = {
        {"PORTUGU\xCAS", "portugu\xEAs", "P0"},  // accented capitals lower too
        {"Foo", "English", "E0"},
        {"../lang/English", "English", "E0"},
        {"", "English", "E0"},
    };
    for (const auto& c : casos) {
        // Reset for each case, since two cases in a row expect "E0" and a leftover text would pass
        // for a fresh load.
        GTEXT[0] = "old";
        GCURRLANGNAME = c.guardado;
        CARREGAIDIOMAINICIAL();
        // The name that was really loaded replaces the stored one, whichever fallback supplied it.
        EXPECT_EQ(GCURRLANGNAME, c.nome) << c.guardado;
        EXPECT_EQ(GTEXT[0], c.texto) << c.guardado;
    }
}

TEST(Idiomas, Utf8AndLatinOneConvertBothWays) {
    std::string s;
    ASSERT_TRUE(UTF8PARALATIN1("Portugu\xC3\xAAs", s));
    EXPECT_EQ(s, "Portugu\xEAs");
    EXPECT_EQ(LATIN1PARAUTF8(s), "Portugu\xC3\xAAs");
    // This is valid UTF-8 but its character lies above 0xFF, so the conversion fails, unlike the
    // malformed input below.
    EXPECT_FALSE(UTF8PARALATIN1("\xE6\x97\xA5", s));  // beyond Latin-1
    // Not UTF-8 (a stray Latin-1 byte, a cut character, an overlong form): byte for byte.
    for (const std::string bruto : {"Portugu\xEAs", "ab\xC3", "\xC0\xAF"}) {
        // Malformed input succeeds and comes back unchanged. The pair C0 AF is an overlong slash
        // and must stay two bytes, not turn into a path separator.
        ASSERT_TRUE(UTF8PARALATIN1(bruto, s));
        EXPECT_EQ(s, bruto);
    }
}

}  // namespace
