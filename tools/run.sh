#!/usr/bin/env bash
# Starts the built dock under wine64. On a display it runs until it ends;
# with no display it starts on a private Xvfb, takes a screenshot and says
# where it is.
set -euo pipefail
source "$(dirname "$0")/env.sh"
source "$QV_ROOT/tools/session.sh"

dist="$QV_BUILD/win64/dist/QuorvaneDock"
if [ -n "${DISPLAY:-}" ]; then
  start_wine
  exec "$QV_WINE" "$dist/QuorvaneDock.exe"
fi

start_private_display
start_wine
trap stop_session EXIT
"$QV_WINE" "$dist/QuorvaneDock.exe" >/dev/null 2>&1 &
dock=$!
deadline=$((SECONDS + 60))
until [ -f "$dist/Settings.xml" ] && [ "$dist/Settings.xml" -nt "$dist/QuorvaneDock.exe" ]; do
  ((SECONDS < deadline)) || break
  kill -0 "$dock" 2>/dev/null || break
  sleep 0.2
done
shot="$QV_BUILD/screenshot.png"
# The dock slides up into view after start: wait until the bottom of the
# screen shows it (or give up after a while and take what is there).
deadline=$((SECONDS + 15))
while ((SECONDS < deadline)); do
  import -window root "$shot"
  drawn=$(python3 "$QV_ROOT/tests/e2e/screen.py" changed "$shot" 660 1000 600 60 2>/dev/null || echo 0)
  [ "${drawn:-0}" -ge 3000 ] && break
  sleep 0.3
done
echo "The dock ran on a private display; screenshot: $shot"
kill "$dock" 2>/dev/null || true
