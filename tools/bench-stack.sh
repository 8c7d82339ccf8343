#!/usr/bin/env bash
# Stack benchmark. On a private display with the project's Wine prefix it
# starts the dock with one folder stack of FILES files (default 5,000) and
# opens and closes it RUNS times (default 5) with bench/stack_open_probe,
# which prints per run: the time from the click to the first shown frame of
# the stack window, the longest the dock took to answer a message in the
# three seconds after (while the entries' pictures arrive), and the dock's
# private memory before, open and after closing. Medians come last.
#   tools/bench-stack.sh [RUNS]       FILES=N VIEW=0|1|2 (auto, fan, grid)
# Needs the win64 build (tools/build.sh win64).
set -euo pipefail
source "$(dirname "$0")/env.sh"
source "$QV_ROOT/tools/session.sh"

runs=${1:-5}
count=${FILES:-5000}
view=${VIEW:-0}
dist=$QV_BUILD/win64/dist/QuorvaneDock
probe=$QV_BUILD/win64/bench/stack_open_probe.exe
qvctl=$QV_BUILD/win64/helpers/qvctl.exe
start_bench_session stack "$dist/QuorvaneDock.exe" "$probe" "$qvctl"

folder="$work/files"
mkdir -p "$folder"
for ((i = 0; i < count; i++)); do printf 'x' >"$folder/file $i.txt"; done
cp -r "$dist" "$work/dock"
rm -f "$work/dock"/Settings.xml* "$work/dock"/DockItems.xml*
cat >"$work/dock/DockItems.xml" <<XML
<?xml version="1.0" encoding="utf-8"?>
<items><Item1><Caption>Files</Caption><Cmd>$(winpath "$folder")</Cmd><IsStack>1</IsStack><StackShow>$view</StackShow><StackSort>0</StackSort><StackIsFolder>1</StackIsFolder></Item1></items>
XML
"$QV_WINE" "$work/dock/QuorvaneDock.exe" >/dev/null 2>&1 &
dock=$!
for _ in $(seq 300); do "$QV_WINE" "$qvctl" visible >/dev/null 2>&1 && break; sleep 0.1; done
# The slide-in and the first pictures are over before the first run.
sleep 3

results="$work/results"
for ((run = 1; run <= runs; run++)); do
  "$QV_WINE" "$probe" 960 1040 | tr -d '\r' | tee -a "$results"
done
"$QV_WINE" "$qvctl" close >/dev/null 2>&1 || true
wait "$dock" 2>/dev/null || true

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
for field in open_ms stall_ms before_mib open_mib after_mib; do
  printf '%s median %s\n' "$field" "$(grep -o "$field [0-9.]*" "$results" | cut -d' ' -f2 | median)"
done
