; Mine 29 placed at column offset 0, row offset 0: the miner starts at (40, 3).
L24
D07
R36
D11
L28   ; $A
R32
D15
L28   ; a drill
R36
D19
L32   ; a drill
R36
D23
L28
D27
L24
U19
L12
U15
R16
R17
ICR   ; drill the wall
R20   ; $8
L12
D19
R24
D23
L20
L19
ICL   ; drill the wall
L16   ; $5
R24
D27
L16
D31
L12
D35
R16   ; the pickaxe
R20
U31
R32
U27
R40   ; a drill
R44
D31
R48
D39
L40   ; $B
R48
U35
R52
U27
R53
ICR   ; drill the wall
R56   ; $6
L52
U19
R56
U15
R64
D19
L60   ; $C
R72
D23
R76
D27
IX    ; break the floor: the last pocket
D31   ; $F
###
