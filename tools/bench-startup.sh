#!/usr/bin/env bash
# Start-up benchmark. On a private display with the project's Wine prefix it
# runs, RUNS times each and interleaved, the floor (bench/startup: a bare
# program that shows one plain window), the same floor importing the dock's
# libraries, the dock with 30 items and the dock with 2,000 items, each with
# QUORVANE_STARTUP_TRACE set, and prints medians: the time from process
# creation to the first frame (wall and processor time), the dock minus the
# floor, each start-up step, how long the pictures take to fill in, and the
# peak memory. A warm-up run of each comes first and is not counted.
#   tools/bench-startup.sh [RUNS]      (default 5)
#   ITEMS="30 2000" to choose the docks (any item counts);
#   DIST=/path/to/QuorvaneDock to measure another build's program folder.
# Needs the win64 build (tools/build.sh win64).
set -euo pipefail
source "$(dirname "$0")/env.sh"
source "$QV_ROOT/tools/session.sh"

runs=${1:-5}
item_counts=${ITEMS:-30 2000}
dist=${DIST:-$QV_BUILD/win64/dist/QuorvaneDock}
floor="$QV_BUILD/win64/bench/startup/startup_floor.exe"
floor_libraries="$QV_BUILD/win64/bench/startup/startup_floor_libraries.exe"
qvctl="$QV_BUILD/win64/helpers/qvctl.exe"
start_bench_session startup "$dist/QuorvaneDock.exe" "$floor" "$floor_libraries" "$qvctl"

# The same files for every dock: pictures (thumbnails from the worker), text
# documents and a shortcut (shell icons).
files="$work/files"
mkdir -p "$files"
for i in 1 2 3 4; do
  convert -size 640x480 "gradient:hsl($((i * 60)),100%,50%)-navy" "$files/photo$i.jpg"
  printf 'note %s\n' "$i" >"$files/note$i.txt"
done
"$QV_WINE" "$qvctl" shortcut 'C:\windows\notepad.exe' "$(winpath "$files/Notepad.lnk")" >/dev/null

# One pass of the pattern is 30 items; bigger docks repeat it.
pattern=(
  'special|My computer|::{20D04FE0-3AEA-1069-A2D8-08002B30309D}'
  'special|Control panel|::{20D04FE0-3AEA-1069-A2D8-08002B30309D}\::{21EC2020-3AEA-1069-A2DD-08002B30309D}'
  'break'
)
for p in notepad regedit explorer hh; do pattern+=("item|$p|C:\\windows\\$p.exe"); done
for p in cmd winecfg taskmgr winemine write control clock; do
  pattern+=("item|$p|C:\\windows\\system32\\$p.exe")
done
pattern+=('break')
for d in 'C:\windows' 'C:\users' 'C:\Program Files' 'C:\ProgramData' 'C:\windows\system32'; do
  pattern+=("item|folder|$d")
done
pattern+=('break')
for i in 1 2 3 4; do pattern+=("item|photo $i|$(winpath "$files/photo$i.jpg")"); done
for i in 1 2 3 4; do pattern+=("item|note $i|$(winpath "$files/note$i.txt")"); done
pattern+=("item|Notepad shortcut|$(winpath "$files/Notepad.lnk")")

