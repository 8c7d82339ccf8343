#!/usr/bin/env bash
# Runs every test: native core tests and fuzzers, the Windows-layer tests and
# the end-to-end tests under wine64 on a private display, and the i686 build's
# binary checks. Ends with one summary line.
set -uo pipefail
source "$(dirname "$0")/env.sh"
source "$QV_ROOT/tools/session.sh"

passed=0
failed=0
run_ctest() {
  local config=$1
  shift
  echo "[test] $config"
  local out
  out=$(mktemp)
  ctest --test-dir "$QV_BUILD/$config" --output-on-failure --no-tests=error "$@" 2>&1 | tee "$out"
  local line
  line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$out" | tail -n 1)
  if [ -z "$line" ]; then
    failed=$((failed + 1))
  else
    local total bad
    total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$line")
    bad=$(sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/' <<<"$line")
    passed=$((passed + total - bad))
    failed=$((failed + bad))
  fi
  rm -f "$out"
}

start_private_display
start_wine
trap stop_session EXIT

run_ctest win32
run_ctest native -j2
run_ctest win64

echo "total: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
