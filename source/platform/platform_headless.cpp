// The headless front: pages live only in memory, the clock moves only when the
// game sleeps, input comes from a script and MIDI messages go to a log. A run is
// fast and gives the same frames for the same script, bit for bit.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <limits>
#include <sstream>

#include "platform/headless.h"
#include "platform/keymap.h"
#include "platform/platform.h"
#include "platform/scancodes.h"

namespace {

struct State {
    bool held[128] = {};
    std::deque<std::string> queue;
    plat::Mouse mouse;
    int64_t clock_ms = 0;
    int64_t flips = 0;
    int64_t since_flip_ms = 0;     // slept since the last flip, for the 50 ms rule
    int64_t since_flip_total = 0;  // all time since the last flip, for the stall guard
    std::deque<headless::Event> script;
    std::vector<int64_t> sleeps;
    bool keep_sleeps = false;
    std::function<void(int64_t, const raster::Image&)> hook;
    int64_t stall_limit_ms = 10 * 60 * 1000;
    bool midi_available = true;
    bool midi_open = false;
    bool keep_midi = true;
    std::vector<headless::MidiEntry> midi;
    int midi_volume = 127;
    raster::Image shown;
    bool keep_shown = true;
    std::deque<std::string> drops;  // `drop PATH` lines of the script
    bool focus_lost = false;
};

State& S_PRIMEIRO() {
    static State s;
    return s;
}

// Asked for every key every frame: a plain pointer after the first call, no
// guard of a function's static on every lookup.
State* ESTADO = nullptr;
inline State& S() {
    if (ESTADO == nullptr) ESTADO = &S_PRIMEIRO();
    return *ESTADO;
}

void apply(const headless::Event& e) {
    State& s = S();
    switch (e.kind) {
        case headless::Event::Press: headless::press(e.scancode); break;
        case headless::Event::Release: headless::release(e.scancode); break;
        case headless::Event::Type:
            for (char c : e.text) s.queue.push_back(std::string(1, c));
            break;
        case headless::Event::Mouse:
            s.mouse.x = e.x;
            s.mouse.y = e.y;
            if (e.buttons >= 0) s.mouse.buttons = e.buttons;
            if (e.wheel >= 0) s.mouse.wheel = e.wheel;
            break;
        case headless::Event::Close: s.queue.push_back(sc::CLOSE_REQUEST); break;
        case headless::Event::Blur: s.focus_lost = true; break;
        case headless::Event::Drop: s.drops.push_back(e.text); break;
    }
}

// Events are due before the first input read after their flip.
void apply_due() {
    State& s = S();
    // Only the front is examined, which relies on the order set_script gives. After 3 flips,
    // events numbered 0 to 3 are applied and one numbered 4 waits.
    while (!s.script.empty() && s.script.front().flip <= s.flips) {
        headless::Event e = s.script.front();
        s.script.pop_front();
        apply(e);
    }
}

}  // namespace

