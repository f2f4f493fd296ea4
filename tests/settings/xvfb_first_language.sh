#!/bin/bash
# A new player whose desktop speaks Brazilian Portuguese: the first start writes
# config.grt with the Portuguese pack, and the first menu is drawn from it.
# Usage: xvfb_first_language.sh GAME RUNDIR [SHOT_COPY]
set -u
game=$1
rundir=$2
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb/xdotool: skipped"; exit 77; }
inner=$(mktemp)
home=$(mktemp -d)
trap 'rm -rf "$inner" "$home"' EXIT
cat >"$inner" <<'INNER'
set -u
cd "$2"
env -u LC_ALL -u LC_MESSAGES LANG=pt_BR.UTF-8 HOME="$3" XDG_CONFIG_HOME= XDG_DATA_HOME= GRUTALHA_USER_DIR= \
  SDL_AUDIODRIVER=dummy "$1" >"$3/out.txt" 2>&1 &
pid=$!
wid=$(timeout 40 xdotool search --sync --name '^Grutalha$' | head -1)
[ -n "$wid" ] || { echo "the window never appeared"; kill -9 $pid; exit 1; }
sleep 2
xdotool key F12; sleep 1
kill -TERM $pid; wait $pid
INNER
xvfb-run -a -s "-screen 0 1024x768x24" bash "$inner" "$game" "$rundir" "$home" || { cat "$home/out.txt"; exit 1; }
config=$home/.config/grutalha/config.grt
printf '64\r\n1\r\nPortugu\xeas\r\n' | cmp -s - "$config" ||
  { echo "FAIL: config.grt is not the Portuguese first start:"; od -c "$config"; exit 1; }
shot=$(ls "$home/.local/share/grutalha/screenshots/"*.png 2>/dev/null | head -1)
[ -n "$shot" ] || { echo "FAIL: no screenshot of the first menu"; exit 1; }
[ -n "${3:-}" ] && cp "$shot" "$3"
echo ok
