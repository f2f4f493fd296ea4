// The safe reading and writing of the game's files: only regular files are read,
// never blocking; the writer never follows what lies at a temporary name and
// never passes a failure in silence.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "common/falhas.h"
#include "common/pasta_temp.h"
#include "platform/arquivo.h"

namespace {

class Arquivo : public PastaTemp {};

TEST_F(Arquivo, ReadsOnlyRegularFilesAndNeverBlocks) {
    grava("comum", "abc");
    CANO("cano");
    fs::create_directory("pasta");
    TOMADA("tomada");
    ALARME alarme(10);
    const struct {
        const char* caminho;
        bool lido;
    } casos[] = {{"comum", true}, {"cano", false}, {"pasta", false}, {"tomada", false}, {"falta", false}};
    for (const auto& c : casos) {
        std::string bytes = "old";
        EXPECT_EQ(LEARQUIVO(c.caminho, bytes), c.lido) << c.caminho;
        EXPECT_EQ(bytes, c.lido ? "abc" : "") << c.caminho;
        const int fd = ABRECOMUM(c.caminho);
        EXPECT_EQ(fd >= 0, c.lido) << c.caminho;
        if (fd >= 0) close(fd);
    }
    std::string bytes;
    ASSERT_TRUE(LEARQUIVO("comum", bytes, 2));
    EXPECT_EQ(bytes, "ab");
}

TEST_F(Arquivo, APlantedLinkOrPipeAtTheOldTemporaryNameIsLeftAlone) {
    // The folder beside ours stands for anything outside the game's folder.
    fs::create_directories("jogo");
    grava("alheio", "not the game's");
    fs::create_symlink(pasta / "alheio", "jogo/config.grt.tmp");
    CANO("jogo/top10.grt.tmp");
    ALARME alarme(10);
    std::string motivo;
    ASSERT_TRUE(GRAVAARQUIVO("jogo/config.grt", "1\r\n", motivo)) << motivo;
    ASSERT_TRUE(GRAVAARQUIVO("jogo/top10.grt", "2\r\n", motivo)) << motivo;
    EXPECT_EQ(le("alheio"), "not the game's");
    EXPECT_TRUE(fs::is_symlink("jogo/config.grt.tmp"));
    EXPECT_FALSE(fs::is_symlink("jogo/config.grt"));
    EXPECT_EQ(le("jogo/config.grt"), "1\r\n");
    EXPECT_EQ(le("jogo/top10.grt"), "2\r\n");
    // Nothing else left in the folder.
    EXPECT_EQ(fs::directory_entry("jogo/top10.grt.tmp").status().type(), fs::file_type::fifo);
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator("jogo")) ++n;
    EXPECT_EQ(n, 4u) << CONTEUDOPASTA("jogo");
}

TEST_F(Arquivo, AFailedWriteKeepsTheOldFileAndGivesTheReason) {
    fs::create_directory("sub");
    grava("sub/config.grt", "old");
    {
        DISCOCHEIO cheio;
        std::string motivo;
        EXPECT_FALSE(GRAVAARQUIVO("sub/config.grt", "new content", motivo));
        EXPECT_EQ(motivo, strerror(EFBIG));
    }
    EXPECT_EQ(le("sub/config.grt"), "old");
    EXPECT_EQ(CONTEUDOPASTA("sub"), "config.grt ") << "no temporary file left";

    // A folder in the way of the rename: the old one stays, no temporary file either.
    fs::create_directory("top10.grt");
    std::string motivo;
    EXPECT_FALSE(GRAVAARQUIVO("top10.grt", "x", motivo));
    EXPECT_FALSE(motivo.empty());
    EXPECT_TRUE(fs::is_directory("top10.grt"));

    testing::internal::CaptureStderr();
    AVISAGRAVACAO("some/config.grt", "No space left on device");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "grutalha: cannot save some/config.grt: No space left on device\n");
}

