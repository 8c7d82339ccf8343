#!/usr/bin/env bash
# A Settings.xml the user made read-only is a refusal to be written: the
# save at the end of start-up fails, says so once, and leaves the file as it
# was, still read-only. (Under Wine a file without write bits is a
# read-only file; the folder itself stays writable.)
source "$(dirname "$0")/lib.sh"

fresh_program_folder
write_settings "<iconsize>48</iconsize>"
chmod a-w "$PROG/Settings.xml"
cp -p "$PROG/Settings.xml" "$WORK/settings.before"

caption="Quorvane Dock"
start_dock
wait_for 60 qvctl msgbox "$caption" || fail "no message about Settings.xml"
text=$(qvctl msgbox "$caption")
grep -qF "$(winpath "$PROG/Settings.xml")" <<<"$text" || fail "Settings.xml not named: $text"
qvctl ok "$caption"
process_alive "$DOCK_PID" || fail "the dock ended"
[ "$(stat -c %a "$PROG/Settings.xml")" = 444 ] ||
  fail "Settings.xml is $(stat -c %a "$PROG/Settings.xml") now, no longer read-only"
cmp -s "$WORK/settings.before" "$PROG/Settings.xml" || fail "Settings.xml was rewritten"
ls "$PROG"/Settings.xml.* >/dev/null 2>&1 && fail "a temporary file was left: $(ls "$PROG")"
echo "read-only settings: ok"
