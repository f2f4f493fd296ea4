; Mine 16 placed at column offset 0, row offset 0: the miner starts at (1, 1).
R06   ; $3
R10   ; the ladder
D03   ; down into the dry tunnel
R14   ; $1
R18   ; the ladder beside the water shaft
R19   ; the first bottle at the foot of the shaft
L18   ; back to the ladder
L10   ; back along the tunnel
U01   ; up to the top floor
R12   ; behind the two light loads
R18   ; push them into the shaft: it fills level
R24   ; across the flooded top to $5
R29   ; the long ladder
D05   ; down to the top gallery
L22   ; $6
L16   ; the niche ladder
D07   ; down
R17   ; $4
L16   ; back
U05   ; and up
L05   ; push the heavy load into its shaft, on to $2
L01   ; the ladder at column 1
D09   ; down to the middle gallery
R08   ; push the light loads into the shaft
R15   ; the niche ladder
D11   ; down
R16   ; the second bottle
L15   ; back
U09   ; and up
R24   ; $7
R28   ; $8
R30   ; the ladder at column 30
D13   ; down to the bottom gallery
L25   ; $9
L17   ; push the medium load and the light one into the shaft
L08   ; $A
L03   ; the last ladder
D15   ; down
L01   ; $D
###