namespace headless {

// This also drops the flip hook, the stall limit and the MIDI and logging switches, so set those
// after a reset.
void reset() { S() = State{}; }

void set_script(std::vector<Event> events) {
    // Stability keeps events of the same flip in the order given, such as the press and release of
    // a tap lasting 0 flips.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.flip < b.flip; });
    S().script.assign(events.begin(), events.end());
}

// A scripted key is the key itself: the player's mapping (keymap.h) says which
// of the game's keys it holds; with the defaults, that very one.
void press(int scancode) {
    if (scancode < 0 || scancode > 127) return;
    mapa::entrou(false, mapa::nome_set1(scancode));
    const int jogo = mapa::traduz(scancode);
    if (jogo > 0) S().held[jogo] = true;
    // A letter or digit is typed as itself; the key queues what it does, as the
    // real window's would.
    auto fila = [](const std::string& code) {
        if (!code.empty()) S().queue.push_back(code);
    };
    if (jogo == scancode) {
        fila(key_code_for(scancode));
        return;
    }
    if (!sc::letter_or_digit(jogo)) fila(key_code_for(jogo));
    if (sc::letter_or_digit(scancode)) fila(key_code_for(scancode));
}
void release(int scancode) {
    if (scancode < 0 || scancode > 127) return;
    const int jogo = mapa::traduz(scancode);
    if (jogo > 0) S().held[jogo] = false;
}
void hold(int scancode, bool down) {
    if (scancode >= 0 && scancode < 128) S().held[scancode] = down;
}
void queue_key(const std::string& code) { S().queue.push_back(code); }
void set_mouse(int64_t x, int64_t y, int64_t buttons, int64_t wheel) {
    S().mouse = plat::Mouse{x, y, wheel, buttons};
}
void advance_clock(int64_t ms) {
    S().clock_ms += ms;
    S().since_flip_total += ms;
}
int64_t flips() { return S().flips; }
int64_t now_ms() { return S().clock_ms; }
const std::vector<int64_t>& sleeps() { return S().sleeps; }
void keep_sleeps(bool on) { S().keep_sleeps = on; }
const raster::Image& last_shown() { return S().shown; }
void keep_shown(bool on) { S().keep_shown = on; }
void set_flip_hook(std::function<void(int64_t, const raster::Image&)> hook) {
    S().hook = std::move(hook);
}
void set_stall_limit_ms(int64_t ms) { S().stall_limit_ms = ms; }
void set_midi_available(bool ok) { S().midi_available = ok; }
const std::vector<MidiEntry>& midi_log() { return S().midi; }
void keep_midi(bool on) {
    S().keep_midi = on;
    if (!on) S().midi.clear();
}
void clear_midi_log() { S().midi.clear(); }
bool midi_is_open() { return S().midi_open; }
int midi_volume() { return S().midi_volume; }
std::string key_code_for(int scancode) { return sc::queued_code(scancode); }

bool parse_script(const std::string& text, std::vector<Event>& out, std::string& err) {
    std::istringstream in(text);
    std::string line;
    int lineno = 0;
    size_t typed = 0;
    auto fail = [&](const std::string& what) {
        err = "line " + std::to_string(lineno) + ": " + what;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineno;
        // A comment ends the line, except in the text a `type` line queues.
        {
            std::istringstream cabeca(line);
            std::string f, v;
            cabeca >> f >> v;
            if (v != "type")
                if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        }
        std::istringstream ls(line);
        std::string first;
        if (!(ls >> first)) continue;
        if (out.size() >= MAXEVENTS) return fail("more than " + std::to_string(MAXEVENTS) + " events");
        Event e;
        char* end = nullptr;
        e.flip = std::strtoll(first.c_str(), &end, 10);
        if (*end || e.flip < 0) return fail("expected a flip number, got '" + first + "'");
        std::string verb;
        if (!(ls >> verb)) return fail("missing verb");
        auto scancode = [&](int& out_sc) {
            long v;
            if (!(ls >> v) || v < 0 || v > 127) return false;
            out_sc = static_cast<int>(v);
            return true;
        };
        if (verb == "press" || verb == "release") {
            e.kind = verb == "press" ? Event::Press : Event::Release;
            if (!scancode(e.scancode)) return fail(verb + " needs a scancode 0..127");
            out.push_back(e);
        } else if (verb == "tap") {
            long n;
            e.kind = Event::Press;
            if (!scancode(e.scancode) || !(ls >> n) || n < 0)
                return fail("tap needs a scancode 0..127 and a frame count");
            if (n > MAXTAPFLIPS) return fail("a tap of more than " + std::to_string(MAXTAPFLIPS) + " flips");
            if (n > std::numeric_limits<int64_t>::max() - e.flip) return fail("tap ends past the last flip");
            out.push_back(e);
            e.kind = Event::Release;
            e.flip += n;
            out.push_back(e);
        } else if (verb == "type") {
            e.kind = Event::Type;
            std::getline(ls, e.text);
            if (!e.text.empty() && e.text[0] == ' ') e.text.erase(0, 1);
            while (!e.text.empty() && (e.text.back() == '\r')) e.text.pop_back();
            if (e.text.size() > MAXTYPELINE)
                return fail("a type line of more than " + std::to_string(MAXTYPELINE) + " characters");
            typed += e.text.size();
            if (typed > MAXTYPED) return fail("more than " + std::to_string(MAXTYPED) + " characters typed");
            out.push_back(e);
        } else if (verb == "mouse") {
            e.kind = Event::Mouse;
            if (!(ls >> e.x >> e.y)) return fail("mouse needs X Y [BUTTONS [WHEEL]]");
            if (ls >> e.buttons) {
                if (!(ls >> e.wheel)) e.wheel = -1;
            } else {
                e.buttons = -1;
            }
            for (int64_t v : {e.x, e.y, e.buttons, e.wheel})
                if (v > MAXMOUSE || v < -MAXMOUSE)
                    return fail("mouse values are at most " + std::to_string(MAXMOUSE) + " either way");
            out.push_back(e);
        } else if (verb == "close") {
            e.kind = Event::Close;
            out.push_back(e);
        } else if (verb == "drop") {
            e.kind = Event::Drop;  // a file dropped on the window
            std::getline(ls, e.text);
            if (!e.text.empty() && e.text[0] == ' ') e.text.erase(0, 1);
            if (e.text.empty()) return fail("drop needs a path");
            out.push_back(e);
        } else if (verb == "blur") {
            e.kind = Event::Blur;  // the window loses the focus
            out.push_back(e);
        } else {
            return fail("unknown verb '" + verb + "'");
        }
        std::string extra;
        if (verb != "type" && (ls >> extra)) return fail("unexpected '" + extra + "'");
    }
    return true;
}

}  // namespace headless

