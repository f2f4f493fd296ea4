; Mine 34 placed at column offset 2, row offset 4: the miner starts at (3, 5).
R20   ; the pickaxes, $, to the ladder
D07   ; down to the second floor
L18   ; $
IX    ; break the floor under it
D09   ; fall to the third floor
L17   ; $
IX    ; break the floor under it
D11   ; fall to the bottom
L03   ; the last $
###
