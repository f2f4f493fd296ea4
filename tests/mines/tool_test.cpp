// grutalha-mines as a mine builder runs it, the shipped mines, and the pack that
// the build puts in the runtime folder.
#include <sys/stat.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "common/comando.h"
#include "common/sim.h"
#include "mines/minefile.h"

namespace fs = std::filesystem;

namespace {

using minefile::Mine;

// Only the program's own path is quoted here; callers must put quotes around each path they pass
// in args.
Saida roda(const std::string& args) { return RODACOMANDO(std::string("'") + GRUTALHA_MINES + "' " + args); }

// A failed read is reported but does not stop the test, which goes on with whatever b holds. It
// cannot be an ASSERT, because those need a function that returns void.
std::vector<uint8_t> le(const fs::path& p) {
    std::vector<uint8_t> b;
    EXPECT_TRUE(minefile::read_file(p.string(), b)) << p;
    return b;
}

// The ASSERT leaves only this helper, not the calling test: the failure is recorded and the caller
// runs on.
void grava(const fs::path& p, const std::vector<uint8_t>& b) {
    ASSERT_TRUE(minefile::write_file_replacing(p.string(), b)) << p;
}

// Writes the characters as they are, with no ending zero, for mine sources given as text.
void grava(const fs::path& p, const std::string& s) { grava(p, std::vector<uint8_t>(s.begin(), s.end())); }

const fs::path FONTE = GRUTALHA_SOURCE_DIR;

// The names in a folder, sorted.
std::string CONTEUDO(const fs::path& pasta) {
    std::set<std::string> nomes;
    for (const auto& e : fs::directory_iterator(pasta)) nomes.insert(e.path().filename().string());
    // Each name is followed by a space, the last one too, so expected values must end with a
    // space.
    std::string r;
    for (const auto& n : nomes) r += n + " ";
    return r;
}

// Gives the .mine files of one folder as quoted arguments. Sorting matters because a directory is
// listed in no fixed order, and subfolders are not entered, so the samples have to be asked for
// separately.
std::string fontes_da_pasta(const fs::path& d) {
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(d))
        if (e.path().extension() == ".mine") v.push_back("'" + e.path().string() + "'");
    std::sort(v.begin(), v.end());
    std::string r;
    for (const auto& s : v) r += s + " ";
    return r;
}

