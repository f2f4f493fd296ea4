// The scene renderer: one complete frame of the mine view.
#pragma once

void DESENHA();
