#!/usr/bin/env bash
# Dragging an item to another place reorders it, and DockItems.xml follows.
source "$(dirname "$0")/lib.sh"

fresh_program_folder
write_interaction_dock
write_settings "<enablemagnification>0</enablemagnification>"
xdotool mousemove 960 300
start_dock
wait_dock_shown || fail "the dock did not show"

# The marker (first) goes behind Notepad (third).
glide_pointer 960 900 "$(slot_centre 0)" 1040 8
xdotool mousedown 1
glide_pointer "$(slot_centre 0)" 1040 "$(slot_centre 2)" 1040 20
glide_pointer "$(slot_centre 2)" 1040 $(($(slot_centre 2) + 15)) 1040 3
xdotool mouseup 1

order() { grep -oE '<Caption>[^<]*</Caption>' "$PROG/DockItems.xml" | sed 's/<[^>]*>//g' | tr '\n' ' '; }
expected="Windows Notepad Marker Users "
wait_for 20 eval '[ "$(order)" = "$expected" ]' || fail "order after the drag: $(order)"
echo "reorder drag: ok"
