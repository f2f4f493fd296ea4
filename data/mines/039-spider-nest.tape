; Mine 39 placed at column offset 0, row offset 2: the miner starts at (1, 8).
R04   ; the charges
R06   ; the ladder
D09   ; down to the passage
R12   ; beside the two spiders
IB    ; the large charge
L10   ; two steps back
W45
R13   ; through the broken rock
D10   ; down the hole to the bottom gallery
R23   ; to the ladder
R24   ; $
L23
U08   ; up to the top gallery
L21   ; beside the third spider
IV    ; the small charge
R23   ; away
W45
L16   ; $ dropped from the spider, $
###
