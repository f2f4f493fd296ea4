; Mine 18 placed at column offset 0, row offset 0: the miner starts at (1, 2).
R07   ; the shed: two pickaxes and two drills
R09   ; $3
R11   ; the ladder
U01   ; up
R13   ; over the low wall, down the far side
R16   ; $5
R28   ; $8
L22   ; back over the breakable floor
IX    ; break it: down to the second floor
L15   ; to the wall of the west room
ICL   ; drill it
L03   ; $6, a pickaxe, a drill, $9
R18   ; $4
R32   ; over the breakable floor to the ladder
D10   ; down to the third floor
R34   ; $7
L25   ; $2, on to the rock across the way
ICL   ; drill it
L06   ; $A, on to the breakable floor
L02   ; $B
R06   ; back
IX    ; break through to the fourth floor
L02   ; $4
R14   ; to the wall
ICR   ; drill it
R33   ; $C, over the breakable floor, $9
L28   ; back
IX    ; break through to the bottom floor
L03   ; $D
R33   ; $E
###
