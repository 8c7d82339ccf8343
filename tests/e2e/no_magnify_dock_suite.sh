#!/usr/bin/env bash
# One dock with the small interaction items (write_interaction_dock), without
# magnification, so that an icon keeps its size under the pointer, and without
# the poof, so that an item dragged off stays. See lib.sh for how a suite runs.
source "$(dirname "$0")/lib.sh"

# The dock's temporary folders, wherever the prefix keeps %TEMP%.
dock_temp_folders() { find "$WINEPREFIX/drive_c/users" -maxdepth 4 -name 'QuorvaneDock-*' | sort; }

prepare_dock() {
  write_interaction_dock
  write_settings "<usepoof>0</usepoof><enablemagnification>0</enablemagnification>"
  # An earlier run may have left some; the drag-off case compares with these.
  dock_temp_folders >"$WORK/temp-folders-before-start"
}
dock_ready() { dock_shown; }

# Clicking a program item starts it (the marker program writes its file) and
# the icon bounces.
case_click_launch() {
  rm -f "$WORK/marker.txt"
  wait_dock_shown || fail "the dock did not show"
  x=$(slot_centre 0)
  glide_pointer 960 900 "$x" 1040 10
  xdotool click 1

  # Without magnification the bounce is the only thing that lifts the icon: up
  # to 14 px above its resting place, for about half a second. Record the band
  # above the icon for a while (40 pictures, or 10 s on a machine so busy that
  # they take longer, which is long past the bounce), then look.
  local shots=0 deadline=$((SECONDS + 10))
  while ((shots < 40 && SECONDS < deadline)); do
    shots=$((shots + 1))
    import -window root -crop "120x10+$((SLOT0 - 35))+1003" +repage -depth 8 "$WORK/band$shots.ppm"
  done
  lifted=0
  for i in $(seq "$shots"); do
    n=$(python3 "$QV_ROOT/tests/e2e/screen.py" changed "$WORK/band$i.ppm" 0 0 120 10)
    [ "$n" -ge 40 ] && lifted=1 && break
  done
  [ "$lifted" = 1 ] || fail "the icon did not bounce"
  wait_for 30 test -s "$WORK/marker.txt" || fail "the program was not started"
  grep -q '^started ' "$WORK/marker.txt" || fail "marker: $(cat "$WORK/marker.txt")"
  echo "click launch: ok"
}

# Dragging an item off the dock hands the shell a shortcut to it: a drop
# target gets a .lnk named after the item's file that leads to that file, the
# item stays on the dock, and no temporary file of the drag is left behind.
case_shortcut_drag_off() {
  LOG="$WORK/drop.log"
  rm -rf "$WORK/copies"
  rm -f "$LOG"
  mkdir -p "$WORK/copies"
  start_helper droptarget.exe "$(winpath "$LOG")" "$(winpath "$WORK/copies")"
  wait_for 30 file_has_line "$LOG" ready || fail "the drop target did not start"
  TEMP_BEFORE=$(cat "$WORK/temp-folders-before-start")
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
}

# Dragging an item to another place reorders it, and DockItems.xml follows.
# Last: it changes the order the other cases count slots in.
case_reorder_drag() {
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
}

run_suite "$@"
