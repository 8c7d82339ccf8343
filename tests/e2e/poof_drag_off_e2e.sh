#!/usr/bin/env bash
# With "usepoof" on, dragging an item off the dock removes it after the poof,
# and the item file is saved without it.
source "$(dirname "$0")/lib.sh"

fresh_program_folder
write_interaction_dock
write_settings "<usepoof>1</usepoof><enablemagnification>0</enablemagnification>"
xdotool mousemove 960 300
start_dock
wait_dock_shown || fail "the dock did not show"

x=$(slot_centre 1)
glide_pointer 960 900 "$x" 1040 8
xdotool mousedown 1
glide_pointer "$x" 1040 "$x" 700 20
xdotool mouseup 1

gone() { ! grep -q '<Caption>Windows</Caption>' "$PROG/DockItems.xml"; }
wait_for 20 gone || fail "the item is still in DockItems.xml"
grep -q '<Caption>Marker</Caption>' "$PROG/DockItems.xml" || fail "another item went too"
grep -q '<Caption>Users</Caption>' "$PROG/DockItems.xml" || fail "another item went too"
process_alive "$DOCK_PID" || fail "the dock ended"
echo "poof drag-off: ok"
