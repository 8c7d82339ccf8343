#!/usr/bin/env bash
# With "usepoof" off, dragging an item off the dock hands the shell a
# shortcut to it: a drop target gets a .lnk named after the item's file that
# leads to that file, the item stays on the dock, and no temporary file of
# the drag is left behind.
source "$(dirname "$0")/lib.sh"

fresh_program_folder
write_interaction_dock
write_settings "<usepoof>0</usepoof><enablemagnification>0</enablemagnification>"
LOG="$WORK/drop.log"
mkdir -p "$WORK/copies"
start_helper droptarget.exe "$(winpath "$LOG")" "$(winpath "$WORK/copies")"
wait_for 30 file_has_line "$LOG" ready || fail "the drop target did not start"
# The dock's temporary folders, wherever the prefix keeps %TEMP%; an earlier
# run may have left some.
dock_temp_folders() { find "$WINEPREFIX/drive_c/users" -maxdepth 4 -name 'QuorvaneDock-*' | sort; }
TEMP_BEFORE=$(dock_temp_folders)
start_dock
wait_dock_shown || fail "the dock did not show"

# The Windows folder's slot, up and over the drop target's window, released there.
x=$(slot_centre 1)
glide_pointer 960 900 "$x" 1040 8
xdotool mousedown 1
glide_pointer "$x" 1040 900 350 30
glide_pointer 900 350 960 330 5
xdotool mouseup 1

wait_for 30 grep -q '^target ' "$LOG" || fail "no shortcut was dropped: $(tr '\n' ' ' <"$LOG")"
name=$(sed -n 's/^file //p' "$LOG" | tr -d '\r')
[ "${name,,}" = windows.lnk ] || fail "unexpected file: $(tr '\n' ' ' <"$LOG")"
file_has_line "$LOG" "copied 1" || fail "the shortcut could not be copied during the drop"
target=$(sed -n 's/^target //p' "$LOG" | tr -d '\r')
[ "${target,,}" = 'c:\windows' ] || fail "the shortcut leads to '$target'"

grep -q '<Caption>Windows</Caption>' "$PROG/DockItems.xml" 2>/dev/null ||
  ! [ -f "$PROG/DockItems.xml" ] || fail "the item left the dock"
process_alive "$DOCK_PID" || fail "the dock ended"
wait_for 10 eval '[ "$(dock_temp_folders)" = "$TEMP_BEFORE" ]' || fail "the drag's temporary folder was left behind"
echo "shortcut drag-off: ok"
