#!/usr/bin/env bash
# Files dragged onto the dock from another program, through a real OLE drag
# (the dragsource helper): onto a folder item, a hand-made stack, the Trash,
# between items, and a drag that leaves again. Awkward names go along every
# way: one outside the ANSI code page, one over 200 characters, spaces. Next
# to each lies a file whose name differs only where an ANSI conversion would
# put "?", which must never be touched. The files lie in a short folder, so
# that the long name stays within the shell's path limit wherever the
# build is.
source "$(dirname "$0")/lib.sh"

TRASH_CMD='::{645FF040-5081-101B-9F08-00AA002F954E}'
UNICODE_NAME='Ünïcødé 日本.txt'
TWIN_NAME='Ünïcødé 中文.txt'
LONG_NAME="long name $(printf 'abcdefghij%.0s' $(seq 1 20)) end.txt"
SPACE_NAME='name with  spaces .txt'
FILES=/tmp/qv-shell-drop

prepare_dock() {
  rm -rf "$FILES"
  mkdir -p "$FILES/into" "$WORK/xdg/Trash/files" "$WORK/xdg/Trash/info"
  local marker
  marker=$(winpath "$QV_HELPERS/marker.exe")
  cat >"$PROG/DockItems.xml" <<XML
<?xml version="1.0" encoding="utf-8"?>
<items>
<Item1><Caption>Into</Caption><Cmd>$(winpath "$FILES/into")</Cmd><Arguments></Arguments><WorkDir></WorkDir></Item1>
<Item2><Caption>Marker</Caption><Cmd>$marker</Cmd><Arguments></Arguments><WorkDir></WorkDir></Item2>
<Item3><Caption>Pile</Caption><Cmd></Cmd><Arguments></Arguments><WorkDir></WorkDir><IsStack>1</IsStack><StackShow>2</StackShow><StackSort>0</StackSort><StackIsFolder>0</StackIsFolder></Item3>
<Item4><Caption>Trash</Caption><Cmd>$TRASH_CMD</Cmd><Arguments></Arguments><WorkDir></WorkDir></Item4>
</items>
XML
  write_settings "<enablemagnification>0</enablemagnification>"
  # Wine's recycle bin is the freedesktop trash below this folder.
  export XDG_DATA_HOME="$WORK/xdg"
}

# The awkward files of a case, in a folder of their own, with the twin.
make_files() { # DIR
  mkdir -p "$1"
  local name
  for name in "$UNICODE_NAME" "$LONG_NAME" "$SPACE_NAME" "$TWIN_NAME"; do
    printf '%s\n' "$name" >"$1/$name"
  done
}

# A list file naming the dragged files (not the twin) for the helper.
list_files() { # DIR
  local list="$1.list" name
  : >"$list"
  for name in "$UNICODE_NAME" "$LONG_NAME" "$SPACE_NAME"; do
    printf '%s\r\n' "$(winpath "$1/$name")" >>"$list"
  done
  echo "$list"
}

twin_untouched() { # DIR
  [ "$(cat "$1/$TWIN_NAME")" = "$TWIN_NAME" ] || fail "the twin of the Unicode name was touched"
}

item_commands() { grep -o '<Cmd>[^<]*' "$PROG/DockItems.xml"; }

case_leave_without_drop() {
  make_files "$FILES/leave"
  item_commands >"$WORK/items.before"
  drag_files "$(list_files "$FILES/leave")" "$(slot_centre 1)" 1060 leave
  grep -qx 'effect 0' "$WORK/drag.log" || fail "a drag that left was taken: $(cat "$WORK/drag.log")"
  # A slot opened by the drag closes again and nothing is saved.
  sleep_until_settled() { ! qvctl animating >/dev/null; }
  wait_for 10 sleep_until_settled || fail "the dock kept animating"
  item_commands | cmp -s "$WORK/items.before" - || fail "the items changed: $(item_commands)"
  [ -z "$(ls -A "$FILES/into")" ] || fail "files reached the folder"
  [ "$(ls "$FILES/leave" | wc -l)" -eq 4 ] || fail "the dragged files moved"
}

