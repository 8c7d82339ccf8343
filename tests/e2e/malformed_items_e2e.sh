#!/usr/bin/env bash
# A DockItems.xml that is not XML is kept as DockItems.xml.bad; the dock
# starts with the default items.
source "$(dirname "$0")/lib.sh"

fresh_program_folder
printf '<items><Item1><Caption>half' >"$PROG/DockItems.xml"
cp "$PROG/DockItems.xml" "$WORK/garbled.xml"
start_dock
wait_for 60 test -f "$PROG/DockItems.xml.bad" || fail "no DockItems.xml.bad"
cmp -s "$WORK/garbled.xml" "$PROG/DockItems.xml.bad" || fail "DockItems.xml.bad differs"
wait_for 30 grep -q 'Control panel' "$PROG/DockItems.xml" || fail "no default items written"
process_alive "$DOCK_PID" || fail "the dock ended"
echo "malformed items: ok"
