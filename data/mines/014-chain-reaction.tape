; Mine 14 placed at column offset 4, row offset 4: the miner starts at (4, 5).
R20   ; the charge, along the top passage to $1
L16   ; back to the ladder
D07   ; down to the middle passage
R18   ; $2
L07   ; left through the unlit charges for $3
R13   ; back out, to the end of the passage next to the fuse
IV    ; light the charge
R15   ; two cells back
W45   ; the chain goes off
L09   ; into the opened rock; drop into the chamber
L04   ; $5
R14   ; $4
###
