// MIDI sound: the messages every effect sends, the note-off scheduler, both
// tunes, and the game's behaviour when no MIDI output can be had. Messages are
// read back from the headless front's MIDI log.
#include "sound/sound.h"

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "common/sim.h"
#include "core/frameloop.h"
#include "core/screen.h"
#include "core/world.h"
#include "platform/headless.h"
#include "platform/image_io.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

// Each test drives the sound routines directly and then reads what reached the headless MIDI log.
// inicio is a cursor into that log, so the order of calls to novas() matters: a call whose result
// is dropped serves to skip the messages sent so far.
class Som : public ::testing::Test {
  protected:
    void SetUp() override {
        headless::reset();
        REINICIAQUADRO();
        GJOGO = TJOGO{};
        ASSERT_TRUE(INITSOUNDSYSTEM());
        LOADSOUNDS();
        // TOCA is global and holds the pending impact requests; clearing it keeps one case's
        // requests from sounding in the next.
        for (auto& linha : TOCA)
            for (auto& c : linha) c = 0;
        CLOCK();
        // The table tests call SetUp again on the same object, so the cursor has to go back to the
        // start together with the log.
        inicio = 0;
    }
    void TearDown() override { FREESOUND(); }

    // Messages sent since the last call.
    std::vector<uint32_t> novas() {
        // The cursor stays at the end of the log afterwards, so a second call with nothing played
        // in between gives an empty vector.
        const auto& log = headless::midi_log();
        std::vector<uint32_t> v;
        for (; inicio < log.size(); ++inicio) v.push_back(log[inicio].msg);
        return v;
    }
    size_t inicio = 0;
};

using Msgs = std::vector<uint32_t>;

// A message packs the MIDI bytes from the low end: status, first data byte, second data byte.
// 0x7F5795 is therefore note on (9) on channel 5, note 0x57, velocity 0x7F, and 0x7FC5 before it
// selects program 0x7F on the same channel. The tune functions take the note times 256: 70 * 256
// gives note 0x46, seen in 0x604697.
TEST_F(Som, EveryEffectSendsItsMessages) {
    const struct {
        const char* nome;
        std::function<void()> tocar;
        Msgs esperado;
    } casos[] = {
        {"pickaxe", [] { PLAYSOUNDPICKAXE(); }, {0x7FC5, 0x7F5795}},
        {"drill on class 3", [] { PLAYSOUNDDRILL(3); }, {0x7CC4, 0x7F5B94}},
        {"large charge", [] { PLAYSOUNDEXPLOSION(2); }, {0x7FC6, 0x7F2F96}},
        {"miner's own blast", [] { PLAYSOUNDEXPLOSION(3); }, {0x7FC6, 0x7F2396}},
        {"item", [] { PLAYSOUNDPICKUPITEM(); }, {0x72C6, 0x6F4096}},
        {"treasure", [] { PLAYSOUNDPICKUPTREASURE(); }, {0x72C6, 0x5F4896}},
        {"refused", [] { PLAYSOUNDIMPOSSIBLEACTION(); }, {0x15C6, 0x6F2996}},
        {"no map", [] { PLAYSOUNDMAPUNAVAILABLE(); }, {0x15C6, 0x6F2996}},
        {"push", [] { PLAYSOUNDPUSHING(); }, {0x7EC6, 0x6F4196}},
        {"push ends", [] { STOPSOUNDPUSHING(); }, {0x6F4186}},
        {"menu move 2 -> 3", [] { PLAYSOUNDMENUMOVE(2, 3); }, {0x7F4280, 0x76C0, 0x7F4390}},
        // The request table is played in order, each pair once.
        {"impacts",
         [] {
             // Requests are set for rows 3, 1 and 2 but must come out by row. Row 1 sounds on
             // channel 0, row 2 on channel 1 and row 3 on channel 2, each as a program change
             // followed by its note on.
             TOCA[3][2] = TOCA[1][4] = TOCA[2][1] = 1;
             PLAYSOUNDOBJECTIMPACTS();
         },
         {0x75C0, 0x6F3F90, 0x7FC1, 0x774391, 0x2FC2, 0x7F4892}},
        // Both tunes start by switching off note 0 (nothing played yet).
        {"game-over note 70", [] { PLAYSOUNDGAMEOVER(70 * 256); }, {0x65C7, 0x600087, 0x604697}},
        {"victory note 50",
         [] { PLAYSOUNDGAMEWON(50 * 256); },
         {0x76C0, 0x6BC1, 0x5F0281, 0x6F0080, 0x603491, 0x6F3290}},
    };
    // Every row gets a fresh log and sound system. As gtest also runs SetUp before the body and
    // TearDown after it, both must stand being run twice in a row.
    for (const auto& c : casos) {
        SetUp();
        c.tocar();
        EXPECT_EQ(novas(), c.esperado) << c.nome;
        TearDown();
    }
}

