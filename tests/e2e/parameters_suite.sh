#!/usr/bin/env bash
# The settings dialog, opened from the dock menu and driven like a user
# would: its pages, the icon size, the skin, a damaged skin, the language,
# autostart and values out of range in Settings.xml. The cases run in order
# on one dock; each leaves the dialog open for the next. See lib.sh for how
# a suite runs.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/menu_lib.sh"

TITLE="Quorvane Dock - Parameters"
# Wine spells it "StartUp".
STARTUP=$(find "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs" \
  -maxdepth 1 -iname startup -print -quit)
[ -n "$STARTUP" ] || STARTUP="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/StartUp"

# A package that passes the header check but whose first picture lies past
# the end of the file: listed, but it does not load.
# It is named "Broken" in the list (a name as long as "Default").
write_damaged_skin() {
  python3 - "$PROG/Skins/Default.kdsk" "$PROG/Skins/Broken.kdsk" <<'PY'
import struct, sys
data = bytearray(open(sys.argv[1], "rb").read())
length, offset = struct.unpack_from("<iI", data, 31)
assert length == 7, length
data[offset:offset + 7] = b"Broken!"
struct.pack_into("<I", data, 39 + 6, 0x7FFFFFF0)
open(sys.argv[2], "wb").write(data)
PY
}

prepare_dock() {
  write_interaction_dock
  write_damaged_skin
  rm -f "$STARTUP/QuorvaneDock.lnk"
  # Values no slider can show: the dialog brings them back into range.
  cat >"$PROG/Settings.xml" <<XML
<?xml version="1.0" encoding="utf-8"?>
<settings><transpanel>250</transpanel><maxstacksicon>99</maxstacksicon><stackfanstep>0</stackfanstep><icontransreflection>-40</icontransreflection><bordericon>-6</bordericon><skin>Skins\\Default.kdsk</skin></settings>
XML
}
dock_ready() { dock_shown; }

option() { sed -n "s:.*<$1>\([^<]*\)</$1>.*:\1:p" "$PROG/Settings.xml"; }
option_is() { [ "$(option "$1")" = "$2" ]; }

dialog_shown() { qvctl client "$TITLE" >/dev/null; }
dialog_hidden() { ! dialog_shown; }
read_dialog() { read -r DLG_X DLG_Y <<<"$(qvctl client "$TITLE")"; }
dialog_texts() { qvctl texts "$TITLE"; }
dialog_says() { dialog_texts | grep -qF -- "$1"; }
click_at() { move_and_click $((DLG_X + $1)) $((DLG_Y + $2)); }

# The navigation on the left: two groups of 20-pixel rows under 16-pixel
# headers, 10 pixels apart.
PAGES=(icons panel stack other sounds filetypes about)
nav_y() { # INDEX
  if [ "$1" -lt 3 ]; then echo $((16 + $1 * 20 + 10)); else echo $((16 + 3 * 20 + 10 + 16 + ($1 - 3) * 20 + 10)); fi
}
open_page() { # INDEX HEADING
  click_at 70 "$(nav_y "$1")"
  wait_for 5 dialog_says "$2"
}
confirm() {
  click_at 582 499
}

# The mean colour of the dock's panel and icons.
dock_mean() {
  screenshot "$WORK/dock.ppm" && screen_mean "$WORK/dock.ppm" 560 960 800 120
}

# The empty panel's menu: Add, a separator, Settings, Exit. Its width
# follows the language's captions.
panel_menu() { # SLOT_COUNT
  local x=$(($(slot0_of "$1") - 20))
  xdotool mousemove "$x" 1060
  wait_for 5 dock_still_around "$x"
  xdotool click 3
  wait_for 10 menu_shown && read_top_menu
}

open_dialog() {
  if dialog_shown; then
    read_dialog
    return 0
  fi
  panel_menu 4 || return 1
  echo "$MENU_WIDTH" >"$WORK/menu-width"
  move_and_click $((MENU_LEFT + 40)) "$(menu_row_y 7 e s e e 2)"
  wait_for 10 dialog_shown || return 1
  read_dialog
}

case_every_page() {
  open_dialog || fail "Settings did not open the dialog"
  local i heading headings=(Icons Panel Stack Other Sounds "File types" About) shot
  for i in "${!PAGES[@]}"; do
    heading=${headings[$i]}
    open_page "$i" "$heading" || fail "the ${PAGES[$i]} page did not show its heading"
    shot="$WORK/settings-${PAGES[$i]}.png"
    import -window root -crop "640x519+$DLG_X+$DLG_Y" +repage "$shot"
  done
  dialog_says "Quorvane Dock. Version 5.2.2" || fail "the About page lacks the version"
  # Every page looks different from the one before.
  for i in 1 2 3 4 5 6; do
    [ "$(compare -metric AE "$WORK/settings-${PAGES[$i]}.png" "$WORK/settings-${PAGES[$((i - 1))]}.png" null: 2>&1)" != 0 ] ||
      fail "the ${PAGES[$i]} page looks like the one before"
  done
  echo "every page: ok"
}

