#!/usr/bin/env bash
# Docklets on the dock, with the probe plug-in (which logs every call it
# gets) and a folder of files that are no docklets: the dock starts, names
# each bad file in Docklets.log, lists the probe in its Add menu, adds its
# item, stores what it writes two seconds later, passes Edit on as
# configure, and tells it of the item's removal.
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

# Add > (after Recycle Bin and a separator) Probe, on the first icon.
wait_dock_shown || fail "the dock did not show"
right_click_icon 4 0 || fail "no menu on the first icon"
read_top_menu
open_submenu_at $((MENU_LEFT + 40)) "$(menu_row_y 7 e s e s e 0)" || fail "Add did not open"
read_top_menu
xdotool mousemove $((MENU_LEFT + 30)) "$(menu_row_y 7 e e e e e s e e e s e 10)" click 1
added() { grep -q '<DockletName>Probe</DockletName>' "$PROG/DockItems.xml"; }
wait_for 15 added || fail "the probe's item is not in DockItems.xml"
grep -q "^OnCreateInstance 0" "$WORK/probe.log" || fail "the probe was not told of its instance"
drawn() { grep -q "^OnGetImage 0 1" "$WORK/probe.log"; }
wait_for 10 drawn || fail "the probe's item was not drawn through it"

# What the probe wrote reaches the file without the dock ending.
stored() { grep -q '<int>-5</int>' "$PROG/DockletsData.xml"; }
wait_for 15 stored || fail "the probe's values were not saved: $(cat "$PROG/DockletsData.xml" 2>&1)"

# Its item is the second of five: Edit configures it, Remove removes it.
xdotool mousemove 960 300
right_click_icon 5 1 || fail "no menu on the probe's item"
read_top_menu
xdotool mousemove $((MENU_LEFT + 30)) "$(menu_row_y 7 e s e e s e 2)" click 1
configured() { grep -q "^OnConfigure 0" "$WORK/probe.log"; }
wait_for 10 configured || fail "Edit did not reach the probe"
right_click_icon 5 1 || fail "no menu on the probe's item"
read_top_menu
xdotool mousemove $((MENU_LEFT + 30)) "$(menu_row_y 7 e s e e s e 3)" click 1
destroyed() { grep -q "^OnDestroyInstance 0" "$WORK/probe.log"; }
wait_for 10 destroyed || fail "the probe was not told of the removal"
removed() { ! grep -q 'DockletName' "$PROG/DockItems.xml"; }
wait_for 10 removed || fail "the probe's item stayed in DockItems.xml"
echo "docklets: ok"
