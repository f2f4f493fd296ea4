#!/bin/bash
# The solver on every mine of the pack: for each, `grutalha-mines solve` within
# the goal's budget (20 s for the demo and the teaching mines 1-30, 120 s for
# the expert mines 31-50), the tape it found replayed by grutalha-sim, and the
# hand-made tape beside the mine replayed for comparison. Writes a Markdown
# table (the one in docs/solver.md) and the machine's load before and after.
#   bench/solver_report.sh BUILD_DIR OUT.md [FIRST LAST]
# TEACH_SECONDS and EXPERT_SECONDS change the budgets (for a shorter run);
# WORKERS the solver's worker processes (default: one per core). PAR_SECONDS,
# when set, solves each mine again with --shortest for that long and gives par
# (the fewest frames found) beside the hand-made tape's frames.
set -uo pipefail
build="$1"
out="$2"
first="${3:-0}"
last="${4:-50}"
teach="${TEACH_SECONDS:-20}"
expert="${EXPERT_SECONDS:-120}"
src="$(cd "$(dirname "$0")/.." && pwd)"
run="$build/run"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

frames_of() {  # the frames of a tape replayed by grutalha-sim, or "-"
  local r
  r=$("$build/grutalha-sim" --data "$run" --play-mine "$1" --tape "$2" 2>/dev/null | grep -o 'completed=1 deaths=0 .*frames=[0-9]*')
  [[ -n "$r" ]] && echo "${r##*frames=}" || echo "-"
}

{
  echo "Machine: $(nproc) cores, ${WORKERS:-$(nproc)} workers; load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
  echo "Budgets: ${teach} s (demo, mines 1-30), ${expert} s (mines 31-50)"
  echo
  echo "| mine | name | solved | seconds | states | states/s | bytes/state | tape frames | par | hand-made tape frames |"
  echo "|---:|---|:-:|---:|---:|---:|---:|---:|---:|---:|"
} >"$out"
solved_teach=0 solved_expert=0 ran_teach=0 ran_expert=0
for mine in "$src"/data/mines/[0-9][0-9][0-9]-*.mine; do
  base="$(basename "$mine" .mine)"
  n=$((10#${base%%-*}))
  (( n < first || n > last )) && continue
  name="${base#*-}"
  budget=$teach
  (( n > 30 )) && budget=$expert
  line=$("$build/grutalha-mines" solve "$mine" --seconds "$budget" ${WORKERS:+--workers "$WORKERS"} \
         --out "$tmp/$n.tape" 2>/dev/null | tail -1)
  line="${line#; }"
  get() { grep -o "$1=[^ ]*" <<<"$line" | cut -d= -f2; }
  ok=$(get solved); secs=$(get seconds); states=$(get states); bps=$(get bytes_per_state)
  rate=$(awk -v s="$states" -v t="$secs" 'BEGIN { if (t > 0) printf "%.0f", s / t; else print "-" }')
  frames="-"
  if [[ "$ok" == 1 ]]; then
    frames=$(frames_of "$n" "$tmp/$n.tape")
    [[ "$frames" == "-" ]] && ok="0 (replay failed)"
  else
    ok="0 ($(get reason))"
  fi
  par="-"
  if [[ -n "${PAR_SECONDS:-}" ]]; then
    pl=$("$build/grutalha-mines" solve "$mine" --seconds "$PAR_SECONDS" --shortest ${WORKERS:+--workers "$WORKERS"} \
         --out "$tmp/$n.par.tape" 2>/dev/null | tail -1)
    if grep -q "solved=1" <<<"$pl"; then
      par=$(frames_of "$n" "$tmp/$n.par.tape")
    fi
    # Par is the fewest frames found, by either run.
    if [[ "$frames" != "-" ]] && { [[ "$par" == "-" ]] || (( frames < par )); }; then par=$frames; fi
  fi
  hand="-"
  [[ -f "$src/data/mines/$base.tape" ]] && hand=$(frames_of "$n" "$src/data/mines/$base.tape")
  echo "| $n | $name | $ok | $secs | $states | $rate | ${bps:--} | $frames | $par | $hand |" >>"$out"
  if (( n <= 30 )); then ran_teach=$((ran_teach + 1)); [[ "$ok" == 1 ]] && solved_teach=$((solved_teach + 1)); fi
  if (( n > 30 )); then ran_expert=$((ran_expert + 1)); [[ "$ok" == 1 ]] && solved_expert=$((solved_expert + 1)); fi
  echo "mine $n: $line"
done
{
  echo
  echo "Solved: $solved_teach of $ran_teach run among the demo and mines 1-30; $solved_expert of $ran_expert run among mines 31-50."
  echo "Load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
} >>"$out"
cat "$out"
