#!/usr/bin/env bash
# One dock that follows changes of its folders: a folder stack shown as a fan
# with "watching" on and a folder item with it off, under "changesupport"
# "added," (only new files count), without magnification so that the slots
# stay put. See lib.sh for how a suite runs.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/menu_lib.sh"

prepare_dock() {
  mkdir -p "$WORK/watched" "$WORK/plain"
  local name
  for name in alpha beta; do printf '%s\n' "$name" >"$WORK/watched/$name.txt"; done
  cat >"$PROG/DockItems.xml" <<XML
<?xml version="1.0" encoding="utf-8"?>
<items>
<Item1><Caption>Watched</Caption><Cmd>$(winpath "$WORK/watched")</Cmd><Arguments></Arguments><WorkDir></WorkDir><IsStack>1</IsStack><StackShow>1</StackShow><StackSort>0</StackSort><StackIsFolder>1</StackIsFolder><IsLocked>1</IsLocked></Item1>
<Item2><Caption>Plain</Caption><Cmd>$(winpath "$WORK/plain")</Cmd><Arguments></Arguments><WorkDir></WorkDir><IsLocked>0</IsLocked></Item2>
</items>
XML
  write_settings "<changesupport>added,</changesupport><enablemagnification>0</enablemagnification>"
}
dock_ready() { icon_drawn_at "$(icon_x 0)"; }

icon_x() { echo $(($(slot0_of 2) + $1 * SLOT_WIDTH + SLOT_WIDTH / 2)); }
# A fan grows by one row for each entry: its height tells how many it shows.
stack_height() { qvctl stacks | head -1 | cut -d' ' -f4; }
stack_height_is() { [ "$(stack_height)" = "$1" ]; }
stack_taller_than() { local h; h=$(stack_height) && [ -n "$h" ] && [ "$h" -gt "$1" ]; }

# The fan's opening animation is over once its window stops changing.
fan_settled() {
  local a b
  a=$(qvctl stacks | head -1) && [ -n "$a" ] || return 1
  sleep 0.3
  b=$(qvctl stacks | head -1)
  [ "$a" = "$b" ]
}

open_fan() {
  move_and_click "$(icon_x 0)" 1040
  wait_for 10 stack_shown && wait_for 10 fan_settled
}

# holds_for SECONDS COMMAND...: true when COMMAND stays true all that time.
# Only for what must not happen: what must happen is waited for with
# wait_for.
holds_for() {
  local deadline=$((SECONDS + $1))
  shift
  while ((SECONDS < deadline)); do
    "$@" >/dev/null 2>&1 || return 1
    sleep 0.1
  done
}

# A new file in the folder of an open fan: the fan shows one entry more.
case_new_file_refills_open_stack() {
  open_fan || fail "the watched stack did not open"
  local before
  before=$(stack_height)
  printf 'gamma\n' >"$WORK/watched/gamma.txt"
  wait_for 10 stack_taller_than "$before" || fail "the fan stayed $before px tall after a file was added"
  close_stacks || fail "a click elsewhere left the fan open"
  echo "a new file refills the open stack: ok"
}

# With only "added" counted, a deleted file leaves the fan as it is. New
# files after it refill the fan: two new and one gone, it ends one entry
# taller than before.
case_removed_file_changes_nothing() {
  open_fan || fail "the watched stack did not open"
  local shown
  shown=$(stack_height)
  rm "$WORK/watched/alpha.txt"
  holds_for 3 stack_height_is "$shown" || fail "a deleted file changed the fan ($shown px, now $(stack_height))"
  printf 'delta\n' >"$WORK/watched/delta.txt"
  printf 'epsilon\n' >"$WORK/watched/epsilon.txt"
  wait_for 10 stack_taller_than "$shown" || fail "new files after the deletion did not refill the fan"
  close_stacks || fail "a click elsewhere left the fan open"
  echo "a deleted file changes nothing with only \"added\" counted: ok"
}

# The band above icon INDEX, clear of the icon while it stands at rest and
# crossed by it when it jumps.
band_shot() { # INDEX FILE
  import -window root -crop "60x8+$(($(icon_x "$1") - 30))+992" +repage -depth 8 "$2"
}
icon_crosses_band() { [ "$(screen_changed "$1" 0 0 60 8)" -ge 40 ]; }
band_clear() { # INDEX
  band_shot "$1" "$WORK/band.ppm" && ! icon_crosses_band "$WORK/band.ppm"
}

# True when, within 10 s, icon INDEX is seen lifted off its place.
icon_lifts() { # INDEX
  local shots=0 deadline=$((SECONDS + 10)) i
  while ((shots < 40 && SECONDS < deadline)); do
    shots=$((shots + 1))
    band_shot "$1" "$WORK/band$shots.ppm"
  done
  for i in $(seq "$shots"); do
    icon_crosses_band "$WORK/band$i.ppm" && return 0
  done
  return 1
}

# A new file in the folder of a closed stack: the stack bounces, and the
# fan it opens afterwards shows the file.
case_closed_stack_refills_and_bounces() {
  open_fan || fail "the watched stack did not open"
  local before
  before=$(stack_height)
  close_stacks || fail "a click elsewhere left the fan open"
  wait_for 5 band_clear 0 || fail "the stack's icon reaches above its place at rest"
  printf 'zeta\n' >"$WORK/watched/zeta.txt"
  icon_lifts 0 || fail "the closed stack did not bounce"
  open_fan || fail "the watched stack did not open again"
  stack_taller_than "$before" || fail "the fan is $(stack_height) px tall, as before the new file"
  close_stacks || fail "a click elsewhere left the fan open"
  echo "a closed stack refills and bounces: ok"
}

item_watching() { # CAPTION
  python3 - "$PROG/DockItems.xml" "$1" <<'PY'
import sys
import xml.etree.ElementTree as tree
for item in tree.parse(sys.argv[1]).getroot():
    if item.findtext("Caption") == sys.argv[2]:
        print(item.findtext("IsLocked", "none"))
        break
PY
}
watching_is() { [ "$(item_watching "$1")" = "$2" ]; }

# On a folder the menu offers "watching": Add, -, Edit, Remove from dock,
# watching, -, Exit. A click turns it on and saves; the next one turns it off.
click_watching_of_plain() {
  right_click_icon 2 1 || fail "no menu on the folder item"
  read_top_menu || fail "no menu level"
  [ "$MENU_HEIGHT" -eq $((34 + 6 * 18 + 2 * 3)) ] || fail "menu height $MENU_HEIGHT: not 6 entries and 2 separators"
  move_and_click $((MENU_LEFT + 40)) "$(menu_row_y 7 e s e e e s e 4)"
}

# Last: it changes the item file.
case_watching_toggles_and_saves() {
  watching_is Plain 0 || fail "the folder item starts with watching $(item_watching Plain)"
  click_watching_of_plain
  wait_for 10 watching_is Plain 1 || fail "watching on was not saved: $(item_watching Plain)"
  wait_for 5 no_menu_shown || xdotool key Escape
  click_watching_of_plain
  wait_for 10 watching_is Plain 0 || fail "watching off was not saved: $(item_watching Plain)"
  wait_for 5 no_menu_shown || xdotool key Escape
  watching_is Watched 1 || fail "the stack's watching changed too"
  echo "watching toggles and is saved: ok"
}

run_suite "$@"
