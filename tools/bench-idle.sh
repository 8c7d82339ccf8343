#!/usr/bin/env bash
# Idle benchmark. On a private display with the project's Wine prefix it
# starts the dock with its default items (no DockItems.xml: the Trash among
# them), once with running indicators on (the default) and once with them
# off, lets it settle, and reads the processor time the dock and wineserver
# use over SECONDS while nobody touches them. Beside the dock without
# indicators, task_poll_bench lists the processes once a second and nothing
# else: that is what the system's listing costs at the dock's pace, which
# Wine makes expensive and the program can't. The dock's own idle is the
# rest. task_poll_bench's back-to-back figures follow.
#   tools/bench-idle.sh [SECONDS] [RUNS]    (defaults 60 and 3)
#   DIST=/path/to/QuorvaneDock to measure another build's program folder.
# Needs the win64 build (tools/build.sh win64).
set -euo pipefail
source "$(dirname "$0")/env.sh"
source "$QV_ROOT/tools/session.sh"

seconds=${1:-60}
runs=${2:-3}
dist=${DIST:-$QV_BUILD/win64/dist/QuorvaneDock}
qvctl="$QV_BUILD/win64/helpers/qvctl.exe"
poll_bench="$QV_BUILD/win64/bench/task_poll_bench.exe"
start_bench_session idle "$dist/QuorvaneDock.exe" "$qvctl" "$poll_bench"
prog="$work/QuorvaneDock"
mkdir -p "$prog"
cp -r "$dist/." "$prog/"

# Processor time of a process so far, in clock ticks (utime + stime).
ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }
hz=$(getconf CLK_TCK)

wait_step() { # seconds trace step
  local deadline=$((SECONDS + $1))
  until grep -q "^$3 " "$2" 2>/dev/null; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# Prints the dock's and wineserver's ms/s over the quiet period.
measure() { # indicators (1 or 0)
  rm -f "$prog"/{Settings,DockItems,DockletsData}.xml*
  printf '<?xml version="1.0" encoding="utf-8"?>\n<settings><showindicators>%s</showindicators></settings>\n' \
    "$1" >"$prog/Settings.xml"
  local trace="$work/trace"
  rm -f "$trace"
  QUORVANE_STARTUP_TRACE=$(winpath "$trace") "$QV_WINE" "$prog/QuorvaneDock.exe" >/dev/null 2>&1 &
  local pid=$!
  wait_step 120 "$trace" first-frame || echo "dock: no first frame" >&2
  # The default items may ask the worker for no picture at all, and then
  # none is noted.
  wait_step 30 "$trace" pictures || true
  # What follows the first frame (saving the options, the caption bubbles)
  # is done well within this.
  sleep 10
  local server lister=0
  server=$(pgrep -n -f wineserver64 || true)
  # Beside the dock without indicators, a program that only lists the
  # processes once a second: the listing's cost at the dock's pace, with
  # the session's threads (the listing reads each one's times) as they are.
  if [ "$1" = 0 ]; then
    "$QV_WINE" "$poll_bench" --paced $((seconds + 5)) >/dev/null 2>&1 &
    lister=$!
    sleep 2
  fi
  local d0 s0 l0 d1 s1 l1
  d0=$(ticks "$pid") s0=$(ticks "${server:-0}") l0=$(ticks "$lister")
  sleep "$seconds"
  d1=$(ticks "$pid") s1=$(ticks "${server:-0}") l1=$(ticks "$lister")
  [ "$lister" = 0 ] || wait "$lister" 2>/dev/null || true
  "$QV_WINE" "$qvctl" close >/dev/null 2>&1 || true
  local deadline=$((SECONDS + 30))
  while kill -0 "$pid" 2>/dev/null && ((SECONDS < deadline)); do sleep 0.1; done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v d=$((d1 - d0)) -v s=$((s1 - s0)) -v l=$((l1 - l0)) -v hz="$hz" -v t="$seconds" \
    'BEGIN { printf "%.2f %.2f %.2f\n", d * 1000 / hz / t, s * 1000 / hz / t, l * 1000 / hz / t }'
}

results="$work/results"
: >"$results"
for ((run = 1; run <= runs; run++)); do
  for on in 1 0; do
    echo "$on $(measure "$on")" >>"$results"
    echo "[bench-idle] run $run of $runs, indicators $on done" >&2
  done
done
"$QV_WINE" "$poll_bench" 2000 | tr -d '\r'
echo

python3 - "$results" "$seconds" <<'PY'
import statistics, sys
rows = [line.split() for line in open(sys.argv[1])]
def median(on, column):
    return statistics.median(float(r[column]) for r in rows if r[0] == on)
listing = median("0", 3)
print(f"idle over {sys.argv[2]} s, default items, median of {len(rows) // 2} runs (ms/s):")
print(f"  {'running indicators':20s} {'dock':>7s} {'wineserver':>11s} {'listing':>8s} {'dock own':>9s}")
for on, name in (("1", "on (the default)"), ("0", "off")):
    dock, server = median(on, 1), median(on, 2)
    share = listing if on == "1" else 0.0
    print(f"  {name:20s} {dock:7.2f} {server:11.2f} {share:8.2f} {max(dock - share, 0):9.2f}")
print("listing: a program beside the dock that only lists the processes once a")
print("second (task_poll_bench --paced), measured like the dock")
PY