namespace plat {

bool open_screen(const std::string&) { return true; }
void close_screen() {}

void present(const raster::Image& page, bool flip) {
    State& s = S();
    if (!flip) {
        // A showing that is no flip leaves the flip count and the stall time as they were.
        if (s.keep_shown) s.shown = page;
        return;
    }
    ++s.flips;
    s.since_flip_ms = 0;
    s.since_flip_total = 0;
    // Called after the counters are updated, so flips() inside the hook agrees with the number
    // passed.
    if (s.hook) s.hook(s.flips, page);
}

bool key_held(int scancode) {
    State& s = S();
    if (!s.script.empty()) apply_due();
    return scancode >= 0 && scancode < 128 && s.held[scancode];
}

std::string next_key() {
    apply_due();
    State& s = S();
    if (s.queue.empty()) return "";
    std::string k = s.queue.front();
    s.queue.pop_front();
    return k;
}

Mouse mouse() {
    apply_due();
    return S().mouse;
}

std::string dropped_file() {
    apply_due();
    State& s = S();
    if (s.drops.empty()) return "";
    std::string p = s.drops.front();
    s.drops.pop_front();
    return p;
}

// Reading clears the flag, so several losses between two reads are reported once.
bool focus_lost() {
    apply_due();
    State& s = S();
    const bool perdeu = s.focus_lost;
    s.focus_lost = false;
    return perdeu;
}

double timer() { return static_cast<double>(S().clock_ms) / 1000.0; }

// The loop's own count, as it always was: the virtual clock, the sleeps logged
// and every page the same.
void frame_wait(int64_t espera, double, bool) { sleep_ms(espera); }

void sleep_ms(int64_t ms) {
    State& s = S();
    if (ms < 0) ms = 0;
    if (s.keep_sleeps) s.sleeps.push_back(ms);
    s.clock_ms += ms;
    s.since_flip_total += ms;
    // Before the first flip only a wait for a key the script holds (pressed at
    // flip 0, let go later) can wait on the script: it gets its events too, or it
    // would wait for ever for a flip that never comes.
    bool segura = false;
    if (s.flips == 0)
        for (bool h : s.held) segura = segura || h;
    if (s.flips > 0 || segura) {
        // A loop that waits inside one frame (for a key to go up, a click...)
        // gets the next script event every 50 ms, whatever its flip number.
        s.since_flip_ms += ms;
        while (s.since_flip_ms >= 50) {
            s.since_flip_ms -= 50;
            if (s.script.empty()) break;
            headless::Event e = s.script.front();
            s.script.pop_front();
            apply(e);
        }
    }
    if (s.since_flip_total > s.stall_limit_ms && s.script.empty()) {
        std::fprintf(stderr,
                     "grutalha-sim: the game waited %lld s without showing a frame and the "
                     "script has nothing left to give it\n",
                     static_cast<long long>(s.since_flip_total / 1000));
        std::fflush(stderr);
        std::_Exit(4);
    }
}

bool midi_open() {
    S().midi_open = S().midi_available;
    return S().midi_open;
}
void midi_short(uint32_t msg) {
    // Messages sent while the output is closed are dropped. The time stamp is the virtual clock,
    // so equal runs give equal logs.
    if (S().midi_open && S().keep_midi) S().midi.push_back({S().clock_ms, msg});
}
// The log and the volume outlast the closing and can still be read.
void midi_close() { S().midi_open = false; }
void midi_volume(int volume) { S().midi_volume = volume; }

}  // namespace plat
