; Mine 9 placed at column offset 5, row offset 6: the miner starts at (5, 7).
R07   ; the small and the large charge
R09   ; next to the wall
IV    ; light the small charge
L06   ; out of reach
W40   ; it goes off; $1 drops
R14   ; $1, on to the breakable floor
IB    ; light the large charge
L11   ; out of reach
W40   ; it goes off
R14   ; back; fall through the hole
D09   ; dig down for $2
R18   ; $3
###
