#!/bin/bash
# The player's own keys in the real window: with "left = A" under [keys], the
# Left arrow no longer moves the main menu's selection and A does (from the first
# entry, left wraps to the last, quit, which Enter then chooses). A line that
# cannot be used says so in one line, and options.ini keeps the player's lines.
# Usage: xvfb_keys.sh GAME RUNDIR
set -u
game=$(realpath "$1")
rundir=$(realpath "$2")
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb/xdotool: skipped"; exit 77; }
inner=$(mktemp)
home=$(mktemp -d)
trap 'rm -rf "$inner" "$home"' EXIT
mkdir -p "$home/.config/grutalha"
printf '[keys]\nleft = A\nright = NoSuchKey\n' >"$home/.config/grutalha/options.ini"
cat >"$inner" <<'INNER'
set -u
cd "$2"
HOME="$3" XDG_CONFIG_HOME= XDG_DATA_HOME= GRUTALHA_USER_DIR= SDL_AUDIODRIVER=dummy "$1" >"$3/out.txt" 2>&1 &
pid=$!
wid=$(timeout 40 xdotool search --sync --name '^Grutalha$' | head -1)
[ -n "$wid" ] || { echo "the window never appeared"; kill -9 $pid; exit 1; }
sleep 1.5
# Only A on quit, and Enter, end the game: were Left still walking left, the two
# Lefts and A would end on entry 6; were A not, Enter would open the editor.
# Each key is held for a few frames: the menu reads the keys held at each frame.
for k in Left Left a Return; do xdotool keydown $k; sleep 0.2; xdotool keyup $k; sleep 0.3; done
for i in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $pid 2>/dev/null; then echo "FAIL: A did not move the selection onto quit"; kill -9 $pid; exit 1; fi
wait $pid || { echo "FAIL: exit code $?"; exit 1; }
INNER
xvfb-run -a -s "-screen 0 1024x768x24" bash "$inner" "$game" "$rundir" "$home" || { cat "$home/out.txt"; exit 1; }
cat "$home/out.txt"
[ "$(grep -c 'options.ini: \[keys\]' "$home/out.txt")" -eq 1 ] &&
  grep -q 'right = NoSuchKey: "NoSuchKey" is no name known; using Right, Keypad 6' "$home/out.txt" ||
  { echo "FAIL: expected one line about the unknown key"; exit 1; }
grep -q '^left = A$' "$home/.config/grutalha/options.ini" && grep -q '^right = NoSuchKey$' "$home/.config/grutalha/options.ini" ||
  { echo "FAIL: options.ini lost the player's [keys] lines"; cat "$home/.config/grutalha/options.ini"; exit 1; }
echo ok
