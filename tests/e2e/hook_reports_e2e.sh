#!/usr/bin/env bash
# The hook library reports pointer moves and other programs' minimizing to the
# window that armed it.
source "$(dirname "$0")/lib.sh"

rm -rf "$WORK"
mkdir -p "$WORK"
log="$WORK/probe.log"
start_helper hookprobe.exe "$(winpath "$QV_DIST/winh.dll")" "$(winpath "$log")"
wait_for 60 file_has_line "$log" ready || fail "the probe did not arm the hook"

xdotool mousemove 640 480
wait_for 20 file_has_line "$log" "move 640 480" || fail "no move report for 640 480: $(tail -3 "$log")"
xdotool mousemove 1201 77
wait_for 20 file_has_line "$log" "move 1201 77" || fail "no move report for 1201 77"

mlog="$WORK/minimizer.log"
start_helper minimizer.exe "$(winpath "$mlog")"
wait_for 60 grep -q '^window ' "$mlog" || fail "the minimizer did not start"
window=$(awk '/^window /{print $2}' "$mlog")
wait_for 20 file_has_line "$log" "minmax $window 0" ||
  fail "no minimize report for window $window: $(grep minmax "$log" || true)"
echo "hook reports: ok"
