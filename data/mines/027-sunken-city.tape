; Mine 27 placed at column offset 0, row offset 0: the miner starts at (1, 3).
R06   ; the first bottle, to the dock ladder
D15   ; down into the water, through the roof hatch of the first tower
L05   ; $1
R16   ; over the sand (the rock drops behind) and down the hole
R17   ; the second bottle
L06   ; $2, down the hole at column 6
R16   ; under the two rocks, $3, down the hole at 16
L06   ; $4 beside the resting rock
R18   ; out of the street door
R29   ; push the medium and the light load into the pits; $5
R40   ; into the middle tower, $6
U25   ; up the first ladder
L32   ; $7
U19
R40
U13
L33
U07   ; into the dome: air again
R39   ; $F
L31   ; $8
R41
U05   ; up the little ladder
R47   ; over the bridge and down the hatch of the last tower
R54   ; $9, the third bottle
R56   ; down the hole
L47   ; under the rocks, $A, down the hole
R53   ; $B
R56
D25   ; dig down into the crypt
R57   ; $D
L48   ; $G
###
