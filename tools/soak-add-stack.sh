#!/usr/bin/env bash
# Add-to-stack soak. On a private display it starts the dock with its
# default items and sends it COUNT (default 10000) hostile add-to-stack
# messages, five kinds in turn, then COUNT valid ones that each add an
# existing file to the "Other" stack. It prints the dock's private memory
# (the process's anonymous resident pages) before and after each round, the
# bytes each new entry costs, and checks that the dock still runs and that
# DockItems.xml reads back whole with every entry.
#   tools/soak-add-stack.sh [COUNT]
# Needs the win64 build (tools/build.sh win64).
set -euo pipefail
source "$(dirname "$0")/env.sh"
source "$QV_ROOT/tools/session.sh"

count=${1:-10000}
export QV_DIST=$QV_BUILD/win64/dist/QuorvaneDock QV_HELPERS=$QV_BUILD/win64/helpers
export QV_E2E_WORK=$(mktemp -d /tmp/qv-soak.XXXXXX)
start_private_display
start_wine
trap 'stop_session; rm -rf "$QV_E2E_WORK"' EXIT

script=$QV_E2E_WORK/add_stack_soak.sh
cat >"$script" <<'SCRIPT'
source "$QV_ROOT/tests/e2e/lib.sh"
count=$1
fresh_program_folder
start_dock
wait_for 60 dock_visible || fail "the dock was not shown"
private_kib() { awk '/^RssAnon:/ {print $2}' "/proc/$DOCK_PID/status"; }
send() { "$QV_WINE" "$QV_HELPERS/addtostack.exe" "$@" | tr -d '\r'; }
settle() { sleep 5; }
settle
folder=$(winpath "$WORK/Kept folder")
mkdir -p "$WORK/Kept folder"
printf 'note' >"$WORK/note.txt"
long="C:\\$(printf 'a%.0s' $(seq 300))"
per_kind=$((count / 5))

before=$(private_kib)
send 7 "$folder" --size 4 --repeat "$per_kind" >/dev/null
send 7 "$folder" --size 40000 --repeat "$per_kind" >/dev/null
send 7 "$folder" --no-zero --repeat "$per_kind" >/dev/null
send 0 "$long" --repeat "$per_kind" >/dev/null
send 7 "$folder" --size 9000 --map 64 --repeat "$per_kind" >/dev/null
settle
after=$(private_kib)
process_alive "$DOCK_PID" || fail "the dock ended under hostile messages"
echo "hostile: $((per_kind * 5)) messages, private memory $before KiB -> $after KiB ($((after - before)) KiB)"

before=$(private_kib)
send 1 "$(winpath "$WORK/note.txt")" --repeat "$count" >/dev/null
saved() { [ "$(grep -oF "<Cmd>$(winpath "$WORK/note.txt")</Cmd>" "$PROG/DockItems.xml" | wc -l)" -eq "$count" ]; }
wait_for 120 saved || fail "DockItems.xml does not hold $count entries"
settle
after=$(private_kib)
process_alive "$DOCK_PID" || fail "the dock ended under valid messages"
python3 -c "import xml.dom.minidom,sys; xml.dom.minidom.parse(sys.argv[1])" "$PROG/DockItems.xml" ||
  fail "DockItems.xml does not read back"
echo "valid: $count entries, private memory $before KiB -> $after KiB," \
  "$(( (after - before) * 1024 / count )) bytes per entry; DockItems.xml reads back whole" \
  "($(stat -c %s "$PROG/DockItems.xml") bytes)"
SCRIPT
QV_ROOT=$QV_ROOT bash "$script" "$count"
