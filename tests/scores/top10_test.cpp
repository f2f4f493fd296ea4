// The top-10 table: its file, name entry and the top-10 screen.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/falhas.h"
#include "common/pasta_temp.h"
#include "common/valores64.h"
#include "core/frameloop.h"
#include "core/screen.h"
#include "core/world.h"
#include "platform/headless.h"
#include "scores/screens.h"
#include "scores/top10.h"
#include "settings/config.h"
#include "settings/language.h"

namespace {

// The game state these tests use is global and outlives a test, so it is rebuilt before each one.
// The base SetUp runs first; its folder is where the relative names such as top10.grt end up.
class Top10 : public PastaTemp {
protected:
    void SetUp() override {
        PastaTemp::SetUp();
        headless::reset();
        REINICIAQUADRO();
        ABRETELA("test");
        CLOCK();
        GJOGO = TJOGO{};
        GJOGO.MSQUADRO = 33;
        GBONECO = TBONECO{};
        GTOP10LUGAR = GTOP10PASSO = 0;
        MONTATOPDEZ();
    }
    // Scores 100, 90, ..., 10 under names A..J.
    static void tabela() {
        // Row i gets the letter 'A' + i and 100 - 10 * i points, so row 0 is A with 100 and row 9
        // is J with 10. Row 10 also exists in the array but is not set here.
        for (int i = 0; i < 10; ++i) GBESTSCORE[i] = TBESTSCORE{std::string(1, char('A' + i)), 100u - 10u * i};
    }
    // Keys typed into the name box, one per frame from the first flip on.
    static void digita(const std::vector<std::string>& teclas) {
        std::vector<headless::Event> ev;
        // Flips are counted from the current one, not from zero, because several tests call this
        // in a loop after frames have already gone by.
        int64_t f = headless::flips() + 1;
        for (const std::string& t : teclas) {
            headless::Event e;
            e.flip = f++;
            // The token is two bytes, 0xFF and 'S'; the character code of 'S' is 83, the scancode
            // sent below.
            if (t == "\xFFS") {  // Delete: an extended key, pressed and let go
                e.kind = headless::Event::Press;
                e.scancode = 83;
                ev.push_back(e);
                e.kind = headless::Event::Release;
                // The release needs a flip of its own after the press, so Delete takes two frames
                // where a typed key takes one. The push after the branch adds it.
                e.flip = f++;
            } else {
                e.kind = headless::Event::Type;
                e.text = t;
            }
            ev.push_back(e);
        }
        // The whole script is set in one call, after the vector is complete, and must be in place
        // before the code that reads the keys runs.
        headless::set_script(ev);
    }
};

}  // namespace

TEST_F(Top10, ClearedFileIsTenEmptyLines) {
    LIMPATOPDEZ();
    std::string want;
    // An empty row is written as four dots and a zero score, with CRLF ends whatever the platform.
    for (int i = 0; i < 10; ++i) want += "...., 0\r\n";
    EXPECT_EQ(le("top10.grt"), want);
    EXPECT_FALSE(fs::exists("top10.grt.tmp"));
}

TEST_F(Top10, WriteAndReadBack) {
    tabela();
    // 5000000000 is above 4294967295, so a score cut to 32 bits on its way to the file or back
    // would show up as another number.
    GBESTSCORE[3] = TBESTSCORE{"Zé do Poço", 5000000000u};  // past 32 bits
    SALVATOPDEZ();
    MONTATOPDEZ();
    LETOPDEZ();
    EXPECT_EQ(GBESTSCORE[0].NOME, "A");
    EXPECT_EQ(GBESTSCORE[0].PONTOS, 100u);
    EXPECT_EQ(GBESTSCORE[3].NOME, "Zé do Poço");
    EXPECT_EQ(GBESTSCORE[3].PONTOS, 5000000000u);
    EXPECT_EQ(GBESTSCORE[9].PONTOS, 10u);
}