// Gives each test a folder named after itself, so that tests running at the same time do not touch
// each other's files.
class MineTool : public ::testing::Test {
  protected:
    fs::path d;
    void SetUp() override {
        d = fs::temp_directory_path() /
            ("grutalha-mines-tool-" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // The name is the same on every run, so files left by a run that was broken off must go
        // before the test looks at what exists.
        fs::remove_all(d);
        fs::create_directories(d);
    }
    void TearDown() override { fs::remove_all(d); }
};

TEST_F(MineTool, PackUnpackPackGivesTheSameBytes) {
    const std::string fontes = fontes_da_pasta(FONTE / "data/mines");
    // The sources go through pack, unpack and pack again; anything the text form lost or changed
    // on the way would make the two packs differ.
    auto r = roda("pack '" + (d / "a.bin").string() + "' " + fontes);
    ASSERT_EQ(r.codigo, 0) << r.texto;
    r = roda("unpack '" + (d / "a.bin").string() + "' '" + (d / "src").string() + "'");
    ASSERT_EQ(r.codigo, 0) << r.texto;
    r = roda("pack '" + (d / "b.bin").string() + "' " + fontes_da_pasta(d / "src"));
    ASSERT_EQ(r.codigo, 0) << r.texto;
    EXPECT_EQ(le(d / "a.bin"), le(d / "b.bin"));
    // The build made the same pack for the runtime folder.
    EXPECT_EQ(le(d / "a.bin"), le(fs::path(GRUTALHA_RUN_DIR) / "minas.bin"));
}

TEST_F(MineTool, CheckPassesTheShippedMines) {
    // Covers the three forms a mine can take: the text sources with the samples, the .map files
    // and the built pack.
    std::string arquivos =
        fontes_da_pasta(FONTE / "data/mines") + fontes_da_pasta(FONTE / "data/mines/samples");
    for (const auto& e : fs::directory_iterator(FONTE / "data/minas"))
        arquivos += "'" + e.path().string() + "' ";
    arquivos += "'" + (fs::path(GRUTALHA_RUN_DIR) / "minas.bin").string() + "'";
    const auto r = roda("check " + arquivos);
    EXPECT_EQ(r.codigo, 0) << r.texto;
    // A check without findings prints nothing at all, so even a mere notice about a shipped mine
    // fails here.
    EXPECT_EQ(r.texto, "");
    const auto p = minefile::decode_pack(le(fs::path(GRUTALHA_RUN_DIR) / "minas.bin"));
    ASSERT_GE(p.records.size(), 4u);
    EXPECT_EQ(p.records[0].number, 0);  // the demo mine
    // The count leaves out the demo, which is record 0: with 51 records it is 50.
    EXPECT_EQ(p.count, p.records.size() - 1);
}

// What the pack promises a player: fifty mines, some dark, some timed, the last
// one of the full size, and every object, background and decoration somewhere
// (kind 31, the border, is the ring the game puts around every mine).
TEST_F(MineTool, TheShippedPackShowsEveryPieceOfTheGame) {
    const auto p = minefile::decode_pack(le(fs::path(GRUTALHA_RUN_DIR) / "minas.bin"));
    EXPECT_EQ(p.count, 50u);
    ASSERT_FALSE(p.records.empty());
    EXPECT_EQ(p.records.back().number, p.count);  // the finale closes the pack
    EXPECT_EQ(p.records.back().w, minefile::MAXW);
    EXPECT_EQ(p.records.back().h, minefile::MAXH);
    std::set<unsigned> kinds, fundos, frentes;
    unsigned escuras = 0, cronometradas = 0, maiores = 0;
    for (const auto& m : p.records) {
        // The demo is passed over, so a piece that appears only there does not count as shown to
        // the player.
        if (m.number < 1) continue;
        escuras += m.dark == 1;
        cronometradas += m.time != 0;
        maiores += m.w == minefile::MAXW && m.h == minefile::MAXH;
        for (unsigned y = 0; y < m.h; ++y)
            for (unsigned x = 0; x < m.w; ++x) {
                kinds.insert(m.kind(x, y));
                fundos.insert(m.fundo(x, y));
                frentes.insert(m.frente(x, y));
            }
    }
    EXPECT_GE(escuras, 3u);
    EXPECT_GE(cronometradas, 3u);
    EXPECT_GE(maiores, 1u);
    // Kind 0 is the empty cell and is not asked for. Backgrounds below do start at 0, since that
    // is a background of its own, while decorations start at 1.
    for (unsigned k = 1; k <= minefile::LASTKIND; ++k)
        EXPECT_TRUE(k == 31 || kinds.count(k)) << "object kind " << k;
    for (unsigned b = 0; b <= 24; ++b) EXPECT_TRUE(fundos.count(b)) << "background " << b;
    for (unsigned f = 1; f <= 12; ++f) EXPECT_TRUE(frentes.count(f)) << "decoration " << f;
}

TEST_F(MineTool, TheShippedCustomMinesAreMadeFromTheirSources) {
    for (const char* n : {"m000", "m001"}) {
        const fs::path saida = d / (std::string(n) + ".map");
        const auto r = roda("map '" + (FONTE / "data/mines/samples" / (std::string(n) + ".mine")).string() +
                            "' '" + saida.string() + "'");
        ASSERT_EQ(r.codigo, 0) << r.texto;
        // The stored .map must equal what the tool makes now, so a change to a sample source has
        // to come with a newly made .map.
        EXPECT_EQ(le(saida), le(FONTE / "data/minas" / (std::string(n) + ".map"))) << n;
    }
}

TEST_F(MineTool, MapAndTextConvertOneMine) {
    Mine m;
    m.resize(4, 3);
    m.kind(1, 1) = 40;
    m.kind(3, 2) = 85;
    m.fundo(0, 0) = 0;
    // Far above the decorations 1 to 12 asked of the shipped pack; the text form must still carry
    // the value through unchanged.
    m.frente(2, 2) = 200;
    m.time = 321;
    grava(d / "in.map", minefile::encode_map(m));
    auto r = roda("text '" + (d / "in.map").string() + "' '" + (d / "m.mine").string() + "'");
    ASSERT_EQ(r.codigo, 0) << r.texto;
    r = roda("map '" + (d / "m.mine").string() + "' '" + (d / "out.map").string() + "'");
    ASSERT_EQ(r.codigo, 0) << r.texto;
    EXPECT_EQ(le(d / "out.map"), le(d / "in.map"));
}

TEST_F(MineTool, CheckNamesEveryProblemAndFails) {
    // A pack whose record 2 holds an unknown kind and whose record 3 is cut short.
    Mine boa;
    boa.resize(5, 2);
    boa.kind(0, 0) = 40;
    boa.kind(4, 1) = 85;
    std::vector<Mine> v(3, boa);
    for (int i = 0; i < 3; ++i) v[i].number = i + 1;
    // Index 1 is the record numbered 2, the one the message has to name.
    v[1].kind(2, 0) = 97;
    auto b = minefile::encode_pack(3, v);
    // Record 3 loses 4 of its 30 cell bytes, which leaves the 26 of the message. Its offset of 80
    // is the 60 cell bytes of the two records before it plus 20 bytes of headers.
    b.resize(b.size() - 4);
    grava(d / "bad.bin", b);
    Mine sem = boa;
    // Takes away the only treasure and changes nothing else.
    sem.kind(0, 0) = 0;
    grava(d / "bad.map", minefile::encode_map(sem));
    grava(d / "bad.mine", std::string("size 2 1\nobjects\n$1 xx\n"));

    const auto r = roda("check '" + (d / "bad.bin").string() + "' '" + (d / "bad.map").string() + "' '" +
                        (d / "bad.mine").string() + "'");
    // One run must report the faults of all three files, not stop at the first. The complaint
    // about the count follows from the cut: record 3 cannot be read, so the highest number left is
    // 2.
    EXPECT_EQ(r.codigo, 1);
    for (const std::string s :
         {"bad.bin: record 3 (offset 80): cell block cut short: 5x2 needs 30 bytes, only 26 left",
          "bad.bin: record 2: unknown object kind 97 at (2, 0)",
          "bad.bin: the count is 3 but no record is numbered 3 or above",
          "bad.map: no treasure: the mine can never be completed",
          "bad.mine: line 3: column 1: 'xx' is not an object code"})
        EXPECT_NE(r.texto.find(s), std::string::npos) << s << "\n in:\n" << r.texto;
}

TEST_F(MineTool, PackRefusesSourcesThatCannotMakeAPlayablePack) {
    // Writes a source and returns its quoted path with a space behind it, so that results can be
    // joined into one argument list.
    auto fonte = [&](const std::string& nome, const std::string& cabeca,
                     const std::string& celulas = "$1 @@") {
        grava(d / nome, cabeca + "size 2 1\nobjects\n" + celulas + "\n");
        return "'" + (d / nome).string() + "' ";
    };
    // Each is a sound source by itself. Together they make two mines, which must be numbered 1 and
    // 2, so 3 leaves a gap.
    const std::string um = fonte("1.mine", "mine 1\n"), tres = fonte("3.mine", "mine 3\n");
    const struct {
        std::string fontes;
        const char* erro;
    } casos[] = {
        {um + fonte("1b.mine", "mine 1\n"), "mine 1 is also in"},
        {um + tres, "no source for mine 2: the playable mines must be numbered 1..2"},
        {um + fonte("x.mine", ""), "x.mine: no 'mine' line"},
        {um + fonte("t.mine", "mine 2\n", "d1 @@"), "t.mine: no treasure"},
        {fonte("0.mine", "mine 0\n"), "the game refuses a pack of 20 bytes or less"},
    };
    // All the sources were written while the table was built; a run sees only those named on its
    // own command line.
    for (const auto& c : casos) {
        const auto r = roda("pack '" + (d / "out.bin").string() + "' " + c.fontes);
        EXPECT_EQ(r.codigo, 1) << c.erro;
        EXPECT_NE(r.texto.find(c.erro), std::string::npos) << c.erro << "\n in:\n" << r.texto;
        // A refused pack must not leave an output file, not even a partial one.
        EXPECT_FALSE(fs::exists(d / "out.bin"));
    }
    // Wrong usage ends with 2, while sources that were read and refused end with 1.
    EXPECT_EQ(roda("").codigo, 2);
    EXPECT_EQ(roda("pack only-one-argument").codigo, 2);
    const auto ajuda = roda("--help");
    EXPECT_EQ(ajuda.codigo, 0);
    for (const char* c : {"pack OUT.bin", "unpack PACK.bin", "map SOURCE", "text IN.map", "check FILE"})
        EXPECT_NE(ajuda.texto.find(c), std::string::npos) << c;
}

// No command writes over its own input, a pack's name that looks like a
// source is taken for a forgotten output, and solve checks its tape's file
// before it searches.
TEST_F(MineTool, TheToolNeverWritesOverItsInputs) {
    const std::string um = (d / "1.mine").string(), dois = (d / "2.mine").string();
    grava(um, std::string("mine 1\nsize 2 1\nobjects\n$1 @@\n"));
    grava(dois, std::string("mine 2\nsize 2 1\nobjects\n$1 @@\n"));
    // A second name for 1.mine: comparing paths as text would miss that they are one file, so the
    // tool has to look at the file itself.
    fs::create_symlink(um, d / "link.mine");
    grava(d / "in.map", minefile::encode_map(Mine{}));
    // Opening a pipe for writing normally waits for a reader, and there is none here; the tool
    // must refuse it instead of hanging.
    ASSERT_EQ(mkfifo((d / "cano").c_str(), 0644), 0);
    const auto antes = le(um);
    const struct {
        std::string args, linha;
    } casos[] = {
        {"pack '" + um + "' '" + dois + "'", um + ": a pack named like a mine source"},
        {"pack '" + (d / "p.bin").string() + "' '" + um + "' '" + (d / "p.bin").string() + "'",
         "p.bin: is also an input"},
        {"map '" + um + "' '" + (d / "link.mine").string() + "'", "link.mine: is also an input (" + um + ")"},
        {"text '" + (d / "in.map").string() + "' '" + (d / "in.map").string() + "'", "in.map: is also an input"},
        {"solve '" + um + "' --out '" + um + "'", um + ": is also an input"},
        {"solve '" + um + "' --out /nonexistent/t.tape", "/nonexistent/t.tape: cannot be written: No such file"},
        {"solve '" + um + "' --out '" + (d / "cano").string() + "'", "cano: cannot be written: not a regular file"},
    };
    for (const auto& c : casos) {
        const auto r = roda(c.args);
        EXPECT_EQ(r.codigo, 2) << c.args << "\n" << r.texto;
        EXPECT_NE(r.texto.find(c.linha), std::string::npos) << c.linha << "\n in:\n" << r.texto;
        // The result line of a search contains this word, so its absence shows that the output was
        // checked first.
        EXPECT_EQ(r.texto.find("solved="), std::string::npos) << "no search before the refusal: " << c.args;
    }
    EXPECT_EQ(le(um), antes);
    EXPECT_FALSE(fs::exists(d / "p.bin"));
    // The pipe must still be a pipe: a writer that puts a new file in place of the old one would
    // have turned it into a regular file.
    EXPECT_EQ(fs::symlink_status(d / "cano").type(), fs::file_type::fifo);
    // Asked for, a pack may have any name.
    const auto r = roda("pack --force '" + (d / "p.mine").string() + "' '" + um + "' '" + dois + "'");
    EXPECT_EQ(r.codigo, 0) << r.texto;
    EXPECT_EQ(minefile::decode_pack(le(d / "p.mine")).records.size(), 2u);
}

// Inputs are read through the size-limited reader; a pack's repeated numbers
// are named once and each file written once.
TEST_F(MineTool, HugeOrRepeatedInputsAreToldOnce) {
    { std::ofstream f(d / "big.bin", std::ios::binary); }
    // 4 GiB is 64 times the limit of 65536 KiB. The ull suffix is needed because the value does
    // not fit in a 32-bit int.
    fs::resize_file(d / "big.bin", 4ull << 30);  // sparse: no space taken
    auto r = roda("check '" + (d / "big.bin").string() + "'");
    EXPECT_EQ(r.codigo, 1);
    EXPECT_NE(r.texto.find("big.bin: cannot be read: larger than 65536 KiB"), std::string::npos) << r.texto;

    Mine m;
    m.resize(2, 1);
    m.kind(0, 0) = 40;
    m.kind(1, 0) = 85;
    std::vector<Mine> v(500, m);
    for (auto& x : v) x.number = 1;
    // The other 499 records keep the default time, so the time read back at the end tells which
    // record was written.
    v[0].time = 7;  // the first, the one the game plays
    grava(d / "dup.bin", minefile::encode_pack(1, v));
    r = roda("unpack '" + (d / "dup.bin").string() + "' '" + (d / "src").string() + "'");
    // The file is written, yet the exit code is 1, so a script can notice that records were left
    // out.
    EXPECT_EQ(r.codigo, 1);
    // Compares the whole output: one line for all 500 records, not one for each repeat.
    EXPECT_EQ(r.texto, (d / "dup.bin").string() + ": 500 records numbered 1: only the first is written\n");
    EXPECT_EQ(CONTEUDO(d / "src"), "001.mine ");
    Mine lida;
    std::vector<std::string> erros;
    const auto texto = le(d / "src/001.mine");
    ASSERT_TRUE(minefile::parse_source(std::string(texto.begin(), texto.end()), lida, erros));
    EXPECT_EQ(lida.time, 7u);
}

TEST(MineSim, StartUpCountsThePlayableMinesOfTheShippedPack) {
    const fs::path d = fs::temp_directory_path() / "grutalha-mines-sim";
    fs::create_directories(d);
    const fs::path dump = d / "d.txt";
    ASSERT_EQ(RODASIM(std::string("--data '") + GRUTALHA_RUN_DIR + "' --frames 20 --dump 20:'" + dump.string() + "'"), 0);
    std::ifstream f(dump);
    std::stringstream ss;
    ss << f.rdbuf();
    const auto p = minefile::decode_pack(le(fs::path(GRUTALHA_RUN_DIR) / "minas.bin"));
    unsigned jogaveis = 0;
    // Counts as the game should: every record but the demo, which is number 0.
    for (const auto& r : p.records) jogaveis += r.number >= 1;
    EXPECT_GE(jogaveis, 3u);
    // The line break at the end belongs to the search: without it an expected 5 would also be
    // found in 50.
    EXPECT_NE(ss.str().find("GJOGO.QUANTMINAS=" + std::to_string(jogaveis) + "\n"), std::string::npos)
        << ss.str().substr(0, 2000);
    fs::remove_all(d);
}

}  // namespace

