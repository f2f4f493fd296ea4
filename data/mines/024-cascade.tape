; Mine 24 placed at column offset 0, row offset 0: the miner starts at (1, 22).
R09   ; a small charge; through the fuse and the old block to $5
L06   ; back to the foot of the fuse
IV    ; light it
L04   ; out of reach
W32   ; the stair goes off; $C drops down its shaft
R14   ; $C
R19   ; a small charge, $3
R25
R28   ; dig the floor under the large charge and run
W50   ; it goes off and clears the shaft
L22
U09   ; up to the shelf gallery
R24
IV    ; light a small charge beside the stored one
L22
W32   ; the shelf breaks; $E drops down the shaft
D22
R26   ; $E
R29
R31   ; the ladder
U11
R32
IV    ; set off the line of charges
L31
D13   ; down out of reach
W40   ; the shelf goes; the treasures rain down
W80
D22
R47   ; the rain, $D
###
