#!/usr/bin/env bash
# With "minimizeintodock" on, the dock takes a program's minimize over: the
# system's minimize is cancelled, the window disappears into a new item at
# the right end of the dock that shows its picture, and a click on that item
# brings the window back and the item goes. A program closed while it sits
# in the dock loses its item. Both effects, Genie and Default, go through
# the same steps. A dock that ends gives its windows back. Reports with handles the dock must not touch are answered
# 0 and hide nothing. (Off, the default, is a case of default_dock_suite.sh.)
source "$(dirname "$0")/lib.sh"

# The interaction dock has four 50 px slots from x = 860; a fifth item
# centres the row again, 25 px further left, and stands at 1035..1085.
MIN_X=1060
MIN_Y=1040

minimized_count() { qvctl minimized; }
minimized_is() { [ "$(minimized_count)" = "$1" ]; }
window_shown() { qvctl shown "$1"; }
window_hidden() { ! qvctl shown "$1"; }
animating() { qvctl animating; }
not_animating() { ! qvctl animating; }

# The minimizer's client area is plain green: the item's slot turns green.
slot_is_green() {
  local shot="$WORK/slot.ppm" r g b
  screenshot "$shot" || return 1
  read -r r g b < <(screen_mean "$shot" $((MIN_X - 15)) $((MIN_Y - 10)) 30 30)
  [ "$g" -gt 90 ] && [ "$g" -gt $((r + 40)) ] && [ "$g" -gt $((b + 40)) ]
}
slot_not_green() { ! slot_is_green; }

start_minimize_dock() { # EFFECT STEPS
  stop_dock
  write_settings "<minimizeintodock>1</minimizeintodock><minizeffect>$1</minizeffect>" \
    "<minwindowstepcount>$2</minwindowstepcount>"
  start_dock
  wait_for 60 dock_visible || fail "the dock was not shown"
  wait_dock_shown || fail "the dock's icons were not drawn"
}

# Starts the minimizer, which minimizes itself at once; prints its window.
minimize_helper() { # LOG
  start_helper minimizer.exe "$(winpath "$1")"
  wait_for 60 grep -q '^iconic ' "$1" || fail "the minimizer did not report"
  [ "$(awk '/^iconic /{print $2}' "$1")" = 0 ] || fail "the system still minimized the window"
  awk '/^window /{print $2}' "$1"
}

run_effect() { # NAME EFFECT
  local name=$1 effect=$2 log window
  start_minimize_dock "$effect" 20
  log="$WORK/$name.log"
  window=$(minimize_helper "$log")
  wait_for 20 minimized_is 1 || fail "$name: no item for the minimized window"
  wait_for 20 window_hidden "$window" || fail "$name: the window was not hidden"
  wait_for 20 not_animating || fail "$name: the minimize did not end"
  slot_is_green || fail "$name: the item does not show the window's picture"

  move_and_click $MIN_X $MIN_Y
  wait_for 20 window_shown "$window" || fail "$name: a click did not bring the window back"
  wait_for 20 minimized_is 0 || fail "$name: the item stayed after the restore"
  wait_for 20 slot_not_green || fail "$name: the item's picture stayed on the dock"

  # Minimized again, then closed while it sits in the dock.
  xdotool mousemove 960 300
  qvctl sysminimize "$window" || fail "$name: could not ask the window to minimize"
  wait_for 20 minimized_is 1 || fail "$name: no item for the second minimize"
  wait_for 20 window_hidden "$window" || fail "$name: the window was not hidden again"
  qvctl closewindow "$window"
  wait_for 20 minimized_is 0 || fail "$name: the closed program kept its item"
  wait_for 20 slot_not_green || fail "$name: the closed program's picture stayed"
  echo "$name: ok"
}

fresh_program_folder
write_interaction_dock

# Genie, slowed down for a picture in mid-flight.
start_minimize_dock 1 100
start_helper minimizer.exe "$(winpath "$WORK/slow.log")"
wait_for 60 animating || fail "no minimize animation was shown"
screenshot "$WORK/genie-start.ppm"
# The picture pours into the slot before the animation ends.
wait_for 30 slot_is_green || fail "the slow minimize did not reach the slot"
screenshot "$WORK/genie-mid.ppm"
wait_for 30 not_animating || fail "the slow minimize did not end"
slot_is_green || fail "the slow minimize did not leave the picture in the slot"
screenshot "$WORK/genie-end.ppm"
# The dock ends with the window in it: the window comes back.
slow_window=$(awk '/^window /{print $2}' "$WORK/slow.log")
stop_dock
wait_for 20 window_shown "$slow_window" || fail "the window stayed hidden after the dock ended"

run_effect genie 1
run_effect default 0

# Handles the dock must refuse.
answers=$(qvctl hostile) || fail "the hostile reports could not be sent"
echo "$answers"
for name in desktop dock destroyed child; do
  grep -qx "$name 0" <<<"$answers" || fail "the report with the $name window was not answered 0"
done
grep -qx "hidden 0" <<<"$answers" || fail "a refused report hid a window"
minimized_is 0 || fail "a refused report made an item"
dock_visible || fail "the dock hid itself"
echo "minimize into dock: ok"
