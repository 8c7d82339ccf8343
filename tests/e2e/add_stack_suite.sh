#!/usr/bin/env bash
# Another program asks the dock to keep paths (the addtostack helper sends
# the request as any program would): a folder becomes a folder stack at the
# end of the dock, a file an entry of the "Other" stack, and a block the dock
# must refuse changes nothing. One dock of the four interaction items,
# without magnification so that the slots stay put. See lib.sh for how a
# suite runs.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/menu_lib.sh"

prepare_dock() {
  write_interaction_dock
  write_settings "<enablemagnification>0</enablemagnification>"
  mkdir -p "$WORK/Kept folder" "$WORK/notes"
  printf 'kept\n' >"$WORK/Kept folder/inside.txt"
  printf 'a\n' >"$WORK/notes/a note.txt"
  printf 'b\n' >"$WORK/notes/b note.txt"
}
dock_ready() { dock_shown; }

add_to_stack() { "$QV_WINE" "$QV_HELPERS/addtostack.exe" "$@" | tr -d '\r'; }

# The dock's items as DockItems.xml holds them, one line each:
# "Caption|Cmd|IsStack|StackIsFolder|StackType|entry captions, comma-separated"
# (a folder stack keeps no entries there: they come from its folder).
saved_items() {
  python3 - "$PROG/DockItems.xml" <<'PY'
import re, sys, xml.etree.ElementTree as ET
for item in ET.parse(sys.argv[1]).getroot():
    if not re.fullmatch(r"Item[0-9]+", item.tag):
        continue
    text = lambda name: item.findtext(name) or ""
    entries = item.find("items")
    captions = [e.findtext("Caption") or "" for e in entries] if entries is not None else []
    print("|".join([text("Caption"), text("Cmd"), text("IsStack"), text("StackIsFolder"),
                    text("StackType"), ",".join(captions)]))
PY
}
saved_count() { saved_items | wc -l; }
saved_item() { saved_items | sed -n "$1p"; }
item_count_is() { [ "$(saved_count)" -eq "$1" ]; }

# The centre of slot INDEX of a dock of N items.
slot_x() { echo $(($(slot0_of "$1") + $2 * SLOT_WIDTH + SLOT_WIDTH / 2)); }

expect_answer() { # EXPECTED ARGS...
  local got
  got=$(add_to_stack "${@:2}") || fail "addtostack ${*:2}: no answer"
  [ "$got" = "$1" ] || fail "addtostack ${*:2}: '$got', expected '$1'"
}

