#!/usr/bin/env bash
# "iconlargesize" 0 falls back to 40, below the 50 px icons: hovering then
# magnifies nothing, and above all does not shrink the icon under the
# pointer.
source "$(dirname "$0")/lib.sh"

fresh_program_folder
write_interaction_dock
write_settings "<iconlargesize>0</iconlargesize>"
xdotool mousemove 960 300
start_dock
wait_dock_shown || fail "the dock did not show"
# The stored value is left as the user wrote it.
wait_for 10 grep -qF "<transpanel" "$PROG/Settings.xml" || fail "the options were not saved"
grep -qF "<iconlargesize>0</iconlargesize>" "$PROG/Settings.xml" ||
  fail "the stored large size changed: $(grep iconlargesize "$PROG/Settings.xml")"

# At rest the first icon fills its slot from y = 1015; a hovered icon of
# 40 px would leave the rows above 1025 empty.
top_rows() { screen_changed "$1" $((SLOT0 + 15)) 1016 20 8; }
screenshot "$WORK/rest.png"
[ "$(top_rows "$WORK/rest.png")" -ge 80 ] || fail "the first icon is not 50 px tall at rest"
glide_pointer 960 900 "$(slot_centre 0)" 1040 10
# The caption bubble above the icon shows that the pointer is over it; the
# zoom then fades in within a few 20 ms ticks.
shot="$WORK/hover.png"
caption_shown() { screenshot "$shot" && [ "$(screen_changed "$shot" $((SLOT0 + 5)) 965 40 45)" -ge 50 ]; }
wait_for 20 caption_shown || fail "the pointer never hovered the first icon"
shrunk() { screenshot "$shot" && [ "$(top_rows "$shot")" -lt 80 ]; }
if wait_for 3 shrunk; then fail "the hovered icon shrank"; fi
echo "large size below rest: ok"
