#!/usr/bin/env bash
# A watched folder stack with every kind of change counted: files created,
# deleted and renamed in its folder show in the open fan within moments
# (the times are printed), and a burst of 1,000 new files refills it a few
# times, not a thousand, while the dock keeps answering.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/menu_lib.sh"

fresh_program_folder
mkdir -p "$WORK/watched"
for name in alpha beta gamma; do printf '%s\n' "$name" >"$WORK/watched/$name.txt"; done
cat >"$PROG/DockItems.xml" <<XML
<?xml version="1.0" encoding="utf-8"?>
<items>
<Item1><Caption>Watched</Caption><Cmd>$(winpath "$WORK/watched")</Cmd><Arguments></Arguments><WorkDir></WorkDir><IsStack>1</IsStack><StackShow>1</StackShow><StackSort>0</StackSort><StackIsFolder>1</StackIsFolder><IsLocked>1</IsLocked></Item1>
<Item2><Caption>Notepad</Caption><Cmd>C:\\windows\\notepad.exe</Cmd><Arguments></Arguments><WorkDir></WorkDir></Item2>
</items>
XML
write_settings "<changesupport>added,removed,name,modified,</changesupport><enablemagnification>0</enablemagnification>"
# start_dock has the dock note every refill here.
log="$WORK/refills.log"
start_dock
x=$(($(slot0_of 2) + SLOT_WIDTH / 2))
wait_for 60 icon_drawn_at "$x" || fail "the dock did not show"

stack_height() { qvctl stacks | head -1 | cut -d' ' -f4; }
settled() {
  local a b
  a=$(qvctl stacks | head -1) && [ -n "$a" ] || return 1
  sleep 0.3
  b=$(qvctl stacks | head -1)
  [ "$a" = "$b" ]
}
refills() { [ -f "$log" ] && wc -l <"$log" || echo 0; }
# seconds_until LIMIT COMMAND...: polls every 50 ms and prints how long it
# took; false when LIMIT seconds pass first.
seconds_until() {
  local limit=$1 start now
  shift
  start=$(date +%s%N)
  until "$@"; do
    now=$(date +%s%N)
    (((now - start) / 1000000 > limit * 1000)) && return 1
    sleep 0.05
  done
  now=$(date +%s%N)
  printf '%d.%03d s' $(((now - start) / 1000000000)) $(((now - start) / 1000000 % 1000))
}

move_and_click "$x" 1040
wait_for 10 settled || fail "the fan did not open"
three=$(stack_height)
taller() { [ "$(stack_height)" -gt "$three" ]; }
back() { [ "$(stack_height)" = "$three" ]; }

printf 'delta\n' >"$WORK/watched/delta.txt"
took=$(seconds_until 3 taller) || fail "a new file did not show in the fan"
echo "created: shown after $took"
wait_for 5 settled || fail "the fan kept moving"
rm "$WORK/watched/delta.txt"
took=$(seconds_until 3 back) || fail "a deleted file stayed in the fan"
echo "deleted: gone after $took"
wait_for 5 settled || fail "the fan kept moving"
before=$(refills)
mv "$WORK/watched/alpha.txt" "$WORK/watched/omega.txt"
more_refills() { [ "$(refills)" -gt "$before" ]; }
took=$(seconds_until 3 more_refills) || fail "a renamed file did not refill the fan"
echo "renamed: refilled after $took"
wait_for 5 settled && back || fail "the fan changed its size after a rename"
close_stacks || fail "the fan stayed open"

before=$(refills)
start=$(date +%s%N)
for i in $(seq -w 1 1000); do : >"$WORK/watched/burst $i.txt"; done
made=$(date +%s%N)
# Done once a refill came and no other followed for two seconds; a stack
# holds "maxgriditems" (80) files and its folder's own entry.
quiet() {
  local n
  n=$(refills)
  [ "$n" -gt "$before" ] && sleep 2 && [ "$(refills)" = "$n" ]
}
wait_for 60 quiet || fail "the refills never stopped: $(refills) lines"
tail -1 "$log" | tr -d '\r' | grep -q " 81$" || fail "the last refill holds $(tail -1 "$log")"
qvctl ping || fail "the dock did not answer after the burst"
done_at=$(date +%s%N)
count=$(($(refills) - before))
echo "burst: 1,000 files made in $(((made - start) / 1000000)) ms; $count refills, the last" \
  "$(((done_at - made) / 1000000)) ms after the last file"
[ "$count" -le 50 ] || fail "the burst refilled the stack $count times"
process_alive "$DOCK_PID" || fail "the dock ended"
echo "folder changes: ok"
