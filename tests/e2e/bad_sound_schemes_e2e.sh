#!/usr/bin/env bash
# Sound schemes that are broken in three ways — binary garbage, a [Main]
# section without keys, and one naming files that don't exist (one of them
# on a network share) — chosen in turn: the dock starts each time, plays
# its events (clicks, menus, adding and removing) without a sound to play,
# and keeps running.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/menu_lib.sh"

fresh_program_folder
sounds="$PROG/Sounds"
rm -rf "$sounds"
mkdir -p "$sounds/Garbage" "$sounds/Empty" "$sounds/Missing"
head -c 4096 /dev/urandom >"$sounds/Garbage/Garbage.ini"
printf '[Main]\r\n' >"$sounds/Empty/Empty.ini"
printf '[Main]\r\nDescription=Missing\r\nOnClick=nowhere.wav\r\nEnableOnClick=1\r\nOnPopupMenu=\\\\server\\share\\menu.wav\r\nEnableOnPopupMenu=1\r\nOnAddItem=C:\\missing\\add.wav\r\nEnableOnAddItem=1\r\n' \
  >"$sounds/Missing/Missing.ini"
write_interaction_dock

for scheme in Garbage Empty Missing; do
  write_settings "<sounds>$scheme</sounds><enablemagnification>0</enablemagnification>"
  start_dock
  wait_dock_shown || fail "the dock did not show with the $scheme scheme"
  # A menu opened and closed (OnPopupMenu, OnHidePopupMenu), then a click
  # on the Marker item (OnClick), which starts the marker program.
  right_click_icon 4 0 || fail "no menu with the $scheme scheme"
  xdotool key Escape
  menu_gone() { ! qvctl menus >/dev/null; }
  wait_for 10 menu_gone || fail "the menu stayed open"
  rm -f "$WORK/marker.txt"
  move_and_click "$(slot_centre 0)" 1040
  wait_for 10 test -f "$WORK/marker.txt" || fail "the click started nothing with the $scheme scheme"
  process_alive "$DOCK_PID" || fail "the dock ended with the $scheme scheme"
  qvctl ping || fail "the dock did not answer with the $scheme scheme"
  stop_dock
done
echo "bad sound schemes: ok"
