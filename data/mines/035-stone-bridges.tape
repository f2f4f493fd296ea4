; Mine 35 placed at column offset 3, row offset 5: the miner starts at (4, 8).
R06   ; the charges
R09   ; beside the first dirt
IV
L07   ; two steps back
W60   ; the boulder drops into the pit
R14   ; over it, beside the second dirt
IV
L12   ; two steps back
W70   ; boulder and $ come down
R15   ; $
R17   ; push the load into the last pit
R20   ; the last $
###
