; Mine 23 placed at column offset 0, row offset 0: the miner starts at (1, 3).
R06   ; a small charge, over the ladder
D08
L02   ; $3
R17   ; a small charge
L06
U03
R11   ; beside the fire
IV
L09   ; out of reach
W32
R29   ; $4, up to the spikes
IV
L27
W32
R33   ; $6
L26
D08
R37   ; $5, the large charge
L24   ; beside the spider in the hole
IB
R26
W32
L23   ; drop through the hole
R30   ; a small charge
L21   ; beside the fire
IV
R23
W32
L15   ; $7
R17
D18
L02   ; a small charge, $8
R24   ; beside the spikes
IV
L22
W32
R28   ; drop through
L22   ; the large charge
R34   ; a small charge, $9
IB    ; the fire in the ladder's mouth
L32
W32
R35   ; drop onto the ladder
D28
L13   ; $C
IV    ; the spikes
R15
W32
L05   ; $E
###