# Each refused block answers as the protocol says and leaves the dock as it
# was: a size too small or too large is not even mapped (Mode stays 7), a
# path without its zero byte, an empty one or one of MAX_PATH characters
# is read but not kept (the unknown Mode still reads back as 0), a size
# beyond the sender's mapping can't be mapped (answer 1), and neither can
# a mapping that isn't there (answer 1).
case_bad_blocks_change_nothing() {
  local folder before long
  folder=$(winpath "$WORK/Kept folder")
  long="C:\\$(printf 'a%.0s' $(seq 257))"
  [ ${#long} -eq 260 ] || fail "the long path has ${#long} characters"
  before=$(md5sum <"$PROG/DockItems.xml")
  expect_answer "answer 0 mode 7" 7 "$folder" --size 4
  expect_answer "answer 0 mode 7" 7 "$folder" --size 40000
  expect_answer "answer 0 mode 0" 7 "$folder" --no-zero
  expect_answer "answer 0 mode 0" 7 ""
  expect_answer "answer 0 mode 0" 0 "$long"
  expect_answer "answer 1 mode 7" 7 "$folder" --size 9000 --map 64
  expect_answer "answer 1 mode none" 0 "$folder" --no-mapping
  process_alive "$DOCK_PID" || fail "the dock ended"
  [ "$(md5sum <"$PROG/DockItems.xml")" = "$before" ] || fail "DockItems.xml changed: $(saved_items)"
  item_count_is 4 || fail "the dock holds $(saved_count) items"
  echo "bad blocks change nothing: ok"
}

# An unknown Mode is the folder mode, and the sender finds 0 in its place.
# Adds the fifth item: later cases count on it.
case_folder_becomes_folder_stack() {
  local folder
  folder=$(winpath "$WORK/Kept folder")
  expect_answer "answer 0 mode 0" 7 "$folder"
  wait_for 10 item_count_is 5 || fail "no item was added: $(saved_items)"
  [ "$(saved_item 5)" = "Kept folder|$folder|1|1||" ] || fail "the new item: $(saved_item 5)"
  wait_for 10 icon_drawn_at "$(slot_x 5 4)" || fail "no icon at the end of the dock"
  process_alive "$DOCK_PID" || fail "the dock ended"
  echo "folder becomes folder stack: ok"
}

# The first file makes the "Other" stack, the next ones join it in name
# order; in Mode 1 a folder joins it too. Adds the sixth item.
case_files_join_other_stack() {
  expect_answer "answer 0 mode 0" 0 "$(winpath "$WORK/notes/b note.txt")"
  wait_for 10 item_count_is 6 || fail "no Other stack was added: $(saved_items)"
  [ "$(saved_item 6)" = "Other||1|0|5|b note" ] || fail "the new stack: $(saved_item 6)"
  wait_for 10 icon_drawn_at "$(slot_x 6 5)" || fail "no icon at the end of the dock"
  expect_answer "answer 0 mode 1" 1 "$(winpath "$WORK/notes/a note.txt")"
  expect_answer "answer 0 mode 1" 1 "$(winpath "$WORK/Kept folder")"
  joined() { [ "$(saved_item 6 | cut -d'|' -f6 | tr ',' '\n' | wc -l)" -eq 3 ]; }
  wait_for 10 joined || fail "the files did not join the stack: $(saved_items)"
  item_count_is 6 || fail "another item was added: $(saved_items)"
  local entries
  entries=$(saved_item 6 | cut -d'|' -f6)
  [[ "$entries" == *"a note,"*"b note"* ]] || fail "the entries are '$entries'"
  [[ ",$entries," == *",Kept folder,"* ]] || fail "the folder is not an entry: '$entries'"
  process_alive "$DOCK_PID" || fail "the dock ended"
  echo "files join the Other stack: ok"
}

# A path that is nowhere still gets an entry, in an "Other" stack of its
# own. Adds the seventh item.
case_missing_path_gets_own_stack() {
  local missing
  missing=$(winpath "$WORK/notes/never there.txt")
  expect_answer "answer 0 mode 0" 0 "$missing"
  wait_for 10 item_count_is 7 || fail "no stack for the missing path: $(saved_items)"
  [ "$(saved_item 7)" = "Other||1|0|5|never there.txt" ] || fail "the new stack: $(saved_item 7)"
  [ "$(saved_item 6 | cut -d'|' -f6 | tr ',' '\n' | wc -l)" -eq 3 ] ||
    fail "the first Other stack changed: $(saved_item 6)"
  process_alive "$DOCK_PID" || fail "the dock ended"
  echo "missing path gets its own stack: ok"
}

stack_rect() { qvctl stacks | head -1; }
# The screen inside the stack window stays the same for a moment: it is
# drawn and its animation is over.
stack_settled() {
  local left top width height
  read -r left top width height <<<"$(stack_rect)" || return 1
  region_still "$left" "$top" "$width" "$height"
}

# Adding to an "Other" stack whose window is open shows the entry in the
# window at once; the window stays open.
case_open_other_stack_shows_new_entry() {
  local before rect_before
  printf 'c\n' >"$WORK/notes/c note.txt"
  # Clicks while the last item still grows in are not for the stack.
  wait_for 10 icon_drawn_at "$(slot_x 7 6)" || fail "the last item is not drawn"
  glide_pointer 960 900 "$(slot_x 7 5)" 1040 10
  xdotool click 1
  wait_for 10 stack_shown && wait_for 10 stack_settled || fail "the Other stack did not open"
  before=$STILL_MEAN
  rect_before=$(stack_rect)
  expect_answer "answer 0 mode 1" 1 "$(winpath "$WORK/notes/c note.txt")"
  grown() { [ "$(stack_rect)" != "$rect_before" ]; }
  wait_for 10 grown || fail "the open window was not laid out again: $rect_before"
  stack_shown || fail "the window closed"
  four_saved() { [ "$(saved_item 6 | cut -d'|' -f6 | tr ',' '\n' | wc -l)" -eq 4 ]; }
  wait_for 5 four_saved || fail "the stack: $(saved_item 6)"
  close_stacks || fail "the stack did not close"
  process_alive "$DOCK_PID" || fail "the dock ended"
  echo "open Other stack shows the new entry: ok"
}

run_suite "$@"
