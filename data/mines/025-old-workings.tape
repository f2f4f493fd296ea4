; Mine 25 placed at column offset 0, row offset 0: the miner starts at (2, 5).
L01   ; $2
R04   ; the block
R07
D10   ; dig down
R13   ; $6, $4 on the way
U05
R26   ; $5
R27   ; push the medium load and the light one
R28   ; the light one drops into the gap
R29   ; the medium one fills it
R44   ; the pickaxe, $7, $8
IX    ; break the floor: down the shaft to the lower level
R48
U05   ; up into the powder store
L47   ; a small charge
R52   ; another; beside the fire
IV
L50
W32
R57   ; a drill; beside the stored charge
IV
L55
W40
R67   ; $9, a drill, the large charge, $E; down the shaft
L59   ; $A
ICL   ; drill the wall
W16
L54   ; dig under the rock and run
ICL   ; drill the second wall
W16
L40   ; $B
D28
L37   ; dig the sill under the rocks
IZ    ; prop them with the block
L33   ; the bottle, $C, $D
R40
U20
R41
L31
IB    ; the large charge beside the spider's shaft
R33
W40
L30   ; drop onto the ladder
D35
L01   ; $6, into the flooded drift: $9, $A, $B, $G
###
