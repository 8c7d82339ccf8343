#!/usr/bin/env bash
# A dock of many items shows its first frame without waiting for their
# pictures. Its start-up trace notes every start-up step, in order, up to
# the first frame; the shell's icons then arrive from the worker ("pictures"
# comes after "first-frame") and the dock shows them where the placeholders
# stood.
source "$(dirname "$0")/lib.sh"

fresh_program_folder
{
  echo '<?xml version="1.0" encoding="utf-8"?><items>'
  for i in $(seq 400); do
    echo "<Item$i><Caption>Notepad $i</Caption><Cmd>C:\\windows\\notepad.exe</Cmd></Item$i>"
  done
  echo '</items>'
} >"$PROG/DockItems.xml"
# start_dock has the program write its trace here.
trace="$WORK/startup.txt"
start_dock

has_step() { grep -q "^$1 " "$trace"; }
wait_for 120 has_step first-frame || fail "no first frame in the trace"
steps=$(awk '{print $1}' "$trace" | tr '\n' ' ')
expected="main single-instance singletons application-window dock-window hook-library options \
language skin docklets windows surfaces worker items tasks layout-and-first-push hook-armed move-window \
first-frame "
[ "${steps:0:${#expected}}" = "$expected" ] || fail "steps: $steps"
awk 'NR > 1 && $2 < last { exit 1 } { last = $2 }' "$trace" || fail "times go back: $(cat "$trace")"
wait_for 120 has_step pictures || fail "the pictures never arrived after the first frame"
[ "$(tail -n 1 "$trace" | cut -d' ' -f1)" = pictures ] || fail "pictures before the first frame"

# Wine's notepad icon is yellow and red; the placeholder is a white page on
# the blue desktop. Across the middle of the dock, a good share of what is
# drawn turns warm once the icons are in.
shot="$WORK/icons.png"
icons_shown() {
  screenshot "$shot" || return 1
  python3 - "$shot" "$QV_ROOT/tests/e2e" <<'PY'
import sys
sys.path.insert(0, sys.argv[2])
from screen import Picture, close
picture = Picture(sys.argv[1])
background = picture.pixel(2, 2)
drawn = [p for p in picture.region(660, 1020, 600, 20) if not close(p, background)]
warm = sum(1 for r, g, b in drawn if r > b + 30)
sys.exit(0 if drawn and warm * 5 > len(drawn) else 1)
PY
}
wait_for 60 icons_shown || fail "the middle of the dock still shows placeholders"
echo "many items: ok"
