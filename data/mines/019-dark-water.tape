; Mine 19 placed at column offset 0, row offset 0: the miner starts at (1, 1).
R04   ; $4
R06   ; the ladder
D05   ; down into the water
R08   ; $5
R11   ; the first air pocket
U03   ; up into the air
L10   ; $3
R11   ; back to the ladder
W60   ; get his breath back
D05   ; down again
R14   ; $6
R17   ; the second air pocket
U03   ; up
R18   ; $8
L17   ; back
W60   ; breathe
D05   ; down
R21   ; $1
R24   ; the long ladder
U03   ; up to its air
L23   ; $5
R24   ; back
W70   ; breathe
D11   ; down to its foot
L23   ; the bottle
R24   ; back
U09   ; up to the middle passage
L10   ; $9, on to the loft ladder
U07   ; up
L09   ; $7
R10   ; back
D09   ; down
L01   ; $A, on to the ladder at column 1
D13   ; down to the bottom passage
R12   ; $B
D15   ; down the short ladder
R13   ; $C
L12   ; back
U13   ; up
R26   ; $2, $D
###
