#!/bin/sh
# Measures Quorvane Dock side by side with Plank with ../shared/bench/dockbench
# (read its README first). Works on private copies of the program folder and of
# the wine prefix: never the build tree's own Settings.xml / DockItems.xml, never
# build/wineprefix itself. Does not build anything.
#   tools/bench-peers.sh [RUNS]        (default 3; about 1 minute per run and dock)
# Env: BENCH=<project>/../shared/bench/dockbench  WORK=/tmp/qvbench  BENCH_DISPLAY=:95
#      DIST=<program folder to measure> (default build/win64/dist/QuorvaneDock)
# Results: $WORK/dockbench-out/{plank,quorvane,quorvane-default}-*/ ; load averages: $WORK/load.log
set -eu
RUNS=${1:-3}
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BENCH=${BENCH:-"$ROOT/../shared/bench/dockbench"}
WORK=${WORK:-/tmp/qvbench}
DISP=${BENCH_DISPLAY:-:95}
DIST=${DIST:-"$ROOT/build/win64/dist/QuorvaneDock"}
mkdir -p "$WORK"

# The harness's own needs, from Debian's packages (root, like the setup).
need=""
for p in xvfb xdotool python3-xlib dbus openbox xcompmgr plank; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need="$need $p"
done
if [ -n "$need" ]; then
  echo "== installing:$need"
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $need >/dev/null
fi

# Program folder copy, without earlier runs' configuration. The copy must match
# the source (a build linking at the same time would give a truncated exe).
rm -rf "$WORK/QuorvaneDock"
cp -a "$DIST" "$WORK/QuorvaneDock"
a=$(sha1sum < "$DIST/QuorvaneDock.exe"); b=$(sha1sum < "$WORK/QuorvaneDock/QuorvaneDock.exe")
[ "$a" = "$b" ] || { echo "QuorvaneDock.exe changed while copying (a build is running?); try again" >&2; exit 1; }
rm -f "$WORK/QuorvaneDock/Settings.xml" "$WORK/QuorvaneDock/DockItems.xml"*
echo "== QuorvaneDock.exe sha1 ${a%% *} $(stat -c '%s bytes, %y' "$DIST/QuorvaneDock.exe")"

# 16 items at 48 px, magnified to 96 px (Plank's profile: 16 launchers at 48 px, zoom 200 %).
item() { printf '<Item%d><Caption>%s</Caption><Cmd>%s</Cmd><Arguments></Arguments><WorkDir></WorkDir></Item%d>' "$1" "$2" "$3" "$1"; }
{
  printf '<?xml version="1.0" encoding="utf-8"?><items>'
  item 1  Notepad         'C:\windows\notepad.exe'
  item 2  Regedit         'C:\windows\regedit.exe'
  item 3  Explorer        'C:\windows\explorer.exe'
  item 4  Command         'C:\windows\system32\cmd.exe'
  item 5  Winecfg         'C:\windows\system32\winecfg.exe'
  item 6  'Task Manager'  'C:\windows\system32\taskmgr.exe'
  item 7  Minesweeper     'C:\windows\system32\winemine.exe'
  item 8  WordPad         'C:\windows\system32\write.exe'
  item 9  Windows         'C:\windows'
  item 10 Users           'C:\users'
  item 11 'Program Files' 'C:\Program Files'
  item 12 'Notepad 2'     'C:\windows\system32\notepad.exe'
  item 13 'Explorer 2'    'C:\windows\system32\explorer.exe'
  item 14 Help            'C:\windows\hh.exe'
  item 15 'Program Data'  'C:\ProgramData'
  item 16 System32        'C:\windows\system32'
  printf '</items>\n'
} > "$WORK/DockItems.xml"
printf '<?xml version="1.0" encoding="utf-8"?><settings><iconsize>48</iconsize><iconlargesize>96</iconlargesize></settings>\n' \
  > "$WORK/Settings.xml"

# Wine prefix copy. The project's prefix already has Arial -> Liberation Sans,
# HKCR\.exe = exefile, WineDbg ShowCrashDialog=0 and the virtual desktop
# (Explorer Desktop=Default, Desktops Default=1920x1080).
if [ ! -f "$WORK/wineprefix/system.reg" ]; then
  cp -a "$ROOT/build/wineprefix" "$WORK/wineprefix"
  rm -f "$WORK/wineprefix/wineserver"
fi

# Every run starts from the same configuration (the dock may rewrite its files).
SETUP="cp '$WORK/DockItems.xml' '$WORK/Settings.xml' '$WORK/QuorvaneDock/'"

# Load average every 5 s, to tell how busy the machine was before each run.
( while :; do echo "$(date +%H:%M:%S) $(cat /proc/loadavg)"; sleep 5; done ) >> "$WORK/load.log" 2>&1 &
LOGGER=$!
trap 'kill $LOGGER 2>/dev/null' EXIT INT TERM

cd "$WORK"
echo "== load before plank: $(uptime)"
"$BENCH" --display "$DISP" --wm openbox --compositor xcompmgr --runs "$RUNS" --name plank -- plank
echo "== load before quorvane: $(uptime)"
"$BENCH" --display "$DISP" --wm openbox --compositor xcompmgr --runs "$RUNS" --name quorvane \
    --wine --wine-warm --proc-name QuorvaneDock.exe --profile none \
    --wine-prefix "$WORK/wineprefix" --setup "$SETUP" \
    -- /usr/lib/wine/wine64 "$WORK/QuorvaneDock/QuorvaneDock.exe"

# The default items (no DockItems.xml) hold the Trash, which follows the
# recycle bin. Wine recycles into the freedesktop trash of the (harness's
# private) home folder; a desktop has that folder, and the dock watches it
# instead of asking every 500 ms.
DEFAULT_SETUP="mkdir -p \"\$XDG_DATA_HOME/Trash/files\" \"\$XDG_DATA_HOME/Trash/info\"; rm -f '$WORK/QuorvaneDock/DockItems.xml'; cp '$WORK/Settings.xml' '$WORK/QuorvaneDock/'"
echo "== load before quorvane-default: $(uptime)"
"$BENCH" --display "$DISP" --wm openbox --compositor xcompmgr --runs "$RUNS" --name quorvane-default \
    --wine --wine-warm --proc-name QuorvaneDock.exe --profile none \
    --wine-prefix "$WORK/wineprefix" --setup "$DEFAULT_SETUP" \
    -- /usr/lib/wine/wine64 "$WORK/QuorvaneDock/QuorvaneDock.exe"