// Scores are unsigned 64-bit: every value of the range survives a read and a
// write; one past it does not fit and reads as a damaged field, 0.
TEST_F(Top10, EveryUnsignedSixtyFourBitScoreSurvives) {
    for (const VALOR64& c : VALORES64) {
        SCOPED_TRACE(c.no_arquivo);
        grava("top10.grt", std::string("Ana, ") + c.no_arquivo + "\r\n");
        LETOPDEZ();
        EXPECT_EQ(GBESTSCORE[0].PONTOS, c.lido);
        SALVATOPDEZ();
        EXPECT_EQ(le("top10.grt").substr(0, le("top10.grt").find('\r')), "Ana, " + std::to_string(c.lido));
    }
}

TEST_F(Top10, DamagedFilesNeverCrash) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string first_name;
        uint64_t first_score, second_score;
    };
    // In the garbage case the name ends at the first comma and the empty field after it reads as
    // 0. Without line ends, the 100000 sevens form one field: the name keeps 4096 of them, the
    // rest is dropped, and the score is read past the end as 0.
    const Case cases[] = {
        {"short", "Ana, 50\r\n", "Ana", 50, 0},
        {"unsorted, taken as it comes", "Bo, 1\r\nCy, 99\r\n", "Bo", 1, 99},
        {"garbage", std::string("\x01\xff,,\"\r\n\n-7,x", 12), "\x01\xff", 0, 0},
        {"no line ends", std::string(100000, '7'), std::string(4096, '7'), 0, 0},
    };
    // Nothing is cleared between the cases, so a read that left later rows alone would show the
    // rows of the case before.
    for (const Case& c : cases) {
        grava("top10.grt", c.bytes);
        LETOPDEZ();
        EXPECT_EQ(GBESTSCORE[0].NOME, c.first_name) << c.name;
        EXPECT_EQ(GBESTSCORE[0].PONTOS, c.first_score) << c.name;
        EXPECT_EQ(GBESTSCORE[1].PONTOS, c.second_score) << c.name;
        EXPECT_EQ(GBESTSCORE[9].NOME, "") << c.name;  // missing entries read as empty
        EXPECT_EQ(GBESTSCORE[9].PONTOS, 0u) << c.name;
    }
    fs::remove("top10.grt");
    LETOPDEZ();
    // A missing file gives the dotted empty rows, whereas a file that is merely too short gives
    // rows with an empty name.
    EXPECT_EQ(GBESTSCORE[5].NOME, "....");
    EXPECT_FALSE(fs::exists("top10.grt"));  // reading never creates the file
}

TEST_F(Top10, FailedWriteKeepsTheOldTable) {
    tabela();
    SALVATOPDEZ();
    const std::string old = le("top10.grt");
    GBESTSCORE[0].NOME = "Changed";
    {
        // The inner block ends both helpers before the file is read back. The message must carry
        // the system's text for EFBIG, the error of a file grown past its limit.
        CAPTURAERRO erro;
        DISCOCHEIO cheio;  // the disk takes no byte more
        SALVATOPDEZ();
        EXPECT_EQ(erro.texto(),
                  "grutalha: cannot save top10.grt: " + std::string(strerror(EFBIG)) + "\n");
    }
    EXPECT_EQ(le("top10.grt"), old);
    EXPECT_EQ(GBESTSCORE[0].NOME, "Changed");  // memory as it was
    // A failed save must also clear away its temporary file, not just spare the old table.
    EXPECT_EQ(TEMPORARIOS("."), "");
}

