#!/bin/sh
# Remakes the pack screenshots in docs/screenshots from a built tree:
#   tools/mines/screenshots.sh [BUILD_DIR]
# Each picture is a frame of a mine's own solution tape (the large mine's is a
# frame of its map view), so the same build always gives the same pictures.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
sim=$build/grutalha-sim
run=$build/run
out=$root/docs/screenshots
mkdir -p "$out"

# shot NUMBER FRAME NAME: frame FRAME of mine NUMBER played from its tape.
shot() {
    tape=$(ls "$root"/data/mines/$(printf %03d "$1")-*.tape)
    "$sim" --data "$run" --play-mine "$1" --tape "$tape" --shot "$2:$out/$3.png" >/dev/null
}

shot 1 60 mine-01-first-steps
shot 16 700 mine-16-flooded-gallery
shot 23 400 mine-23-hazard-maze
shot 41 330 mine-41-undertow
shot 44 1100 mine-44-powder-run
shot 50 900 mine-50-grutalha

# The large mines in the map view: start the life with Space, open the map
# with M, scroll right and down a while.
keys=$(mktemp)
trap 'rm -f "$keys"' EXIT
cat >"$keys" <<'KEYS'
20 tap 57 2
40 tap 50 2
60 press 77
90 press 80
110 release 77
120 release 80
KEYS
"$sim" --data "$run" --play-mine 25 --input "$keys" --frames 130 --shot "128:$out/mine-25-old-workings-map.png"
# Mine 49 further down, where the water ends beside the ladders to the bottom.
cat >"$keys" <<'KEYS'
20 tap 57 2
40 tap 50 2
60 press 80
60 press 77
95 release 77
150 release 80
KEYS
"$sim" --data "$run" --play-mine 49 --input "$keys" --frames 160 --shot "158:$out/mine-49-mother-lode-map.png"
echo "screenshots written to $out"
