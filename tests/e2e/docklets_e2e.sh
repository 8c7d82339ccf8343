#!/usr/bin/env bash
# Docklets on the dock: our clock and meter, the probe plug-in (which logs
# every call it gets) and files that are no docklets. The dock starts and
# names each bad file in Docklets.log; its Add menu lists the three; the
# probe's item stores what it writes two seconds later, gets Edit as
# configure, takes dropped files and hears of its removal; the clock redraws by itself; the
# meter's setting survives a restart.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/menu_lib.sh"

fresh_program_folder
write_interaction_dock
docklets="$PROG/Docklets"
mkdir -p "$docklets"
cp "$QV_HELPERS/../docklet-probe/probe_docklet.dll" "$docklets/Probe.dll"
cp "$QV_HELPERS/../tests/win/nohook.dll" "$docklets/NoExports.dll"
printf 'just text' >"$docklets/Text.dll"
python3 - "$docklets/Other.dll" <<'PY'
import sys
header = bytearray(512)
header[0:2] = b"MZ"
header[0x3C] = 0x40
header[0x40:0x44] = b"PE\0\0"
header[0x44:0x46] = (0x014C).to_bytes(2, "little")  # a 32-bit library
open(sys.argv[1], "wb").write(header)
PY
export QV_PROBE_LOG
QV_PROBE_LOG=$(winpath "$WORK/probe.log")
start_dock
wait_for 60 dock_visible || fail "the dock did not start with bad plug-ins beside it"

log="$PROG/Docklets.log"
for line in "NoExports.dll: no GetMagicID export" "Other.dll: a 32-bit library; this dock loads 64-bit docklets" \
  "Text.dll: not a library"; do
  grep -qF "$line" "$log" || fail "Docklets.log lacks \"$line\": $(cat "$log")"
done
grep -q "^SetName 1" "$WORK/probe.log" || fail "the probe was not initialised"

# Adds the docklet at ROW of the Add menu (after Recycle Bin and a
# separator: Clock 10, Meter 11, Probe 12, in the order of their files)
# after the first of N icons; each add below finds its own docklet there.
add_docklet() { # N ROW
  right_click_icon "$1" 0 || fail "no menu on the first icon"
  read_top_menu
  open_submenu_at $((MENU_LEFT + 40)) "$(menu_row_y 7 e s e s e 0)" || fail "Add did not open"
  read_top_menu
  move_and_click $((MENU_LEFT + 30)) "$(menu_row_y 7 e e e e e s e e e s e e e "$2")"
}

# Clicks row ROW (Edit 2, Remove 3) of the menu of icon INDEX of N.
docklet_menu() { # N INDEX ROW
  xdotool mousemove 960 300
  right_click_icon "$1" "$2" || fail "no menu on icon $2"
  read_top_menu
  move_and_click $((MENU_LEFT + 30)) "$(menu_row_y 7 e s e e s e "$3")"
}

wait_dock_shown || fail "the dock did not show"
add_docklet 4 12
added() { grep -q '<DockletName>Probe</DockletName>' "$PROG/DockItems.xml"; }
wait_for 15 added || fail "the probe's item is not in DockItems.xml"
grep -q "^OnCreateInstance 0" "$WORK/probe.log" || fail "the probe was not told of its instance"
drawn() { grep -q "^OnGetImage 0 1" "$WORK/probe.log"; }
wait_for 10 drawn || fail "the probe's item was not drawn through it"
# Files dropped on the probe (which takes drops) reach it one by one, in
# 8-bit text; a name the code page can't hold is kept from it.
drops=/tmp/qv-docklet-drop
rm -rf "$drops" "$drops.list" && mkdir -p "$drops"
for name in 'Ünïcødé 日本.txt' 'plain one.txt' 'plain two.txt'; do
  printf 'x' >"$drops/$name"
  printf '%s\r\n' "$(winpath "$drops/$name")" >>"$drops.list"
