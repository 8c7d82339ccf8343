#!/usr/bin/env bash
# The item editor, opened from the dock menu's Edit on a program and from
# the entry menu of a hand-made stack. See lib.sh for how a suite runs.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/menu_lib.sh"

EDITOR="Quorvane Dock - Editor"

prepare_dock() {
  local marker entry
  marker=$(winpath "$QV_HELPERS/marker.exe")
  entry="<Cmd>$marker</Cmd><Arguments></Arguments><WorkDir></WorkDir>"
  # A plain red picture: the icon's colours tell whether it was taken.
  convert -size 64x64 xc:red "$WORK/red.png"
  cat >"$PROG/DockItems.xml" <<XML
<?xml version="1.0" encoding="utf-8"?>
<items>
<Item1><Caption>Pad</Caption><Cmd>C:\\windows\\notepad.exe</Cmd><Arguments></Arguments><WorkDir></WorkDir></Item1>
<Item2><Caption>Launch</Caption><Cmd></Cmd><Arguments></Arguments><WorkDir></WorkDir><IsStack>1</IsStack><StackShow>2</StackShow><StackSort>0</StackSort><StackIsFolder>0</StackIsFolder>
<items><Item3><Caption>Marker one</Caption>$entry</Item3><Item4><Caption>Marker two</Caption>$entry</Item4></items></Item2>
</items>
XML
}
icon_x() { echo $(($(slot0_of 2) + $1 * SLOT_WIDTH + SLOT_WIDTH / 2)); }
dock_ready() { icon_drawn_at "$(icon_x 0)"; }

editor_in_front() { [ "$(qvctl foreground)" = "$EDITOR" ]; }
editor_gone() { ! xdotool search --name "^$EDITOR\$" >/dev/null; }
picker_in_front() { local t; t=$(qvctl foreground) && [ -n "$t" ] && [ "$t" != "$EDITOR" ]; }

# The dock at rest under the pointer: two screenshots 0.3 s apart agree.
settled_shot() { # NAME
  local a b
  screenshot "$WORK/$1-a.ppm" && sleep 0.3 && screenshot "$WORK/$1.ppm" || return 1
  a=$(screen_mean "$WORK/$1-a.ppm" 700 850 520 230)
  b=$(screen_mean "$WORK/$1.ppm" 700 850 520 230)
  [ "$a" = "$b" ]
}

# Pixels of the hover caption over the first icon, with the pointer on it.
caption_pixels() {
  xdotool mousemove "$(icon_x 0)" 1040
  wait_for 10 settled_shot hover || return 1
  screen_changed "$WORK/hover.ppm" $(($(icon_x 0) - 200)) 945 400 45
}

# Right click on the program and choose Edit: Add, -, Edit, Show in
# Explorer, Remove from dock, -, Exit.
open_editor_on_program() {
  right_click_icon 2 0 || fail "no menu on the program"
  read_top_menu
  move_and_click $((MENU_LEFT + 40)) "$(menu_row_y 7 e s e e e s e 2)"
  wait_for 15 editor_in_front || fail "Edit did not bring the editor up"
}

# The editor's window with its frame, as the README shows it.
keep_editor_picture() {
  local WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool search --name "^$EDITOR\$" getwindowgeometry --shell | head -5)"
  # The editor stands centred on the screen (xdotool's position of a Wine
  # window is not the screen's).
  X=$(((1920 - WIDTH) / 2))
  Y=$(((1080 - HEIGHT) / 2))
  drawn() { screenshot "$WORK/editor.ppm" && [ "$(screen_changed "$WORK/editor.ppm" "$X" "$Y" "$WIDTH" "$HEIGHT")" -ge $((WIDTH * HEIGHT / 2)) ]; }
  wait_for 10 drawn || fail "the editor is not drawn"
  convert "$WORK/editor.ppm" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$WORK/editor.png"
}

# Cancel (Escape) after changing the caption: nothing changes, nothing is
# written.
case_cancel_changes_nothing() {
  wait_for 30 dock_ready || fail "the dock did not show"
  cp "$PROG/DockItems.xml" "$WORK/before-cancel.xml"
  open_editor_on_program
  qvctl settext "$EDITOR" "Not kept" || fail "no caption box in the editor"
  xdotool key Escape
  wait_for 10 editor_gone || fail "Escape left the editor open"
  sleep 1 # a save would come at once; give a wrong one the chance to show
  cmp -s "$PROG/DockItems.xml" "$WORK/before-cancel.xml" || fail "Cancel changed DockItems.xml"
  echo "cancel changes nothing: ok"
}

