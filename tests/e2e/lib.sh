# Shared steps of the end-to-end tests. Every script here sources this file;
# every check polls for what it expects, with a deadline. Two kinds of script:
#
# NAME_e2e.sh is one test with a dock of its own: it takes a fresh copy of the
#   program folder (fresh_program_folder), writes what it needs there, starts
#   the dock (start_dock) and checks; the dock is closed when the script ends.
#   For tests of the start itself (first start, options written, a second
#   copy), of broken or missing files, and of whatever leaves the dock unfit
#   for the next test.
#
# NAME_suite.sh shares one started dock among its cases: tests that need the
#   same items and options and leave the dock as the next case expects it. It
#   defines
#     prepare_dock    writes the items and options into $PROG before the start
#     dock_ready      (optional) true once the started dock can take the cases,
#                     polled for up to 60 s; by default, once its window is shown
#     case_CASE()     one function per case, its name at the start of a line;
#                     the cases run in the order they are written
#   and ends with `run_suite "$@"`. ctest runs e2e_NAME.start (fresh program
#   folder, prepare_dock, start, dock_ready), then every case as its own test
#   e2e_NAME.CASE, then e2e_NAME.stop; each in a shell of its own, so cases
#   share nothing through variables. `ctest -R 'e2e_NAME\.'` runs the whole
#   suite. By hand (with the environment ctest gives, see
#   CMakeLists.txt): `bash NAME_suite.sh [CASE...]` starts the dock, runs all
#   or the named cases and stops it.
#   A case begins with the pointer at (960, 300), away from the dock. $WORK is
#   the suite's folder (name a case's files after the case), $PROG its program
#   folder, $DOCK_PID the shared dock, which a case never closes. A case ends
#   with no button held and no window of its own left open (helpers started
#   with start_helper end with the case). A case that changes what later cases
#   see (items, their order, the files) comes after them: put it last, and
#   say so in its comment.
#
# A new test that needs a dock some suite already has joins that suite as a
# case; a few new tests that need another dock get a suite of their own; a
# test that must watch the dock start, or that breaks it, is a NAME_e2e.sh.
set -euo pipefail
QV_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$QV_ROOT/tools/env.sh"
: "${DISPLAY:?the end-to-end tests need the test display}"

E2E_NAME=$(basename "$0" .sh)
WORK="$QV_E2E_WORK/$E2E_NAME"
PROG="$WORK/QuorvaneDock"
DOCK_PID=""
BACKGROUND_PIDS=()
# "suite" when the dock is a suite's and outlives this script.
DOCK_OWNER=script

fail() {
  echo "FAIL: $*" >&2
  # What the screen showed, for whoever looks into the failure.
  import -window root "$WORK/failed.png" 2>/dev/null || true
  describe_dock >&2 || true
  exit 1
}

# The dock's state in words: a run elsewhere keeps only what was printed.
describe_dock() {
  [ -n "$DOCK_PID" ] || return 0
  if process_alive "$DOCK_PID"; then
    echo "the dock is running; its UI thread $(qvctl ping >/dev/null && echo answers || echo "does not answer")"
  else
    echo "the dock has ended"
  fi
  echo "its start-up steps (ms from the process's start):"
  sed 's/^/  /' "$WORK/startup.txt" 2>/dev/null || echo "  (none written)"
  echo "the shown windows, topmost first:"
  qvctl windows | sed 's/^/  /'
  if [ -s "$WORK/refills.log" ]; then
    echo "its last refills (tick, entries):"
    tail -n 5 "$WORK/refills.log" | tr -d '\r' | sed 's/^/  /'
  fi
  if [ -s "$WORK/dock.err" ]; then
    echo "the last it wrote to its error output:"
    tail -n 15 "$WORK/dock.err" | sed 's/^/  /'
  fi
}

# Z: is the whole Unix file system in every Wine prefix.
winpath() { printf 'Z:%s' "${1//\//\\}"; }

