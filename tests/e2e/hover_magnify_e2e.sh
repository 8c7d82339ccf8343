#!/usr/bin/env bash
# Moving the pointer over the dock magnifies the icon under it: at rest the
# icons are 50 px tall, the hovered one grows to the large size (70 px).
source "$(dirname "$0")/lib.sh"

fresh_program_folder
write_interaction_dock
xdotool mousemove 960 300
start_dock
wait_dock_shown || fail "the dock did not show"
shot="$WORK/hover.png"
screenshot "$WORK/rest.png"
# At rest nothing stands above the 50 px icons (top y = 1015).
[ "$(screen_changed "$WORK/rest.png" $((SLOT0 + 5)) 996 40 15)" -eq 0 ] || fail "drawn above the icons at rest"

# Over the first icon (f = 1 at the ends): it and its neighbour are 70 px.
x=$(slot_centre 0)
glide_pointer 960 900 "$x" 1040 10
magnified() {
  screenshot "$shot" &&
    [ "$(screen_changed "$shot" $((SLOT0 + 15)) 997 40 14)" -ge 150 ] &&
    [ "$(screen_changed "$shot" $((SLOT0 + 15)) 990 40 4)" -eq 0 ]
}
wait_for 20 magnified || fail "the hovered icon is not 70 px tall"
echo "hover magnify: ok"
