#!/usr/bin/env bash
# A second start ends at once and silently; the first copy keeps running.
source "$(dirname "$0")/lib.sh"

fresh_program_folder
start_dock
first=$DOCK_PID
wait_for 60 dock_window_exists || fail "first copy has no dock window"

"$QV_WINE" "$PROG/QuorvaneDock.exe" >/dev/null 2>&1 &
second=$!
wait_for 30 process_gone "$second" || fail "the second copy is still running"
wait "$second" || fail "the second copy failed with status $?"
process_alive "$first" || fail "the first copy ended"
dock_window_exists || fail "the first copy lost its window"
if qvctl msgbox Error >/dev/null; then fail "a message box appeared"; fi
echo "single instance: ok"
