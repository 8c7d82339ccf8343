#!/usr/bin/env bash
# Without the hook library the dock says so and ends.
source "$(dirname "$0")/lib.sh"

fresh_program_folder
rm "$PROG/winh.dll"
start_dock
wait_for 60 qvctl msgbox Error || fail "no message box captioned Error"
text=$(qvctl msgbox Error)
[ "$text" = 'LoadLibrary: "winh.dll" was not found!' ] || fail "message text: $text"
qvctl ok Error
wait_for 30 process_gone "$DOCK_PID" || fail "the dock did not end"
[ ! -e "$PROG/Settings.xml" ] || fail "a fatal start saved the options"
echo "missing hook library: ok"