done
drag_files "$drops.list" $(($(slot0_of 5) + SLOT_WIDTH + SLOT_WIDTH / 2)) 1040
second_drop() { grep -qF "OnDropFile 0 1 [$(winpath "$drops/plain two.txt")] 2" "$WORK/probe.log"; }
wait_for 10 second_drop || fail "the probe did not get the dropped files: $(grep OnDropFile "$WORK/probe.log")"
grep -qF "OnDropFile 0 0 [$(winpath "$drops/plain one.txt")] 2" "$WORK/probe.log" ||
  fail "the first plain name did not come first"
[ "$(grep -c '^OnDropFile' "$WORK/probe.log")" -eq 2 ] || fail "the probe got a name it can't hold"
# What the probe wrote reaches the file without the dock ending.
stored() { grep -q '<int>-5</int>' "$PROG/DockletsData.xml"; }
wait_for 15 stored || fail "the probe's values were not saved: $(cat "$PROG/DockletsData.xml" 2>&1)"
docklet_menu 5 1 2
configured() { grep -q "^OnConfigure 0" "$WORK/probe.log"; }
wait_for 10 configured || fail "Edit did not reach the probe"
docklet_menu 5 1 3
destroyed() { grep -q "^OnDestroyInstance 0" "$WORK/probe.log"; }
wait_for 10 destroyed || fail "the probe was not told of the removal"
removed() { ! grep -q 'DockletName' "$PROG/DockItems.xml"; }
wait_for 10 removed || fail "the probe's item stayed in DockItems.xml"

# The clock and the meter: Marker, Meter, Clock, Windows, Notepad, Users.
add_docklet 4 10
has_clock() { grep -q '<DockletName>Clock</DockletName>' "$PROG/DockItems.xml"; }
wait_for 15 has_clock || fail "the clock's item is not in DockItems.xml"
xdotool mousemove 960 300
wait_for 15 slots_still 5 0 1 || fail "the clock's slot did not settle"
add_docklet 5 11
has_meter() { grep -q '<DockletName>Meter</DockletName>' "$PROG/DockItems.xml"; }
wait_for 15 has_meter || fail "the meter's item is not in DockItems.xml"
# Its slot has to finish opening, or the click below lands on the clock.
xdotool mousemove 960 300
wait_for 15 slots_still 6 0 2 || fail "the meter's slot did not settle"
warn_percent() { sed -n 's:.*<warnpercent>\([0-9]*\)</warnpercent>.*:\1:p' "$PROG/DockletsData.xml" 2>/dev/null; }
docklet_menu 6 1 2
configured_once() { [ -n "$(warn_percent)" ]; }
wait_for 15 configured_once || fail "the meter's setting was not saved"
first=$(warn_percent)
xdotool mousemove 960 300
wait_dock_shown || fail "the dock did not settle"
import -window root "$WORK/docklets.png"
convert "$WORK/docklets.png" -crop 420x130+750+950 "$WORK/docklets-crop.png"

stop_dock
start_dock
wait_for 60 dock_visible || fail "the dock did not start again"
wait_dock_shown || fail "the dock did not show again"
grep -q '<DockletName>Meter</DockletName>' "$PROG/DockItems.xml" || fail "the meter's item was lost"
# The meter read its setting back: Edit steps on from it.
docklet_menu 6 1 2
stepped() { [ -n "$(warn_percent)" ] && [ "$(warn_percent)" != "$first" ]; }
wait_for 15 stepped || fail "the meter's setting did not step on from $first"
[ "$(warn_percent)" -eq $(((first % 25) + 5)) ] || fail "the meter went from $first to $(warn_percent)"

# The clock redraws at the next change of the minute, by itself.
xdotool mousemove 960 300
clock_x=$(($(slot0_of 6) + 2 * SLOT_WIDTH))
sleep_free_shot() { import -window root -crop "40x40+$((clock_x + 5))+1015" "$WORK/$1.png"; }
wait_dock_shown
sleep_free_shot clock-before
clock_changed() {
  sleep_free_shot clock-now
  [ "$(compare -metric AE "$WORK/clock-before.png" "$WORK/clock-now.png" null: 2>&1 | cut -d' ' -f1)" -gt 10 ]
}
wait_for 75 clock_changed || fail "the clock did not redraw itself"
echo "docklets: ok"
