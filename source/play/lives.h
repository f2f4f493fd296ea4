// The start of a game and of a life.
#pragma once

void INICIAJOGO();
void INICIAVIDA();
