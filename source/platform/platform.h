// The platform contract: everything the game needs from the machine it runs on.
// Two fronts implement it and are chosen at link time: platform_sdl.cpp (the real
// window, keyboard, mouse and audio) and platform_headless.cpp (in-memory pages,
// a virtual clock, scripted input, a MIDI log). Nothing else crosses this line:
// pixels are drawn by the game's own raster (raster.h) into pages it owns.
#pragma once
#include <cstdint>
#include <string>

#include "platform/raster.h"

namespace plat {

// Start-up: open the 800x600 window with this caption. False when no window can be had.
bool open_screen(const std::string& title);
// Shutdown.
void close_screen();

// Show a finished page. `flip` is true for the page flip of the frame loop
// (TROCATELAS) and false for the in-between showings while the game draws on the
// visible page itself (start-up, the custom-mine scan).
void present(const raster::Image& page, bool flip);

// Keyboard: held state by PC set-1 scancode 0..127.
bool key_held(int scancode);
// Key queue: "" when empty; one Latin-1 character (Enter 13, Esc 27, Backspace 8,
// printable characters), or "\xFF" + letter for extended keys: H up, P down,
// K left, M right, S Delete, k the window's close request.
std::string next_key();

struct Mouse {
    int64_t x = 0, y = 0;
    int64_t wheel = 0;    // running count of notches
    int64_t buttons = 0;  // bit 0 left, bit 1 right, bit 2 middle
};
Mouse mouse();

// True once after the window lost the keyboard focus to another window (the
// real window reports it only when the player's options want play paused then).
bool focus_lost();

// The path of a file dropped on the window since the last call, "" for none
// (one a call, oldest first; the browser's page has its own upload instead).
std::string dropped_file();

// Seconds since an arbitrary origin, millisecond resolution or better.
double timer();
// Blocks for that many milliseconds (the headless front only advances its clock).
void sleep_ms(int64_t ms);
// The frame loop's pause after a page flip. `espera` is what the loop's own
// count leaves of its target; the headless front sleeps exactly that, so that a
// script gives the same clock as ever. A front with a real clock keeps frames
// `batida_us` apart instead, evenly, and shows only the pages that stay on screen
// (platform/frame_pace.h); `depressa` is fast forward.
void frame_wait(int64_t espera, double batida_us, bool depressa);

// MIDI output (the default General MIDI device). open fails when no synthesiser
// can be had; short_msg takes status | data1 << 8 | data2 << 16.
bool midi_open();
void midi_short(uint32_t msg);
void midi_close();
// Output level 0..127 (the game's volume setting); 127 is the synthesiser's own level.
void midi_volume(int volume);

}  // namespace plat