case_onto_folder() {
  make_files "$FILES/copy"
  DRAG_SHOT=drop-on-folder.png drag_files "$(list_files "$FILES/copy")" "$(slot_centre 0)" 1040
  all_copied() {
    [ -f "$FILES/into/$UNICODE_NAME" ] && [ -f "$FILES/into/$LONG_NAME" ] &&
      [ -f "$FILES/into/$SPACE_NAME" ]
  }
  wait_for 20 all_copied || fail "not every file was copied: $(ls "$FILES/into")"
  [ ! -e "$FILES/into/$TWIN_NAME" ] || fail "the twin was copied too"
  [ "$(cat "$FILES/into/$UNICODE_NAME")" = "$UNICODE_NAME" ] || fail "the copy differs"
  [ "$(ls "$FILES/copy" | wc -l)" -eq 4 ] || fail "the originals moved"
  twin_untouched "$FILES/copy"
}

case_onto_stack() {
  make_files "$FILES/entries"
  drag_files "$(list_files "$FILES/entries")" "$(slot_centre 2)" 1040
  entries_saved() {
    grep -qF "$(winpath "$FILES/entries/$UNICODE_NAME")" "$PROG/DockItems.xml" &&
      grep -qF "$(winpath "$FILES/entries/$LONG_NAME")" "$PROG/DockItems.xml" &&
      grep -qF "$(winpath "$FILES/entries/$SPACE_NAME")" "$PROG/DockItems.xml"
  }
  wait_for 20 entries_saved || fail "the entries were not saved"
  ! grep -qF "$TWIN_NAME" "$PROG/DockItems.xml" || fail "the twin became an entry"
  [ "$(grep -o '<Item' "$PROG/DockItems.xml" | wc -l)" -eq 7 ] || fail "not four items and three entries"
  twin_untouched "$FILES/entries"
}

case_onto_trash() {
  make_files "$FILES/bin"
  drag_files "$(list_files "$FILES/bin")" "$(slot_centre 3)" 1040
  # The shell asks before it moves files to the recycle bin.
  confirm() { xdotool search --onlyvisible --name "^Confirm" >/dev/null; }
  if wait_for 10 confirm; then xdotool key Return; fi
  all_binned() {
    [ ! -e "$FILES/bin/$UNICODE_NAME" ] && [ ! -e "$FILES/bin/$LONG_NAME" ] &&
      [ ! -e "$FILES/bin/$SPACE_NAME" ]
  }
  wait_for 20 all_binned || fail "the files are still in their folder: $(ls "$FILES/bin")"
  local bin="$WORK/xdg/Trash/files"
  [ -f "$bin/$UNICODE_NAME" ] && [ -f "$bin/$LONG_NAME" ] && [ -f "$bin/$SPACE_NAME" ] ||
    fail "the recycle bin lacks files: $(ls "$bin")"
  twin_untouched "$FILES/bin"
}

# Last: it adds items to the dock.
case_between_items() {
  make_files "$FILES/new"
  # Low on the program item, which takes no files: a slot opens after it.
  DRAG_SHOT=drop-new-slot.png drag_files "$(list_files "$FILES/new")" "$(slot_centre 1)" 1062
  items_saved() { [ "$(grep -oF "<Cmd>$(winpath "$FILES/new")" "$PROG/DockItems.xml" | wc -l)" -eq 3 ]; }
  wait_for 20 items_saved || fail "the new items were not saved: $(grep -o '<Cmd>[^<]*' "$PROG/DockItems.xml")"
  local cmds
  cmds=$(grep -o '<Cmd>[^<]*' "$PROG/DockItems.xml" | sed 's/<Cmd>//')
  python3 - "$cmds" "$(winpath "$FILES/new")" "$UNICODE_NAME" "$LONG_NAME" "$SPACE_NAME" <<'PY' ||
import sys
cmds, folder, *names = sys.argv[1:]
lines = cmds.split("\n")
expected = [folder + "\\" + n for n in names]
# After the program item, in drop order.
if lines[2:5] != expected:
    sys.exit(f"items in the wrong place: {lines}")
PY
    fail "the new items are not where they were dropped"
  twin_untouched "$FILES/new"
}

run_suite "$@"
