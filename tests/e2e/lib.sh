# Shared steps of the end-to-end tests. Each test sources this file, gets its
# own copy of the program folder and polls for what it expects.
set -euo pipefail
QV_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$QV_ROOT/tools/env.sh"
: "${DISPLAY:?the end-to-end tests need the test display}"

E2E_NAME=$(basename "$0" .sh)
WORK="$QV_E2E_WORK/$E2E_NAME"
PROG="$WORK/QuorvaneDock"
DOCK_PID=""
BACKGROUND_PIDS=()

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Z: is the whole Unix file system in every Wine prefix.
winpath() { printf 'Z:%s' "${1//\//\\}"; }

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

start_dock() {
  "$QV_WINE" "$PROG/QuorvaneDock.exe" >/dev/null 2>&1 &
  DOCK_PID=$!
}

process_alive() { kill -0 "$1" 2>/dev/null; }
process_gone() { ! kill -0 "$1" 2>/dev/null; }
dock_window_exists() { "$QV_WINE" "$QV_HELPERS/qvctl.exe" dock; }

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
  stop_dock || true
  local pid
  for pid in "${BACKGROUND_PIDS[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

file_has_line() { grep -qxF -- "$2" "$1" 2>/dev/null; }

# Screenshots of the whole test display.
screenshot() { import -window root "$1"; }
screen_changed() { python3 "$QV_ROOT/tests/e2e/screen.py" changed "$@"; }
screen_mean() { python3 "$QV_ROOT/tests/e2e/screen.py" mean "$@"; }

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

# Waits until the dock stands shown: its first icon drawn at rest.
wait_dock_shown() {
  local shot="$WORK/shown.png"
  shown() {
    screenshot "$shot" && [ "$(screen_changed "$shot" $((SLOT0 + 10)) 1020 30 30)" -ge 300 ]
  }
  wait_for 30 shown
}
