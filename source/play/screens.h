// The small screens beside play: pause (status 5), the map view of a mine larger
// than the screen (status 7) and the instructions (status 8).
#pragma once

// Status 5, one frame: a new key goes back to the status the pause came from.
void TELAPAUSA();
// Status 7, one frame: arrow keys scroll the view, any other new key goes back.
// The game clock runs on, faster than in play, and a time limit still kills.
void TELAMAPA();
// Status 8, one frame: a new key or a click goes back to the main menu.
void TELAAJUDA();
