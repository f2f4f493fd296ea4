#!/bin/bash
# The real game on a virtual X server with an audio driver that finds no device
# (as on a machine without a sound card): it says so in one stderr line, plays
# silently on SDL's dummy driver, and ends with exit code 0 on SIGTERM.
# Usage: xvfb_no_audio.sh GAME RUNDIR
set -u
game=$1
rundir=$2
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb/xdotool: skipped"; exit 77; }

inner=$(mktemp)
err=$(mktemp)
trap 'rm -f "$inner" "$err"' EXIT
cat >"$inner" <<'INNER'
set -u
cd "$2"
# A driver name SDL does not have: opening audio fails as with no sound card.
SDL_AUDIODRIVER=no-such-driver "$1" 2>"$3" &
pid=$!
if ! timeout 20 xdotool search --sync --name '^Grutalha$' >/dev/null; then
  echo "the window never appeared"; kill -9 $pid; exit 1
fi
sleep 1
kill -0 $pid || { echo "the game ended by itself"; exit 1; }
kill -TERM $pid
for i in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $pid 2>/dev/null; then echo "still running 10 s after SIGTERM"; kill -9 $pid; exit 1; fi
wait $pid
rc=$?
echo "exit code $rc"
exit $rc
INNER
xvfb-run -a -s "-screen 0 800x600x24" bash "$inner" "$game" "$rundir" "$err"
rc=$?
echo "stderr:"; cat "$err"
[ $rc -eq 0 ] || exit $rc
lines=$(grep -c . "$err")
grep -q "no audio device" "$err" || { echo "no word of the missing audio device on stderr"; exit 1; }
[ "$lines" -eq 1 ] || { echo "expected one line on stderr, got $lines"; exit 1; }
