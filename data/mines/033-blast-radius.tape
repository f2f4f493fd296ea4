; Mine 33 placed at column offset 4, row offset 5: the miner starts at (5, 8).
R08   ; the charges
R09   ; beside the first wall
IV    ; a small charge
L07   ; two steps back
W40
R10   ; $ dropped into the gallery
R13   ; beside the second wall
IB    ; the large charge
L11   ; two steps back
W45
R14   ; down through the broken floor
L13   ; beside the spider
IV    ; the last small charge
R15   ; away
W45
L10   ; $
R18   ; $
###
