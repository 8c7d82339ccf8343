#!/usr/bin/env bash
# The Trash item shows the full picture while Wine's recycle bin (the
# freedesktop trash of the home folder) holds a file, and the empty one again
# once the bin is emptied, without any click.
source "$(dirname "$0")/lib.sh"

fresh_program_folder
data="$WORK/xdg"
mkdir -p "$data/Trash/files" "$data/Trash/info"
XDG_DATA_HOME="$data" start_dock
wait_for 60 test -f "$PROG/DockItems.xml" || fail "no DockItems.xml"
# Until the dock has risen the region shows the desktop, which stands still too.
wait_dock_shown || fail "the dock did not show"

# The default items' Trash icon (see default_dock_suite.sh).
trash_region=(1007 1020 30 30)
shot="$WORK/trash.ppm"
trash_mean() { screenshot "$shot" && screen_mean "$shot" "${trash_region[@]}"; }
empty_mean=""
settled_empty() {
  local a b
  a=$(trash_mean) && sleep 0.3 && b=$(trash_mean) && [ "$a" = "$b" ] && [ "$a" != "0 0 0" ] &&
    empty_mean=$a
}
wait_for 30 settled_empty || fail "the Trash icon never stood still"

printf 'x' >"$data/Trash/files/thrown.txt"
printf '[Trash Info]\nPath=/tmp/thrown.txt\nDeletionDate=2026-12-16T12:00:00\n' \
  >"$data/Trash/info/thrown.txt.trashinfo"
looks_full() { [ "$(trash_mean)" != "$empty_mean" ]; }
wait_for 10 looks_full || fail "the Trash kept its empty picture with a file in the bin"

rm -f "$data/Trash/files/thrown.txt" "$data/Trash/info/thrown.txt.trashinfo"
looks_empty() { [ "$(trash_mean)" = "$empty_mean" ]; }
wait_for 10 looks_empty || fail "the Trash kept its full picture after the bin was emptied"
process_alive "$DOCK_PID" || fail "the dock ended"
echo "trash follows the bin: ok"
