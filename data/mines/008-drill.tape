; Mine 8 placed at column offset 5, row offset 6: the miner starts at (5, 9).
R07   ; both drills
ICR   ; drill the first wall
R09   ; $1
R10   ; to the ladder
U07   ; up to the top floor
R17   ; $4
L14   ; back to the second ladder
D09   ; down
L13   ; the third drill
R15   ; to the wall at column 11
ICR   ; drill it
R17   ; $2
ICR   ; drill the last wall
R19   ; $3
###
