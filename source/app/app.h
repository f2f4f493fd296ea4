// The top floor of the game: the frame loop and the status table that ties every
// screen to its status.
#pragma once

// Fills the status table (each status's screen and entry action) and hands the
// frame loop the sound's per-frame note-off scheduler.
void REGISTRASTATUS();

// The frame loop: frames until the game is left or the window closed.
void JOGA();
