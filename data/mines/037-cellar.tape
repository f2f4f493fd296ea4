; Mine 37 placed at column offset 3, row offset 5: the miner starts at (4, 6).
R08   ; one of each tool
R16   ; beside the cracked wall
ICR   ; drill it
R17   ; step into the drilled cell
IV    ; light the charge beside the spider
L15   ; two steps back
W45
R19   ; $
L14   ; over the second cracked floor
IX    ; break it and drop to the bottom gallery
L07   ; into the dirt under the boulder
IZ    ; the block holds it
L04   ; $
R19   ; back through the block, through the other dirt, the last $
###
