; Mine 1 placed at column offset 6, row offset 6: the miner starts at (6, 7).
R16   ; along the top floor: $1, dig through the two grounds, $2, on to column 16
D09   ; dig down twice
L07   ; left along the lower floor to $3
###
