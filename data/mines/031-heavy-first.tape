; Mine 31 placed at column offset 4, row offset 4: the miner starts at (6, 7).
L05   ; to the ladder
U05   ; up to the top gallery
R10   ; drop through the gap behind the first load
R13   ; push the heavy load into the first pit
R17   ; the light load into the second pit
R18   ; over it, to the ladder
U05   ; up to the top shelf
L17   ; $
R18
D10   ; down to the bottom
L05   ; the last $
###
