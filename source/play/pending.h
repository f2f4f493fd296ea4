// TEMPORARY: procedures that play calls and that later work builds elsewhere
// (the editor's test play). Each body here is a stand-in; remove it when the
// real one lands.
#pragma once

// Ends a test play and goes back to the editor with the tested mine.
void ENCERRATESTE();