case_out_of_range_values_normalised() {
  open_dialog || fail "no dialog"
  open_page 1 Panel || fail "no Panel page"
  dialog_says "Panel opacity: 100%" || fail "the panel opacity is not shown as 100%: $(dialog_texts | grep -i opacity)"
  confirm
  wait_for 10 option_is transpanel 100 || fail "transpanel is $(option transpanel), not 100"
  option_is maxstacksicon 18 || fail "maxstacksicon is $(option maxstacksicon)"
  option_is stackfanstep 5 || fail "stackfanstep is $(option stackfanstep)"
  option_is icontransreflection 0 || fail "icontransreflection is $(option icontransreflection)"
  option_is bordericon 0 || fail "bordericon is $(option bordericon)"
  dialog_shown || fail "the dialog closed after the confirm"
  echo "out-of-range values normalised: ok"
}

case_icon_size_relayout() {
  open_dialog || fail "no dialog"
  open_page 0 Icons || fail "no Icons page"
  # The size slider, second of the sliders: a click on its right end, then
  # the keys take it to 32 and up by 32.
  click_at $((140 + 480)) $((92 + 46 + 16 + 13))
  xdotool key Home
  xdotool key --repeat 32 --delay 20 Right
  wait_for 5 dialog_says "Icon size: 64 px" || fail "the size label shows $(dialog_texts | grep 'Icon size')"
  local before
  before=$(dock_mean)
  confirm
  wait_for 10 option_is iconsize 64 || fail "iconsize is $(option iconsize), not 64"
  # Four 64-pixel icons: the first stands further left than a 48-pixel one.
  wait_for 10 icon_drawn_at $((960 - 2 * 66 + 33)) || fail "no icon where the first 64-pixel slot is"
  [ "$(dock_mean)" != "$before" ] || fail "the dock looks as before"
  echo "icon size relayout: ok"
}

# Chooses the skin list's entry that starts with LETTER.
choose_in_list() { # X Y LETTER
  click_at "$1" "$2"
  xdotool key "$3" Return
}

case_skin_switch() {
  open_dialog || fail "no dialog"
  open_page 1 Panel || fail "no Panel page"
  local before
  before=$(dock_mean)
  choose_in_list $((140 + 100)) $((68 + 10)) G
  wait_for 5 dialog_says Graphite || fail "Graphite is not chosen: $(dialog_texts | head -20)"
  confirm
  wait_for 10 option_is skin 'Skins\Graphite.kdsk' || fail "skin is $(option skin)"
  changed() { [ "$(dock_mean)" != "$before" ]; }
  wait_for 10 changed || fail "the dock looks as before"
  import -window root -crop 800x130+560+950 +repage "$WORK/graphite.png"
  echo "skin switch: ok"
}

case_damaged_skin_keeps_previous() {
  open_dialog || fail "no dialog"
  open_page 1 Panel || fail "no Panel page"
  local before
  before=$(dock_mean)
  choose_in_list $((140 + 100)) $((68 + 10)) B
  confirm
  told() { qvctl msgbox Error | grep -q Broken.kdsk; }
  wait_for 15 told || fail "no message about the damaged package"
  qvctl ok Error
  wait_for 10 dock_shown || fail "the dock did not come back"
  same() { [ "$(dock_mean)" = "$before" ]; }
  wait_for 10 same || fail "the dock does not show the previous skin"
  option_is skin 'Skins\Graphite.kdsk' || fail "skin is $(option skin)"
  wait_for 5 dialog_says Graphite || fail "the list does not show the skin on screen again"
  echo "damaged skin keeps the previous one: ok"
}

case_language_german() {
  open_dialog || fail "no dialog"
  open_page 3 Other || fail "no Other page"
  choose_in_list $((140 + 150 + 60)) $((110 + 10)) D
  confirm
  wait_for 10 option_is language deutsch || fail "language is $(option language)"
  wait_for 10 dialog_says "Anzeige für laufende Programme" || fail "the dialog is not German"
  dialog_says "Übernehmen" || fail "the confirm button is not German"
  # The dock menu too: "Einstellungen" makes it wider than "Settings" did.
  # The icons are 64 pixels wide by now.
  SLOT_WIDTH=66 panel_menu 4 || fail "no dock menu"
  xdotool key Escape
  [ "$MENU_WIDTH" -gt "$(cat "$WORK/menu-width")" ] || fail "the dock menu is $MENU_WIDTH wide, as in English"
  echo "language German: ok"
}

case_autostart_on_off() {
  open_dialog || fail "no dialog"
  open_page 3 Sonstiges || fail "no Other page"
  local box=$((40 + 2 * 22 + 10))
  click_at $((140 + 24)) "$box"
  wait_for 10 test -f "$STARTUP/QuorvaneDock.lnk" || fail "no shortcut in the Startup folder"
  click_at $((140 + 24)) "$box"
  wait_for 10 test ! -e "$STARTUP/QuorvaneDock.lnk" || fail "the shortcut stayed"
  echo "autostart on and off: ok"
}

case_escape_closes() {
  open_dialog || fail "no dialog"
  xdotool key Escape
  wait_for 10 dialog_hidden || fail "Escape left the dialog open"
  echo "Escape closes: ok"
}

run_suite "$@"
