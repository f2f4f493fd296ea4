; Mine 2 placed at column offset 7, row offset 5: the miner starts at (7, 10).
R17   ; along the bottom to $6, through the ladder
L09   ; back to the ladder
U08   ; up two cells
L07   ; $3
R15   ; to the second ladder
U06   ; up two cells
R17   ; $5
L07   ; back along the top floor to $4
###
