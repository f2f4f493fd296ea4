#!/bin/bash
# The game's writes where they cannot succeed: the player's folder read-only
# (the game run as an unprivileged user) and a full file system (a small tmpfs).
# Settings (the language menu), the top-10 (a game over and a name) and a custom
# mine (the editor's save) are each written once; every old file must survive
# byte for byte, each failed save must print one line naming its file, and the
# failed top-10 save is shown on the game's screen while the game goes on.
# Usage: write_faults.sh GRUTALHA_SIM RUNDIR EDITOR_SESSION
set -u
sim=$1
rundir=$2
session=$3
[ "$(id -u)" = 0 ] || { echo "needs root (to become another user and mount a tmpfs): skipped"; exit 77; }
command -v setpriv >/dev/null || { echo "no setpriv: skipped"; exit 77; }

work=$(mktemp -d /tmp/grutalha-faults-XXXXXX)
chmod 755 "$work"
mounted=""
cleanup() {
  [ -n "$mounted" ] && umount "$mounted" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The data the game reads, where the unprivileged user can read it.
cp -r "$rundir/res" "$rundir/lang" "$rundir/minas.bin" "$work/"
mkdir -p "$work/data"
mv "$work/res" "$work/lang" "$work/minas.bin" "$work/data/"
chmod -R a+rX "$work/data"
# Mine 42 is there already: the editor asks before it replaces it, and Yes (Left, Enter) goes on.
sed '/^123 tap 28 1$/a 125 tap 75 1\n126 tap 28 1' "$session" >"$work/editor.txt"
mkdir -m 777 "$work/out"
# The language menu (entry 5), its first pack chosen: the settings are written.
printf '10 tap 80 1\n12 tap 80 1\n14 tap 80 1\n16 tap 80 1\n18 tap 80 1\n22 tap 28 1\n30 tap 28 1\n' >"$work/language.txt"
# A game given up to the game over, a name into the table: the top-10 is written.
printf '10 press 77\n45 release 77\n60 tap 1 1\n100 tap 57 1\n110 tap 57 1\n120 tap 1 1\n160 tap 57 1\n170 tap 57 1\n180 tap 1 1\n220 tap 57 1\n260 tap 57 1\n270 type ANA\n280 tap 28 1\n' >"$work/game.txt"
chmod a+r "$work"/*.txt

# The player's old files, with content the game would never write.
old_files() {
  mkdir -p "$1/minas"
  printf '1\r\n2\r\nOld\r\n' >"$1/config.grt"
  printf 'OLD, 5\r\n' >"$1/top10.grt"
  printf 'old mine' >"$1/minas/m042.map"
}

fail=0
# run WHO USERDIR LABEL REASON
run_all() {
  local as=$1 user=$2 label=$3 reason=$4
  cp -r "$user" "$work/before-$label"
  : >"$work/err-$label"
  for run in "--input $work/language.txt --frames 60" \
             "--play-mine 1 --input $work/game.txt --frames 320 --dump 300:$work/out/dump-$label" \
             "--input $work/editor.txt --frames 300"; do
    $as "$sim" --data "$work/data" --user-dir "$user" $run >/dev/null 2>>"$work/err-$label" || echo "$label: grutalha-sim $run: exit $?" >>"$work/err-$label"
  done
  # The lock file is the one new file a run may leave.
  if ! diff -r -x grutalha.lock "$work/before-$label" "$user" >/dev/null; then
    echo "$label: an old file changed or a file was left behind:"; diff -r -x grutalha.lock "$work/before-$label" "$user"; fail=1
  fi
  if ! grep -qxF "FALHANATELA=top10 $user/top10.grt: $reason" "$work/out/dump-$label"; then
    echo "$label: the failed top-10 save is not on the screen:"; grep FALHANATELA "$work/out/dump-$label"; fail=1
  fi
  for f in config.grt top10.grt minas/m042.map; do
    n=$(grep -c "^grutalha: cannot save $user/$f: $reason\$" "$work/err-$label")
    if [ "$n" != 1 ]; then
      echo "$label: expected one line for $f ($reason), found $n; stderr was:"; cat "$work/err-$label"; fail=1
    fi
  done
}

# A read-only folder, the game run as nobody. Without a lock file (no game ever
# ran there) the lock cannot be made and the game does not run on the folder.
mkdir -p "$work/ro0"
chmod a+rX,a-w "$work/ro0"
setpriv --reuid=nobody --regid=nogroup --clear-groups "$sim" --data "$work/data" --user-dir "$work/ro0" --frames 5 \
  >/dev/null 2>"$work/err-ro0"
rc=$?
expected="grutalha-sim: cannot lock the player folder $work/ro0: $work/ro0/grutalha.lock: Permission denied"
if [ $rc != 2 ] || [ "$(cat "$work/err-ro0")" != "$expected" ] || [ -n "$(ls -A "$work/ro0")" ]; then
  echo "read-only folder without a lock file: exit $rc (expected 2), stderr:"; cat "$work/err-ro0"; ls -A "$work/ro0"; fail=1
fi
# With the lock file an earlier game made, the lock is taken and every save fails.
old_files "$work/ro"
: >"$work/ro/grutalha.lock"
chmod -R a+rX,a-w "$work/ro"
run_all "setpriv --reuid=nobody --regid=nogroup --clear-groups" "$work/ro" readonly "Permission denied"

# A full file system.
mkdir -p "$work/full"
if mount -t tmpfs -o size=64k tmpfs "$work/full" 2>/dev/null; then
  mounted="$work/full"
  old_files "$work/full/u"
  dd if=/dev/zero of="$work/full/filler" bs=4k 2>/dev/null
  mkdir -p "$work/fullcopy"
  run_all "" "$work/full/u" full "No space left on device"
else
  echo "cannot mount a tmpfs here: the full-disk half skipped"
fi
[ $fail = 0 ] && echo "old files intact, one line per failed save"
exit $fail
