; Mine 21 placed at column offset 0, row offset 0: the miner starts at (1, 8).
R03   ; the foot of the ladder
U03   ; up to the alcove
L00   ; $3
R03
D08
R11   ; dig under the rock ($2); it shuts the way back
R14   ; up to the loads
R15   ; push: the front load drops into the shaft
R16   ; push again: the shaft is full
R26   ; $4, dig into the earth field short of the rock
D11   ; dig down
L24   ; $2
D15
R32   ; $5, under the rock at column 31: it drops behind
D17   ; down beside it, not under it
L31   ; $6
R34   ; the ladder
U08
R36
U02   ; the upper gallery
R48   ; $8, the pickaxe; drop down the shaft
R58   ; $3 at the far end
L53
IX    ; break the floor and drop into the pit
D14
R58   ; $7
D16   ; $A
L50   ; $9
###
