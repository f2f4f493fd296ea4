// The screens that end a mine or a game: the mine completed (status 9), game
// over (status 6) and the celebration after the last mine of the pack (status 10).
#pragma once
#include <string>

void TELAMINACONCLUIDA();
void TELAFIMJOGO();
void TELAVITORIA();

// The lines of the mine-completed message, as the screen shows them.
void LINHASMINACONCLUIDA(std::string& l1, std::string& l2, std::string& l3);

// Entering status 9 (the question of a test starts on its first answer) and
// status 6 (the game-over tune, the animation from its start).
void ENTRAMINACONCLUIDA();
void ENTRAFIMJOGO();

// The end of a game: the name entry when the score enters the top 10, then the
// table or the main menu, and a fresh game behind them.
void FIMDEJOGO();
