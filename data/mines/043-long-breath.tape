; Mine 43 placed at column offset 0, row offset 2: the miner starts at (1, 3).
R04   ; to the ladder
D05   ; into the water
R12   ; the first bottle
L01   ; $
R41   ; along the top gallery, $, to the drop
D07   ; down to the middle gallery
L14   ; $, to the pocket ladder
D10   ; down into the pocket
R22   ; $ and the second bottle
L14   ; back to the ladder
U07   ; up to the middle gallery
L03   ; to the drop
D12   ; down to the bottom gallery
R16   ; push the load into the pit, over it
R40   ; $, the last $
###
