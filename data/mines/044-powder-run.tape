; Mine 44 placed at column offset 0, row offset 0: the miner starts at (1, 3).
R03   ; two small charges
R09   ; beside the first wall
IV
L07   ; two steps back
W40
R10   ; $ dropped from the wall
R19   ; beside the dirt under the boulder
IV
L17
W60   ; the boulder drops into the pit
R37   ; over the bridge, $, to the ladder
D09   ; down to the second floor
L31   ; into the dirt under the stored charge
R33   ; two steps back: it lights
W45
L14   ; through the wall, the pickaxe, $, to the second crack
IX    ; break it
D15   ; drop to the third floor
R19   ; beside the wall, the charge picked up on the way
IV
L17   ; back to the ladder
U12   ; the shelf while it burns
R18   ; $
L17
D15
R27   ; beside the wall, the charge picked up on the way
IV
L25   ; back to the ladder
U12   ; the shelf while it burns
R26   ; $
L25
D15
R36   ; $, to the ladder
D21   ; down to the bottom floor
L02   ; push the loads into the pits, $, the last $
###
