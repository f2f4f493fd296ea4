// The end of a test play of the editor's mine (status 4).
#pragma once
#include <cstdint>

// Status 9 after a test play, once a frame: 0 undecided, 1 the test starts
// again, 2 back to the editor.
int64_t ENDOFTESTCONFIRMATION();
// Ends a test play: the tested mine back in the editor, the test copy deleted.
void ENCERRATESTE();
