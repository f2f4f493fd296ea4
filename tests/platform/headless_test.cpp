// The headless front: script parsing, when scripted events arrive, and the
// virtual clock.
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/scancodes.h"

// Feeds script text to the parser, then drives the plat functions without a window to see when the
// parsed events take effect. The front's state is global, so the tests that drive it begin with
// headless::reset and then install a script or open MIDI. From there a present with true counts a
// flip and delivers what is due, while sleep_ms moves the clock and can also bring the next event.
// The parser tests work on local lists and need no reset.
TEST(HeadlessScript, ParsesEveryVerb) {
    std::vector<headless::Event> ev;
    std::string err;
    // Nine event lines give ten events, because the tap becomes a press at flip 5 and a release at
    // 5 + 2 = 7; the comment line and the blank one give none. The "\r" after close must go with
    // the line end, since an extra word after close is an error.
    ASSERT_TRUE(headless::parse_script("# a comment\n"
                                       "3 press 28\n"
                                       "4 release 28  # trailing comment\n"
                                       "5 tap 57 2\n"
                                       "\n"
                                       "6 type Olá mundo\n"
                                       "7 mouse 10 20 1 3\n"
                                       "8 mouse 5 6\n"
                                       "9 close\r\n"
                                       "10 type #1, a name # with hashes\n"
                                       "11 blur # the window loses the focus\n",
                                       ev, err))
        << err;
    // Has to stop the test on a wrong count, as the lines below index up to ev[9].
    ASSERT_EQ(ev.size(), 10u);
    EXPECT_EQ(ev[0].kind, headless::Event::Press);
    EXPECT_EQ(ev[0].scancode, 28);
    EXPECT_EQ(ev[1].kind, headless::Event::Release);
    EXPECT_EQ(ev[2].flip, 5);
    EXPECT_EQ(ev[3].kind, headless::Event::Release);
    EXPECT_EQ(ev[3].flip, 7);  // tap: released N flips later
    EXPECT_EQ(ev[4].text, "Olá mundo");
    EXPECT_EQ(ev[5].buttons, 1);
    EXPECT_EQ(ev[5].wheel, 3);
    EXPECT_EQ(ev[6].buttons, -1);  // buttons kept as they were
    EXPECT_EQ(ev[7].kind, headless::Event::Close);
    EXPECT_EQ(ev[8].text, "#1, a name # with hashes");  // a type line's text keeps its '#'
    EXPECT_EQ(ev[9].kind, headless::Event::Blur);
}

TEST(HeadlessScript, RejectsBadLines) {
    // Several rows sit one step past a limit: scancode 128 where the last is 127, and 1000000001
    // for a count or a coordinate. Others have a word too few or too many.
    const char* bad[] = {"x press 1",     "-1 press 1",  "1 jump",  "1 press",   "1 press 128",
                         "1 tap 28",      "1 mouse 4",   "1 close now", "1 press 28 29",
                         "9223372036854775807 tap 1 1",  // the release would fall past the last flip
                         "1 tap 1 1000000001",  "1 mouse 1 1000000001", "1 mouse 1 2 -1000000001"};
    for (const char* line : bad) {
        std::vector<headless::Event> ev;
        std::string err;
        EXPECT_FALSE(headless::parse_script(line, ev, err)) << line;
        EXPECT_NE(err.find("line 1"), std::string::npos) << err;
    }
}

// Every count and text of a script is bounded: the line past a limit is named.
TEST(HeadlessScript, LimitsAreLines) {
    const std::string tipo(headless::MAXTYPELINE, 'a');
    std::string muitos;
    for (size_t i = 0; i < headless::MAXTYPED / headless::MAXTYPELINE + 1; ++i) muitos += "1 type " + tipo + "\n";
    std::string eventos;
    // All events share flip 1: the limit is on their number, and many on one flip are fine.
    for (size_t i = 0; i < headless::MAXEVENTS; ++i) eventos += "1 close\n";
    // The messages are compared whole and spell out the limits, so changing a constant in the
    // header means changing these texts too.
    const struct {
        std::string script, erro;
        bool ok;
    } casos[] = {
        {"1 type " + tipo, "", true},
        {"1 type " + tipo + "a", "line 1: a type line of more than 4096 characters", false},
        {muitos, "line 257: more than 1048576 characters typed", false},
        {eventos, "", true},
        {eventos + "2 close\n", "line 1000001: more than 1000000 events", false},
    };
    for (const auto& c : casos) {
        std::vector<headless::Event> ev;
        std::string err;
        EXPECT_EQ(headless::parse_script(c.script, ev, err), c.ok) << c.erro;
        EXPECT_EQ(err, c.erro);
    }
}

