; Mine 36 placed at column offset 3, row offset 2: the miner starts at (4, 3).
R11   ; the drills, to the ladder
D11   ; down to the bottom gallery
L04   ; $ at the left end
R11   ; back to the ladder
U07   ; up to the plugs
ICL   ; drill the left plug: the boulder shuts the gallery
ICR   ; drill the right plug: the boulder bridges the pit
W30
D10
L10   ; off the ladder onto the boulder, $
R11
D11
R19   ; $ on the bridge, $ at the right end
###