// The synthesiser reads only the instruments of PROGRAMASUSADOS: every program
// any sound chooses is there, and nothing else is.
TEST_F(Som, TheProgramsListedAreExactlyThoseTheSoundsChoose) {
    for (int i = 1; i <= 4; ++i) PLAYSOUNDDRILL(i);
    for (int k = 1; k <= 7; ++k) PLAYSOUNDEXPLOSION(k);
    for (auto& linha : TOCA)
        for (auto& c : linha) c = 1;
    PLAYSOUNDOBJECTIMPACTS();
    PLAYSOUNDPICKAXE();
    PLAYSOUNDPICKUPITEM();
    PLAYSOUNDPICKUPTREASURE();
    PLAYSOUNDIMPOSSIBLEACTION();
    PLAYSOUNDMAPUNAVAILABLE();
    PLAYSOUNDPUSHING();
    PLAYSOUNDMENUMOVE(1, 2);
    PLAYSOUNDGAMEOVER(70 * 256);
    PLAYSOUNDGAMEWON(50 * 256);
    std::set<int> escolhidos;
    for (uint32_t m : novas())
        if ((m & 0xF0) == 0xC0) escolhidos.insert(static_cast<int>((m >> 8) & 0x7F));
    std::set<int> listados;
    for (uint8_t p : PROGRAMASUSADOS()) EXPECT_TRUE(listados.insert(p).second) << "twice: " << int(p);
    EXPECT_EQ(escolhidos, listados);
    EXPECT_LE(listados.size(), 16u);  // the synthesiser keeps each on a channel of its own
}

// The tunes share the memory of the last note. After note 70 (0x46) the victory tune switches off
// 0x46 on channel 0 and 0x48 on channel 1, because its second voice lies two semitones above the
// first. Its own note 50 (0x32) is likewise paired with 0x34, and stopping the tune ends both.
TEST_F(Som, TuneEndingsSwitchOffTheLastNote) {
    PLAYSOUNDGAMEOVER(70 * 256);
    novas();
    PLAYSOUNDTOP10();
    EXPECT_EQ(novas(), (Msgs{0x6F4687}));
    // The victory tune picks up whatever note the game-over tune left.
    PLAYSOUNDGAMEWON(50 * 256);
    EXPECT_EQ(novas(), (Msgs{0x76C0, 0x6BC1, 0x5F4881, 0x6F4680, 0x603491, 0x6F3290}));
    STOPSOUNDGAMEWON();
    EXPECT_EQ(novas(), (Msgs{0x6F3280, 0x5F3481}));
}

// SILENCIA stands for the start of one frame. quadros is the number of the call that must send the
// note off, with all earlier calls silent.
TEST_F(Som, NoteOffComesAtTheStartOfTheNthFollowingFrame) {
    const struct {
        const char* nome;
        std::function<void()> tocar;
        int quadros;
        uint32_t desliga;
    } casos[] = {
        {"pickaxe", [] { PLAYSOUNDPICKAXE(); }, 1, 0x7F5785},
        {"impact",
         [] {
             TOCA[4][3] = 1;
             PLAYSOUNDOBJECTIMPACTS();
         },
         8, 0x7F4083},
        {"treasure", [] { PLAYSOUNDPICKUPTREASURE(); }, 10, 0x5F4886},
        {"drill", [] { PLAYSOUNDDRILL(1); }, 16, 0x7F5984},
        {"small charge", [] { PLAYSOUNDEXPLOSION(1); }, 16, 0x7F3286},
        {"no map",
         [] {
             PLAYSOUNDMAPUNAVAILABLE();
             // The 4 frames expected for this row come from this call; entry 6 ends the note on
             // channel 6.
             DURACAOSOMEX(6, 4);
         },
         4, 0x6F2986},
    };
    for (const auto& c : casos) {
        SetUp();
        c.tocar();
        novas();
        // Runs one frame fewer than the countdown. For the pickaxe, with a count of 1, the loop
        // does nothing and the very next SILENCIA must send the note off.
        for (int f = 1; f < c.quadros; ++f) SILENCIA();
        EXPECT_TRUE(novas().empty()) << c.nome;
        SILENCIA();
        EXPECT_EQ(novas(), Msgs{c.desliga}) << c.nome;
        // 40 frames outlast the longest countdown in the table, 16, so a note off that repeated
        // itself would show up here.
        for (int f = 0; f < 40; ++f) SILENCIA();
        EXPECT_TRUE(novas().empty()) << c.nome << ": sent once";
        TearDown();
    }
}