namespace {

// Every pack mine goes through a link with its tape and comes back byte for byte,
// through `open`, as `map` writes it.
TEST_F(MineTool, LinkThenOpenGivesBackEveryPackMineAndTape) {
    size_t mais_longo = 0;
    for (const auto& e : fs::directory_iterator(FONTE / "data/mines")) {
        // The second condition asks whether the name begins with 000-; rfind from position 0 can
        // match only there.
        if (e.path().extension() != ".mine" || e.path().filename().string().rfind("000-", 0) == 0) continue;
        fs::path fita = e.path();
        // A mine's tape lies next to its source under the same name, so a pack mine without one
        // makes this test fail.
        fita.replace_extension(".tape");
        const Saida l = roda("link '" + e.path().string() + "' --tape '" + fita.string() + "'");
        ASSERT_EQ(l.codigo, 0) << e.path() << l.texto;
        // The link is the first line of the output; whatever follows it is not part of the link.
        const std::string link = l.texto.substr(0, l.texto.find('\n'));
        EXPECT_EQ(link.rfind("http://127.0.0.1:8086/#m=", 0), 0u) << link;
        mais_longo = std::max(mais_longo, link.size());
        const fs::path saida = d / e.path().stem();
        ASSERT_EQ(roda("open '" + link + "' '" + saida.string() + "'").codigo, 0) << e.path();
        ASSERT_EQ(roda("map '" + e.path().string() + "' '" + (d / "ref.map").string() + "'").codigo, 0);
        EXPECT_EQ(le(saida / "mine.map"), le(d / "ref.map")) << e.path();
        EXPECT_EQ(le(saida / "mine.tape"), le(fita)) << e.path();
        // The mine and its tape come out, but no run file: that one must not appear here.
        EXPECT_FALSE(fs::exists(saida / "mine.run"));
    }
    // The largest mine (100 x 60) with its tape.
    EXPECT_LE(mais_longo, 4000u);
}

TEST_F(MineTool, ALinkWithAnyCharacterChangedIsRefusedAndWritesNothing) {
    const fs::path mina = FONTE / "data/mines/002-ladders.mine";
    const Saida l = roda("link '" + mina.string() + "' --tape '" + (FONTE / "data/mines/002-ladders.tape").string() +
                         "' --site https://example.org/g/");
    ASSERT_EQ(l.codigo, 0) << l.texto;
    const std::string link = l.texto.substr(0, l.texto.find('\n'));
    ASSERT_EQ(link.rfind("https://example.org/g/#m=", 0), 0u);
    // Skips the three characters of the marker, so that only the payload is changed, not the site
    // or the marker.
    const size_t inicio = link.find("#m=") + 3;
    // Every character of the payload, each changed to two others (the last one
    // too, whose low bits base64 leaves over).
    for (size_t i = inicio; i < link.size(); ++i)
        for (char troca : {'A', '_'}) {
            std::string mau = link;
            // A character that already is the wanted one becomes B instead, so every try differs
            // from the good link.
            mau[i] = mau[i] == troca ? 'B' : troca;
            const Saida o = roda("open '" + mau + "' '" + (d / "out").string() + "'");
            ASSERT_EQ(o.codigo, 1) << "position " << i << ": " << o.texto;
            EXPECT_NE(o.texto.find("link: "), std::string::npos) << o.texto;
            // Checked after every try, so the message gives the first position at which a changed
            // link wrote something.
            ASSERT_FALSE(fs::exists(d / "out")) << "position " << i;
        }
    // Damage of another sort: one character missing, one too many, an empty payload, and text that
    // is no link.
    for (const std::string& mau : {link.substr(0, link.size() - 1), link + "A", std::string("#m="), std::string("no link")}) {
        EXPECT_EQ(roda("open '" + mau + "' '" + (d / "out").string() + "'").codigo, 1) << mau;
        EXPECT_FALSE(fs::exists(d / "out"));
    }
}

}  // namespace