write_items() { # count file
  local i entry kind caption cmd
  {
    printf '<?xml version="1.0" encoding="utf-8"?>\n<items>\n'
    for ((i = 0; i < $1; i++)); do
      entry=${pattern[i % ${#pattern[@]}]}
      IFS='|' read -r kind caption cmd <<<"$entry"
      if [ "$kind" = break ]; then
        printf '<Item%d><IsBreak>1</IsBreak></Item%d>\n' $((i + 1)) $((i + 1))
      else
        printf '<Item%d><Caption>%s %d</Caption><Cmd>%s</Cmd></Item%d>\n' \
          $((i + 1)) "$caption" $((i + 1)) "$cmd" $((i + 1))
      fi
    done
    printf '</items>\n'
  } >"$2"
}

for n in $item_counts; do
  mkdir -p "$work/dock$n/QuorvaneDock"
  cp -r "$dist/." "$work/dock$n/QuorvaneDock/"
  rm -f "$work/dock$n/QuorvaneDock/"{Settings,DockItems,DockletsData}.xml*
  write_items "$n" "$work/dock$n/DockItems.xml"
done

has_step() { grep -q "^$2 " "$1" 2>/dev/null; }

# wait_step SECONDS TRACE STEP: true once the trace holds the step.
wait_step() {
  local deadline=$((SECONDS + $1))
  until has_step "$2" "$3"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

run_floor() { # program trace
  rm -f "$2"
  QUORVANE_STARTUP_TRACE=$(winpath "$2") "$QV_WINE" "$1" >/dev/null 2>&1
  has_step "$2" first-frame || echo "$1: no first frame" >&2
}

# The dock runs until its pictures are in (or a minute after its first frame
# without them), then is asked to close. Its peak resident size is read from
# the kernel before it ends.
run_dock() { # count trace
  local prog="$work/dock$1/QuorvaneDock"
  cp "$work/dock$1/DockItems.xml" "$prog/DockItems.xml"
  rm -f "$2" "$prog/Settings.xml"
  QUORVANE_STARTUP_TRACE=$(winpath "$2") "$QV_WINE" "$prog/QuorvaneDock.exe" >/dev/null 2>&1 &
  local pid=$!
  wait_step 900 "$2" first-frame || echo "dock $1: no first frame" >&2
  wait_step 60 "$2" pictures || echo "dock $1: pictures still missing" >&2
  local hwm
  hwm=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
  echo "vmhwm ${hwm:-0}" >"$2.hwm"
  "$QV_WINE" "$qvctl" close >/dev/null 2>&1 || true
  local deadline=$((SECONDS + 60))
  while kill -0 "$pid" 2>/dev/null && ((SECONDS < deadline)); do sleep 0.1; done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

traces="$work/traces"
mkdir -p "$traces"
for ((r = 0; r <= runs; r++)); do
  run_floor "$floor" "$traces/floor.$r"
  run_floor "$floor_libraries" "$traces/floor_libraries.$r"
  for n in $item_counts; do run_dock "$n" "$traces/dock$n.$r"; done
  echo "[bench-startup] run $r of $runs done (run 0 warms up)" >&2
done

python3 - "$traces" "$runs" $item_counts <<'PY'
import os, statistics, sys

folder, runs, counts = sys.argv[1], int(sys.argv[2]), sys.argv[3:]

def read(name):
    notes = []
    path = os.path.join(folder, name)
    if os.path.exists(path):
        for line in open(path):
            step, ms, kib, cpu = line.split()
            notes.append((step, float(ms), int(kib), float(cpu)))
    hwm = 0
    if os.path.exists(path + ".hwm"):
        hwm = int(open(path + ".hwm").read().split()[1])
    return notes, hwm

def median(values):
    return statistics.median(values) if values else float("nan")

def at(notes, step):
    for s, ms, kib, cpu in notes:
        if s == step:
            return ms, kib, cpu
    return None

def figures(prefix):
    return [read(f"{prefix}.{r}") for r in range(1, runs + 1)]

def print_steps(runs_of):
    steps = [n[0] for n in runs_of[0][0]] if runs_of and runs_of[0][0] else []
    print(f"  {'step (median ms each)':26s} {'wall':>9s} {'processor':>10s}")
    for i, step in enumerate(steps):
        spans, cpus = [], []
        for notes, _ in runs_of:
            if len(notes) > i and notes[i][0] == step:
                spans.append(notes[i][1] - (notes[i - 1][1] if i > 0 else 0.0))
                cpus.append(notes[i][3] - (notes[i - 1][3] if i > 0 else 0.0))
        print(f"    {step:24s} {median(spans):9.1f} {median(cpus):10.1f}")

floor_runs = figures("floor")
floor = [at(n, "first-frame") for n, _ in floor_runs]
floor_ms = median([f[0] for f in floor if f])
print(f"runs: {runs} (medians)")
print(f"floor: first frame {floor_ms:.1f} ms; "
      f"processor time to it {median([f[2] for f in floor if f]):.1f} ms")
print_steps(floor_runs)
with_libraries = [at(n, "first-frame") for n, _ in figures("floor_libraries")]
libraries_ms = median([f[0] for f in with_libraries if f])
print(f"\nfloor importing the dock's libraries: first frame {libraries_ms:.1f} ms "
      f"({libraries_ms - floor_ms:+.1f} ms); processor time to it "
      f"{median([f[2] for f in with_libraries if f]):.1f} ms")
print_steps(figures("floor_libraries"))
for count in counts:
    runs_of = figures(f"dock{count}")
    first = [at(n, "first-frame") for n, _ in runs_of]
    first_ms = median([f[0] for f in first if f])
    pictures = [at(n, "pictures") for n, _ in runs_of]
    pictures_ms = median([p[0] for p in pictures if p])
    first_kib = median([f[1] for f in first if f])
    hwm_kib = median([h for _, h in runs_of if h])
    print(f"\ndock, {count} items:")
    first_cpu = median([f[2] for f in first if f])
    print(f"  first frame {first_ms:.1f} ms; minus the floor {first_ms - floor_ms:.1f} ms; "
          f"processor time to it {first_cpu:.1f} ms")
    print(f"  all pictures in {pictures_ms:.1f} ms")
    print(f"  peak working set at the first frame {first_kib / 1024:.1f} MiB; "
          f"peak resident (VmHWM) after the pictures {hwm_kib / 1024:.1f} MiB")
    print_steps(runs_of)
PY
