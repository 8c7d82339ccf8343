#!/usr/bin/env bash
# The dock answers a minimize report: with "minimizeintodock" on it takes the
# minimize over (the system's is cancelled); with it off the window minimizes.
source "$(dirname "$0")/lib.sh"

minimize_with_option() {
  local value=$1
  fresh_program_folder
  printf '<?xml version="1.0" encoding="utf-8"?>\n<settings><minimizeintodock>%s</minimizeintodock></settings>\n' \
    "$value" >"$PROG/Settings.xml"
  start_dock
  wait_for 60 dock_window_exists || fail "no dock window"
  local mlog="$WORK/minimizer.log"
  start_helper minimizer.exe "$(winpath "$mlog")"
  wait_for 60 grep -q '^iconic ' "$mlog" || fail "the minimizer did not report"
  ICONIC=$(awk '/^iconic /{print $2}' "$mlog")
  kill -9 "${BACKGROUND_PIDS[-1]}" 2>/dev/null || true
  stop_dock
}

minimize_with_option 1
[ "$ICONIC" = 0 ] || fail "with the option on, the window still minimized"
minimize_with_option 0
[ "$ICONIC" = 1 ] || fail "with the option off, the window did not minimize"
echo "minimize answer: ok"
