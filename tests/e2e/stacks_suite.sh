#!/usr/bin/env bash
# One dock with three stacks: a folder of 12 pictures shown as a fan, a
# folder of 40 files shown as a grid, and a hand-made stack of two entries
# that start the marker program. See lib.sh for how a suite runs.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/menu_lib.sh"

prepare_dock() {
  local i marker entry
  mkdir -p "$WORK/pictures" "$WORK/files"
  for i in $(seq -w 1 12); do
    convert -size 96x72 "plasma:hsl($((10#$i * 30)),80%,50%)" "$WORK/pictures/picture $i.png" 2>/dev/null ||
      convert -size 96x72 "xc:hsl($((10#$i * 30)),80%,50%)" "$WORK/pictures/picture $i.png"
  done
  for i in $(seq -w 1 40); do printf 'file %s\n' "$i" >"$WORK/files/note $i.txt"; done
  marker=$(winpath "$QV_HELPERS/marker.exe")
  entry="<Cmd>$marker</Cmd><Arguments>\"$(winpath "$WORK/from-stack.txt")\"</Arguments><WorkDir></WorkDir>"
  cat >"$PROG/DockItems.xml" <<XML
<?xml version="1.0" encoding="utf-8"?>
<items>
<Item1><Caption>Pictures</Caption><Cmd>$(winpath "$WORK/pictures")</Cmd><Arguments></Arguments><WorkDir></WorkDir><IsStack>1</IsStack><StackShow>1</StackShow><StackSort>0</StackSort><StackIsFolder>1</StackIsFolder></Item1>
<Item2><Caption>Files</Caption><Cmd>$(winpath "$WORK/files")</Cmd><Arguments></Arguments><WorkDir></WorkDir><IsStack>1</IsStack><StackShow>2</StackShow><StackSort>0</StackSort><StackIsFolder>1</StackIsFolder></Item2>
<Item3><Caption>Launch</Caption><Cmd></Cmd><Arguments></Arguments><WorkDir></WorkDir><IsStack>1</IsStack><StackShow>2</StackShow><StackSort>0</StackSort><StackIsFolder>0</StackIsFolder>
<items><Item4><Caption>Marker one</Caption>$entry</Item4><Item5><Caption>Marker two</Caption>$entry</Item5></items></Item3>
</items>
XML
}
dock_ready() { icon_drawn_at "$(stack_x 0)"; }

stack_x() { echo $(($(slot0_of 3) + $1 * SLOT_WIDTH + SLOT_WIDTH / 2)); }
stacks_shown_count() { qvctl stacks | wc -l; }
read_stack() { read -r STACK_LEFT STACK_TOP STACK_WIDTH STACK_HEIGHT <<<"$(qvctl stacks | head -1)"; }

# Waits until the screen stops changing inside the stack window: the
# opening animation is over.
stack_settled() {
  read_stack && region_still "$STACK_LEFT" "$STACK_TOP" "$STACK_WIDTH" "$STACK_HEIGHT"
}

open_stack() { # INDEX
  xdotool mousemove "$(stack_x "$1")" 1040
  wait_for 5 dock_still_around "$(stack_x "$1")"
  xdotool click 1
  wait_for 10 stack_shown || { echo "no stack window after the click on item $1" >&2; return 1; }
  wait_for 10 stack_settled || { echo "stack $1 never stood still" >&2; return 1; }
}

# A crop around the open stack and the dock, for the README.
keep_screenshot() { # NAME
  local left=$((STACK_LEFT - 40)) top=$((STACK_TOP - 20))
  [ "$left" -ge 0 ] || left=0
  [ "$top" -ge 0 ] || top=0
  convert "$WORK/still2.ppm" -crop "$((STACK_WIDTH + 80))x$((1080 - top))+$left+$top" +repage "$WORK/$1.png"
}

case_fan_of_pictures() {
  open_stack 0 || fail "the picture stack did not open"
  # The fan rises above the dock.
  [ $((STACK_TOP + STACK_HEIGHT)) -le 1080 ] && [ "$STACK_TOP" -lt 900 ] ||
    fail "the fan stands at $STACK_TOP, $STACK_HEIGHT tall"
  [ "$(screen_changed "$WORK/still2.ppm" "$STACK_LEFT" "$STACK_TOP" "$STACK_WIDTH" $((STACK_HEIGHT - 80)))" -ge 2000 ] ||
    fail "the fan shows no pictures"
  keep_screenshot stack-fan
  # A second click on the item closes it.
  xdotool click 1
  wait_for 10 no_stack_shown || fail "a second click left the fan open"
  echo "fan of pictures: ok"
}

case_grid_of_files() {
  open_stack 1 || fail "the file stack did not open"
  [ "$STACK_WIDTH" -gt "$STACK_HEIGHT" ] || fail "the grid of 40 is $STACK_WIDTH x $STACK_HEIGHT"
  keep_screenshot stack-grid
  echo "grid of files: ok"
}

# With the grid still open, the fan opens too and the grid is dimmed.
case_two_stacks_dimmed() {
  stack_shown || open_stack 1 || fail "the grid is not open"
  read_stack
  local grid=("$STACK_LEFT" "$STACK_TOP" "$STACK_WIDTH" "$STACK_HEIGHT") before after
  screenshot "$WORK/active.ppm"
  before=$(screen_mean "$WORK/active.ppm" "${grid[@]}" | cut -d' ' -f1)
  move_and_click "$(stack_x 0)" 1040
  two_open() { [ "$(stacks_shown_count)" -eq 2 ]; }
  wait_for 10 two_open || fail "the second stack did not open beside the first"
  dimmed() {
    screenshot "$WORK/dimmed.ppm" &&
      after=$(screen_mean "$WORK/dimmed.ppm" "${grid[@]}" | cut -d' ' -f1) &&
      [ "$after" != "$before" ]
  }
  wait_for 10 dimmed || fail "the inactive grid looks as before ($before)"
  close_stacks || fail "a click elsewhere left the stacks open"
  echo "two stacks, the inactive one dimmed: ok"
}

case_entry_click_starts_it() {
  rm -f "$WORK/from-stack.txt"
  open_stack 2 || fail "the hand-made stack did not open"
  local y=$((STACK_TOP + (STACK_HEIGHT - 56) / 2)) x
  for x in $((STACK_LEFT + STACK_WIDTH / 4)) $((STACK_LEFT + STACK_WIDTH * 3 / 4)); do
    move_and_click "$x" "$y"
    wait_for 10 test -f "$WORK/from-stack.txt" && break
  done
  [ -f "$WORK/from-stack.txt" ] || fail "a click on an entry started nothing"
  wait_for 10 no_stack_shown || fail "the stack stayed open after the launch"
  echo "a click on an entry starts it: ok"
}

run_suite "$@"
