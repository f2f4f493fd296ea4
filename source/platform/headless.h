// Controls of the headless front: the scripted input, the virtual clock and the
// MIDI log. Used by grutalha-sim and by the tests; the game itself only sees the
// platform contract of platform.h.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/raster.h"

namespace headless {

struct Event {
    enum Kind { Press, Release, Type, Mouse, Close, Blur, Drop } kind = Press;
    int64_t flip = 0;     // applies before the first input read after this many flips
    int scancode = 0;     // Press, Release
    std::string text;     // Type: Latin-1 characters to queue; Drop: the path dropped
    int64_t x = 0, y = 0;  // Mouse
    int64_t buttons = -1, wheel = -1;  // Mouse: -1 keeps the current value
};

// What a script may hold, so that no script costs more than a few tens of MB:
// its file, its events, one `type` line's text and all of them together, a
// tap's length in flips and a mouse value.
constexpr size_t MAXSCRIPTBYTES = 4u << 20;
constexpr size_t MAXEVENTS = 1000000;
constexpr size_t MAXTYPELINE = 4096;
constexpr size_t MAXTYPED = 1u << 20;
constexpr int64_t MAXTAPFLIPS = 1000000000;
constexpr int64_t MAXMOUSE = 1000000000;

// Parses an input script ("F VERB ARGS" per line, '#' starts a comment except
// in the text of a `type` line).
// Returns false with a one-line message in err on a bad line (one past a limit above too).
bool parse_script(const std::string& text, std::vector<Event>& out, std::string& err);

// Back to a fresh state: no keys, empty queue, clock at 0, no flips, no script.
void reset();
void set_script(std::vector<Event> events);  // sorted by flip, stable

// Direct control for tests.
void press(int scancode);      // held, plus the key code the real window would queue
void release(int scancode);
void hold(int scancode, bool down);  // held state only, nothing queued
void queue_key(const std::string& code);
void set_mouse(int64_t x, int64_t y, int64_t buttons, int64_t wheel);
void advance_clock(int64_t ms);  // time passing without a sleep (drawing time)

int64_t flips();
int64_t now_ms();
const std::vector<int64_t>& sleeps();  // every sleep asked for, in order
void keep_sleeps(bool on);

// The page last shown outside a flip (the loading screen, once start-up is done).
// Keeping it costs a page copy at every such showing; a runner that never asks
// for it turns it off.
const raster::Image& last_shown();
void keep_shown(bool on);

// Called after every page flip with the number of flips done and the page shown.
void set_flip_hook(std::function<void(int64_t, const raster::Image&)> hook);
// Called when the game has waited this long without a flip and no script event is
// left that could free it (a wait that would never end).
void set_stall_limit_ms(int64_t ms);

void set_midi_available(bool ok);
struct MidiEntry {
    int64_t ms;
    uint32_t msg;
};
// Every message sent since the last clear, while the log is kept (the default;
// a long run that wants none turns it off, and one that writes them out clears
// what it has written).
const std::vector<MidiEntry>& midi_log();
void keep_midi(bool on);
void clear_midi_log();
bool midi_is_open();
int midi_volume();  // the output level the game asked for last

// The key code the real window queues for a set-1 scancode ("" for none).
std::string key_code_for(int scancode);

}  // namespace headless
