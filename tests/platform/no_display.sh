#!/bin/bash
# The game started where there is no display (over SSH, from a text console):
# one line that says so and points to grutalha-sim, exit code 1, nothing written
# into the player's folders. The timeout only catches a hang.
# Usage: no_display.sh GAME RUNDIR
set -u
game=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
cd "$2"
start=$(date +%s%N)
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER HOME="$home" XDG_CONFIG_HOME= XDG_DATA_HOME= \
  GRUTALHA_USER_DIR= timeout 20 "$game" >"$home/out.txt" 2>"$home/err.txt"
rc=$?
end=$(date +%s%N)
echo "exit code $rc after $(( (end - start) / 1000000 )) ms"; cat "$home/err.txt"
[ $rc -eq 1 ] || { echo "FAIL: expected exit code 1"; exit 1; }
[ "$(grep -c . "$home/err.txt")" -eq 1 ] || { echo "FAIL: expected one line on stderr"; exit 1; }
grep -q "no graphical desktop" "$home/err.txt" && grep -q "grutalha-sim" "$home/err.txt" ||
  { echo "FAIL: the line does not say what is missing and what to use"; exit 1; }
[ -z "$(ls -A "$home" | grep -v -e out.txt -e err.txt)" ] || { echo "FAIL: it wrote into the player's folders"; exit 1; }
echo ok
