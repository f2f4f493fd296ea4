// Recorded runs: every attempt at a mine played by the player is recorded as it
// is played, frame by frame, with what the rules read in each frame (the key
// token, the key of the frame before, the frame's phase and cycle) and the frame
// the life started in. Replayed, a run gives the same frames, the same score and
// the same result as the attempt did: the rules read nothing else.
//
// A run file (ours, text):
//   grutalha run 1
//   mine pack:7            (or map:XXXXXXXX, the CRC-32 of a custom mine's .map bytes)
//   start FASE CICLO       the phase and cycle of the first frame
//   life S                 the frame (from 0) the life started in by the clock; -1 by a key
//   keys TOKENS...         (any number of these lines)
//   result completed=C deaths=D score=S frames=F
//   assisted 0|1
// Keys: one character a token, "." none, "e" ESC, "t" TAB, "_" blank, the rest as
// the game names them; a count after it repeats it; "/K" before a token gives
// that frame's key of the frame before when it is not the token before it;
// "^F.C" gives that frame's phase and cycle when they do not follow on.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct TQUADROCORRIDA {
    char tecla = '.';  // the frame's key token, coded as above
    char antes = '.';  // the key of the frame before
    int16_t fase = 0, ciclo = 0;
};

struct TCORRIDA {
    std::string mina;  // "pack:N" or "map:CRC"
    std::vector<TQUADROCORRIDA> quadros;
    int64_t vida = -1;  // frame the life started by the clock, -1 when a key started it
    bool concluida = false;
    int64_t mortes = 0, pontos = 0;
    bool assistida = false;
    int64_t quadrostotal() const { return static_cast<int64_t>(quadros.size()); }
};

// The run's text, and its reading back. False with a message on a damaged run.
std::string ESCREVECORRIDA(const TCORRIDA& c);
bool LECORRIDA(const std::string& texto, TCORRIDA& c, std::string& erro);
// "completed=C deaths=D score=S frames=F", as grutalha-sim prints it after "mine=N ".
std::string RESULTADOCORRIDA(const TCORRIDA& c);

// The key of the mine in play: "pack:N" for a pack mine, "map:CRC" for the bytes
// of a custom one (or of a mine opened from a link).
std::string CHAVEMINA(int64_t numero, int64_t personalizada);
std::string CHAVEMAPA(const std::string& bytes_map);

// Recording (the play frame calls these in play, never for a tape or a replay).
// Before the rules of a frame, and after them with whether they ran.
void GRAVAANTES();
void GRAVADEPOIS(bool regras);
// The attempt being recorded (empty before the first).
const TCORRIDA& CORRIDAATUAL();
// Called once an attempt ends (completed, or the miner died): the app keeps it.
extern void (*GFIMCORRIDA)(const TCORRIDA&);
// The attempt has been helped (a rewind): it is kept marked as assisted.
void MARCACORRIDAASSISTIDA();
// For a rewind: the frames recorded so far in this attempt, and the recording
// taken back to its first `quadros` frames (the state the rewind restores was
// the state after them), marked as assisted, so that the kept run still replays.
int64_t QUADROSGRAVADOS();
void VOLTAGRAVACAO(int64_t quadros);
// Forgets the attempt (tests, a new start).
void REINICIAGRAVACAO();

// Replay: the run whose keys the play frame takes instead of the player's.
// While a replay runs, the player's keys do nothing but Esc (stop, read by
// the screen that started the replay) and Shift (fast forward).
extern TCORRIDA GREPRODUZ;
extern bool GREPRODUZINDO;
extern int64_t GREPRODUZQUADRO;  // frames replayed so far
// Starts replaying `c` on the mine just loaded (COMECAMINA done).
void INICIAREPRODUCAO(const TCORRIDA& c);
// Step 1 of the play frame while a replay runs.
void GANCHOREPRODUCAO();

// Watching a run or the author's tape (the mines journal): play is drawn as
// usual, the run's keys play it, and GQUADROASSISTIR runs after every frame of
// play (watched or not: it does nothing when there is nothing to say) and of a
// watched run's completed-mine screen (the app: Esc ends it, a caption).
extern bool GASSISTINDO;
extern void (*GQUADROASSISTIR)();
