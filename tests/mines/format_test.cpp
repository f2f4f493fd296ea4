// The mine formats on their own: sources, .map files, packs and their checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "common/falhas.h"
#include "core/world.h"
#include "mines/minefile.h"

namespace {

using minefile::Mine;

// Looks for s anywhere inside an entry, so a test can name just the telling part of a message. An
// empty list gives false.
bool contem(const std::vector<std::string>& v, const std::string& s) {
    for (const auto& e : v)
        if (e.find(s) != std::string::npos) return true;
    return false;
}

// Joins the messages one per line, for the text printed when an expectation fails.
std::string junta(const std::vector<std::string>& v) {
    std::string r;
    for (const auto& e : v) r += e + "\n";
    return r;
}

// The sound baseline the other tests damage: 3 x 2 cells, a treasure (kind 40) at (0, 0) and the
// start marker in the last cell. The default number -1 lies outside the 0..65535 a source may
// give, so it stands for a mine without a number.
Mine pequena(int64_t numero = -1) {
    Mine m;
    m.number = numero;
    m.resize(3, 2);
    m.kind(0, 0) = 40;
    m.kind(2, 1) = minefile::STARTMARK;
    return m;
}

TEST(MineSource, EveryByteValueSurvivesTheRoundTrip) {
    Mine todos;  // every value 0..255 in every byte of a cell
    todos.number = 65535;
    todos.resize(16, 16);
    todos.dark = 255;
    todos.time = 0xFFFFFFFFu;
    // 16 x 16 gives 256 cells of three bytes, one cell for each value of i. All three formulas run
    // through the full 0..255: the second counts down, and the third does so because 7 is odd and
    // shares no factor with 256. Within a cell the bytes mostly differ, so swapped layers would
    // show.
    for (unsigned i = 0; i < 256; ++i) {
        todos.cells[3 * i] = static_cast<uint8_t>(i);
        todos.cells[3 * i + 1] = static_cast<uint8_t>(255 - i);
        todos.cells[3 * i + 2] = static_cast<uint8_t>((i * 7) % 256);
    }
    Mine uniforme = pequena(0);  // both layers written as one value
    for (unsigned y = 0; y < 2; ++y)
        for (unsigned x = 0; x < 3; ++x) uniforme.fundo(x, y) = 0, uniforme.frente(x, y) = 9;
    Mine vazia;  // a damaged record can be 0 x 0
    vazia.number = 4;
    Mine larga;  // as large as a file can say
    larga.resize(255, 3);

    // The fresh volta starts without a number, so pequena() with its -1 also checks that a source
    // without a 'mine' line leaves the number alone.
    for (const Mine& m : {todos, uniforme, vazia, larga, pequena()}) {
        // The line break in the comment matters: the second line has to be written as a comment
        // too, or the parser would report it as an unknown line.
        const std::string texto = minefile::write_source(m, "a comment\nover two lines");
        Mine volta;
        std::vector<std::string> erros;
        ASSERT_TRUE(minefile::parse_source(texto, volta, erros)) << junta(erros) << texto;
        EXPECT_EQ(volta, m) << texto;
        // Comparing the text as well as the mine pins the writer down: writing what was just read
        // must not change a source file.
        EXPECT_EQ(minefile::write_source(volta, "a comment\nover two lines"), texto);
    }
}

TEST(MineSource, TheLegendNamesEveryKindOnceAndKnowsTheTreasures) {
    MONTACOMPORT();
    MONTAOBJECTDATA();
    std::set<std::string> vistos;
    // Runs one past the object kinds, because 85 is the start marker. It has a code of its own but
    // is kept out of the comparison with GOBJECTDATA below.
    for (unsigned k = 0; k <= 85; ++k) {
        const std::string c = minefile::legend_code(k);
        ASSERT_EQ(c.size(), 2u) << k;
        EXPECT_TRUE(vistos.insert(c).second) << c;
        if (k < 85) {
            EXPECT_EQ(minefile::is_treasure(k), GOBJECTDATA[k].TIPO == TESOURO) << k;
            // The dollar sign must mark treasures and nothing else, so a reader of a source can
            // count them by eye.
            EXPECT_EQ(c[0] == '$', GOBJECTDATA[k].TIPO == TESOURO) << k;
        }
    }
    EXPECT_EQ(minefile::legend_code(85), "@@");
    EXPECT_EQ(minefile::legend_code(31), "#6");  // the border kind
    // The first number past the marker has no code, and the empty string says so.
    EXPECT_EQ(minefile::legend_code(86), "");
}

TEST(MineSource, ReadsAHandWrittenMine) {
    Mine m;
    std::vector<std::string> erros;
    // Mixes the ways a cell can be written: a code such as $1 (kind 40), .. for an empty cell, a
    // bare number, and @@ for the marker. The blank line and the comment between the two rows must
    // not count as rows. There is no 'dark' line and no background grid, so their defaults are
    // checked as well.
    const std::string bom =
        "; first comment\n"
        "mine 12\n"
        "size 3 2\n"
        "time 40\n"
        "\n"
        "objects\n"
        "  $1 .. da   ; lower-case variants are read too\n"
        "; comments may sit inside a grid\n"
        "  [] 90 @@\n"
        "foreground\n"
        "00 0a FF\n"
        "01 00 00\n";
    erros.clear();
    ASSERT_TRUE(minefile::parse_source(bom, m, erros)) << junta(erros);
    EXPECT_EQ(m.number, 12);
    EXPECT_EQ(m.time, 40u);
    EXPECT_EQ(m.dark, 0u);
    EXPECT_EQ(m.kind(0, 0), 40);
    EXPECT_EQ(m.kind(2, 0), 10);  // d1 is kind 1, dA kind 10
    EXPECT_EQ(m.kind(0, 1), 81);
    // A bare number in the objects grid is decimal: read as hexadecimal, 90 would give 144. The
    // parser takes it although it is above the known kinds; judging kinds is left to check_mine.
    EXPECT_EQ(m.kind(1, 1), 90);
    EXPECT_EQ(m.kind(2, 1), 85);
    EXPECT_EQ(m.fundo(1, 1), 1);  // background defaults to 01
    // The foreground grid is hexadecimal, unlike numbers among the objects: 0a gives 10 and FF
    // gives 255, in either case of letter.
    EXPECT_EQ(m.frente(1, 0), 10);
    EXPECT_EQ(m.frente(2, 0), 255);
    EXPECT_EQ(m.frente(0, 1), 1);
}

TEST(MineSource, ReportsEachMistakeWithItsLine) {
    const struct {
        const char* texto;
        const char* erro;
    } casos[] = {
        {"objects\n", "line 1: 'objects' before 'size'"},
        {"mine 1\n", "no 'size' line"},
        {"size 2 1\n", "no 'objects' grid"},
        {"size 2 2\nobjects\n.. ..\n", "line 2: the grid stops after 1 of 2 rows"},
        {"size 2 1\nobjects\n.. .. ..\n", "line 3: row 0 has 3 cells, the mine is 2 wide"},
        {"size 2 1\nobjects\n.. zz\n", "line 3: column 1: 'zz' is not an object code"},
        {"size 2 1\nobjects\n.. 256\n", "'256' is not an object code"},
        {"size 2 1\nobjects\n.. ..\nbackground\n01 1\n", "line 5: column 1: '1' is not a two-digit"},
        {"size 2 1\nobjects\n.. ..\nbackground G1\n", "line 4: 'background' wants a two-digit"},
        {"size 256 1\n", "line 1: 'size' wants a number 0..255"},
        {"mine 65536\nsize 1 1\n", "line 1: 'mine' wants a number 0..65535"},
        {"time -1\n", "'time' wants a number 0..4294967295"},
        {"size 1 1\nsize 1 1\n", "line 2: 'size' given twice"},
        {"size 1 1\nobjects\n..\nobjects\n..\n", "line 4: 'objects' given twice"},
        {"sise 1 1\n", "line 1: unknown line 'sise'"},
    };
    for (const auto& c : casos) {
        Mine m;
        std::vector<std::string> erros;
        EXPECT_FALSE(minefile::parse_source(c.texto, m, erros)) << c.texto;
        // Searches all messages, since one mistake may bring others with it. 'mine 1' alone, for
        // instance, lacks both the size and the objects.
        EXPECT_TRUE(contem(erros, c.erro)) << c.texto << "\n got: " << junta(erros);
    }
}

TEST(MineCheck, FindsWhatKeepsAMineFromBeingSound) {
    // The baseline must be free of findings, otherwise the cases below could not tie a message to
    // the change they make.
    EXPECT_TRUE(minefile::check_mine(pequena()).empty());
    // Applies one change to a fresh copy of the baseline and returns the findings, so no case sees
    // the damage of another.
    auto com = [](auto muda) {
        Mine m = pequena();
        muda(m);
        return minefile::check_mine(m);
    };
    // The findings are computed while this table is built; the loop just searches them. Unknown
    // kinds are gathered in one message that places the first in reading order and counts the
    // rest: 86 at (1, 0) comes before 255 at (0, 1), hence '1 more'. The oversized mines get their
    // treasure and marker set again at places that exist in the new shape.
    const struct {
        const char* nome;
        std::vector<std::string> achados;
        const char* esperado;
    } casos[] = {
        {"no marker", com([](Mine& m) { m.kind(2, 1) = 0; }), "no start marker"},
        {"two markers", com([](Mine& m) { m.kind(1, 1) = 85; }),
         "2 start markers, at (1, 1), (2, 1): the last one wins"},
        {"no treasure", com([](Mine& m) { m.kind(0, 0) = 39; }), "no treasure"},
        {"unknown kinds", com([](Mine& m) { m.kind(1, 0) = 86, m.kind(0, 1) = 255; }),
         "unknown object kind 86 at (1, 0) and 1 more cells of unknown kinds"},
        {"dark flag 2", com([](Mine& m) { m.dark = 2; }), "dark flag 2"},
        {"101 columns", com([](Mine& m) { m.resize(101, 1), m.kind(0, 0) = 40, m.kind(1, 0) = 85; }),
         "size 101x1 out of range"},
        {"61 rows", com([](Mine& m) { m.resize(1, 61), m.kind(0, 0) = 40, m.kind(0, 1) = 85; }),
         "size 1x61 out of range"},
        {"0 columns", com([](Mine& m) { m.resize(0, 4); }), "size 0x4 out of range"},
    };
    for (const auto& c : casos)
        EXPECT_TRUE(contem(c.achados, c.esperado)) << c.nome << ": " << junta(c.achados);
}

TEST(MineMap, DecodesWhatItEncodesAndNamesTheDamage) {
    Mine m = pequena();
    // Four different bytes, so a time written in the wrong byte order cannot pass.
    m.time = 0x0A0B0C0D;
    m.dark = 1;
    const auto b = minefile::encode_map(m);
    // The header takes 7 bytes: width, height, dark flag and four of time. The 3 x 2 cells follow
    // with three bytes each, which makes 18.
    ASSERT_EQ(b.size(), 7u + 18);
    EXPECT_EQ(b[3], 0x0D);  // little-endian time
    Mine volta;
    std::vector<std::string> p;
    ASSERT_TRUE(minefile::decode_map(b, volta, p));
    EXPECT_TRUE(p.empty());
    EXPECT_EQ(volta, m);

    auto cortada = b;
    cortada.pop_back();
    // Emptied before each call, so that a message found afterwards belongs to that call.
    p.clear();
    EXPECT_FALSE(minefile::decode_map(cortada, volta, p));
    EXPECT_TRUE(contem(p, "cell block cut short: 3x2 needs 18 bytes, only 17")) << junta(p);
    p.clear();
    EXPECT_FALSE(minefile::decode_map({3, 2, 0}, volta, p));
    EXPECT_TRUE(contem(p, "too short: 3 bytes"));
    auto longa = b;
    longa.push_back(0);
    p.clear();
    // Extra bytes at the end do not stop the decoding: the result is true and a message is left. A
    // caller that wants an exact file has to look at the messages too.
    EXPECT_TRUE(minefile::decode_map(longa, volta, p));
    EXPECT_TRUE(contem(p, "1 stray bytes after the cells"));
}

TEST(MinePack, DecodesRecordsAndChecksTheWholePack) {
    std::vector<Mine> v = {pequena(0), pequena(1), pequena(2)};
    const auto b = minefile::encode_pack(2, v);
    auto p = minefile::decode_pack(b);
    // Three records but a count of 2: record 0 is not counted, so the count equals the highest
    // number.
    EXPECT_EQ(p.count, 2u);
    EXPECT_EQ(p.records, v);
    EXPECT_TRUE(minefile::check_pack(p).empty()) << junta(minefile::check_pack(p));

    auto cortada = b;
    // Each 3 x 2 record takes 9 + 18 = 27 bytes, and the count takes 2, so record 2 starts at 2 +
    // 2 * 27 = 56. Losing 5 bytes leaves its header whole and its cells short; the two records
    // before it must still come out.
    cortada.resize(cortada.size() - 5);
    p = minefile::decode_pack(cortada);
    EXPECT_EQ(p.records.size(), 2u);
    EXPECT_TRUE(contem(minefile::check_pack(p), "record 2 (offset 56): cell block cut short"))
        << junta(p.problems);

    auto sobra = b;
    sobra.insert(sobra.end(), {1, 2, 3});
    EXPECT_TRUE(
        contem(minefile::check_pack(minefile::decode_pack(sobra)), "3 stray bytes after the last record"));

    // These packs are well formed as bytes, and the fault lies in the numbers or the mines. The
    // messages reflect how a mine is found, by the first record numbered at least the one asked:
    // with 1, 2, 5 and a count of 3, asking for mine 3 plays record 5.
    const struct {
        const char* nome;
        unsigned count;
        std::vector<Mine> registros;
        const char* esperado;
    } casos[] = {
        {"descending", 2, {pequena(2), pequena(1)}, "record 1 follows record 2: numbers must ascend"},
        {"twice", 2, {pequena(1), pequena(1), pequena(2)}, "two records numbered 1"},
        {"count too high",
         4,
         {pequena(1), pequena(2), pequena(3)},
         "the count is 4 but no record is numbered 4"},
        {"above the count", 1, {pequena(1), pequena(2), pequena(3)}, "record 3 lies above the count 1"},
        {"gap",
         3,
         {pequena(1), pequena(2), pequena(5)},
         "no record numbered 3: choosing mine 3 plays the next one"},
        {"count 0", 0, {pequena(0), pequena(0)}, "the count is 0"},
        {"damaged record",
         1,
         {pequena(0),
          [] {
              Mine m = pequena(1);
              m.kind(1, 1) = 99;
              return m;
          }()},
         "record 1: unknown object kind 99 at (1, 1)"},
        {"14 bytes",
         1,
         {[] {
             // The smallest mine with a cell: 2 bytes of count, 9 of header and 3 for the cell
             // make 14.
             Mine m;
             m.number = 1;
             m.resize(1, 1);
             return m;
         }()},
         "the file is 14 bytes long: the game refuses a pack of 20 bytes or less"},
    };
    for (const auto& c : casos) {
        const auto achados =
            minefile::check_pack(minefile::decode_pack(minefile::encode_pack(c.count, c.registros)));
        EXPECT_TRUE(contem(achados, c.esperado)) << c.nome << ": " << junta(achados);
    }
}

TEST(MineFiles, AFailedReplaceLeavesTheOldFile) {
    namespace fs = std::filesystem;
    const fs::path d = fs::temp_directory_path() / "grutalha-mines-replace";
    fs::remove_all(d);
    fs::create_directories(d);
    const std::string alvo = (d / "a.map").string();
    ASSERT_TRUE(minefile::write_file_replacing(alvo, {1, 2, 3}));
    // The second content is shorter than the first, so bytes left over from the old file would
    // show in the comparison.
    ASSERT_TRUE(minefile::write_file_replacing(alvo, {4, 5}));
    std::vector<uint8_t> b;
    ASSERT_TRUE(minefile::read_file(alvo, b));
    EXPECT_EQ(b, (std::vector<uint8_t>{4, 5}));
    EXPECT_EQ(TEMPORARIOS(d), "");

    {
        // Writing fails while this object lives. The inner block ends its life before the file is
        // read back and the folder is cleaned up.
        DISCOCHEIO cheio;
        std::string reason;
        EXPECT_FALSE(minefile::write_file_replacing(alvo, {6}, reason));
        EXPECT_FALSE(reason.empty());
    }
    ASSERT_TRUE(minefile::read_file(alvo, b));
    EXPECT_EQ(b, (std::vector<uint8_t>{4, 5}));
    EXPECT_EQ(TEMPORARIOS(d), "");
    fs::remove_all(d);
}

}  // namespace
