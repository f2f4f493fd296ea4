; Mine 12 placed at column offset 1, row offset 3: the miner starts at (1, 3).
R22   ; along the top floor, the pickaxe on the way, to $1 at the far right
IX    ; break the floor under him
D11   ; fall down the shaft into the treasure room
L04   ; $4, $3 and $2
###
