; Mine 4 placed at column offset 6, row offset 6: the miner starts at (6, 7).
R08   ; to the top of the first ladder
D09   ; down into the left pocket
L06   ; $1
R08   ; back to the ladder
U07   ; and up, before the rock closes the way
R16   ; dig under the first rock, $2, dig under the second rock; they drop behind
D09   ; down the second ladder
R17   ; $4
L12   ; left along the bottom floor to $3
###
