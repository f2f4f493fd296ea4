#!/bin/bash
# The player's own keys in the real window, with "left = A" under [keys]:
#  - in play, A walks the miner left and the Left arrow no longer does (the
#    scene above the status bar, in F12 screenshots, changes after A only);
#  - in the main menu, A moves the selection and Left does not (from the first
#    entry, left wraps to the last, quit, which Enter then chooses).
# A tap shorter than a frame (xdotool's key, down and up at once) counts: Up
# from the first entry wraps to quit, which a tapped Enter chooses.
# A line that cannot be used says so in one line, and options.ini keeps the
# player's lines.
# Usage: xvfb_keys.sh GAME RUNDIR PNG_DIFF
set -u
game=$(realpath "$1")
rundir=$(realpath "$2")
png_diff=$(realpath "$3")
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb/xdotool: skipped"; exit 77; }
inner=$(mktemp)
home=$(mktemp -d)
trap 'rm -rf "$inner" "$home"' EXIT
mkdir -p "$home/.config/grutalha"
printf '[keys]\nleft = A\nright = NoSuchKey\n' >"$home/.config/grutalha/options.ini"
cat >"$inner" <<'INNER'
set -u
game=$1; rundir=$2; home=$3; png_diff=$4
fail() { echo "FAIL: $*"; kill -9 $pid 2>/dev/null; exit 1; }
start() {
  (cd "$rundir" && exec env HOME="$home" XDG_CONFIG_HOME= XDG_DATA_HOME= GRUTALHA_USER_DIR= SDL_AUDIODRIVER=dummy \
     "$game" >>"$home/out.txt" 2>&1) &
  pid=$!
  timeout 40 xdotool search --sync --name '^Grutalha$' >/dev/null || fail "the window never appeared"
  sleep 1.5
}
# Each key is held for a few frames: the game reads the keys held at each frame.
hold() { xdotool keydown "$1"; sleep "$2"; xdotool keyup "$1"; sleep 0.5; }
shot() { xdotool key F12; sleep 0.7; ls -t "$home"/.local/share/grutalha/screenshots/*.png | head -1; }
# Pixels that changed in the mine (the 540 rows above the status bar).
changed() { "$png_diff" "$1" "$2" 540 || fail "cannot compare the screenshots"; }

# In play: a new game on the first mine, whose miner starts at the left wall;
# he walks right with the Right arrow (not moved), then Left, then A.
start
hold Return 0.2
sleep 6            # the life starts after 5 s without a key
hold Right 0.2
before=$(shot)
hold Left 0.3
after_left=$(shot)
hold a 0.3
after_a=$(shot)
left=$(changed "$before" "$after_left")
a=$(changed "$after_left" "$after_a")
echo "pixels changed in the mine: $left after Left, $a after A"
[ "$left" -lt 200 ] || fail "the Left arrow still walks the miner"
[ "$a" -gt 300 ] || fail "A does not walk the miner left"
kill -TERM $pid; wait $pid

# In the main menu: only A on quit, then Enter, ends the game. Were Left still
# walking left, the two Lefts and A would end on entry 6; were A not, Enter
# would open the editor.
start
for k in Left Left a Return; do hold $k 0.2; done
for i in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && fail "A did not move the menu's selection onto quit"
wait $pid || fail "exit code $?"

start
xdotool key Up; sleep 0.5; xdotool key Return
for i in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && fail "quick taps of Up and Enter did not reach the menu"
wait $pid || fail "exit code $?"
exit 0
INNER
xvfb-run -a -s "-screen 0 1024x768x24" bash "$inner" "$game" "$rundir" "$home" "$png_diff" || { cat "$home/out.txt"; exit 1; }
cat "$home/out.txt"
[ "$(grep -c 'options.ini: \[keys\]' "$home/out.txt")" -eq 3 ] &&
  grep -q 'right = NoSuchKey: "NoSuchKey" is no name known; using Right, Keypad 6' "$home/out.txt" ||
  { echo "FAIL: expected one line about the unknown key at each start"; exit 1; }
grep -q '^left = A$' "$home/.config/grutalha/options.ini" && grep -q '^right = NoSuchKey$' "$home/.config/grutalha/options.ini" ||
  { echo "FAIL: options.ini lost the player's [keys] lines"; cat "$home/.config/grutalha/options.ini"; exit 1; }
echo ok
