#!/usr/bin/env bash
# A fresh start keeps running, writes every option it read as an empty
# element, and a restart reads the same defaults back.
source "$(dirname "$0")/lib.sh"

expected_keys="transpanel icontransreflection panelhidein iconsize iconlargesize
windowsreflection maxstacksicon showindicators hidestacks iconreflectionspace paneloffset
minimizeintodock minwindowstepcount minizeffect changesupport showabove autoresizedock
previewtimestart gridiconsize fanitemsize autoshowdock showiconshadow dock3d maxgriditems
previewwholegridtext usepoof bordericon stackshowalpha stackgridtrans stackgridstep
stackfanstep onclickicon iconmirrorblurvalue enablemagnification enablehoveritem gridhovera
gridhoverr1 gridhoverg1 gridhoverb1 gridhoverr2 gridhoverg2 gridhoverb2 gridhoverr3
gridhoverg3 gridhoverb3 language"

fresh_program_folder
start_dock
wait_for 60 test -f "$PROG/Settings.xml" || fail "no Settings.xml after start-up"
wait_for 20 dock_window_exists || fail "no dock window"
process_alive "$DOCK_PID" || fail "the dock ended after start-up"

settings=$(cat "$PROG/Settings.xml")
grep -q '<?xml version="1.0" encoding="utf-8"?>' <<<"$settings" || fail "declaration: $settings"
grep -q '<settings>' <<<"$settings" || fail "no settings element"
for key in $expected_keys; do
  grep -qE "<$key ?/>" <<<"$settings" || fail "no empty element for $key"
done
elements=$(grep -oE '<[a-z0-9]+ ?/>' <<<"$settings" | wc -l)
[ "$elements" -eq 46 ] || fail "expected 46 empty elements, found $elements"
# With no skin chosen yet, the first package is taken and remembered.
grep -qF '<skin>Skins\Default.kdsk</skin>' <<<"$settings" || fail "skin not remembered"

# Still running a moment later: poll that it stays up while its timers run.
for _ in $(seq 20); do
  process_alive "$DOCK_PID" || fail "the dock ended"
  sleep 0.1
done

stop_dock
cp "$PROG/Settings.xml" "$WORK/first.xml"
rm "$PROG/Settings.xml.tmp" 2>/dev/null || true
start_dock
wait_for 20 dock_window_exists || fail "no dock window after restart"
wait_for 20 test "$PROG/Settings.xml" -nt "$WORK/first.xml" || true
# The same defaults: every element of the first file is there unchanged (the
# restart may add empty elements for lists read when items load).
missing=$(grep -vxF -f "$PROG/Settings.xml" "$WORK/first.xml" || true)
[ -z "$missing" ] || fail "restart changed the options file: $missing"
echo "startup: ok"