// The item's note lasts 10 frames. Had the first countdown survived the second call, its note off
// would come in the 4th of the 9 quiet frames; instead it comes only at the 10th.
TEST_F(Som, PlayingAgainRestartsTheCountdown) {
    PLAYSOUNDPICKUPITEM();
    for (int f = 0; f < 6; ++f) SILENCIA();
    PLAYSOUNDPICKUPITEM();
    novas();
    for (int f = 0; f < 9; ++f) SILENCIA();
    EXPECT_TRUE(novas().empty());
    SILENCIA();
    EXPECT_EQ(novas(), Msgs{0x6F4086});
}

TEST_F(Som, TurningEverythingOffLeavesTheCountdownsRunning) {
    PLAYSOUNDPICKUPITEM();
    novas();
    TURNOFFSOUNDS();
    const Msgs offs = novas();
    ASSERT_EQ(offs.size(), 31u);  // 24 impact and tool notes, 7 effects
    EXPECT_EQ(offs.front(), 0x6F3480u);
    EXPECT_EQ(offs.back(), 0x6F4186u);
    // The mask drops the channel: 0x6F4186 & 0xF0 is 0x80, note off, whichever channel it is meant
    // for.
    for (uint32_t m : offs) EXPECT_EQ(m & 0xF0, 0x80u);
    for (int f = 0; f < 10; ++f) SILENCIA();
    EXPECT_EQ(novas(), Msgs{0x6F4086});  // the item's note off, a second time
}

// Entry 7 accepts a duration, yet SILENCIA must not count it down: the pushing note lasts until it
// is switched off explicitly.
TEST_F(Som, ThePushingNoteIsNeverAged) {
    PLAYSOUNDPUSHING();
    DURACAOSOMEX(7, 3);
    novas();
    for (int f = 0; f < 300; ++f) SILENCIA();
    EXPECT_TRUE(novas().empty());
}

TEST_F(Som, EntriesOutsideTheTablesAreIgnored) {
    PLAYSOUNDDRILL(0);
    PLAYSOUNDDRILL(5);
    PLAYSOUNDEXPLOSION(0);
    PLAYSOUNDEXPLOSION(9);
    DURACAOSOMEX(8, 3);
    EXPECT_TRUE(novas().empty());
}

// SILENCIA passes on the current GJOGO.VOLUME, so a changed setting takes effect with the next
// frame. 0 and 127 are the ends of the MIDI range.
TEST_F(Som, TheVolumeReachesTheOutputEveryFrame) {
    for (uint8_t v : {uint8_t{0}, uint8_t{64}, uint8_t{127}}) {
        GJOGO.VOLUME = v;
        SILENCIA();
        EXPECT_EQ(headless::midi_volume(), v);
    }
}

// The game-over tune: each frame of status 6 plays a new note with a 2 % chance
// (one draw), the note from a second draw; outside status 6 every call plays.
TEST_F(Som, GameOverTuneFollowsTheGenerator) {
    GJOGO.STATUS = STATUSFIMJOGO;
    RANDOMIZE(1234);
    std::vector<uint32_t> notas;
    for (int f = 0; f < 3000; ++f) {
        const double r = RND();
        // This repeats the game's draws exactly: 500 * r < 10 means r < 0.02, and the second draw
        // is taken only when the first one passes. An extra or missing draw would shift all later
        // notes. The notes lie in 64..95.
        if (500 * r < 10) notas.push_back(64 + static_cast<uint32_t>(std::floor(32 * RND())));
    }
    // 3000 frames at 2 % give about 60 notes; the bounds make sure the comparison below has enough
    // to compare.
    ASSERT_GT(notas.size(), 30u);
    ASSERT_LT(notas.size(), 100u);

    // The same seed replays the sequence that the expected notes were drawn from.
    RANDOMIZE(1234);
    for (int f = 0; f < 3000; ++f) PLAYSOUNDGAMEOVER();
    const Msgs m = novas();
    ASSERT_EQ(m.size(), 3 * notas.size());
    uint32_t anterior = 0;
    for (size_t i = 0; i < notas.size(); ++i) {
        // Each note is three messages: program change, note off for the previous note (0 before
        // the first), note on.
        EXPECT_EQ(m[3 * i], 0x65C7u);
        EXPECT_EQ(m[3 * i + 1], 0x600087u | anterior << 8);
        EXPECT_EQ(m[3 * i + 2], 0x600097u | notas[i] << 8);
        anterior = notas[i];
    }

    GJOGO.STATUS = STATUSJOGO;  // entering status 6: a note at once
    PLAYSOUNDGAMEOVER();
    EXPECT_EQ(novas().size(), 3u);
}

