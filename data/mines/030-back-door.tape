; Mine 30 placed at column offset 5, row offset 5: the miner starts at (6, 7).
R09   ; the block
R12   ; to the ladder
D10   ; down to the bottom floor
L06   ; $
R16   ; into the dirt under the boulder
IZ    ; the block holds it up
R18   ; $ in the pocket
L12   ; back through the block
U07   ; up to the top floor
R18   ; through both gates, the last $
###
