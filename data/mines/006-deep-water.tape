; Mine 6 placed at column offset 2, row offset 5: the miner starts at (2, 6).
R10   ; $2
L04   ; back to the ladder
D08   ; down into the water
R12   ; to the air pocket
U07   ; up its ladder for the bottle
D08   ; back down
R22   ; on to $3 (the bottle refills his breath on the way)
L08   ; back left over the dip
D09   ; down for $1
###
