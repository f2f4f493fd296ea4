#!/bin/bash
# One game per player folder, with two real programs: while one runs, a second on
# the same folder exits 1 with its one line and touches nothing; once the first is
# killed with SIGKILL (no chance to clean up) a new one starts at once.
# With NO_FLOCK (a library that makes every flock fail, loaded into the games
# only) the same holds through the owner file the game falls back to.
# Usage: player_lock.sh GRUTALHA_SIM RUNDIR [NO_FLOCK]
set -u
sim=$1
rundir=$2
sem_flock=${3:-}
pre=()
[ -n "$sem_flock" ] && pre=(env LD_PRELOAD="$sem_flock" ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0")
run_sim() { "${pre[@]}" "$sim" "$@"; }
held() {
  if [ -n "$sem_flock" ]; then [ -s "$user/grutalha.owner" ]
  else [ -e "$user/grutalha.lock" ] && ! flock -n "$user/grutalha.lock" true
  fi
}
work=$(mktemp -d /tmp/grutalha-lock-XXXXXX)
primeiro=""
cleanup() {
  [ -n "$primeiro" ] && kill -9 "$primeiro" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
user="$work/player"
mkdir -p "$user/minas"
printf '1\r\n2\r\nOld\r\n' >"$user/config.grt"
printf 'OLD, 5\r\n' >"$user/top10.grt"
fail=0

# The first game: a run long enough to be killed while it plays.
"${pre[@]}" "$sim" --data "$rundir" --user-dir "$user" --frames 100000000 >/dev/null 2>"$work/err1" &
primeiro=$!
for _ in $(seq 600); do
  # flock(1) cannot take it while the game holds it (or the owner file is there).
  held && break
  sleep 0.05
done
held || { echo "the first game never took the lock:"; cat "$work/err1"; exit 1; }
# Once the lock is held the first game writes nothing more to the folder.
cp -r "$user" "$work/before"

# The second, on the same folder (also through a relative path).
cd "$work"
run_sim --data "$rundir" --user-dir player --frames 5 >/dev/null 2>"$work/err2"
rc=$?
expected="grutalha-sim: Grutalha is already running with the player folder $user"
if [ $rc != 1 ] || [ "$(cat "$work/err2")" != "$expected" ]; then
  echo "the second game: exit $rc (expected 1), stderr:"; cat "$work/err2"; echo "expected: $expected"; fail=1
fi
if ! diff -r "$work/before" "$user"; then echo "the second game changed the first's folder"; fail=1; fi
kill -0 "$primeiro" 2>/dev/null || { echo "the first game did not keep running:"; cat "$work/err1"; fail=1; }

# The first killed outright: the kernel lets the lock go with it.
kill -9 "$primeiro"
wait "$primeiro" 2>/dev/null
primeiro=""
if ! timeout 20 "${pre[@]}" "$sim" --data "$rundir" --user-dir "$user" --frames 5 >/dev/null 2>"$work/err3"; then
  echo "a new game after the kill did not start:"; cat "$work/err3"; fail=1
fi
[ $fail = 0 ] && echo "lock held by one game, let go when it was killed"
exit $fail
