#!/usr/bin/env bash
# Stacks over bad input: a folder that vanished, file names in scripts the
# ANSI code page can't hold, and a hand-made stack whose only file is gone.
# The first and the last stay empty and open nothing; the second opens with
# its entries; the dock never ends.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/menu_lib.sh"

fresh_program_folder
mkdir -p "$WORK/scripts" "$WORK/gone"
for name in "Ελληνικά.txt" "日本語.txt" "😀 smile.txt"; do printf 'x' >"$WORK/scripts/$name"; done
printf 'x' >"$WORK/gone/only.txt"
stack() { # N CAPTION CMD FOLDER [ENTRIES]
  echo "<Item$1><Caption>$2</Caption><Cmd>$3</Cmd><Arguments></Arguments><WorkDir></WorkDir><IsStack>1</IsStack><StackShow>2</StackShow><StackSort>0</StackSort><StackIsFolder>$4</StackIsFolder>${5:-}</Item$1>"
}
{
  echo '<?xml version="1.0" encoding="utf-8"?><items>'
  stack 1 Vanished "$(winpath "$WORK/vanished")" 1
  stack 2 Scripts "$(winpath "$WORK/scripts")" 1
  stack 3 Gone "" 0 "<items><Item4><Caption>only</Caption><Cmd>$(winpath "$WORK/gone/only.txt")</Cmd><Arguments></Arguments><WorkDir></WorkDir></Item4></items>"
  echo '</items>'
} >"$PROG/DockItems.xml"
# The hand-made stack's file goes before the dock reads it.
rm -f "$WORK/gone/only.txt"
start_dock
x() { echo $(($(slot0_of 3) + $1 * SLOT_WIDTH + SLOT_WIDTH / 2)); }
wait_for 60 icon_drawn_at "$(x 0)" || fail "the dock did not show"

for i in 0 2; do
  move_and_click "$(x "$i")" 1040
  # An empty stack opens nothing; give a window the time a real one takes.
  ! wait_for 2 stack_shown || fail "the empty stack $i opened a window"
  process_alive "$DOCK_PID" || fail "the dock ended on the empty stack $i"
done
# The size comes from the same look that found the window: a second look
# could miss a window that has just gone and blame its size.
stack_size() { read -r _ _ width height < <(qvctl stacks | head -1) && [ -n "$height" ]; }
move_and_click "$(x 1)" 1040
wait_for 10 stack_size || fail "the stack of non-ANSI names did not open"
[ "$width" -gt 100 ] && [ "$height" -gt 100 ] || fail "its window is $width x $height"
process_alive "$DOCK_PID" || fail "the dock ended"
echo "stacks over bad input: ok"
