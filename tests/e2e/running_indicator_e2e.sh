#!/usr/bin/env bash
# A program started from the dock gets its running indicator under its icon
# from the task list's next poll. While it runs, the icon's menu offers Exit,
# which closes it, and the indicator goes with the program. An icon added for
# a program that runs already shows the indicator at once.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/menu_lib.sh"

fresh_program_folder
# A copy of its own, so that no other test's marker counts as this program.
mkdir -p "$WORK/app"
cp "$QV_HELPERS/marker.exe" "$WORK/app/marker.exe"
cat >"$PROG/DockItems.xml" <<XML
<?xml version="1.0" encoding="utf-8"?>
<items>
<Item1><Caption>Marker</Caption><Cmd>$(winpath "$WORK/app/marker.exe")</Cmd><Arguments>"$(winpath "$WORK/marker.txt")" --window</Arguments><WorkDir></WorkDir></Item1>
</items>
XML
start_dock
wait_for 60 dock_visible || fail "the dock did not start"
# The one icon stands at the middle of the screen.
X=960
wait_for 30 icon_drawn_at "$X" || fail "the dock did not show"

# The Default skin's indicator is a light blue glow at the bottom edge, under
# the icon, over the grey of the icon's reflection; the desktop around is a
# dark blue.
indicator_colour() {
  screenshot "$WORK/indicator.ppm"
  screen_mean "$WORK/indicator.ppm" $((X - 8)) 1070 16 8
}
indicator_shown() {
  local r b
  read -r r _ b < <(indicator_colour)
  [ "$r" -ge 120 ] && [ $((b - r)) -ge 30 ]
}
indicator_gone() {
  local r b
  read -r r _ b < <(indicator_colour)
  [ "$r" -ge 120 ] && [ $((b - r)) -le 10 ]
}
# Entries and separators of the icon's menu, from its height.
menu_height_is() { read_top_menu && [ "$MENU_HEIGHT" -eq $((34 + $1 * 18 + $2 * 3)) ]; }

wait_for 10 indicator_gone || fail "an indicator before the program runs ($(indicator_colour))"
right_click_icon 1 0 || fail "no menu on the icon"
# Add, -, Edit, Show in Explorer, Remove from dock, -, Exit.
wait_for 5 menu_height_is 6 2 || fail "the menu of a program that doesn't run: height $MENU_HEIGHT"
xdotool key Escape
wait_for 5 no_menu_shown || fail "Escape left the menu open"

move_and_click "$X" 1040
# The program writes "window ..." once its window shows.
wait_for 30 grep -q '^window ' "$WORK/marker.txt" || fail "the program was not started"
xdotool mousemove 960 300
wait_for 20 indicator_shown || fail "no indicator under the running program ($(indicator_colour))"
echo "the indicator shows while the program runs: ok"

right_click_icon 1 0 || fail "no menu on the running program's icon"
# Add, -, Edit, Show in Explorer, Exit (the program), Remove from dock, -,
# Exit.
wait_for 5 menu_height_is 7 2 || fail "no entry to close the program: height $MENU_HEIGHT"
move_and_click $((MENU_LEFT + 40)) "$(menu_row_y 7 e s e e e e s e 4)"
wait_for 20 indicator_gone || fail "the indicator stayed after Exit ($(indicator_colour))"
process_alive "$DOCK_PID" || fail "the dock ended instead of the program"
echo "Exit closes the program and its indicator goes: ok"

# Started from outside, the program marks its icon; Add > File on that icon
# puts a second icon for the same program after it, marked from the start:
# the task list has no news of the program for it.
"$QV_WINE" "$WORK/app/marker.exe" "$(winpath "$WORK/outside.txt")" --window >/dev/null 2>&1 &
BACKGROUND_PIDS+=($!)
wait_for 30 grep -q '^window ' "$WORK/outside.txt" || fail "the program did not start from outside"
wait_for 20 indicator_shown || fail "no indicator under a program started from outside"
right_click_icon 1 0 || fail "no menu on the icon"
read_top_menu
open_submenu_at $((MENU_LEFT + 40)) "$(menu_row_y 7 e s e e e s e 0)" || fail "Add did not open its sub-menu"
read_top_menu
move_and_click $((MENU_LEFT + 30)) "$(menu_row_y 7 e e e e e s e e e 0)"
dialog() { xdotool search --onlyvisible --name "Add files to the dock"; }
wait_for 15 dialog || fail "no file dialog"
xdotool type --delay 20 "$(winpath "$WORK/app/marker.exe")"
xdotool key Return
added() { [ "$(grep -c '<Cmd>' "$PROG/DockItems.xml")" -eq 2 ]; }
wait_for 15 added || fail "the program's file was not added"
xdotool mousemove 960 300
# Two icons now: the first one's indicator has moved left with it once the
# new one's slot is open.
X=$(($(slot0_of 2) + SLOT_WIDTH / 2))
wait_for 20 indicator_shown || fail "the dock did not make room for the new icon ($(indicator_colour))"
X=$((X + SLOT_WIDTH))
wait_for 20 indicator_shown || fail "the new icon of a running program has no indicator ($(indicator_colour))"
echo "a new icon of a running program shows the indicator: ok"
