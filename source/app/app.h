// The top floor of the game: the frame loop and the status table that ties every
// screen to its status.
#pragma once

// Fills the status table (each status's screen and entry action) and hands the
// frame loop the sound's per-frame note-off scheduler.
void REGISTRASTATUS();

// The frame loop: frames until the game is left or the window closed.
void JOGA();

// Leaving is not ending (the browser): when set, the Quit entry, Escape in the
// main menu and the quit question in play go back to the main menu; a game in
// progress first offers its top-10 entry as game over does. Only a close
// request ends the frame loop then. Off in the desktop's game.
extern bool GSAIRVOLTAMENU;
