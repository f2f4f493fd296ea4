; Mine 50 placed at column offset 0, row offset 0: the miner starts at (2, 3).
; -- the entrance
R04   ; the first block
R22   ; under the rock at 8, $1, push the heavy load into the pit, $2
R26   ; to the ladder
D09   ; down to the second floor
L08   ; push the medium and the light load into the spider pit, $3, dig in
      ; under the rock at 8
IZ    ; prop it with the block
L04   ; $4
R10   ; back through the block to the ladder
D15   ; down to the third floor
L06   ; $5
R29   ; the first small charge, to the wall
IV    ; light it
L27   ; out of reach
W40
; -- the powder store
R44   ; through the wall: the large charge, the second block, $6
IZ    ; prop the charge over $6
R60   ; $7 (its charge is lit now: keep going), to the ladder
U09   ; up to the fourth floor
R63   ; to the ladder of the bell tower
U03   ; up
L41   ; push the light and the medium load into the spike pit, $1, the
      ; pickaxe, the heavy load into the last pit, $2
R63   ; back to the ladder
D09
R76   ; dig the sand under the charge at 66 and run: the second small
      ; charge, $8
R78   ; to the wall over the keg
IV    ; a small charge: it blasts only its own row
L76
W40
R96   ; over the keg: $9, $A
L95
IX    ; break the floor and drop into the water
; -- the flooded galleries
L90
U22   ; the only bottle
D25
L62   ; under the rock at 80, $B, to the ladder
D31
L22   ; push the two light loads into the pits, $C in the air pocket, $D
D37
L04   ; $E
D43   ; out of the water, into the deep vault
; -- the deep vault
R19   ; the drill and the last small charge, to the spider
IV    ; blast it
L17
W40
R29
ICR   ; drill the wall; the treasure on it drops into the way
R58   ; take it, on to the ladder
D50
R84   ; push the medium and the light load into the fire and the spikes, $D
IB    ; the large charge
L82
W40
R84   ; drop into the hole
R90   ; $E, and down the shaft
R96   ; $G
L83   ; $F
###
