// The two video pages, the work page that drawing goes to, and the small
// services every screen uses: sleeping, the random generator and the log hook.
#pragma once
#include <cstdint>
#include <string>

#include "platform/raster.h"

extern raster::Image PAGINA[2];
extern int64_t PAGINATRABALHO, PAGINAVISIVEL;

// The page drawing goes to.
raster::Image& TELA();
// Open the 800 x 600 window with two pages; page 0 is work and visible page.
bool ABRETELA(const std::string& titulo);
// The two pages made ahead, before the window opens (on a thread of its own while
// the display connects); ABRETELA then only clears them.
void ADIANTAPAGINAS();
void FECHATELA();
// Choose the work page and the visible page.
void DEFINEPAGINAS(int64_t trabalho, int64_t visivel);
// Whether the frames to come draw their pages. A runner that asks for no
// picture of a frame turns drawing off for it (raster::Image::mudo): every screen
// still runs as it stands, with everything it keeps besides the pixels.
void DESENHOLIGADO(bool ligado);
bool DESENHOLIGADO();
// Sleep; while the work page is also the visible page, what was drawn is shown first.
void DORME(int64_t ms);

// Our own seeded generator, so a headless run repeats bit for bit.
void RANDOMIZE();             // seeds from the timer
void RANDOMIZE(uint64_t seed);
double RND();                 // uniform in [0, 1)
// The generator's whole state, to put it back where it was (rewind).
uint64_t ESTADORND();
void DEFINEESTADORND(uint64_t estado);

// Nearest integer, halves to the even neighbour.
int64_t ARREDONDA(double v);

// Logging hook: start-up and the frame loop hand it banner and entry/exit lines
// (flag 0, kept quiet) and failures the player should see (flag 1, one line on
// stderr). Nothing depends on it.
void LOGLN(const std::string& texto, int64_t flag);