# Wine may hand a press that comes right after a pointer warp to the window
# under the pointer's old place. So a click waits until Wine has the pointer
# where it was put.
cursor_at() { [ "$(qvctl cursor)" = "$1 $2" ]; }
move_pointer() { # X Y
  xdotool mousemove "$1" "$2"
  wait_for 5 cursor_at "$1" "$2" || echo "Wine never had the pointer at $1 $2" >&2
}
move_and_click() { move_pointer "$1" "$2" && xdotool click "${3:-1}"; }
move_and_press() { move_pointer "$1" "$2" && xdotool mousedown "${3:-1}"; }

# A click into another program's window, which takes the focus from the
# dock as a user's click elsewhere does (a click on Wine's own desktop does
# not always take it). The window stands at (120, 120), 300 x 200, away
# from the dock and its stacks, until the script ends.
ELSEWHERE_PID=""
click_elsewhere() {
  local log="$WORK/elsewhere.txt"
  if [ -z "$ELSEWHERE_PID" ] || ! process_alive "$ELSEWHERE_PID"; then
    rm -f "$log"
    start_helper marker.exe "$(winpath "$log")" --window
    ELSEWHERE_PID=$!
    window_up() { grep -q '^window ' "$log"; }
    wait_for 20 window_up || fail "the window to click into did not show"
  fi
  move_and_click 270 220
}

# Stack windows, as qvctl stacks sees them.
stack_shown() { qvctl stacks >/dev/null; }
no_stack_shown() { ! qvctl stacks >/dev/null; }
# A click elsewhere closes every open stack.
close_stacks() { click_elsewhere && wait_for 10 no_stack_shown; }

# wait_for SECONDS COMMAND...: true once COMMAND succeeds, false at the deadline.
wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  while ((SECONDS < deadline)); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  "$@" >/dev/null 2>&1
}

wine_run() { "$QV_WINE" "$@"; }
qvctl() { "$QV_WINE" "$QV_HELPERS/qvctl.exe" "$@" | tr -d '\r'; }

# Starts a helper program in the background and remembers it for clean-up.
start_helper() {
  "$QV_WINE" "$QV_HELPERS/$1" "${@:2}" >/dev/null 2>&1 &
  BACKGROUND_PIDS+=($!)
}

fresh_program_folder() {
  rm -rf "$WORK"
  mkdir -p "$WORK"
  cp -r "$QV_DIST" "$PROG"
  # The build's program folder may hold files from a manual run.
  rm -f "$PROG"/Settings.xml* "$PROG"/DockItems.xml* "$PROG"/DockletsData.xml*
  # An earlier test may have left the pointer over the dock.
  xdotool mousemove 960 300
}

# The start-up trace says, after a failure, whether start-up finished and
# whether the worker finished the first pictures; the refill log, when the
# watched stacks refilled.
start_dock() {
  rm -f "$WORK/startup.txt" "$WORK/refills.log"
  QUORVANE_STARTUP_TRACE=$(winpath "$WORK/startup.txt") \
    QUORVANE_WATCH_LOG=$(winpath "$WORK/refills.log") \
    "$QV_WINE" "$PROG/QuorvaneDock.exe" </dev/null >/dev/null 2>"$WORK/dock.err" &
  DOCK_PID=$!
}

process_alive() { kill -0 "$1" 2>/dev/null; }
process_gone() { ! kill -0 "$1" 2>/dev/null; }
dock_window_exists() { "$QV_WINE" "$QV_HELPERS/qvctl.exe" dock; }
# The window exists early in start-up; it is shown once start-up is done, so
# that its minimize and pointer reports are armed.
dock_visible() { "$QV_WINE" "$QV_HELPERS/qvctl.exe" visible; }

stop_dock() {
  [ -n "$DOCK_PID" ] || return 0
  if process_alive "$DOCK_PID"; then
    qvctl close >/dev/null 2>&1 || true
    wait_for 20 process_gone "$DOCK_PID" || kill -9 "$DOCK_PID" 2>/dev/null || true
  fi
  wait "$DOCK_PID" 2>/dev/null || true
  DOCK_PID=""
}