// Every name the name entry can give (blanks and the font's characters, the
// comma among them) reads back exactly as it was written.
TEST_F(Top10, NamesReadBackAsWritten) {
    // Eight names for ten rows: rows 8 and 9 keep "row8" and "row9", which gives the check on a
    // bare name something to look for.
    const std::string nomes[] = {"  lead", "a,b", ",", " ", "trail  ", "x, y ,z", "(ok)", ""};
    // The scores rise from 0 to 90, the reverse of a ranking, so this also shows that saving and
    // loading keep the row order and do not sort.
    for (int i = 0; i < 10; ++i) GBESTSCORE[i] = TBESTSCORE{"row" + std::to_string(i), 10u * i};
    for (size_t i = 0; i < std::size(nomes); ++i) GBESTSCORE[i].NOME = nomes[i];
    SALVATOPDEZ();
    const auto antes = std::vector<TBESTSCORE>(GBESTSCORE, GBESTSCORE + 10);
    MONTATOPDEZ();
    LETOPDEZ();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(GBESTSCORE[i].NOME, antes[i].NOME) << i;
        EXPECT_EQ(GBESTSCORE[i].PONTOS, antes[i].PONTOS) << i;
    }
    // A plain name is written bare, as before.
    EXPECT_NE(le("top10.grt").find("\r\nrow8, 80\r\n"), std::string::npos);
}

TEST_F(Top10, APipeNamedTop10IsRefusedAtOnce) {
    CANO("top10.grt");
    // Opening a named pipe for reading can block until somebody writes to it. The alarm keeps such
    // a wait from hanging the whole run.
    ALARME alarme(10);
    LETOPDEZ();
    EXPECT_EQ(GBESTSCORE[0].NOME, "....");
}

TEST_F(Top10, WhoEntersTheTable) {
    struct Case {
        int32_t score;
        int64_t place;
    };
    // A score must beat a row, not equal it: 10 ties with the last row and stays out, 100 ties
    // with the first and goes second, and 95 falls between 100 and 90 and also goes second. The
    // table's points are unsigned, so -5 counts as a huge number and comes first.
    const Case cases[] = {{10, 0}, {0, 0}, {11, 10}, {95, 2}, {100, 2}, {101, 1}, {-5, 1}};
    for (const Case& c : cases) {
        tabela();
        GBONECO.PONTOS = c.score;
        GBONECO.NOME = "Me";
        digita({"\r"});
        EXPECT_EQ(ENTERSTOP10(), c.place) << c.score;
        if (c.place > 0) {
            // Places count from 1 and rows from 0, hence the minus one; place 0 means no entry.
            EXPECT_EQ(GBESTSCORE[c.place - 1].NOME, "Me");
            EXPECT_EQ(GBESTSCORE[10].NOME, "J");  // pushed out, not shown, not saved
        }
    }
}

TEST_F(Top10, NameEntry) {
    struct Case {
        const char* name;
        std::string before;
        std::vector<std::string> keys;
        std::string want;
        bool largas = false;  // the pack in use asks for the wider font
    };
    const Case cases[] = {
        {"typed", "", {"A", "n", "a", "\r"}, "Ana"},
        {"comma refused", "", {"a", ",", "b", "\r"}, "ab"},
        {"outside the font refused", "", {"a", "\t", "#", "\r"}, "a"},
        {"backspace and delete", "Joao", {"\b", "\xFFS", "\r"}, "Jo"},
        {"backspace on empty", "", {"\b", "x", "\r"}, "x"},
        {"twenty at most", std::string(19, 'z'), {"a", "b", "\r"}, std::string(19, 'z') + "a"},
        {"empty becomes ?", "", {"\r"}, "?"},
        {"accents kept", "", {"\xE7", "\xE3", "\r"}, "\xE7\xE3"},
        {"the wider font's letters", "", {"N", "\xFA", "\xF1", "#", "\xDF", "\r"}, "N\xFA\xF1#\xDF", true},
        {"never a comma or a quote", "", {"a", ",", "\"", "\xA0", "b", "\r"}, "ab", true},
        {"not without the wider font", "", {"\xF1", "\xDF", "a", "\r"}, "a"},
    };
    for (const Case& c : cases) {
        tabela();
        GLETRASLARGAS = c.largas;
        GBONECO.PONTOS = 1000;
        GBONECO.NOME = c.before;
        digita(c.keys);
        ASSERT_EQ(ENTERSTOP10(), 1) << c.name;
        EXPECT_EQ(GBESTSCORE[0].NOME, c.want) << c.name;
        EXPECT_EQ(GKEY, "[");
        EXPECT_EQ(GKEYBEFORE, "[");
        LETOPDEZ();  // and it was saved
        EXPECT_EQ(GBESTSCORE[0].NOME, c.want) << c.name;
    }
    GLETRASLARGAS = false;
}

