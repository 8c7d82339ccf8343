#!/usr/bin/env bash
# A hand-made stack shown as a menu: a click on its icon lists its entries,
# a folder entry opens onto the folder's contents, and choosing an entry
# starts it.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/menu_lib.sh"

fresh_program_folder
marker=$(winpath "$QV_HELPERS/marker.exe")
mkdir -p "$WORK/folder/inner"
printf 'x' >"$WORK/folder/a.txt"
cat >"$PROG/DockItems.xml" <<XML
<?xml version="1.0" encoding="utf-8"?>
<items>
<Item1><Caption>Marker</Caption><Cmd>$marker</Cmd><Arguments></Arguments><WorkDir></WorkDir></Item1>
<Item2><Caption>Tools</Caption><Cmd></Cmd><Arguments></Arguments><WorkDir></WorkDir><IsStack>1</IsStack><StackShow>3</StackShow><StackSort>0</StackSort><StackIsFolder>0</StackIsFolder>
<items>
<Item3><Caption>Folder</Caption><Cmd>$(winpath "$WORK/folder")</Cmd><Arguments></Arguments><WorkDir></WorkDir></Item3>
<Item4><Caption>Marker entry</Caption><Cmd>$marker</Cmd><Arguments>"$(winpath "$WORK/from-menu.txt")"</Arguments><WorkDir></WorkDir></Item4>
</items></Item2>
</items>
XML
start_dock
stack_x=$(($(slot0_of 2) + SLOT_WIDTH + SLOT_WIDTH / 2))
wait_for 60 icon_drawn_at "$stack_x" || fail "the dock did not show"

xdotool mousemove "$stack_x" 1040 click 1
wait_for 10 menu_shown || fail "no menu from a click on the stack"
read_top_menu
[ "$MENU_HEIGHT" -eq $((34 + 2 * 18)) ] || fail "menu height $MENU_HEIGHT: not the stack's two entries"
# Sorted by name: Folder, then Marker entry. The folder lists its contents.
open_submenu_at $((MENU_LEFT + 40)) "$(menu_row_y 7 e e 0)" || fail "the folder entry opened no sub-menu"
read_top_menu
[ "$MENU_HEIGHT" -eq $((24 + 2 * 18)) ] || fail "the folder's sub-menu is $MENU_HEIGHT tall, not two entries"
# Back on the root, choose the program entry.
read -r MENU_LEFT MENU_TOP MENU_WIDTH MENU_HEIGHT <<<"$(shown_menus | tail -1)"
xdotool mousemove $((MENU_LEFT + 40)) "$(menu_row_y 7 e e 1)"
only_root() { [ "$(shown_menus | wc -l)" -eq 1 ]; }
wait_for 5 only_root || fail "the folder's sub-menu stayed open"
xdotool click 1
wait_for 15 test -f "$WORK/from-menu.txt" || fail "choosing the entry did not start it"
wait_for 5 no_menu_shown || fail "the menu stayed open after the choice"
process_alive "$DOCK_PID" || fail "the dock ended"
echo "stack menu view: ok"
