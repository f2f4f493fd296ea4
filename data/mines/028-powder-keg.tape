; Mine 28 placed at column offset 0, row offset 0: the miner starts at (1, 3).
R04   ; the large charge and both small ones
R08   ; next to the wall
IV    ; light a small charge
L06   ; out of reach
W40   ; the wall goes; the charge that stood on it is now burning
W50   ; and goes off too
R11   ; $1
R16   ; the block, $2
R26   ; dig out the sand under the charge and keep going: $3, the ladder
D10   ; down to the second floor
L20   ; $4
IZ    ; prop its charge with the block
L04   ; $5 (its charge is lit now, run), the pickaxe, $6
IX    ; break the floor and drop to the third floor
R29   ; $9, next to the wall over the keg
IV    ; a small charge: it blasts only its own row
L27
W40
R40   ; $7 and $8 on top of the keg
IB    ; the large charge: the floor at 40 and the wall beside it below, at once
L38
W40
R40   ; drop into the hole
R43   ; $B, and down the shaft at 43
L24   ; $A, the last small charge, $F, past the charge at the head of the
      ; fuse to $C
R26
IV    ; light the small charge beside the large one: it sets the fuse off
R31   ; out of reach
W50   ; the fuse burns left under the gallery, blasts the spikes away and
      ; opens the vault
L04   ; drop into the burnt-out fuse and walk on to $G
###
