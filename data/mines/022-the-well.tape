; Mine 22 placed at column offset 0, row offset 0: the miner starts at (2, 1).
R05   ; a block
R09   ; $2
R17   ; the other block
R21   ; $3
L12   ; the top of the ladder
D09   ; down to the second level
L07   ; dig the sill under the rocks
IZ    ; drop a block: the rocks rest on it
L02   ; $4, $5
R12   ; back through the block to the ladder
D15
R14   ; up to the loads
R15   ; push them: the front one drops into the pit
R16   ; and the second fills it
R22   ; the drill, $6
L12
D21
L05   ; dig the second sill
IZ    ; the last block
L01   ; $7, the oxygen bottle
R12
D27
R17   ; $8, beside the breakable sill
ICR   ; drill it: the rocks pour down the shaft
W40   ; let them settle in the pit below
L12
D33
R22   ; over the filled pit, through the old prop, $9; down into the water
L02   ; $A, $C, $E
###
