#!/usr/bin/env bash
# One dock with the small interaction items (write_interaction_dock), driven
# through its context menu. The recycle bin is a folder of the test's own.
# See lib.sh for how a suite runs.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/menu_lib.sh"

export XDG_DATA_HOME="$WORK/xdg"
prepare_dock() {
  mkdir -p "$XDG_DATA_HOME/Trash/files" "$XDG_DATA_HOME/Trash/info"
  write_interaction_dock
}
dock_ready() { dock_shown; }

# On a program's icon the menu shows Add, a separator, Edit, Show in
# Explorer, Remove from dock, a separator and Exit; it opens upwards from just below
# the icon's top, its triangle towards the icon. Escape closes it.
case_right_click_shows_menu() {
  wait_dock_shown || fail "the dock did not show"
  right_click_icon 4 0 || fail "no menu after a right click on an icon"
  read_top_menu || fail "no menu level"
  local x=$(($(slot0_of 4) + SLOT_WIDTH / 2))
  # Its triangle points at the icon (which may have grown under the pointer).
  local tip=$((MENU_LEFT + 17))
  [ "$tip" -ge $((x - 15)) ] && [ "$tip" -le $((x + 15)) ] || fail "the menu points at x $tip, not at the icon ($x)"
  [ "$MENU_HEIGHT" -eq $((34 + 6 * 18 + 2 * 3)) ] || fail "menu height $MENU_HEIGHT: not 6 entries and 2 separators"
  [ $((MENU_TOP + MENU_HEIGHT)) -le 1025 ] || fail "the menu covers the icon (bottom $((MENU_TOP + MENU_HEIGHT)))"
  # The fade-in is over once the panel stands at full strength.
  settled() {
    screenshot "$WORK/menu.ppm" &&
      [ "$(screen_mean "$WORK/menu.ppm" $((MENU_LEFT + 8)) $((MENU_TOP + 30)) 6 6 | cut -d' ' -f1)" -ge 200 ]
  }
  wait_for 5 settled || fail "the menu panel is not drawn"
  convert "$WORK/menu.ppm" -crop 700x420+600+660 "$WORK/menu.png"
  xdotool key Escape
  wait_for 5 no_menu_shown || fail "Escape left the menu open"
  echo "right click shows the menu, Escape closes it: ok"
}

case_click_outside_closes_menu() {
  right_click_icon 4 1 || fail "no menu after a right click on an icon"
  move_and_click 960 300
  wait_for 5 no_menu_shown || fail "a click outside left the menu open"
  echo "a click outside closes the menu: ok"
}

# A right click while an icon is being dragged opens the menu over the drag;
# after the drop the menu still closes as always, and nothing is lost.
case_right_click_during_drag() {
  local x0 x1
  x0=$(($(slot0_of 4) + SLOT_WIDTH / 2))
  x1=$((x0 + SLOT_WIDTH))
  move_and_press "$x0" 1040
  glide_pointer "$x0" 1040 "$x1" 1040 5
  xdotool click 3
  wait_for 10 menu_shown || fail "no menu during the drag"
  glide_pointer "$x1" 1040 "$x0" 1040 5
  xdotool mouseup 1
  xdotool key Escape
  wait_for 5 no_menu_shown || fail "the menu stuck after the drop"
  [ "$(grep -c '<Caption>' "$PROG/DockItems.xml")" -eq 4 ] || fail "an item was lost"
  echo "right click during a drag: ok"
}

# Remove from dock on the last icon: its slot closes and the file follows.
case_remove_item() {
  right_click_icon 4 3 || fail "no menu on the last icon"
  read_top_menu
  # A folder's menu: Add, -, Edit, Remove from dock, watching, -, Exit.
  move_and_click $((MENU_LEFT + 40)) "$(menu_row_y 7 e s e e e s e 3)"
  gone() { ! grep -q '<Caption>Users</Caption>' "$PROG/DockItems.xml"; }
  wait_for 10 gone || fail "DockItems.xml still holds the removed item"
  grep -q '<Caption>Notepad</Caption>' "$PROG/DockItems.xml" || fail "another item went too"
  no_menu_shown || fail "the menu stayed open"
  # The panel narrows to three icons: its old right end is desktop again.
  narrowed() {
    screenshot "$WORK/removed.ppm" &&
      [ "$(screen_changed "$WORK/removed.ppm" 1080 1050 15 20)" -eq 0 ]
  }
  wait_for 10 narrowed || fail "the dock did not narrow"
  echo "remove from dock: ok"
}

