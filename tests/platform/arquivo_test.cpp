// The safe reading and writing of the game's files: only regular files are read,
// never blocking; the writer never follows what lies at a temporary name and
// never passes a failure in silence.
#include <gtest/gtest.h>
#include <unistd.h>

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
    ALARME alarme(10);
    const struct {
        const char* caminho;
        bool lido;
    } casos[] = {{"comum", true}, {"cano", false}, {"pasta", false}, {"/dev/zero", false}, {"falta", false}};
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

}  // namespace