namespace {

// A link given to the game (grutalha LINK, here through grutalha-sim --open, the
// same start) opens its mine for play after the proof; a damaged one is refused.
TEST_F(MineTool, TheGameOpensALinkAfterItsProofAndRefusesADamagedOne) {
    const fs::path um = FONTE / "data/mines/001-first-steps.mine";
    auto link = [&](const fs::path& fita) {
        const Saida l = roda("link '" + um.string() + "' --tape '" + fita.string() + "'");
        // An EXPECT, since the lambda returns a value and an ASSERT cannot be used in it.
        EXPECT_EQ(l.codigo, 0) << l.texto;
        return l.texto.substr(0, l.texto.find('\n'));
    };
    const std::string bom = link(FONTE / "data/mines/001-first-steps.tape");
    // Making a link does not prove its run: the tape of another mine is accepted here, and only
    // the game finds out that it fails.
    const std::string mau = link(FONTE / "data/mines/002-ladders.tape");  // walks into a wall
    std::string estragado = bom;
    // Picks a character other than the one already there, so the link is changed in any case.
    estragado[estragado.size() - 5] = estragado[estragado.size() - 5] == 'x' ? 'y' : 'x';
    ASSERT_EQ(roda("map '" + um.string() + "' '" + (d / "um.map").string() + "'").codigo, 0);
    const auto inteiro = le(d / "um.map");
    // 20 bytes hold the header of 7 and 13 bytes of cells, so the size can be read but the cells
    // end too soon.
    grava(d / "curto.map", std::vector<uint8_t>(inteiro.begin(), inteiro.begin() + 20));
    const struct {
        std::string abre;
        int codigo;
        const char* diz;
    } casos[] = {
        {bom, 0, "Proven: the author's run completes this mine (2.7 s)"},
        {mau, 0, "This link's run does not complete the mine"},
        {(d / "um.map").string(), 0, ""},
        {estragado, 1, "the link cannot be opened: the link is damaged"},
        {(d / "curto.map").string(), 1, "holds no sound mine"},
        {(d / "nada.map").string(), 1, "cannot read the mine"},
    };
    // A run that fails its proof does not stop the start: the game says so and opens the mine all
    // the same, with exit code 0. Only a mine that cannot be read ends it with 1.
    for (const auto& c : casos) {
        const fs::path u = d / "user";
        // A new user folder for each case, so that a mine file found later can only come from this
        // case.
        fs::remove_all(u);
        fs::create_directories(u);
        const int codigo = RODASIM(std::string("--data ") + GRUTALHA_RUN_DIR + " --user-dir '" + u.string() +
                                       "' --open '" + c.abre + "' --frames 3 --dump 3:'" + (d / "dump").string() + "'",
                                   d / "out.txt");
        std::ifstream in(d / "out.txt");
        const std::string saida((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(codigo, c.codigo) << c.abre << "\n" << saida;
        EXPECT_NE(saida.find(c.diz), std::string::npos) << saida;
        // A refused start is done here. The dump has one name for all cases, so the file there
        // could be from an earlier one.
        if (c.codigo != 0) continue;
        std::ifstream dd(d / "dump");
        const std::string dump((std::istreambuf_iterator<char>(dd)), std::istreambuf_iterator<char>());
        EXPECT_NE(dump.find("GJOGO.STATUS=2\n"), std::string::npos);
        // The opened mine is played under the number -2, apart from the pack's numbers and from
        // the -1 of the editor's test copy.
        EXPECT_NE(dump.find("\nGBONECO.MINA=-2\n"), std::string::npos);
        // Nothing of the opened mine is written until the player keeps it.
        EXPECT_FALSE(fs::exists(u / "minas/m002.map"));
    }
    // The runner's own check of a link's tape.
    const struct {
        std::string link;
        int codigo;
        const char* linha;
    } linhas[] = {
        {bom, 0, "mine=link completed=1 deaths=0 score=6 frames=162\n"},
        {mau, 3, "mine=link completed=0"},
        {estragado, 2, "the link: the link is damaged"},
    };
    // The runner tells its outcomes apart by exit code: 0 for a completed mine, 3 for a run that
    // does not complete it, 2 for a link it cannot read. The 162 frames are the 2.7 s of the
    // game's message, at 60 frames a second.
    for (const auto& c : linhas) {
        EXPECT_EQ(RODASIM(std::string("--data ") + GRUTALHA_RUN_DIR + " --user-dir '" + d.string() + "' --play-link '" +
                              c.link + "'",
                          d / "out.txt"),
                  c.codigo);
        std::ifstream in(d / "out.txt");
        const std::string saida((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(saida.find(c.linha), std::string::npos) << saida;
    }
}

}  // namespace

namespace {

// A mine opened from a link is played and its run kept like any other; back in
// the main menu it is offered for keeping, and kept, it is the custom mine whose
// record that run is.
TEST_F(MineTool, AnOpenedMineIsPlayedRecordedAndOfferedForKeeping) {
    const fs::path um = FONTE / "data/mines/001-first-steps.mine";
    // Made without a tape, so the only run in this test is the one played by the key script.
    const Saida l = roda("link '" + um.string() + "'");
    ASSERT_EQ(l.codigo, 0) << l.texto;
    const std::string link = l.texto.substr(0, l.texto.find('\n'));
    // Each line starts with the frame at which it acts. Every key is released before the next is
    // pressed, and the last line acts at 230, so the 260 frames asked for leave 30 for the mine to
    // be kept and written.
    grava(d / "in.txt", std::string("10 press 77\n89 release 77\n90 press 80\n115 release 80\n116 press 75\n"
                                    "200 release 75\n210 tap 57 2\n230 tap 28 2\n"));
    const fs::path u = d / "user";
    fs::create_directories(u);
    ASSERT_EQ(RODASIM(std::string("--data ") + GRUTALHA_RUN_DIR + " --user-dir '" + u.string() + "' --open '" + link +
                          "' --input '" + (d / "in.txt").string() + "' --frames 260",
                      d / "out.txt"),
              0);
    ASSERT_EQ(roda("map '" + um.string() + "' '" + (d / "um.map").string() + "'").codigo, 0);
    // The kept mine must be byte for byte what the tool makes from the source, since its record is
    // looked up by those bytes.
    EXPECT_EQ(le(u / "minas/m002.map"), le(d / "um.map"));
    std::ifstream in(u / "records.txt");
    const std::string recordes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(recordes.find("map:"), std::string::npos) << recordes;
    // The score is the 6 of the author's tape, but 181 frames instead of 162: the record belongs
    // to the run played here.
    EXPECT_NE(recordes.find(" score=6 frames=181 "), std::string::npos) << recordes;
    // The kept run replays on the kept mine, found by its bytes.
    fs::path run;
    // The user folder was new, so whatever lies in runs was stored by the session above.
    for (const auto& e : fs::directory_iterator(u / "runs")) run = e.path();
    // Exit code 0 means that the stored run completes the mine again, this time read from the user
    // folder and without the link.
    EXPECT_EQ(RODASIM(std::string("--data ") + GRUTALHA_RUN_DIR + " --user-dir '" + u.string() + "' --run '" +
                          run.string() + "'",
                      d / "out.txt"),
              0);
}

}  // namespace
