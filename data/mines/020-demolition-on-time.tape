; Mine 20 placed at column offset 0, row offset 0: the miner starts at (1, 2).
R04   ; a small and a large charge
R06   ; $3
R09   ; next to the spikes
IV    ; light a small charge
L07   ; out of reach
W36   ; it goes off; $6 drops
R13   ; $6, $4
R17   ; the second small charge, on to the charged wall
IV    ; light it
L14   ; well back: the chain ends in a large blast
W40   ; small, buried small, buried large
R22   ; $7
R25   ; over the ladder
D07   ; down to the second floor
L16   ; $5
L13   ; next to the ground under the buried charge
L12   ; dig it out from under the charge
R15   ; step back: the charge is burning
W45   ; it opens the west room
L08   ; $9
L06   ; the third small charge
R25   ; back to the ladder
U02   ; up to the top floor
R26   ; next to the spider
IV    ; light the charge
L23   ; out of reach
W36   ; it goes off
R29   ; $D
L25   ; back to the ladder
D07   ; down
L20   ; over the cracked floor
IB    ; light the large charge
R23   ; out of reach
W36   ; it goes off
L20   ; fall through the hole to the third floor
L12   ; $8
L05   ; $A
R28   ; back east
R29   ; dig out the ground under the charge by the fire
L26   ; step back
W45   ; the fire is gone
R32   ; $B
R33   ; the ladder
D17   ; down to the bottom floor
L22   ; $2, $C
R37   ; $E
###