# Add > Separator on the second icon: a separator follows it, the dock
# widens and DockItems.xml follows.
case_add_separator() {
  right_click_icon 3 1 || fail "no menu on the second icon"
  read_top_menu
  open_submenu_at $((MENU_LEFT + 40)) "$(menu_row_y 7 e s e s e 0)" || fail "Add did not open its sub-menu"
  read_top_menu
  move_and_click $((MENU_LEFT + 30)) "$(menu_row_y 7 e e e e e s e e e 2)"
  added() { grep -A1 '<Item3>' "$PROG/DockItems.xml" | grep -q IsBreak; }
  wait_for 10 added || fail "no separator after the second item in DockItems.xml"
  wait_for 5 no_menu_shown || fail "the menu stayed open"
  widened() {
    screenshot "$WORK/separator.ppm" &&
      [ "$(screen_changed "$WORK/separator.ppm" 1076 1062 5 9)" -ge 30 ]
  }
  wait_for 10 widened || fail "the dock did not widen"
  echo "add separator: ok"
}

# Add > Recycle Bin from empty panel space: the Trash comes first, and its
# picture follows the recycle bin.
case_add_trash() {
  # The panel's left end, left of the first icon.
  move_and_click $(($(slot0_of 3) - 30)) 1060 3
  wait_for 10 menu_shown || fail "no menu on the empty panel"
  read_top_menu
  open_submenu_at $((MENU_LEFT + 40)) "$(menu_row_y 7 e s e 0)" || fail "Add did not open its sub-menu"
  read_top_menu
  move_and_click $((MENU_LEFT + 30)) "$(menu_row_y 7 e e e e e s e e e 8)"
  added() { grep -A2 '<Item1>' "$PROG/DockItems.xml" | grep -qi '645FF040-5081-101B-9F08-00AA002F954E'; }
  wait_for 10 added || fail "the Trash is not the first item in DockItems.xml"
  # Four icons and a separator now: the Trash is the first.
  local region=($(($(slot0_of 4) - 12 + 10)) 1020 30 30) shot="$WORK/trash.ppm" empty
  trash_mean() { screenshot "$shot" && screen_mean "$shot" "${region[@]}"; }
  settled() {
    local a b
    a=$(trash_mean) && sleep 0.3 && b=$(trash_mean) && [ "$a" = "$b" ] && empty=$a
  }
  wait_for 20 settled || fail "the Trash icon never stood still"
  printf 'x' >"$XDG_DATA_HOME/Trash/files/thrown.txt"
  printf '[Trash Info]\nPath=/tmp/thrown.txt\nDeletionDate=2026-12-17T12:00:00\n' \
    >"$XDG_DATA_HOME/Trash/info/thrown.txt.trashinfo"
  looks_full() { [ "$(trash_mean)" != "$empty" ]; }
  wait_for 10 looks_full || fail "the added Trash kept its empty picture with a file in the bin"
  rm -f "$XDG_DATA_HOME/Trash/files/thrown.txt" "$XDG_DATA_HOME/Trash/info/thrown.txt.trashinfo"
  echo "add trash: ok"
}

# Add > File with three files chosen at once in the file dialog: they follow
# the icon in reverse order, each with its whole name.
case_add_files() {
  local folder="$WORK/files" name
  mkdir -p "$folder"
  for name in "first.txt" "second file.txt" "dritte Größe.txt"; do printf 'x' >"$folder/$name"; done
  right_click_icon 5 0 || fail "no menu on the first icon"
  read_top_menu
  open_submenu_at $((MENU_LEFT + 40)) "$(menu_row_y 7 e s e s e 0)" || fail "Add did not open its sub-menu"
  read_top_menu
  move_and_click $((MENU_LEFT + 30)) "$(menu_row_y 7 e e e e e s e e e 0)"
  # Typed before the dialog has the keyboard, the names would go nowhere.
  dialog() { [ "$(qvctl foreground)" = "Add files to the dock" ]; }
  wait_for 15 dialog || fail "no file dialog in front"
  local dir
  dir=$(winpath "$folder")
  # xdotool drops the letters outside its keymap now and then: the names go
  # into the box as a program would put them there.
  qvctl settext "Add files to the dock" \
    "\"$dir\\first.txt\" \"$dir\\second file.txt\" \"$dir\\dritte Größe.txt\"" ||
    fail "no file name box"
  xdotool key Return
  added() { grep -q 'first.txt' "$PROG/DockItems.xml"; }
  wait_for 15 added || fail "the chosen files are not in DockItems.xml"
  local captions
  captions=$(grep -o '<Caption>[^<]*</Caption>' "$PROG/DockItems.xml" | sed -n 2,4p | tr '\n' '|')
  [ "$captions" = "<Caption>dritte Größe</Caption>|<Caption>second file</Caption>|<Caption>first</Caption>|" ] ||
    fail "added in the wrong order or with cut names: $captions"
  echo "add files: ok"
}

run_suite "$@"