TEST_F(Top10, CloseRequestDuringNameEntrySavesTheScore) {
    tabela();
    GBONECO.PONTOS = 1000;
    GBONECO.NOME = "Al";
    // No Enter is scripted, so the close request alone has to end the entry; the name is kept as
    // it stood.
    std::vector<headless::Event> ev(1);
    ev[0].kind = headless::Event::Close;
    ev[0].flip = 2;
    headless::set_script(ev);
    EXPECT_EQ(ENTERSTOP10(), 1);
    EXPECT_TRUE(GPEDIUFECHAR);
    LETOPDEZ();
    EXPECT_EQ(GBESTSCORE[0].NOME, "Al");
}

TEST_F(Top10, ScreenQuestions) {
    // Key tokens frame by frame, and what each leaves behind.
    struct Passo {
        // The step is 0 for the table, 1 for the question about clearing it and 2 for the one
        // about the progress. The option is 1 on the right answer and 0 on the left.
        const char* token;
        int64_t passo, opcao;
    };
    auto roda = [](const std::vector<Passo>& passos) {
        for (const Passo& p : passos) {
            // An empty previous key makes each token count as newly pressed, even when it repeats
            // the one before.
            GKEYBEFORE = "";
            GKEY = p.token;
            TELATOPDEZ();
            EXPECT_EQ(GTOP10PASSO, p.passo) << p.token;
            EXPECT_EQ(OPCAO1, p.opcao) << p.token;
        }
    };
    GJOGO.STATUS = STATUSTOP10;
    tabela();
    SALVATOPDEZ();
    GTOP10LUGAR = 3;
    GJOGO.MAIORMINA = 7;
    // Both questions start on the right answer, which does nothing.
    roda({{"<", 1, 1}, {"[", 2, 1}, {"]", 0, 1}});
    // Passing through both questions with the right answer must leave table, progress and place as
    // they were.
    EXPECT_EQ(GBESTSCORE[0].NOME, "A");
    EXPECT_EQ(GJOGO.MAIORMINA, 7);
    EXPECT_EQ(GTOP10LUGAR, 3);
    // Esc in the first question skips the second.
    roda({{"<", 1, 1}, {"ESC", 0, 1}});
    // The left answers empty the table and reset the progress.
    roda({{"<", 1, 1}, {"L", 1, 0}, {"[", 2, 1}, {"R", 2, 0}, {"[", 0, 0}});
    // L and R both moved the choice from 1 to 0, so with two answers the selection wraps round.
    // Enter then carried out the left answer each time.
    EXPECT_EQ(GBESTSCORE[0].NOME, "....");
    EXPECT_EQ(GTOP10LUGAR, 0);
    EXPECT_EQ(GJOGO.MAIORMINA, 1);
    // Resetting the progress also saves the settings: volume 0 from the fresh TJOGO, then mine 1.
    // Six bytes cover just these two lines and leave out the language name.
    EXPECT_EQ(le("config.grt").substr(0, 6), "0\r\n1\r\n");
    // Reading again shows that the file was emptied too, not just the table in memory.
    LETOPDEZ();
    EXPECT_EQ(GBESTSCORE[0].NOME, "....");
    // Any other key leaves for the main menu.
    roda({{"Z", 0, 0}});
    EXPECT_EQ(GJOGO.STATUS, STATUSMENU);
}
