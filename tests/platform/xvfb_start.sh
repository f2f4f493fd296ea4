#!/bin/bash
# The real game in a real window on a virtual X server: it opens its window,
# runs, and ends with exit code 0 when it gets SIGTERM.
# Usage: xvfb_start.sh GAME RUNDIR [SDL_AUDIODRIVER [STDERR_FILE]]
set -u
game=$1
rundir=$2
audio=${3:-dummy}
errfile=${4:-/dev/stderr}
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb/xdotool: skipped"; exit 77; }

inner=$(mktemp)
home=$(mktemp -d)  # the player's files of this run, never the tester's own
trap 'rm -rf "$inner" "$home"' EXIT
cat >"$inner" <<'INNER'
set -u
cd "$2"
HOME="$5" XDG_CONFIG_HOME= XDG_DATA_HOME= GRUTALHA_USER_DIR= SDL_AUDIODRIVER="$3" "$1" 2>>"$4" &
pid=$!
if ! timeout 40 xdotool search --sync --name '^Grutalha$' >/dev/null; then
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
xvfb-run -a -s "-screen 0 800x600x24" bash "$inner" "$game" "$rundir" "$audio" "$errfile" "$home"
