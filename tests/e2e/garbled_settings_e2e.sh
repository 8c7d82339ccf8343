#!/usr/bin/env bash
# An options file that is not XML is kept as Settings.xml.bad and the dock
# starts from defaults.
source "$(dirname "$0")/lib.sh"

fresh_program_folder
printf '<settings><iconsize>64</iconsize><transpanel>' >"$PROG/Settings.xml"
cp "$PROG/Settings.xml" "$WORK/garbled.xml"
start_dock
wait_for 60 test -f "$PROG/Settings.xml.bad" || fail "no Settings.xml.bad"
cmp -s "$WORK/garbled.xml" "$PROG/Settings.xml.bad" || fail "Settings.xml.bad differs"
wait_for 30 grep -qE '<iconsize ?/>' "$PROG/Settings.xml" || fail "new Settings.xml lacks defaults"
process_alive "$DOCK_PID" || fail "the dock ended"
echo "garbled settings: ok"
