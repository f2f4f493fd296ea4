; Mine 10 placed at column offset 8, row offset 6: the miner starts at (9, 7).
R12   ; the block, then dig in under the rock
IZ    ; drop the block: the rock will rest on it
R16   ; the pickaxe and $1
L08   ; back through the block to the far left
IX    ; break the floor
D09   ; dig down for $2
###
