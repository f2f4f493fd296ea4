// The failures the player is told of on the game's own screen (a save, a
// screenshot, the first start's copy; platform/arquivo.h keeps them): each in
// turn, in a message box over whatever the screen shows, for a few seconds,
// while the game goes on underneath.
#pragma once
#include <string>

// Seconds each notice stays on screen (or 60 frames for each, where the clock
// does not move between frames).
constexpr double AVISOSEGUNDOS = 6.0;

// Seconds a screenshot's name stays on screen (or 60 frames a second, as above).
constexpr double FOTOSEGUNDOS = 2.0;

// Draws the notice due now over the work page (the frame loop calls it after the
// screen, before the flip), and the name of a screenshot just saved in a box at
// the bottom of the page; nothing when there is none.
void MOSTRAFALHAS();
// A file's name as the notice draws it: in Latin-1 (the font's bytes), its start
// cut ("...") to at most 640 pixels, so the box stays on the screen.
std::string NOMENOAVISO(const std::string& caminho);
// The notice on screen as "KIND FILE: REASON" ("" when none), for the state dump.
std::string FALHANATELA();
// The screenshot's name on screen ("" when none), for the state dump.
std::string FOTONATELA();
