#!/usr/bin/env bash
# Runs every test: the i686 build's binary checks, the native core tests and
# fuzzers, and the Windows-layer and end-to-end tests under wine64 on a
# private display. Ends with how long each stage took (./quorvane passes the
# setup and build stages' times in QV_STAGE_TIMES) and one summary line.
set -uo pipefail
source "$(dirname "$0")/env.sh"
source "$QV_ROOT/tools/session.sh"

passed=0
failed=0
# One line per stage: name, seconds and, for the test stages, passed and failed.
stages=${QV_STAGE_TIMES:-}

note_stage() { # NAME START_SECONDS [PASSED FAILED]
  stages+="$1"$'\t'$((SECONDS - $2))$'\t'"${3:-}"$'\t'"${4:-}"$'\n'
}

# STAGE CONFIG [CTEST ARGS...]: one ctest run, counted into the totals.
run_ctest() {
  local stage=$1 config=$2
  shift 2
  echo "[test] $stage"
  local start=$SECONDS out line ok=0 bad=1
  out=$(mktemp)
  ctest --test-dir "$QV_BUILD/$config" --output-on-failure --no-tests=error "$@" 2>&1 | tee "$out"
  # Without ctest's summary line the stage counts as one failure.
  line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$out" | tail -n 1)
  if [ -n "$line" ]; then
    bad=$(sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/' <<<"$line")
    ok=$(($(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$line") - bad))
  fi
  rm -f "$out"
  passed=$((passed + ok))
  failed=$((failed + bad))
  note_stage "$stage" "$start" "$ok" "$bad"
}

minutes() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }

print_stages() {
  local name seconds ok bad all=0
  echo
  printf '%-24s %7s %7s %7s\n' stage time passed failed
  while IFS=$'\t' read -r name seconds ok bad; do
    [ -n "$name" ] || continue
    printf '%-24s %7s %7s %7s\n' "$name" "$(minutes "$seconds")" "$ok" "$bad"
    all=$((all + seconds))
  done <<<"$stages"
  printf '%-24s %7s\n' "all stages" "$(minutes "$all")"
}

start=$SECONDS
start_private_display
start_wine
trap stop_session EXIT
note_stage "display and wine" "$start"

run_ctest "win32 checks" win32
run_ctest "native core tests" native -j2 -LE fuzz
run_ctest "fuzzers" native -j2 -L fuzz
run_ctest "Windows-layer tests" win64 -LE e2e
run_ctest "end-to-end tests" win64 -L e2e

print_stages
echo "total: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
