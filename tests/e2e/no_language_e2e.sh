#!/usr/bin/env bash
# Without any language file the dock says so and ends.
source "$(dirname "$0")/lib.sh"

fresh_program_folder
rm -rf "$PROG/Languages"
start_dock
wait_for 60 qvctl msgbox Error || fail "no message box captioned Error"
text=$(qvctl msgbox Error)
[ "$text" = 'Anyone of languages was found!' ] || fail "message text: $text"
qvctl ok Error
wait_for 30 process_gone "$DOCK_PID" || fail "the dock did not end"
echo "no language: ok"
