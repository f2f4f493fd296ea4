#!/bin/bash
# The real game on a virtual X server with an audio driver that finds no device
# (as on a machine without a sound card): it says so in one stderr line, plays
# silently on SDL's dummy driver, and ends with exit code 0 on SIGTERM.
# Usage: xvfb_no_audio.sh GAME RUNDIR
set -u
err=$(mktemp)
trap 'rm -f "$err"' EXIT
# A driver name SDL does not have: opening audio fails as with no sound card.
"$(dirname "$0")/../platform/xvfb_start.sh" "$1" "$2" no-such-driver "$err"
rc=$?
echo "stderr:"; cat "$err"
[ $rc -eq 0 ] || exit $rc
# A first start in a fresh home also says which files it copied there.
lines=$(grep -v ': copied ' "$err" | grep -c .)
grep -q "no audio device" "$err" || { echo "no word of the missing audio device on stderr"; exit 1; }
[ "$lines" -eq 1 ] || { echo "expected one line on stderr, got $lines"; exit 1; }