# A new caption and the red icon, confirmed with Enter: the hover caption
# and the picture change, and DockItems.xml follows.
case_edit_program_caption_and_icon() {
  local before after red
  before=$(caption_pixels) || fail "the dock did not settle under the pointer"
  open_editor_on_program
  qvctl settext "$EDITOR" "A much longer caption than before" || fail "no caption box in the editor"
  # From the caption box back to "Change" (Tab goes in reading order).
  xdotool key shift+Tab shift+Tab space
  wait_for 15 picker_in_front || fail "Change did not open the picture dialog"
  local picker
  picker=$(qvctl foreground)
  qvctl settext "$picker" "$(winpath "$WORK/red.png")" || fail "no file name box in the picture dialog"
  xdotool key Return
  picker_gone() { ! xdotool search --name "^$picker\$" >/dev/null; }
  wait_for 15 picker_gone || fail "the picture dialog stayed open"
  keep_editor_picture
  qvctl ok "$EDITOR" || fail "no editor to confirm"
  wait_for 10 editor_gone || fail "Enter left the editor open"
  saved() { grep -q '<Caption>A much longer caption than before</Caption>' "$PROG/DockItems.xml"; }
  wait_for 10 saved || fail "DockItems.xml lacks the new caption"
  grep -q "<Icon>$(winpath "$WORK/red.png" | sed 's/\\/\\\\/g')</Icon>" "$PROG/DockItems.xml" ||
    fail "DockItems.xml lacks the new icon: $(grep -o '<Icon>[^<]*</Icon>' "$PROG/DockItems.xml")"
  after=$(caption_pixels) || fail "the dock did not settle under the pointer"
  [ "$after" -gt $((before + 200)) ] || fail "the hover caption kept its size ($before, then $after pixels)"
  red=$(screen_mean "$WORK/hover.ppm" $(($(icon_x 0) - 10)) 1000 20 20)
  read -r r g b <<<"$red"
  [ "$r" -ge 150 ] && [ "$g" -le 90 ] && [ "$b" -le 90 ] || fail "the icon is not the red picture: $red"
  xdotool mousemove 960 300
  echo "edit a program's caption and icon: ok"
}

read_stack() { read -r STACK_LEFT STACK_TOP STACK_WIDTH STACK_HEIGHT <<<"$(qvctl stacks | head -1)"; }
stack_settled() {
  read_stack && region_still "$STACK_LEFT" "$STACK_TOP" "$STACK_WIDTH" "$STACK_HEIGHT"
}

# The first entry of the hand-made stack gets a new caption through its
# entry menu (Edit, Delete): the file and the open grid follow.
case_edit_stack_entry_caption() {
  move_and_click "$(icon_x 1)" 1040
  wait_for 10 stack_shown && wait_for 10 stack_settled || fail "the stack did not open"
  local shown_before="$WORK/entry-before.ppm"
  cp "$WORK/still2.ppm" "$shown_before"
  # The first cell of the grid.
  local x=$((STACK_LEFT + STACK_WIDTH / 4)) y=$((STACK_TOP + STACK_HEIGHT / 2))
  move_and_click "$x" "$y" 3
  wait_for 10 menu_shown || fail "no entry menu"
  read_top_menu
  local first=7
  [ "$MENU_TOP" -ge "$y" ] && first=17
  move_and_click $((MENU_LEFT + 40)) "$(menu_row_y "$first" e e 0)"
  wait_for 15 editor_in_front || fail "Edit did not bring the editor up"
  qvctl settext "$EDITOR" "Renamed entry" || fail "no caption box in the editor"
  xdotool key Return
  wait_for 10 editor_gone || fail "Enter left the editor open"
  saved() { grep -q '<Caption>Renamed entry</Caption>' "$PROG/DockItems.xml"; }
  wait_for 10 saved || fail "DockItems.xml lacks the entry's new caption"
  grep -q '<Caption>Marker one</Caption>' "$PROG/DockItems.xml" && fail "the old caption stayed in the file"
  stack_shown || fail "the stack closed while its entry was edited"
  redrawn() {
    xdotool mousemove "$STACK_LEFT" $((STACK_TOP - 30))
    stack_settled &&
      [ "$STILL_MEAN" != "$(screen_mean "$shown_before" "$STACK_LEFT" "$STACK_TOP" "$STACK_WIDTH" "$STACK_HEIGHT")" ]
  }
  wait_for 10 redrawn || fail "the stack window still shows the old caption"
  close_stacks || fail "the stack stayed open"
  echo "edit a stack entry's caption: ok"
}

run_suite "$@"
