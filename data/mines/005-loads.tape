; Mine 5 placed at column offset 5, row offset 5: the miner starts at (6, 6).
L05 D09 ; down the left ladder to the lower floor
R14     ; $3; the barrel pushes a crate into the first hole, the second crate
        ; into the next and drops into the last; on to the right ladder
U08 R15 ; $2 in the niche over the boulder
L14 U06 ; back to the ladder and up to the top floor
L12     ; push the weight left into the pit
R14 D09 ; down the right ladder again
L05 U06 ; left along the lower floor and up to the start
R19     ; push the three crates right over the filled pit into the shaft, $5
###