// The victory tune: phrases of six notes 0.11 s apart, the first at 36..67, each
// next one from the previous - 1 .. + 4 (never the same note: that becomes - 2),
// and a rest of 0.6 s after the sixth.
TEST_F(Som, VictoryTuneFollowsTheGenerator) {
    RANDOMIZE(99);
    std::vector<int64_t> esperadas;
    for (int frase = 0; frase < 3; ++frase) {
        int64_t n = 36 + static_cast<int64_t>(std::floor(32 * RND()));
        esperadas.push_back(n);
        for (int k = 1; k < 6; ++k) {
            // Example: from n = 40 a draw of 0.2 gives floor(1.2) = 1, so p = 40, the same note,
            // which becomes 38.
            int64_t p = n - 1 + static_cast<int64_t>(std::floor(6 * RND()));
            if (p == n) p -= 2;
            esperadas.push_back(n = p);
        }
    }

    RANDOMIZE(99);
    std::vector<int64_t> notas, tempos;
    // The frame limit only ends the loop if notes fail to come; 400 steps of 33 ms are 13.2 s, far
    // more than three phrases take.
    for (int f = 0; f < 400 && notas.size() < esperadas.size(); ++f) {
        PLAYSOUNDGAMEWON();
        for (uint32_t m : novas())
            if ((m & 0xFF) == 0x90) {  // the drum's note on, channel 0
                notas.push_back((m >> 8) & 0x7F);
                tempos.push_back(headless::now_ms());
            }
        headless::advance_clock(33);
    }
    ASSERT_EQ(notas, esperadas);
    for (size_t i = 1; i < tempos.size(); ++i) {
        // With 33 ms steps, 110 ms is first passed after 4 steps (132 ms) and 600 ms after 19 (627
        // ms). Every index divisible by 6 opens a new phrase.
        const int64_t d = tempos[i] - tempos[i - 1];
        if (i % 6 == 0)
            EXPECT_GE(d, 600) << i;  // the rest between phrases
        else
            EXPECT_TRUE(d >= 110 && d < 150) << i << ": " << d;
    }
}

// The game without a MIDI output, through grutalha-sim.
class SemSom : public ::testing::Test {
  protected:
    fs::path dir;
    void SetUp() override {
        // The process id and test name keep tests running at the same time out of each other's
        // folder.
        dir = fs::temp_directory_path() / ("grutalha-sound-test-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    int run(const std::string& args) {
        return RODASIM(std::string("--data ") + GRUTALHA_RUN_DIR + " " + args, dir / "out.txt");
    }
};

TEST_F(SemSom, ShowsTheMessageFrameAndEndsWithExitCode1) {
    // The second shot must not appear: the program shows its message for one frame and then ends.
    const fs::path shot = dir / "1.png", shot2 = dir / "2.png";
    ASSERT_EQ(run("--no-midi --shot 1:" + shot.string() + " --shot 2:" + shot2.string()), 1);
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_FALSE(fs::exists(shot2));
    raster::Image img;
    ASSERT_TRUE(plat::load_png(shot.string(), img, 1024));
    ASSERT_EQ(img.w, 800);
    // Two lines of the built-in font, white on black, at y 20 and 50.
    auto linha_branca = [&](int y0) {
        // One pure white pixel in the 16-row band is enough. The index assumes rows of 800 pixels,
        // hence the width check before it.
        for (int y = y0; y < y0 + 16; ++y)
            for (int x = 10; x < 400; ++x)
                if (img.px[static_cast<size_t>(y) * 800 + x] == 0xFFFFFFFFu) return true;
        return false;
    };
    EXPECT_TRUE(linha_branca(20));
    EXPECT_TRUE(linha_branca(50));
}

TEST_F(SemSom, MidiOptionWritesOneLinePerMessage) {
    const fs::path f = dir / "midi.txt";
    ASSERT_EQ(run("--frames 30 --midi " + f.string()), 0);
    ASSERT_TRUE(fs::exists(f));
    std::ifstream in(f);
    std::string linha;
    // regex_match must cover the whole line: a decimal number, one space and exactly eight
    // upper-case hex digits.
    const std::regex forma("[0-9]+ [0-9A-F]{8}");
    while (std::getline(in, linha)) EXPECT_TRUE(std::regex_match(linha, forma)) << linha;
}

}  // namespace
