; Mine 3 placed at column offset 6, row offset 6: the miner starts at (6, 7).
R08   ; to the top of the ladder
D09   ; down into the pit
L07   ; $3
R09   ; $4
L08   ; back to the ladder
U07   ; and up
R10   ; dig into the ground beside the boulder
D08   ; and down under it
R16   ; dig under the boulder, $6, push the stone into the hole, over it to the ladder
U07   ; climb
R18   ; $8
###
