// The mine solver: a search for a tape that completes a mine, run through the
// play rules themselves (no drawing). Its moves are tape tokens; a tape it
// reports has been replayed from the start as grutalha-sim replays tapes.
// The rules keep their state in globals, so a process runs one search; the
// search uses worker processes to keep several cores busy. docs/solver.md
// describes the design and its limits.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/world.h"
#include "mines/minefile.h"
#include "play/snapshot.h"

namespace solver {

// ---------------------------------------------------------------- the rules
// The world as start-up leaves it for play, without pictures, files or MIDI:
// the headless front, the fixed tables, the frame timing; play's status runs
// its rules without drawing. Call once per process before anything below.
void prepare_rules();

// Places the mine as the game places a custom mine for play (centred, ringed),
// and puts the game where play starts: status play, a fresh game and life, the
// start wait. False with a reason when the mine cannot be placed.
bool start_mine(const minefile::Mine& mine, std::string& error);

// How a run of tape tokens from the live state ended.
enum class Outcome { Done, Completed, Died, Stuck };
// Plays `tokens` (tokens of three characters, as read by LEFITA) from the live
// state, then the one-frame pause "W01" that joins two moves in a tape, frame
// by frame through the frame loop, at most `limit` frames. Done: the pause has
// begun (the state is where the next move of a tape would start). Completed:
// the last treasure was taken. Died: the miner died or play was left. Stuck:
// the tokens did not finish within the limit. `frames` grows by the frames run.
Outcome play_tokens(const std::string& tokens, int64_t limit, int64_t& frames);

// A hash of the live play state: every object of the map, and the miner's
// place, motion, breath, tools and work (the way he faces while he moves or
// works), the treasures left and whether the life runs. Left out are the clocks (game time, frame phase and cycle), the
// points, the tape's own position and what only the drawing reads, so a state
// reached again later counts as the same.
uint64_t state_hash();

// A play state kept compactly: its differences from the base, the cells of
// the map layers that differ and the bytes of the rest of the play state
// record (play/snapshot.h) that differ. (The search keeps its states the same
// way against their parents.)
struct Kept {
    std::vector<uint8_t> bytes;
};
// The live state becomes the base that states are kept against (the search
// takes the start of the mine). keep and restore need one.
void keep_base();
void keep(Kept& k);
void restore(const Kept& k);

// The tape replayed from the start of the mine, judged as grutalha-sim judges a
// tape: a death or play left is a failure, the end of the mine a success, and
// so is a tape that ends and stays idle for 480 frames, or one that runs past
// 60000 frames, a failure.
struct Replay {
    bool completed = false;
    int64_t deaths = 0;
    int64_t frames = 0;
};
// With a snapshot, the tape is played from it instead (see start_from).
Replay replay(const minefile::Mine& mine, const std::string& tokens, const ESTADOJOGO* snapshot = nullptr);

// start_mine, then, with a snapshot of play (play/snapshot.h) taken on that
// mine, the snapshot: the state a search or a replay starts from. A snapshot
// of test play is played as play; its tape and keys are dropped. False with a
// reason when the mine cannot be placed or the snapshot has no miner alive in
// play with treasure left.
bool start_from(const minefile::Mine& mine, const ESTADOJOGO* snapshot, std::string& error);

// ---------------------------------------------------------------- the search
struct Options {
    double seconds = 60;     // the budget of wall time
    int workers = 0;         // worker processes; 0 = one per core
    bool progress = false;   // a live line on stderr
    int64_t max_states = 0;  // per worker; 0 = as many as memory allows (10 million)
    int64_t memory_mb = 0;   // the states kept by all workers together; 0 = default_memory_mb()
    bool check_gravity = false;  // every frame: both gravity passes, compared (for tests)
    bool shortest = false;   // once solved, the rest of the budget on shorter tapes (par)
    // Where the search starts: a snapshot taken in play on this mine; none,
    // the start of the mine. The tape found plays from there.
    const ESTADOJOGO* start = nullptr;
};
// A quarter of the machine's memory, at most 2048 MB (at least 64).
int64_t default_memory_mb();
struct Result {
    bool solved = false;
    std::string reason;   // "budget", "exhausted" or "memory" when not solved
    // Exhausted: the reasons that dropped the last states, the most frequent
    // first: "blown", "walled", "tools", "loads", "breath", "time", "frames", or
    // "moves" (every move left killed the miner or went nowhere).
    std::vector<std::string> because;
    double seconds = 0;
    int64_t states = 0;   // states kept by all workers together
    int64_t frames = 0;   // frames of the tape found, as replayed (with shortest: par)
    int64_t first_frames = 0;  // frames of the first tape found
    bool par_proven = false;   // shortest: the search for a shorter one ran out of states
    int64_t tokens = 0;   // tokens of the tape found
    std::string tape;     // the tokens, three characters each
    int worker = -1;      // the worker that found it
    int64_t memory_mb = 0;       // the cap the search ran under
    int64_t peak_rss_mb = 0;     // the largest worker's resident memory at its end
    int64_t bytes_per_state = 0; // kept memory over kept states, the largest worker
    int64_t gravity_differences = 0;  // with check_gravity: frames where the passes differed
};
// Searches from the start of `mine` (or options.start). The tape of a solved
// result has been replayed from there and completes the mine without a death.
Result solve(const minefile::Mine& mine, const Options& options);

// A reason of `because` in words, for builders.
std::string reason_words(const std::string& reason);

// The tape as a file: a comment line, then the tokens, a line a step.
std::string tape_text(const std::string& tokens, const std::string& comment);

}  // namespace solver
