; Mine 40 placed at column offset 0, row offset 4: the miner starts at (1, 9).
R06   ; beside wall 1, the charge picked up on the way
IV    ; light it
L04   ; back to the ladder
U06   ; up to the shelf while it burns
R05   ; $
L04
D09
R12   ; beside wall 2, the charge picked up on the way
IV    ; light it
L10   ; back to the ladder
U06   ; up to the shelf while it burns
R11   ; $
L10
D09
R18   ; beside wall 3, the charge picked up on the way
IV    ; light it
L16   ; back to the ladder
U06   ; up to the shelf while it burns
R17   ; $
L16
D09
R24   ; beside wall 4, the charge picked up on the way
IV    ; light it
L22   ; back to the ladder
U06   ; up to the shelf while it burns
R23   ; $
L22
D09
R30   ; beside wall 5, the charge picked up on the way
IV    ; light it
L28   ; back to the ladder
U06   ; up to the shelf while it burns
R29   ; $
L28
D09
R36   ; the last $
###
