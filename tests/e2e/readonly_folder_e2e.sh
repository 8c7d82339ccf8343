#!/usr/bin/env bash
# A program folder that cannot be written: the dock still starts with its
# skin (unpacked into the user's local application data instead of
# Skins\Current), tells once per file that a save failed, and keeps working
# from what it holds in memory.
#
# How the folder is made unwritable: the tests run as root, and root writes
# through "chmod a-w" (it holds CAP_DAC_OVERRIDE), so the mode bits prove
# nothing. The immutable attribute (chattr +i) binds root as well and works
# on ext4 and most local file systems; Wine then gets EPERM for every file
# created, renamed or removed there, which reaches the dock as "access
# denied". A file system without it cannot host this test.
source "$(dirname "$0")/lib.sh"

unlock() { chattr -R -i "$WORK" 2>/dev/null || true; }
trap 'unlock; cleanup' EXIT
unlock

fresh_program_folder
write_interaction_dock
write_settings "<enablemagnification>0</enablemagnification>"
private_skin=$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Local 2>/dev/null | head -n 1)
[ -n "$private_skin" ] || fail "the Wine prefix has no local application data folder"
private_skin="$private_skin/Quorvane Dock/Skins/Current"
rm -rf "$private_skin"
cp "$PROG/DockItems.xml" "$WORK/items.before"
chattr -R +i "$PROG" || fail "this file system has no immutable attribute (chattr +i)"
touch "$PROG/probe" 2>/dev/null && fail "root can still write the locked program folder"

caption="Quorvane Dock"
xdotool mousemove 960 300
start_dock
wait_dock_shown || fail "the dock did not show its skin"
[ -s "$private_skin/Break.png" ] || fail "the skin was not unpacked into $private_skin"

# The options saved at the end of start-up could not be written.
wait_for 30 qvctl msgbox "$caption" || fail "no message about Settings.xml"
text=$(qvctl msgbox "$caption")
grep -qF "$(winpath "$PROG/Settings.xml")" <<<"$text" || fail "Settings.xml not named: $text"
grep -qi "denied" <<<"$text" || fail "no reason given: $text"
qvctl ok "$caption"
wait_for 10 eval '! qvctl msgbox "$caption"' || fail "the message did not close"

# Two reorders: the marker (first) goes behind Notepad (third), then the
# new first item behind the marker. Each save fails; only the first says so.
reorder() { # from-slot to-slot
  glide_pointer 960 900 "$(slot_centre "$1")" 1040 8
  xdotool mousedown 1
  glide_pointer "$(slot_centre "$1")" 1040 "$(slot_centre "$2")" 1040 20
  glide_pointer "$(slot_centre "$2")" 1040 $(($(slot_centre "$2") + 15)) 1040 3
  xdotool mouseup 1
}
reorder 0 2
wait_for 30 qvctl msgbox "$caption" || fail "no message about DockItems.xml"
text=$(qvctl msgbox "$caption")
grep -qF "$(winpath "$PROG/DockItems.xml")" <<<"$text" || fail "DockItems.xml not named: $text"
qvctl ok "$caption"
wait_for 10 eval '! qvctl msgbox "$caption"' || fail "the message did not close"

# Order now: Windows, Notepad, Marker, Users. Windows goes behind Notepad.
reorder 0 1
# The marker stands third in memory: a click there starts it.
glide_pointer 960 900 "$(slot_centre 2)" 1040 8
xdotool click 1
wait_for 30 test -s "$WORK/marker.txt" || fail "the marker did not start from the third slot"
qvctl msgbox "$caption" >/dev/null && fail "a failed save was told twice"
process_alive "$DOCK_PID" || fail "the dock ended"
cmp -s "$WORK/items.before" "$PROG/DockItems.xml" || fail "DockItems.xml changed"
echo "read-only folder: ok"