TEST_F(Arquivo, ASaveThroughALinkReplacesTheTargetAndKeepsLinkAndMode) {
    // A player who keeps the files in a dotfiles folder: absolute and relative
    // links, a link to a link, and a file of an unusual mode.
    fs::create_directories("dotfiles/sub");
    fs::create_directories("jogo");
    grava("dotfiles/config.grt", "old");
    grava("dotfiles/sub/top10.grt", "old");
    grava("jogo/minas.map", "old");
    fs::permissions("jogo/minas.map", fs::perms(0640));
    fs::create_symlink(pasta / "dotfiles/config.grt", "jogo/config.grt");
    fs::create_symlink("../dotfiles/sub/top10.grt", "jogo/meio");
    fs::create_symlink("meio", "jogo/top10.grt");
    for (const char* nome : {"jogo/config.grt", "jogo/top10.grt", "jogo/minas.map"}) {
        std::string motivo;
        ASSERT_TRUE(GRAVAARQUIVO(nome, std::string("new ") + nome, motivo)) << nome << ": " << motivo;
        EXPECT_EQ(le(nome), std::string("new ") + nome);
    }
    EXPECT_TRUE(fs::is_symlink("jogo/config.grt"));
    EXPECT_TRUE(fs::is_symlink("jogo/top10.grt"));
    EXPECT_TRUE(fs::is_symlink("jogo/meio"));
    EXPECT_EQ(le("dotfiles/config.grt"), "new jogo/config.grt");
    EXPECT_EQ(le("dotfiles/sub/top10.grt"), "new jogo/top10.grt");
    EXPECT_EQ(fs::status("jogo/minas.map").permissions(), fs::perms(0640));
    EXPECT_EQ(CONTEUDOPASTA("dotfiles"), "config.grt sub ") << "no temporary file left beside the target";

    // A link going round in circles: the save replaces the link itself.
    fs::create_symlink("roda", "jogo/roda");
    std::string motivo;
    EXPECT_TRUE(GRAVAARQUIVO("jogo/roda", "x", motivo)) << motivo;
    EXPECT_FALSE(fs::is_symlink("jogo/roda"));
}

// A save replaces a regular file only: a pipe or a folder, named or reached
// through a link, stays as it is and the save says why.
TEST_F(Arquivo, ASaveReplacesOnlyARegularFile) {
    fs::create_directories("jogo");
    CANO("cano");
    fs::create_directory("pasta");
    fs::create_symlink(pasta / "cano", "jogo/top10.grt");
    fs::create_symlink("../pasta", "jogo/config.grt");
    fs::create_symlink("top10.grt", "jogo/meio");
    ALARME alarme(10);
    for (const char* nome : {"cano", "pasta", "jogo/top10.grt", "jogo/config.grt", "jogo/meio"}) {
        std::string motivo;
        EXPECT_FALSE(GRAVAARQUIVO(nome, "new", motivo)) << nome;
        EXPECT_EQ(motivo, "not a regular file") << nome;
    }
    EXPECT_EQ(fs::symlink_status("cano").type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_directory("pasta"));
    EXPECT_TRUE(fs::is_empty("pasta"));
    EXPECT_EQ(CONTEUDOPASTA("jogo"), "config.grt meio top10.grt ") << "links kept, no temporary file";
    EXPECT_EQ(CONTEUDOPASTA("."), "cano jogo lang minas pasta ");
}

// Screenshots: a name already taken (by a file, a link, a shot a moment ago) is
// never written over.
TEST_F(Arquivo, ANewFileIsWrittenOnlyUnderAFreeName) {
    grava("alheio", "theirs");
    grava("tirada.png", "first shot");
    fs::create_symlink(pasta / "alheio", "link.png");
    std::string motivo;
    for (const char* nome : {"tirada.png", "link.png"}) {
        EXPECT_FALSE(GRAVANOVO(nome, "second shot", motivo)) << nome;
        EXPECT_EQ(motivo, strerror(EEXIST));
    }
    EXPECT_EQ(le("tirada.png"), "first shot");
    EXPECT_EQ(le("alheio"), "theirs");
    EXPECT_TRUE(GRAVANOVO("nova.png", "shot", motivo)) << motivo;
    EXPECT_EQ(le("nova.png"), "shot");
    EXPECT_EQ(CONTEUDOPASTA("."), "alheio lang link.png minas nova.png tirada.png ") << "no temporary file left";
}

