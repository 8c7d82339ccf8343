#!/usr/bin/env bash
# One dock started without DockItems.xml and without Settings.xml: the default
# items and the default options. See lib.sh for how a suite runs.
source "$(dirname "$0")/lib.sh"

prepare_dock() { :; }

# The dock starts with My computer, Control panel, a separator and Trash on
# the panel at the bottom of the screen, with reflections, and writes those
# four items.
case_default_items() {
  wait_for 60 test -f "$PROG/DockItems.xml" || fail "no DockItems.xml"
  wait_for 20 dock_window_exists || fail "no dock window"
  items=$(grep -oE '<Item[0-9]+>' "$PROG/DockItems.xml" | tr '\n' ' ')
  [ "$items" = "<Item1> <Item2> <Item3> <Item4> " ] || fail "item elements: $items"
  grep -A1 '<Item1>' "$PROG/DockItems.xml" | grep -q 'My computer' || fail "first is not My computer"
  grep -A1 '<Item2>' "$PROG/DockItems.xml" | grep -q 'Control panel' || fail "second is not Control panel"
  grep -A1 '<Item3>' "$PROG/DockItems.xml" | grep -q 'IsBreak' || fail "third is not a separator"
  grep -A1 '<Item4>' "$PROG/DockItems.xml" | grep -q 'Trash' || fail "fourth is not Trash"

  # The default skin on a 1920x1080 screen with the default options: icons of
  # 50 px on a panel of 40 + 3 x 50 + 24 + 40 = 254 px centred at x = 833; the
  # icons stand 15 px above the bottom of the screen.
  icon_top=1015
  mycomputer=873 controlpanel=923 separator=973 trash=997
  shot="$WORK/dock.ppm"
  # The dock slides up into view at start: poll until everything is in place.
  check_dock() {
    screenshot "$shot" || return 1
    local regions=() n i
    for x in $mycomputer $controlpanel $trash; do
      regions+=($((x + 10)) $((icon_top + 5)) 30 30 $((x + 10)) 1067 30 10)
    done
    regions+=($((separator + 2)) 1045 20 30 840 1050 25 25 700 1040 100 35 1100 1040 100 35)
    mapfile -t n < <(screen_changed "$shot" "${regions[@]}")
    for i in 0 2 4; do
      [ "${n[$i]}" -ge 300 ] || { WHY="icon $((i / 2 + 1)) is not drawn (${n[$i]} pixels)"; return 1; }
      [ "${n[$((i + 1))]}" -ge 100 ] || { WHY="icon $((i / 2 + 1)) has no reflection"; return 1; }
    done
    [ "${n[6]}" -ge 300 ] || { WHY="no separator"; return 1; }
    [ "${n[7]}" -ge 300 ] || { WHY="no panel at its left end"; return 1; }
    [ "${n[8]}" -eq 0 ] || { WHY="something drawn left of the panel"; return 1; }
    [ "${n[9]}" -eq 0 ] || { WHY="something drawn right of the panel"; return 1; }
  }
  WHY="no screenshot"
  wait_for 20 check_dock || fail "$WHY"
  process_alive "$DOCK_PID" || fail "the dock ended"
  echo "default items: ok"
}

# "minimizeintodock" is off by default: the dock leaves another program's
# minimize to the system and the window minimizes. (On, the dock takes it
# over: minimize_into_dock_e2e.sh.)
case_minimize_left_to_system() {
  dock_window_exists || fail "no dock window"
  local mlog="$WORK/minimizer.log"
  start_helper minimizer.exe "$(winpath "$mlog")"
  wait_for 60 grep -q '^iconic ' "$mlog" || fail "the minimizer did not report"
  iconic=$(awk '/^iconic /{print $2}' "$mlog")
  [ "$iconic" = 1 ] || fail "with the option off, the window did not minimize"
  echo "minimize left to the system: ok"
}

run_suite "$@"
