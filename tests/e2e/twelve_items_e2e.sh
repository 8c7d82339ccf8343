#!/usr/bin/env bash
# A hand-written DockItems.xml with twelve items (programs of the Wine
# prefix, folders, a separator) shows all of them, in order.
source "$(dirname "$0")/lib.sh"

fresh_program_folder
# kind, Cmd: "p" a program, "f" a folder, "s" the separator.
items=(
  "p C:\\windows\\notepad.exe" "f C:\\windows" "p C:\\windows\\regedit.exe"
  "p C:\\windows\\explorer.exe" "s" "p C:\\windows\\system32\\cmd.exe" "f C:\\users"
  "p C:\\windows\\system32\\winecfg.exe" "p C:\\windows\\system32\\taskmgr.exe"
  "p C:\\windows\\system32\\winemine.exe" "f C:\\Program Files" "p C:\\windows\\system32\\write.exe"
)
{
  echo '<?xml version="1.0" encoding="utf-8"?>'
  echo '<items>'
  n=1
  for entry in "${items[@]}"; do
    kind=${entry%% *} cmd=${entry#* }
    if [ "$kind" = s ]; then
      echo "<Item$n><IsBreak>1</IsBreak></Item$n>"
    else
      echo "<Item$n><Caption>item $n</Caption><Cmd>$cmd</Cmd><Arguments></Arguments><WorkDir></WorkDir></Item$n>"
    fi
    n=$((n + 1))
  done
  echo '</items>'
} >"$PROG/DockItems.xml"

xdotool mousemove 10 10
start_dock
wait_for 60 dock_window_exists || fail "no dock window"

# Default skin and options: 50 px slots, a 24 px separator, 40 px borders.
panel_width=$((40 + 11 * 50 + 24 + 40))
first=$(((1920 - panel_width) / 2 + 40))
shot="$WORK/dock.ppm"

# One region per item: where its picture is, and where a folder's blue is.
x=$first
picture_regions=() colour_regions=()
for entry in "${items[@]}"; do
  if [ "${entry%% *}" = s ]; then
    picture_regions+=($((x + 2)) 1045 20 30)
    colour_regions+=($((x + 2)) 1045 20 30)
    x=$((x + 24))
  else
    picture_regions+=($((x + 10)) 1020 30 30)
    colour_regions+=($((x + 8)) 1030 34 25)
    x=$((x + 50))
  fi
done

# The dock slides up into view at start: poll until every item is in place.
check_items() {
  screenshot "$shot" || return 1
  local changed means i r g b
  mapfile -t changed < <(screen_changed "$shot" "${picture_regions[@]}")
  mapfile -t means < <(screen_mean "$shot" "${colour_regions[@]}")
  # Folders all show the skin's folder picture; programs show something else.
  local folder=(${means[1]})
  for i in "${!items[@]}"; do
    [ "${changed[$i]}" -ge 300 ] || { WHY="item $((i + 1)) is not drawn"; return 1; }
    local rgb=(${means[$i]}) near=1 c d
    for c in 0 1 2; do
      d=$((rgb[c] - folder[c]))
      ((d < -12 || d > 12)) && near=0
    done
    read -r r g b <<<"${means[$i]}"
    case ${items[$i]%% *} in
      f) [ "$near" = 1 ] || { WHY="item $((i + 1)) should show a folder ($r $g $b)"; return 1; } ;;
      p) [ "$near" = 0 ] || { WHY="item $((i + 1)) should not show a folder ($r $g $b)"; return 1; } ;;
    esac
  done
}
WHY="no screenshot"
wait_for 20 check_items || fail "$WHY"
echo "twelve items: ok"
