#!/bin/bash
# The real window on virtual screens with a window manager: its first size, F11
# and Alt+Enter that never reach the game, F12 screenshots, a 1 ms click that
# opens the entry it lands on every time, the window state kept between runs,
# and the window's place the same over three starts.
# Usage: xvfb_window.sh GAME RUNDIR
set -u
game=$(realpath "$1")
rundir=$(realpath "$2")
for c in xvfb-run xdotool xwininfo openbox; do
  command -v $c >/dev/null || { echo "no $c: skipped"; exit 77; }
done

inner=$(mktemp)
trap 'rm -f "$inner"' EXIT
cat >"$inner" <<'INNER'
set -u
game=$1; rundir=$2; tela=$3
openbox >/dev/null 2>&1 &
sleep 1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
fail() { echo "FAIL ($tela): $*"; cat "$home/out.txt" 2>/dev/null; [ -n "${pid:-}" ] && kill -9 $pid 2>/dev/null; exit 1; }

start() {
  (cd "$rundir" && exec env HOME="$home" XDG_CONFIG_HOME= XDG_DATA_HOME= GRUTALHA_USER_DIR= \
     SDL_AUDIODRIVER=dummy "$game" >>"$home/out.txt" 2>&1) &
  pid=$!
  wid=$(timeout 40 xdotool search --sync --name '^Grutalha$' | head -1)
  [ -n "$wid" ] || fail "the window never appeared"
  sleep 1.5
}
size() { xwininfo -id "$wid" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}'; }
place() { xwininfo -id "$wid" | awk '/Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4} END{print x "," y}'; }
expect_size() { local s; s=$(size); [ "$s" = "$1" ] || fail "window is $s, expected $1 ($2)"; }
stop() {
  kill -TERM $pid
  for i in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  kill -0 $pid 2>/dev/null && fail "still running 10 s after SIGTERM"
  wait $pid || fail "exit code $? after SIGTERM"
}
# The centre of main-menu entry 8 (quit) in window pixels, for a window k times the page.
quit_x() { echo $(( 720 * $1 )); }
quit_y() { echo $(( 331 * $1 )); }

if [ "$tela" = 2560x1440 ]; then
  start
  expect_size 1600x1200 "the largest whole multiple that fits"
  # The pointer rests on the quit entry: an Enter that reached the game would quit.
  xdotool mousemove --window "$wid" $(quit_x 2) $(quit_y 2); sleep 0.5
  xdotool key F11; sleep 1.5
  expect_size 2560x1440 "F11 fills the screen"
  xdotool key alt+Return; sleep 1.5
  expect_size 1600x1200 "Alt+Enter returns to the window"
  xdotool key F11; sleep 1; xdotool key alt+KP_Enter; sleep 1.5
  expect_size 1600x1200 "Alt with the keypad Enter too"
  kill -0 $pid 2>/dev/null || fail "the toggle keys reached the game: it quit"
  xdotool key F12; sleep 1
  shot=$(ls "$home/.local/share/grutalha/screenshots/"*.png 2>/dev/null | head -1)
  [ -n "$shot" ] || fail "F12 wrote no screenshot"
  file "$shot" | grep -q "PNG image data, 800 x 600" || fail "the screenshot is not the 800 x 600 page: $(file "$shot")"
  grep -q "screenshot saved to $shot" "$home/out.txt" || fail "the screenshot's path was not printed"
  # The window state comes back on the next start.
  xdotool windowsize "$wid" 1000 750; sleep 1
  stop
  start
  expect_size 1000x750 "the size of the last run"
  xdotool key F11; sleep 1.5
  stop
  start
  expect_size 2560x1440 "fullscreen again, as the last run ended"
  stop
  grep -q "fullscreen = true" "$home/.config/grutalha/options.ini" || fail "options.ini lost the fullscreen state"
  # A click of a millisecond on the quit entry quits, ten times out of ten.
  sed -i 's/^fullscreen = .*/fullscreen = false/; s/^width = .*/width = 0/; s/^height = .*/height = 0/' \
    "$home/.config/grutalha/options.ini"
  for n in $(seq 10); do
    start
    expect_size 1600x1200 "a fresh window for click $n"
    xdotool mousemove --window "$wid" $(quit_x 2) $(quit_y 2) sleep 0.3 mousedown 1 mouseup 1
    for i in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    kill -0 $pid 2>/dev/null && fail "click $n on the quit entry was lost"
    wait $pid || fail "exit code $? after quitting"
  done
else
  start
  expect_size 1200x900 "1.5x, the largest half step that fits 1920 x 1080"
  # The window comes back where it was left, start after start, under a window
  # manager whose frame puts the inner corner below and beside the outer one.
  xdotool windowmove "$wid" 103 160; sleep 1
  left_at=$(place)
  stop
  for n in 1 2 3; do
    start
    at=$(place)
    [ "$at" = "$left_at" ] || fail "start $n: the window is at $at, it was left at $left_at"
    echo "start $n: at $at"
    [ $n = 3 ] || stop
  done
  xdotool key F11; sleep 1.5
  expect_size 1920x1080 "F11 fills the screen after a restart"
  xdotool key alt+Return; sleep 1.5
  expect_size 1200x900 "Alt+Enter returns to the window"
  stop
fi
echo "ok ($tela)"
INNER
for tela in 2560x1440 1920x1080; do
  xvfb-run -a -s "-screen 0 ${tela}x24" bash "$inner" "$game" "$rundir" "$tela" || exit 1
done
