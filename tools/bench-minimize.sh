#!/usr/bin/env bash
# Minimize benchmark. On a private display it starts the dock with
# "minimizeintodock" on, the Genie effect and STEPS steps (default 100), has
# the minimizer helper minimize its 300 x 200 window into it RUNS times
# (default 3) and times each animation from outside: from the first poll
# that finds the animation window shown to the first that finds it hidden.
# The timer asks for a frame every 30 ms, so the ideal is STEPS + 1 frames
# in (STEPS + 1) x 30 ms; each frame pushes a full-screen layered window.
#   tools/bench-minimize.sh [RUNS]      STEPS=N EFFECT=0|1
# Needs the win64 build (tools/build.sh win64).
set -euo pipefail
source "$(dirname "$0")/env.sh"
source "$QV_ROOT/tools/session.sh"

runs=${1:-3}
steps=${STEPS:-100}
effect=${EFFECT:-1}
export QV_DIST=$QV_BUILD/win64/dist/QuorvaneDock QV_HELPERS=$QV_BUILD/win64/helpers
export QV_E2E_WORK=$(mktemp -d /tmp/qv-minimize.XXXXXX)
start_private_display
start_wine
trap 'stop_session; rm -rf "$QV_E2E_WORK"' EXIT

# The end-to-end tests' steps, from a script of its own (lib.sh names its
# work folder after the script).
script=$QV_E2E_WORK/minimize_bench.sh
cat >"$script" <<'SCRIPT'
source "$QV_ROOT/tests/e2e/lib.sh"
runs=$1 steps=$2 effect=$3
fresh_program_folder
write_settings "<minimizeintodock>1</minimizeintodock><minizeffect>$effect</minizeffect>" \
  "<minwindowstepcount>$steps</minwindowstepcount>"
start_dock
wait_for 60 dock_visible || fail "the dock was not shown"
animating() { "$QV_WINE" "$QV_HELPERS/qvctl.exe" animating; }
for ((run = 1; run <= runs; run++)); do
  start_helper minimizer.exe "$(winpath "$WORK/run$run.log")"
  wait_for 60 animating || fail "no animation"
  start=$(date +%s.%N)
  while animating; do sleep 0.05; done
  end=$(date +%s.%N)
  python3 -c "import sys; s=float(sys.argv[2])-float(sys.argv[1]); f=int(sys.argv[3])+1
print(f'run {sys.argv[4]}: {f} frames in {s*1000:.0f} ms, {f/s:.1f} frames/s (ideal {1000/30:.1f})')" \
    "$start" "$end" "$steps" "$run"
done
SCRIPT
QV_ROOT=$QV_ROOT bash "$script" "$runs" "$steps" "$effect"
