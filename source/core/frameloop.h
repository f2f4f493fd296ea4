// The frame loop, key tokens and the status machine, with the services every
// screen uses: the page flip, the clock, the mouse and emptying the keyboard.
#pragma once
#include <cstdint>
#include <string>

extern std::string GKEY, GKEYBEFORE, GLMKEY;
extern int64_t GMX, GMY, GMB, GMBDOWN, GMBUP, GMMOVE, MOUSEWDIR;
extern int64_t SCRATIVA;
extern uint64_t ATIMER, NTIMER;

// One frame of JOGA: false when it ended on the window's close request (no
// handler ran and no page was shown). The tests run frames through it too.
bool QUADRO();
void MUDASTATUS(int64_t s);
// What QUADRO does to the play state at the start of every frame, before the
// keys are read: the sound requests emptied, the animation phase and cycle moved
// on. Rewind replays frames through it.
void AVANCAQUADRO();
void LIMPATECLADO(int64_t flag);
void GETMOUSESTATE();
double CLOCK();
// Takes one key from the key queue ("" when empty). Every read of the queue goes
// through here so that a close request taken by a loop that empties or reads the
// keyboard is remembered, and the frame loop still ends at its next frame.
std::string LETECLA();
// The same for a loop that only empties the queue: F1 and F2 there are dropped
// (they came before the screen that empties it was shown), never run.
std::string ESVAZIATECLA();
extern bool GPEDIUFECHAR;
void TROCATELAS();

// The help over every screen: F1 (the help action) in the key queue runs GAJUDA
// (set by the app) inside LETECLA, which then gives "" as if no key had come;
// the clock (CLOCK) stands still while it is open. F2 in the main menu runs
// GTECLAS (the keys-and-buttons screen); elsewhere it is no key at all.
// GAJUDACONTEXTO names what waits for a key when it is not the screen of
// GJOGO.STATUS itself: a dialog sets it while it runs.
enum : int64_t {
    AJUDATELA = 0,     // the screen of the status
    AJUDASIMNAO = 1,   // a yes/no question
    AJUDANUMERO = 2,   // a number typed into a prompt
    AJUDAAVISO = 3,    // a message that waits for a key
    AJUDATECLAS = 4,   // the keys-and-buttons screen
    AJUDANOME = 5,     // a name typed for the top-10
};
extern void (*GAJUDA)();
extern void (*GTECLAS)();
extern int64_t GAJUDACONTEXTO;
// Sets GAJUDACONTEXTO for as long as it lives.
struct CONTEXTOAJUDA {
    int64_t antes;
    explicit CONTEXTOAJUDA(int64_t c) : antes(GAJUDACONTEXTO) { GAJUDACONTEXTO = c; }
    ~CONTEXTOAJUDA() { GAJUDACONTEXTO = antes; }
    CONTEXTOAJUDA(const CONTEXTOAJUDA&) = delete;
    CONTEXTOAJUDA& operator=(const CONTEXTOAJUDA&) = delete;
};
// How long the game has been waiting for a key (s) at the screen that asks: the
// waits call it every frame with `esperando` true, and it counts from the first
// such frame (false starts it again). For the "press a key" hint.
double ESPERANDO(bool esperando);

// The token of the keys held now ("" when none).
std::string LETECLAS();

// The status table: for each status (the STATUS... numbers of core/world.h), its
// screen, run once a frame by QUADRO, and its entry action, run by MUDASTATUS
// before the new status is stored. The app floor fills it at start-up; nothing
// below it names a screen. A status without a screen shows a black page.
// A status may also take the window's close request itself (FECHAR): true ends
// the game, false keeps it going (the editor asks about unsaved changes first).
// Without one a close request ends the game at once.
struct TSTATUS {
    void (*TELA)() = nullptr;
    void (*ENTRADA)() = nullptr;
    bool (*FECHAR)() = nullptr;
};
constexpr int NSTATUS = 16;
extern TSTATUS GSTATUS[NSTATUS];
// Runs first in every frame (the app sets it to the sound's note-off scheduler).
extern void (*GINICIOQUADRO)();
// Runs after the screen, before the flip (the app sets it to draw the notices
// about files over every screen).
extern void (*GFIMQUADRO)();
// The screen of a status, through the table.
void EXECUTASTATUS(int64_t status);

// Back to the state before start-up (tests run several starts in one process).
void REINICIAQUADRO();
