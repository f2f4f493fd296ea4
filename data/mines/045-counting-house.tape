; Mine 45 placed at column offset 0, row offset 0: the miner starts at (1, 3).
R07   ; the store
R13   ; beside the dirt under the boulder
IV
L11
W60   ; it drops into the pit
R45   ; over it, through the gate, $, to the ladder
D10   ; down to the second floor
L36   ; $, to the short ladder
D11   ; down to the passage
L30   ; the cell beside both spiders
IB    ; the large charge
R32   ; two steps back
W45
L29   ; through the broken rock
D12
L25   ; to the ladder
U10   ; up for $
L24   ; $
R25
D12
L13   ; over the first crack to the second
IX    ; break it
D17   ; drop to the third floor
L09   ; beside the wall with $ on top
IV
R11   ; two steps back
W40
L06   ; $ dropped from the wall, to the boulder
ICL   ; drill it
L03   ; the ladder
D24   ; down to the bottom floor
L02   ; into the dirt under the boulder
IZ    ; the block holds it
L01   ; $
R21   ; $, to the ladder
U17   ; up into $ behind the cracked wall
D24
R29   ; through the gate, the last $
###
