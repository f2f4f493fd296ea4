// The start of a game and of a life: the game, miner and blast records put back
// to how play begins. Play, the menus, the mine loaders and the editor's test
// play all start from here.
#pragma once

void INICIAJOGO();
void INICIAVIDA();

// The pace every game runs at: 8 frames a cell, 33 ms a frame, 4 pixels a frame.
// Start-up sets it; so do the programs that play without start-up.
void RITMOJOGO();

// Empties every layer and puts the mine bounds, the start cell and the view back
// to their defaults.
void LIMPAMINA();
