; Mine 11 placed at column offset 5, row offset 6: the miner starts at (5, 6).
R06   ; the small charge
R07   ; to the left ladder
D08   ; down
L05   ; $1
R07   ; back to the ladder
U06   ; and up
R10   ; next to the fire
IV    ; light the charge
L08   ; out of reach
W40   ; it goes off; the rock stays on the spikes
R17   ; over the rock, $2, to the right ladder
D08   ; down
L12   ; $3 and $4, next to the spikes
R17   ; back to the ladder
U06   ; up
R19   ; over the shaft: drop onto $5
D08   ; take it
###
