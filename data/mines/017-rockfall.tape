; Mine 17 placed at column offset 0, row offset 0: the miner starts at (1, 3).
R03   ; the first block
R05   ; $5
R08   ; dig in under the first stack
R11   ; on to $8: the stack comes down behind, no need to go back
R13   ; the ladder
D09   ; down to the second floor
L06   ; $6
L03   ; the second block
R20   ; the loft ladder
U06   ; up to its top
R21   ; dig into the doorway under the stack
IZ    ; drop a block: the stack rests on it
R23   ; $9
R25   ; $C
L20   ; back through the block to the ladder
D09   ; and down
R28   ; east through the standing block, the third block, the ladder
D13   ; down to the third floor
L18   ; $D, $4
L12   ; dig in under the stack over the ladder
IZ    ; block it
L08   ; dig in under the stack at the west room
IZ    ; block it
L02   ; $7, $A
R12   ; back through both blocks
D16   ; down the ladder to the bottom floor
L03   ; $B
R27   ; $9, $E
###