TEST(HeadlessInput, EventsArriveAfterTheirFlip) {
    headless::reset();
    std::vector<headless::Event> ev;
    std::string err;
    ASSERT_TRUE(headless::parse_script("1 press 30\n2 release 30\n", ev, err));
    headless::set_script(ev);
    raster::Image page(4, 4);
    EXPECT_FALSE(plat::key_held(30));
    plat::present(page, true);  // flip 1
    EXPECT_TRUE(plat::key_held(30));
    EXPECT_EQ(plat::next_key(), "a");  // the key code the window would queue
    // The press queued one code, and the read before took it; an empty string means nothing is
    // waiting.
    EXPECT_EQ(plat::next_key(), "");
    plat::present(page, false);  // an in-between showing is not a flip
    EXPECT_TRUE(plat::key_held(30));
    // Flip 2. Had the showing with false been counted, the release would have come there and the
    // check before this would fail.
    plat::present(page, true);
    EXPECT_FALSE(plat::key_held(30));
}

TEST(HeadlessInput, QueuedCodesOfSpecialKeys) {
    struct Case {
        int sc;
        const char* code;
    };
    // "\xFF" and a letter stand for keys without a character. The letters used are no hex digits,
    // so the escape ends before them. Shift alone queues nothing.
    const Case cases[] = {{sc::ENTER, "\r"},    {sc::ESC, "\x1b"},     {sc::BACKSPACE, "\b"},
                          {sc::SPACE, " "},     {sc::UP, "\xFFH"},     {sc::DOWN, "\xFFP"},
                          {sc::LEFT, "\xFFK"},  {sc::RIGHT, "\xFFM"},  {sc::DELETE, "\xFFS"},
                          {sc::Q, "q"},         {2, "1"},              {11, "0"},
                          {sc::LSHIFT, ""}};
    for (const Case& c : cases) EXPECT_EQ(headless::key_code_for(c.sc), c.code) << c.sc;
}

TEST(HeadlessInput, WaitingLoopGetsTheNextEventEvery50ms) {
    headless::reset();
    std::vector<headless::Event> ev;
    std::string err;
    ASSERT_TRUE(headless::parse_script("0 press 28\n100 release 28\n", ev, err));
    headless::set_script(ev);
    raster::Image page(4, 4);
    // An event for flip 0 is in force as soon as the script is set, before any present.
    EXPECT_TRUE(plat::key_held(28));
    plat::present(page, true);
    // A loop waiting for the key to go up, inside frame 1: flip 100 never comes.
    int waited = 0;
    // Each turn adds 1 ms, so the release arrives with the 50th. The bound of 1000 turns makes a
    // release that never comes a failure instead of a hang.
    while (plat::key_held(28) && waited < 1000) {
        plat::sleep_ms(1);
        ++waited;
    }
    EXPECT_EQ(waited, 50);
}

TEST(HeadlessClock, OnlySleepsMoveIt) {
    headless::reset();
    EXPECT_EQ(plat::timer(), 0.0);
    plat::sleep_ms(33);
    headless::advance_clock(2);
    // 33 + 2 ms read as seconds. 0.035 has no exact binary form, hence the comparison with a
    // tolerance.
    EXPECT_DOUBLE_EQ(plat::timer(), 0.035);
}

TEST(HeadlessMidi, LogsOnlyWhileOpen) {
    headless::reset();
    plat::midi_short(0x90);
    ASSERT_TRUE(plat::midi_open());
    plat::midi_short(0x7F3C90);
    plat::midi_close();
    plat::midi_short(0x80);
    // One entry proves that the messages sent before opening and after closing were both dropped.
    ASSERT_EQ(headless::midi_log().size(), 1u);
    EXPECT_EQ(headless::midi_log()[0].msg, 0x7F3C90u);
    headless::set_midi_available(false);
    EXPECT_FALSE(plat::midi_open());
}

// A long run without --midi keeps nothing; one that writes the messages out
// clears what it has written, so memory does not grow with the run.
TEST(HeadlessMidi, KeepsMessagesOnlyWhenAsked) {
    // Must also make MIDI available again: the test before this one switches it off last, and the
    // next line needs the open to succeed when both run in one process.
    headless::reset();
    ASSERT_TRUE(plat::midi_open());
    headless::keep_midi(false);
    for (int i = 0; i < 1000; ++i) plat::midi_short(0x90);
    EXPECT_TRUE(headless::midi_log().empty());
    // Keeping is switched back on without reopening, so the port stayed open while its messages
    // were being discarded.
    headless::keep_midi(true);
    plat::midi_short(0x91);
    ASSERT_EQ(headless::midi_log().size(), 1u);
    headless::clear_midi_log();
    EXPECT_TRUE(headless::midi_log().empty());
}
