; Mine 7 placed at column offset 6, row offset 4: the miner starts at (12, 5).
L06   ; the first pickaxe
R18   ; $1
L12   ; over the breakable floor
IX    ; break it and drop to row 3
L06   ; $2
R15   ; the second pickaxe
R17   ; over the next breakable floor
IX    ; break it and drop to row 5
R18   ; $3
L06   ; the third pickaxe
R09   ; over the last breakable floor
IX    ; break it and drop to row 7
R18   ; $4
###
