; Mine 46 placed at column offset 0, row offset 0: the miner starts at (19, 1).
R22   ; the ladder
D04
L04   ; $, two charges, the pickaxe
R28   ; into the dirt under the stored charge
L26   ; two steps back: it lights
W45
R38   ; through the broken wall, $
L22
D10   ; the second floor
R29   ; beside the dirt under the boulder
IV
L27
W60
R38   ; over the bridge, $
L22
L07   ; $, over the near crack to the far one
IX    ; break it
D16   ; drop into the room below
L05   ; $
R22   ; $, back to the ladder
R29   ; beside the cracked wall
IV
L27   ; to the shelf ladder
U13
R28   ; $ while it burns
L27
D16
R38   ; through the wall, $
L22
D22   ; the bottom
R35   ; the last $
###
