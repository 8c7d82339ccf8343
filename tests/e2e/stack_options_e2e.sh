#!/usr/bin/env bash
# Sort and view changed through the dock menu reach DockItems.xml and are
# still there after a restart.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/menu_lib.sh"

fresh_program_folder
mkdir -p "$WORK/folder"
for name in b.txt a.png c.doc; do printf 'x' >"$WORK/folder/$name"; done
cat >"$PROG/DockItems.xml" <<XML
<?xml version="1.0" encoding="utf-8"?>
<items>
<Item1><Caption>Folder</Caption><Cmd>$(winpath "$WORK/folder")</Cmd><Arguments></Arguments><WorkDir></WorkDir><IsStack>1</IsStack><StackShow>1</StackShow><StackSort>0</StackSort><StackIsFolder>1</StackIsFolder></Item1>
</items>
XML
x=$(($(slot0_of 1) + SLOT_WIDTH / 2))
start_dock
wait_for 60 icon_drawn_at "$x" || fail "the dock did not show"

# A closed folder stack's menu: Sort by, View as, Stack icon, Add, -, Show
# in Explorer, Remove from dock, -, Exit.
root_rows=(e e e e s e e s e)
choose_in_submenu() { # ROOT_ROW SUB_ROW SUB_ROWS...
  local row=$1 pick=$2
  shift 2
  right_click_icon 1 0 || fail "no menu on the stack"
  read_top_menu
  open_submenu_at $((MENU_LEFT + 40)) "$(menu_row_y 7 "${root_rows[@]}" "$row")" ||
    fail "row $row opened no sub-menu"
  read_top_menu
  move_and_click $((MENU_LEFT + 30)) "$(menu_row_y 7 "$@" "$pick")"
  wait_for 5 no_menu_shown || fail "the menu stayed open"
}
saved() { grep -q "<$1>$2</$1>" "$PROG/DockItems.xml"; }

# Sort by > Kind, then View as > Grid.
choose_in_submenu 0 4 e e e e e
wait_for 10 saved StackSort 4 || fail "sorting by kind did not reach DockItems.xml"
choose_in_submenu 1 3 e s e e e
wait_for 10 saved StackShow 2 || fail "the grid view did not reach DockItems.xml"

stop_dock
start_dock
wait_for 60 icon_drawn_at "$x" || fail "the dock did not show again"
# Any later save writes what the dock loaded: add a separator after it.
choose_in_submenu 3 2 e e e e e s e e e
wait_for 10 saved IsBreak 1 || fail "no separator was added"
saved StackSort 4 && saved StackShow 2 || fail "sort and view did not survive the restart"
echo "stack sort and view: ok"
