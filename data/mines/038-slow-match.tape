; Mine 38 placed at column offset 0, row offset 6: the miner starts at (1, 9).
R03   ; the ladder
U07   ; up to the top gallery
R06   ; $ over the first charge
L03
D09
R06   ; into the dirt under the first charge
L04   ; two steps back: the charge lights
W45
R12   ; through the broken wall, into the dirt under the second
L10   ; two steps back
W45
R15   ; through the second wall to the ladder
U07
L14   ; $ where the spider was guarding
R15
D09
R21   ; under the third charge, the last $
###
