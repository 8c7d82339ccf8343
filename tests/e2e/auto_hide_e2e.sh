#!/usr/bin/env bash
# With "panelhidein" 1 the dock sinks out of view after the pointer leaves it,
# and comes back when the pointer touches the bottom edge.
source "$(dirname "$0")/lib.sh"

fresh_program_folder
write_interaction_dock
write_settings "<panelhidein>1</panelhidein>"
xdotool mousemove 960 300
start_dock
wait_dock_shown || fail "the dock did not show"
# Enter the dock, then leave it: the wait starts when the pointer leaves.
glide_pointer 960 700 "$(slot_centre 1)" 1040 10
glide_pointer "$(slot_centre 1)" 1040 960 400 10

shot="$WORK/hidden.ppm"
hidden() { screenshot "$shot" && [ "$(screen_changed "$shot" 820 1000 280 80)" -eq 0 ]; }
wait_for 20 hidden || fail "the dock did not sink out of view"

xdotool mousemove 960 1079
wait_dock_shown || fail "the dock did not come back at the bottom edge"
echo "auto hide: ok"
