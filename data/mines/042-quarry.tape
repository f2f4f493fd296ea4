; Mine 42 placed at column offset 0, row offset 0: the miner starts at (1, 3).
R02   ; the ladder
U01   ; up to the ledge
R06   ; drop in behind the light load
R10   ; the heavy load into the first pit
R14   ; the second light load into the second pit
R34   ; the block, $, to the ladder
D09   ; down to the second floor
L27   ; the drill, to the ladder
D15   ; down to the bottom floor
L23   ; to the ladder up
U09   ; $ behind the cracked wall
D15
L20   ; beside the boulder
ICL   ; drill it
L06   ; $, into the dirt under the boulder
IZ    ; the block holds it
L03   ; $
R32   ; back through the block, right through the other dirt, the last $
###
