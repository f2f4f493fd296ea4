#!/bin/bash
# Two real games on one player folder: the second, which cannot open its window,
# tells the player so in a desktop dialog (a game started from the desktop's
# menu has no terminal), ends with code 1 once it is closed, and leaves the
# first game running. So does a third that shares only the settings folder
# with the first.
# Usage: xvfb_lock_dialog.sh GAME RUNDIR
set -u
game=$1
rundir=$2
for c in xvfb-run xdotool xwininfo openbox; do command -v $c >/dev/null || { echo "no $c: skipped"; exit 77; }; done
inner=$(mktemp)
home=$(mktemp -d)
trap 'rm -rf "$inner" "$home"' EXIT
cat >"$inner" <<'INNER'
set -u
cd "$2"
user=$3/player
# A window manager gives the dialog the keyboard, as on a desktop.
openbox >/dev/null 2>&1 &
SDL_AUDIODRIVER=dummy "$1" --user-dir "$user" >"$3/out1.txt" 2>&1 &
first=$!
wid=$(timeout 40 xdotool search --sync --name '^Grutalha$' | head -1)
[ -n "$wid" ] || { echo "the first window never appeared"; kill -9 $first; exit 1; }
fail=0
# The second game on the same folder; the third shares only its settings
# folder with the first (reached through a link), its saves elsewhere.
mkdir -p "$3/cfg"
ln -s "$user" "$3/cfg/grutalha"
for n in 2 3; do
if [ $n = 2 ]; then
  SDL_AUDIODRIVER=dummy "$1" --user-dir "$user" >"$3/out$n.txt" 2>&1 &
  busy=$user
else
  HOME="$3" XDG_CONFIG_HOME="$3/cfg" XDG_DATA_HOME="$3/data3" GRUTALHA_USER_DIR= SDL_AUDIODRIVER=dummy "$1" \
    >"$3/out$n.txt" 2>&1 &
  busy=$3/cfg/grutalha
fi
second=$!
# The dialog: a window of that title without the game's class.
dialog=""
for _ in $(seq 100); do
  dialog=$(xwininfo -root -tree | awk '/"Grutalha": \(\)/ {print $1; exit}')
  [ -n "$dialog" ] && break
  kill -0 $second 2>/dev/null || break
  sleep 0.1
done
if [ -z "$dialog" ]; then echo "FAIL: game $n showed no dialog"; fail=1; kill -9 $second 2>/dev/null
else
  xdotool windowactivate --sync "$dialog" 2>/dev/null; xdotool key Return
fi
for _ in $(seq 50); do kill -0 $second 2>/dev/null || break; sleep 0.1; done
if kill -0 $second 2>/dev/null; then echo "FAIL: game $n did not end when its dialog was closed"; kill -9 $second; fail=1
else
  wait $second; rc=$?
  [ $rc = 1 ] || { echo "FAIL: game $n ended with $rc, not 1"; fail=1; }
fi
grep -q "Grutalha is already running with the player folder $busy" "$3/out$n.txt" ||
  { echo "FAIL: game $n's line:"; cat "$3/out$n.txt"; fail=1; }
done
kill -0 $first 2>/dev/null || { echo "FAIL: the first game did not keep running"; fail=1; }
kill -TERM $first; wait $first
exit $fail
INNER
xvfb-run -a -s "-screen 0 1024x768x24" bash "$inner" "$game" "$rundir" "$home" || exit 1
echo ok
