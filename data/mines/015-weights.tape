; Mine 15 placed at column offset 2, row offset 4: the miner starts at (7, 8).
R09   ; to the left ladder
U06   ; up onto the left shelf
R11   ; push the heavy load off the shelf into the middle shaft
L06   ; back left; push l1 off the shelf into the small shaft
L05   ; and drop after it onto the full shaft
L02   ; $1; its rock drops into its place behind the miner
R12   ; push m1 and l2 into the middle shaft and walk over it
R18   ; push w2 into the right shaft
L16   ; back to the right ladder
U06   ; up onto the right shelf
R19   ; push m2 and l3 into the right shaft; drop after them
R22   ; $2
###
