#!/usr/bin/env bash
# Clicking a program item starts it (the marker program writes its file) and
# the icon bounces.
source "$(dirname "$0")/lib.sh"

fresh_program_folder
write_interaction_dock
# Without magnification the icon keeps its size under the pointer, so the
# bounce is the only thing that lifts it.
write_settings "<enablemagnification>0</enablemagnification>"
xdotool mousemove 960 300
start_dock
wait_dock_shown || fail "the dock did not show"
x=$(slot_centre 0)
glide_pointer 960 900 "$x" 1040 10
xdotool click 1

# The bounce lifts the icon up to 14 px above its resting place and lasts
# about half a second: record the band above the icon for a while, then look.
for i in $(seq 40); do
  import -window root -crop "120x10+$((SLOT0 - 35))+1003" +repage "$WORK/band$i.png"
done
lifted=0
for i in $(seq 40); do
  n=$(python3 "$QV_ROOT/tests/e2e/screen.py" changed "$WORK/band$i.png" 0 0 120 10)
  [ "$n" -ge 40 ] && lifted=1 && break
done
[ "$lifted" = 1 ] || fail "the icon did not bounce"
wait_for 30 test -s "$WORK/marker.txt" || fail "the program was not started"
grep -q '^started ' "$WORK/marker.txt" || fail "marker: $(cat "$WORK/marker.txt")"
echo "click launch: ok"
