#!/usr/bin/env bash
# With "minimizeintodock" on, the dock answers a minimize report by taking the
# minimize over: the system's is cancelled and the window does not minimize.
# (Off, the default, is a case of default_dock_suite.sh.)
source "$(dirname "$0")/lib.sh"

fresh_program_folder
write_settings "<minimizeintodock>1</minimizeintodock>"
start_dock
wait_for 60 dock_visible || fail "the dock was not shown"
mlog="$WORK/minimizer.log"
start_helper minimizer.exe "$(winpath "$mlog")"
wait_for 60 grep -q '^iconic ' "$mlog" || fail "the minimizer did not report"
iconic=$(awk '/^iconic /{print $2}' "$mlog")
[ "$iconic" = 0 ] || fail "with the option on, the window still minimized"
echo "minimize into dock: ok"
