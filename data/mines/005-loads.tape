; Mine 5 placed at column offset 6, row offset 6: the miner starts at (6, 7).
R18   ; push the two light loads into the first shaft, the heavy load into the
      ; second, the medium load and the light one into the third, on to $2
###
