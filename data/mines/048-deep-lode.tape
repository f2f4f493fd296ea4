; Mine 48 placed at column offset 0, row offset 0: the miner starts at (1, 4).
R03   ; to the ladder
U02   ; up to the ledge
R07   ; drop in behind the light load
R11   ; the heavy load into the first pit
R15   ; the second light load into the second pit
R57   ; the store, $, through the gate, $, to the ladder
D11
D12   ; down the short ladder to the passage
L51   ; the cell beside both spiders
IB    ; the large charge
R53   ; two steps back
W45
L50   ; through the broken rock
D13
L42   ; beside the wall
IV
R44   ; back to the ladder
U10   ; the shelf while it burns
L43   ; $
R44
D13
L33   ; beside the wall with $ on top
IV
R35   ; two steps back
W40
L32   ; $ dropped from the wall
L18   ; over the near crack to the far one
IX    ; break it
D19   ; drop through
R21   ; into the dirt under the stored charge
L19   ; two steps back: it lights
W45
R32   ; the load into the pit
R39   ; beside the dirt under the boulder
IV
L37   ; two steps back
W60   ; the boulder drops into the pit
R55   ; $, to the ladder
D26
R56   ; into the dirt under the boulder
IZ    ; the block holds it
R58   ; $ in the right room
L46   ; beside the boulder
ICL   ; drill it
L03   ; $, through the left gate, the last $
###
