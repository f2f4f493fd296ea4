; Mine 26 placed at column offset 0, row offset 0: the miner starts at (1, 3).
R03   ; the block
R10   ; dig in under the first rock
IZ    ; prop it with the block: this is the way back
R30   ; $3, $5, and $6 under the last rock
L08   ; back through the block to the soft column
D09   ; dig down to the second floor
R25   ; push both loads into the spike pits; the pickaxe
R44   ; over the false floor at column 30, on to $7
L36   ; back to the true breakable floor
IX    ; break it and drop to the third floor
R47   ; $8, the large charge and the drill
L31   ; to the breakable wall
IB    ; blast it with the large charge (nothing else in reach)
R34   ; out of reach
W40   ; it goes off
L16   ; $4, on to the little ladder
D17   ; down beside the sunken treasure
L15   ; $9 from the side
R16   ; back to the ladder
U15   ; and up
L02   ; under the rock (it shuts behind), to the long ladder
D21   ; down to the fourth floor
R10   ; the side pocket, before the rock at column 14 shuts it off
D23
R12   ; $A
L10
U21
R46   ; under two rocks, $2, $B, to the last ladder
D27   ; down to the bottom floor
L32   ; $1, to the wall under $C
ICL   ; drill it: $C drops into the way
L11   ; $C, $D, $E
###
