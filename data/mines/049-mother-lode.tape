; Mine 49 placed at column offset 0, row offset 0: the miner starts at (1, 4).
R03   ; to the ladder
U02   ; up to the ledge
R07   ; drop in behind the light load
R11   ; the heavy load into the first pit
R15   ; the second light load into the second pit
R21   ; the first store: two small charges, a large one, a pickaxe, a block
R27   ; beside the wall with $ on top
IV
L25   ; two steps back
W40
R28   ; $ dropped from the wall
R45   ; beside the dirt under the boulder
IV
L43   ; two steps back
W60   ; the boulder drops into the pit
R67   ; through the gate, over the bridge, $, to the ladder
D11
D12   ; down the short ladder to the passage
L61   ; the cell beside both spiders
IB    ; the large charge
R63   ; two steps back
W45
L60   ; through the broken rock
D13
L55   ; the second store: two small charges, a drill, a bottle
L51   ; beside the wall
IV
R53   ; back to the ladder
U10   ; the shelf while it burns
L52   ; $
R53
D13
L37   ; over the near crack to the far one
IX    ; break it
D19   ; drop through
L33   ; into the dirt under the stored charge
R35   ; two steps back: it lights
W45
L22   ; the load into the pit
L15   ; beside the spider
IV
R17   ; two steps back
W45
L03   ; $, to the hole
D27   ; down to the fourth floor
R20   ; the pocket ladder
D30   ; down into the pocket
R24   ; $ and the second bottle
L20
U27
R44   ; $, $, out of the water, to the ladder
D35   ; down to the bottom floor
R47   ; the ladder up
U27   ; $ behind the cracked wall
D35
R62   ; into the dirt under the boulder
IZ    ; the block holds it
R66   ; $ in the right room
L30   ; back through the block, $
L21   ; beside the boulder
ICL   ; drill it
L03   ; through the left gate, the last $
###
