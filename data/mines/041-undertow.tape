; Mine 41 placed at column offset 0, row offset 3: the miner starts at (1, 4).
R07   ; $ on the dry ledge
L04   ; the ladder
D08   ; into the water
R11   ; the first air pocket and its $
W72   ; nine ticks to fill the lungs again
R20   ; push the load into the pit, on to the second pocket
W72
D11   ; down the ladder
R21   ; $
L20
U08   ; back up to the pocket
W80
R28   ; the far ladder
U04   ; up into the dry gallery
R32   ; the last $
###
