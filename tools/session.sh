# Starts and stops what the Windows programs need: an X display and a running
# wineserver. Sourced by the test, run and benchmark scripts.

# Starts a private Xvfb and points DISPLAY at it.
start_private_display() {
  local n=90
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp </dev/null >/dev/null 2>&1 &
  QV_XVFB_PID=$!
  export DISPLAY=":$n"
  local deadline=$((SECONDS + 20))
  until xdotool getdisplaygeometry >/dev/null 2>&1; do
    ((SECONDS < deadline)) || { echo "Xvfb did not start" >&2; return 1; }
    sleep 0.1
  done
}

# A persistent wineserver and a booted prefix, all with their standard streams
# detached: Wine's background services would otherwise hold the caller's
# pipes open and a test run would never end.
start_wine() {
  "$QV_WINESERVER" -k </dev/null >/dev/null 2>&1 || true
  # A test that turned autostart on and ended early would have wineboot
  # start a dock before the next test's own.
  find "$WINEPREFIX/drive_c/users" -ipath "*/programs/startup/quorvanedock.lnk" -delete 2>/dev/null || true
  "$QV_WINESERVER" -p </dev/null >/dev/null 2>&1
  "$QV_WINE" wineboot </dev/null >/dev/null 2>&1
}

stop_session() {
  "$QV_WINESERVER" -k </dev/null >/dev/null 2>&1 || true
  if [ -n "${QV_XVFB_PID:-}" ]; then kill "$QV_XVFB_PID" 2>/dev/null || true; fi
}

# For the benchmark scripts: NAME FILE... checks that the built files exist,
# makes the working folder $work, and starts a display, Wine and a virtual
# desktop that last until the script ends. The dock's pointer hook needs the
# desktop; started once and kept up, it is what a user's session has, and
# the first window of each run does not wait seconds for one.
start_bench_session() {
  local f
  for f in "${@:2}"; do
    [ -f "$f" ] || { echo "missing $f: run tools/build.sh win64" >&2; exit 1; }
  done
  work=$(mktemp -d "/tmp/qv-$1.XXXXXX")
  start_private_display
  start_wine
  trap 'stop_session; rm -rf "$work"' EXIT
  "$QV_WINE" explorer.exe /desktop=Default,1920x1080 >/dev/null 2>&1 &
}

winpath() { printf 'Z:%s' "${1//\//\\}"; }
