#!/usr/bin/env bash
# Longer fuzzing than the test run's short turns: runs each fuzzer of the
# native build for SECONDS (default 300), one after the other, and prints per
# fuzzer its executions, its corpus, the coverage libFuzzer saw and any crash.
#   tools/fuzz.sh [SECONDS] [NAME...]     e.g. tools/fuzz.sh 120 settings_fuzzer
# The corpus grows in build/native/fuzz/corpus/NAME, the folder the test run
# replays; logs and crash reproducers go to build/fuzz/NAME/.
set -uo pipefail
source "$(dirname "$0")/env.sh"

seconds=${1:-300}
[ $# -gt 0 ] && shift
[[ $seconds =~ ^[0-9]+$ ]] || { echo "usage: tools/fuzz.sh [SECONDS] [NAME...]" >&2; exit 2; }
bin=$QV_BUILD/native/fuzz
out=$QV_BUILD/fuzz

fuzzers() {
  if [ $# -gt 0 ]; then printf '%s\n' "$@"; return; fi
  find "$bin" -maxdepth 1 -type f -perm -u+x -name '*_fuzzer' -printf '%f\n' | sort
}

# Runs one fuzzer; its log is $out/NAME/log.
run_fuzzer() {
  local name=$1 work=$bin/corpus/$1 dir=$out/$1
  mkdir -p "$work" "$dir"
  rm -f "$dir"/log
  echo "[fuzz] $name for $seconds s" >&2
  "$bin/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$dir/" "$work" "$QV_ROOT/fuzz/corpus/$name" >"$dir/log" 2>&1
}

# The last value libFuzzer printed for a field such as "cov:" or "corp:".
last_field() { grep -oE "$1 [^ ]+" "$2" | tail -n 1 | cut -d' ' -f2; }

# One row of the summary: name, runs, the corpus libFuzzer held at the end
# (units/size, seeds included), the files kept in build/, coverage, crashes.
row() { printf '%-22s %12s %14s %6s %7s %7s %8s\n' "$@"; }
summarize() {
  local name=$1 log=$out/$1/log work=$bin/corpus/$1
  local runs corpus kept cov ft crashes
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  # A run that crashed prints no final stats: take its last progress line.
  [ -n "$runs" ] || runs=$(grep -oE '^#[0-9]+' "$log" | tail -n 1 | tr -d '#')
  corpus=$(last_field corp: "$log")
  kept=$(find "$work" -type f | wc -l)
  cov=$(last_field cov: "$log")
  ft=$(last_field ft: "$log")
  crashes=$(grep -c 'Test unit written to' "$log")
  row "$name" "${runs:-?}" "${corpus:--}" "$kept" "${cov:--}" "${ft:--}" "$crashes"
}

# Where each reproducer is, and how the fuzzer reports it.
list_crashes() {
  local name=$1 log=$out/$1/log path
  grep -oE 'Test unit written to .*' "$log" | sed 's/^Test unit written to //' |
    while read -r path; do
      echo "$name: $(grep -m1 -E 'ERROR|SUMMARY' "$log" | sed 's/^==[0-9]*== *//')"
      echo "  reproducer: $path"
      echo "  replay: $bin/$name $path"
    done
}

[ -d "$bin" ] || { echo "no native build: run tools/build.sh native" >&2; exit 1; }
mapfile -t names < <(fuzzers "$@")
[ ${#names[@]} -gt 0 ] || { echo "no fuzzers in $bin" >&2; exit 1; }
for name in "${names[@]}"; do
  [ -x "$bin/$name" ] || { echo "no fuzzer $name in $bin" >&2; exit 1; }
  run_fuzzer "$name"
done

echo
echo "fuzzing: $seconds s per fuzzer, $(date -u '+%Y-%m-%d %H:%M UTC'), commit $(git -C "$QV_ROOT" rev-parse --short HEAD 2>/dev/null)"
row fuzzer runs corpus kept cov ft crashes
status=0
for name in "${names[@]}"; do summarize "$name"; done
for name in "${names[@]}"; do
  if grep -q 'Test unit written to' "$out/$name/log"; then
    list_crashes "$name"
    status=1
  fi
done
exit $status
