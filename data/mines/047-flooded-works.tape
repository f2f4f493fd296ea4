; Mine 47 placed at column offset 0, row offset 0: the miner starts at (1, 3).
R05   ; the store: three small charges and a block
R11   ; beside the wall with $ on top
IV
L09   ; two steps back
W40
R12   ; $ dropped from the wall
R21   ; beside the dirt under the boulder
IV
L19   ; two steps back
W60   ; the boulder drops into the pit
R53   ; over the bridge, $, through the gate, $, to the ladder
D10   ; down into the flooded second floor
L50   ; the first bottle
L39   ; into the dirt under the stored charge
R41   ; two steps back: it lights
W45
L22   ; the load into the pit
L04   ; $, to the hole at the end
D17   ; down to the third floor
R10   ; the pocket ladder
D20   ; down into the pocket
R14   ; $ and the second bottle
L10
U17
R21   ; beside the spider
IV
L19   ; two steps back
W45
R50   ; $, $, to the ladder
D24   ; down to the dry bottom floor
R52   ; into the dirt under the boulder
IZ    ; the block holds it
R54   ; $ in the right room
L30   ; back through the block, $
L05   ; through the left gate, the last $
###
