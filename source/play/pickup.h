// What the miner takes when he enters a cell, and the score.
#pragma once
#include <cstdint>

// The miner enters cell (x, y): supplies, treasure, the end of the mine, and the
// cell cleared of what he took.
void PEGAOBJ(int64_t x, int64_t y);
// A floating score marker of `pontos` over cell (x, y).
void MARCAPT(int64_t pontos, int64_t x, int64_t y);
// Before `pontos` are added: one spare life when the score passes a thousand.
void CONVERTPOINTSTOEXTRALIFE(int64_t pontos);
// The time bonus of the mine just completed, into GBONUS.
void CALCULABONUSTEMPO();
