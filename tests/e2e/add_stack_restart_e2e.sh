#!/usr/bin/env bash
# What other programs add through the add-to-stack message is kept: a
# folder, then a picture, then a text file make a folder stack and the
# "Other" stack with both files, and all of it is there again after a
# restart.
source "$(dirname "$0")/lib.sh"

fresh_program_folder
write_interaction_dock
write_settings "<enablemagnification>0</enablemagnification>"
mkdir -p "$WORK/Photos"
convert -size 64x48 xc:'#3080e0' "$WORK/Photos/sky.png"
cp "$WORK/Photos/sky.png" "$WORK/sky.png"
printf 'to do\n' >"$WORK/list.txt"
start_dock
wait_dock_shown || fail "the dock did not show"

send() { "$QV_WINE" "$QV_HELPERS/addtostack.exe" "$@" | tr -d '\r'; }
[ "$(send 0 "$(winpath "$WORK/Photos")")" = "answer 0 mode 0" ] || fail "the folder was refused"
[ "$(send 0 "$(winpath "$WORK/sky.png")")" = "answer 0 mode 0" ] || fail "the picture was refused"
[ "$(send 0 "$(winpath "$WORK/list.txt")")" = "answer 0 mode 0" ] || fail "the text was refused"

# "Caption|Cmd|StackIsFolder|StackType|entry commands" of each stack.
stacks() {
  python3 - "$PROG/DockItems.xml" <<'PY'
import re, sys, xml.etree.ElementTree as ET
for item in ET.parse(sys.argv[1]).getroot():
    if re.fullmatch(r"Item[0-9]+", item.tag) and item.findtext("IsStack") == "1":
        entries = item.find("items")
        cmds = [e.findtext("Cmd") or "" for e in entries] if entries is not None else []
        print("|".join([item.findtext("Caption") or "", item.findtext("Cmd") or "",
                        item.findtext("StackIsFolder") or "", item.findtext("StackType") or "",
                        ",".join(cmds)]))
PY
}
expected="Photos|$(winpath "$WORK/Photos")|1||
Other||0|5|$(winpath "$WORK/list.txt"),$(winpath "$WORK/sky.png")"
kept() { [ "$(stacks)" = "$expected" ]; }
wait_for 10 kept || fail "DockItems.xml holds: $(stacks)"

stop_dock
start_dock
wait_dock_shown || fail "the dock did not show again"
# Six items: the four of before, the folder stack and the Other stack.
x=$((960 - 6 * SLOT_WIDTH / 2 + 5 * SLOT_WIDTH + SLOT_WIDTH / 2))
drawn() { screenshot "$WORK/last.ppm" && [ "$(screen_changed "$WORK/last.ppm" $((x - 15)) 1020 30 30)" -ge 300 ]; }
wait_for 20 drawn || fail "the Other stack is not on the dock after the restart"
[ "$(stacks)" = "$expected" ] || fail "after the restart DockItems.xml holds: $(stacks)"
process_alive "$DOCK_PID" || fail "the dock ended"
echo "added stacks survive a restart: ok"