TEST_F(Arquivo, StaleTemporaryFilesOfTheWriterGoAtStartUp) {
    fs::create_directory("jogo");
    const auto velho = fs::file_time_type::clock::now() - std::chrono::minutes(5);
    const struct {
        const char* nome;
        bool velho, some;
    } casos[] = {
        {"top10.grt.tmp-0123456789abcdef", true, true},
        {"m001.map.tmp-fedcba9876543210", true, true},
        {"config.grt.tmp-0123456789abcdef0", true, false},  // not the writer's length
        {"config.grt.tmp-0123456789ABCDEF", true, false},   // nor its digits
        {"config.grt.tmp-0123456789abcdeg", true, false},
        {".tmp-0123456789abcdef", true, false},
        {"options.ini.tmp-00000000000000aa", false, false},  // a save under way
        {"config.grt", true, false},
    };
    for (const auto& c : casos) {
        grava(fs::path("jogo") / c.nome, "x");
        if (c.velho) fs::last_write_time(fs::path("jogo") / c.nome, velho);
    }
    // A folder and a link by such a name are not the writer's.
    fs::create_directory("jogo/a.tmp-1111111111111111");
    fs::create_symlink(pasta / "jogo/config.grt", "jogo/b.tmp-2222222222222222");
    // The copy of the sample mines killed half way: its folder goes, a link in
    // it is removed and never followed; a young one (a copy under way) stays.
    fs::create_directories("jogo/minas.tmp-3333333333333333");
    grava("jogo/minas.tmp-3333333333333333/m001.map", "x");
    fs::create_symlink(pasta / "jogo/config.grt", "jogo/minas.tmp-3333333333333333/m002.map");
    fs::last_write_time("jogo/minas.tmp-3333333333333333", velho);
    fs::create_directories("jogo/minas.tmp-4444444444444444");
    EXPECT_EQ(LIMPATEMPORARIOS("jogo"), 3);
    EXPECT_FALSE(fs::exists("jogo/minas.tmp-3333333333333333"));
    EXPECT_TRUE(fs::is_directory("jogo/minas.tmp-4444444444444444"));
    EXPECT_EQ(le("jogo/config.grt"), "x");
    for (const auto& c : casos) EXPECT_EQ(fs::exists(fs::path("jogo") / c.nome), !c.some) << c.nome;
    EXPECT_TRUE(fs::is_directory("jogo/a.tmp-1111111111111111"));
    EXPECT_TRUE(fs::is_symlink("jogo/b.tmp-2222222222222222"));
    EXPECT_EQ(LIMPATEMPORARIOS("missing"), 0);
}

TEST_F(Arquivo, AFileOverTheLimitIsRefusedWithoutBeingRead) {
    grava("pequeno", "abc");
    // A sparse 2 GiB file: refused from its size, at once, with no memory taken.
    { std::ofstream f("enorme", std::ios::binary); }
    fs::resize_file("enorme", 2ull << 30);
    ALARME alarme(10);
    std::string bytes, motivo;
    EXPECT_FALSE(LEARQUIVOLIMITADO("enorme", bytes, 1 << 20, motivo));
    EXPECT_EQ(motivo, "larger than 1024 KiB");
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(LEARQUIVOLIMITADO("pequeno", bytes, 3, motivo)) << motivo;
    EXPECT_EQ(bytes, "abc");
    EXPECT_FALSE(LEARQUIVOLIMITADO("pequeno", bytes, 2, motivo));
    EXPECT_FALSE(LEARQUIVOLIMITADO("falta", bytes, 2, motivo));
    EXPECT_EQ(motivo, strerror(ENOENT));
}

}  // namespace