cleanup() {
  [ "$DOCK_OWNER" = suite ] || stop_dock || true
  local pid
  for pid in "${BACKGROUND_PIDS[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

file_has_line() { grep -qxF -- "$2" "$1" 2>/dev/null; }

# Screenshots of the whole test display, as binary PPM: written and read back
# (screen.py) without compressing or spawning a decoder, which PNG needs.
screenshot() { import -window root -depth 8 "ppm:$1"; }
screen_changed() { python3 "$QV_ROOT/tests/e2e/screen.py" changed "$@"; }
screen_mean() { python3 "$QV_ROOT/tests/e2e/screen.py" mean "$@"; }

# True when the rectangle looks the same in two pictures a moment apart:
# whatever moved there has stopped. The second picture stays in
# $WORK/still2.ppm and its mean in STILL_MEAN, for the caller to look at.
region_still() { # LEFT TOP WIDTH HEIGHT
  local a
  screenshot "$WORK/still1.ppm" && sleep 0.2 && screenshot "$WORK/still2.ppm" || return 1
  a=$(screen_mean "$WORK/still1.ppm" "$@")
  STILL_MEAN=$(screen_mean "$WORK/still2.ppm" "$@")
  [ "$a" = "$STILL_MEAN" ]
}

# A small dock for the interaction tests: the marker program (which writes
# $WORK/marker.txt when started), a folder, a second program and another
# folder. With the default skin and options the slots are 50 px wide from
# x = 860, icons stand between y = 1015 and 1065.
SLOT0=860
SLOT_WIDTH=50
write_interaction_dock() {
  local marker
  marker=$(winpath "$QV_HELPERS/marker.exe")
  cat >"$PROG/DockItems.xml" <<XML
<?xml version="1.0" encoding="utf-8"?>
<items>
<Item1><Caption>Marker</Caption><Cmd>$marker</Cmd><Arguments>"$(winpath "$WORK/marker.txt")"</Arguments><WorkDir></WorkDir></Item1>
<Item2><Caption>Windows</Caption><Cmd>C:\\windows</Cmd><Arguments></Arguments><WorkDir></WorkDir></Item2>
<Item3><Caption>Notepad</Caption><Cmd>C:\\windows\\notepad.exe</Cmd><Arguments></Arguments><WorkDir></WorkDir></Item3>
<Item4><Caption>Users</Caption><Cmd>C:\\users</Cmd><Arguments></Arguments><WorkDir></WorkDir></Item4>
</items>
XML
}

# DockItems.xml with one item per command, captioned "item 1", "item 2" ...
write_items() { # CMD...
  local n=1 cmd
  {
    echo '<?xml version="1.0" encoding="utf-8"?><items>'
    for cmd in "$@"; do
      echo "<Item$n><Caption>item $n</Caption><Cmd>$cmd</Cmd><Arguments></Arguments><WorkDir></WorkDir></Item$n>"
      n=$((n + 1))
    done
    echo '</items>'
  } >"$PROG/DockItems.xml"
}

# Settings.xml with the given option elements, e.g. "<usepoof>1</usepoof>".
write_settings() {
  printf '<?xml version="1.0" encoding="utf-8"?>\n<settings>%s</settings>\n' "$*" >"$PROG/Settings.xml"
}

slot_centre() { echo $((SLOT0 + $1 * SLOT_WIDTH + SLOT_WIDTH / 2)); }

# Moves the pointer in small steps, as a hand would, so every step reaches
# the dock as its own report.
glide_pointer() { # x0 y0 x1 y1 steps
  local i
  for ((i = 0; i <= $5; i++)); do
    xdotool mousemove $(($1 + ($3 - $1) * i / $5)) $(($2 + ($4 - $2) * i / $5))
    sleep 0.03
  done
}

# A real OLE drag of files, as a file manager starts it: the dragsource
# helper drags the files named in LIST (one Windows path per line, UTF-8)
# from its window at (100, 500) to above
# the point, then straight down to it, and drops them there (or, with
# "leave", carries them back off the dock and lets go over the desktop).
drag_files() { # LIST X Y [leave]
  local log="$WORK/drag.log"
  rm -f "$log"
  start_helper dragsource.exe "$(winpath "$log")" 100 500 "$(winpath "$1")"
  wait_for 20 file_has_line "$log" ready || fail "the drag source did not start"
  glide_pointer 960 300 124 524 6
  xdotool mousedown 1
  glide_pointer 124 524 "$2" 960 25
  glide_pointer "$2" 960 "$2" "$3" 10
  glide_pointer "$2" "$3" $(($2 + 6)) "$3" 3
  if [ "${4:-}" = leave ]; then
    glide_pointer $(($2 + 6)) "$3" 960 300 20
  fi
  # With DRAG_SHOT set, a picture of the dock just before the drop.
  if [ -n "${DRAG_SHOT:-}" ]; then
    import -window root "$WORK/drag-over.png"
    convert "$WORK/drag-over.png" -crop 360x130+780+950 "$WORK/$DRAG_SHOT"
  fi
  xdotool mouseup 1
  drag_ended() { grep -q '^effect ' "$log"; }
  wait_for 20 drag_ended || fail "the drag did not end"
}

# True when the dock stands shown: its first icon drawn at rest.
dock_shown() {
  local shot="$WORK/shown.ppm"
  screenshot "$shot" && [ "$(screen_changed "$shot" $((SLOT0 + 10)) 1020 30 30)" -ge 300 ]
}
wait_dock_shown() { wait_for 30 dock_shown; }

# A suite's steps (see the top of this file).
dock_ready() { dock_visible; }
suite_cases() { sed -nE 's/^case_([a-z0-9_]+)\(\).*/\1/p' "$0"; }
suite_dock_file() { echo "$WORK/dock.pid"; }

suite_start() {
  # A run cut short may have left the suite's dock behind.
  suite_stop >/dev/null
  fresh_program_folder
  prepare_dock
  start_dock
  echo "$DOCK_PID" >"$(suite_dock_file)"
  ready_or_gone() { dock_ready || process_gone "$DOCK_PID"; }
  wait_for 60 ready_or_gone || fail "the suite's dock did not get ready"
  process_alive "$DOCK_PID" || fail "the suite's dock ended before it was ready"
  DOCK_OWNER=suite
  echo "$E2E_NAME: dock started"
}

suite_case() {
  declare -F "case_$1" >/dev/null || fail "$E2E_NAME has no case $1"
  [ -f "$(suite_dock_file)" ] || fail "the suite's dock was not started"
  DOCK_PID=$(cat "$(suite_dock_file)")
  DOCK_OWNER=suite
  process_alive "$DOCK_PID" || fail "the suite's dock is no longer running"
  xdotool mousemove 960 300
  "case_$1"
}

suite_stop() {
  [ -f "$(suite_dock_file)" ] || return 0
  DOCK_PID=$(cat "$(suite_dock_file)")
  rm -f "$(suite_dock_file)"
  stop_dock
  echo "$E2E_NAME: dock stopped"
}

# The whole suite, or the named cases, in one go: for a run by hand.
run_whole_suite() {
  local cases=("$@") name failed=0
  [ $# -gt 0 ] || mapfile -t cases < <(suite_cases)
  "$BASH" "$0" start || fail "the suite's dock did not start"
  for name in "${cases[@]}"; do
    if "$BASH" "$0" case "$name"; then echo "passed: $name"; else
      echo "FAILED: $name"
      failed=$((failed + 1))
    fi
  done
  "$BASH" "$0" stop
  echo "$E2E_NAME: $((${#cases[@]} - failed)) passed, $failed failed"
  [ "$failed" -eq 0 ]
}

run_suite() {
  case ${1:-} in
    start) suite_start ;;
    case) suite_case "${2:?which case}" ;;
    stop) suite_stop ;;
    list) suite_cases ;;
    *) run_whole_suite "$@" ;;
  esac
}
