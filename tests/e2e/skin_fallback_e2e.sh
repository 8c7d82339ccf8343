#!/usr/bin/env bash
# A "skin" option naming a missing package falls back to the first package in
# Skins\, unpacks it into Skins\Current\ and rewrites the option to it.
source "$(dirname "$0")/lib.sh"

fresh_program_folder
ls "$PROG/Skins/"*.kdsk >/dev/null || fail "the program folder has no skins"
first=$(ls "$PROG/Skins/" | grep -i '\.kdsk$' | sort -f | head -n 1)
printf '<?xml version="1.0" encoding="utf-8"?>\n<settings><skin>Skins\\Gone.kdsk</skin></settings>\n' \
  >"$PROG/Settings.xml"
start_dock
wait_for 60 grep -qF "<skin>Skins\\$first</skin>" "$PROG/Settings.xml" ||
  fail "skin not rewritten to Skins\\$first: $(grep skin "$PROG/Settings.xml")"
for element in LeftBorder MiddleBorder RightBorder Break Close OpenFolder Indicator StackOff \
  StackOn Folder ControlPanel MyComputer Recycler RecyclerFull Unknow Poof; do
  [ -s "$PROG/Skins/Current/$element.png" ] || fail "Skins\\Current\\$element.png missing"
done
process_alive "$DOCK_PID" || fail "the dock ended"
echo "skin fallback: ok"
