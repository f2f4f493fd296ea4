; Mine 13 placed at column offset 6, row offset 4: the miner starts at (6, 5).
R09   ; to the first ladder
D07   ; down to the middle floor
L06   ; $1
R13   ; to the ladder at column 7
D09   ; down
L08   ; $3, on to the ladder at column 2
D11   ; down to the bottom floor
L06   ; $5
R17   ; through the dirt, $6, to the ladder at column 11
U09   ; up
R18   ; $4
L17   ; back to the ladder
U07   ; up to the middle floor
L09   ; dig through, back to the first ladder
U05   ; up to the top floor
R18   ; through the dirt under the rock, $2
###
