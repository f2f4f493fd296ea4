; Mine 32 placed at column offset 2, row offset 6: the miner starts at (3, 7).
R08   ; the ladder
D09   ; down into the water
R17   ; the bottle first
L03   ; $ at the left end
R20   ; through the dirt under the boulder, the last $
###
