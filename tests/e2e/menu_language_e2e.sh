#!/usr/bin/env bash
# The dock menu speaks the chosen language, and a language file with missing
# keys, empty texts and stray percent signs still gives every entry a
# caption.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/menu_lib.sh"

fresh_program_folder
write_interaction_dock

# Opens the menu on the first icon (a program: Add, -, Edit, Show in
# Explorer, Remove from dock, -, Exit), keeps a screenshot in SHOT and leaves the
# menu's size in MENU_WIDTH and MENU_HEIGHT.
menu_of_first_icon() { # NAME
  start_dock
  wait_for 60 dock_shown || fail "$1: the dock did not show"
  right_click_icon 4 0 || fail "$1: no menu"
  read_top_menu || fail "$1: no menu level"
  SHOT="$WORK/$1.ppm"
  settled() {
    screenshot "$SHOT" &&
      [ "$(screen_mean "$SHOT" $((MENU_LEFT + 8)) $((MENU_TOP + 30)) 6 6 | cut -d' ' -f1)" -ge 200 ]
  }
  wait_for 5 settled || fail "$1: the menu panel is not drawn"
}

# Every entry row has dark caption pixels on the light panel.
every_entry_has_a_caption() { # NAME
  local row y mean
  for row in 0 2 3 4 6 7; do
    y=$(menu_row_y 7 e s e e e s e e "$row")
    mean=$(screen_mean "$SHOT" $((MENU_LEFT + 19)) $((y - 5)) 60 10 | cut -d' ' -f1)
    [ "$mean" -lt 222 ] || fail "$1: row $row has no caption (mean red $mean)"
  done
}

close_dock() {
  xdotool key Escape
  wait_for 5 no_menu_shown || fail "Escape left the menu open"
  stop_dock
}

# A right click while the dock is still rising: whatever it lands on, the
# menu that opens closes with Escape and the dock finishes showing.
start_dock
wait_for 60 dock_visible || fail "the dock did not start"
rising_click() { move_and_click 885 1040 3 && wait_for 1 menu_shown; }
wait_for 15 rising_click || fail "no menu from a right click on the rising dock"
xdotool key Escape
wait_for 5 no_menu_shown || fail "the menu stuck after the slide-in"
wait_for 30 dock_shown || fail "the dock did not finish showing"
stop_dock

menu_of_first_icon english
every_entry_has_a_caption english
english_width=$MENU_WIDTH
close_dock

write_settings "<language>deutsch</language>"
menu_of_first_icon deutsch
every_entry_has_a_caption deutsch
# "Aus dem Dock entfernen" and "Im Explorer anzeigen" are wider than their
# English counterparts.
[ "$MENU_WIDTH" -ne "$english_width" ] || fail "the German menu is as wide as the English one"
convert "$SHOT" -crop 700x420+600+660 "$WORK/menu-deutsch.png"
close_dock

# A language missing most menu texts, with empty ones and stray percent
# signs: the missing and empty ones keep their English captions.
cat >"$PROG/Languages/broken.xml" <<'XML'
<?xml version="1.0" encoding="utf-8"?>
<language>
  <languagename>broken</languagename>
  <description>Broken</description>
  <add>Add 100%</add>
  <deletedock></deletedock>
  <exit>%s%d%</exit>
</language>
XML
write_settings "<language>broken</language>"
menu_of_first_icon broken
every_entry_has_a_caption broken
process_alive "$DOCK_PID" || fail "the dock ended"
close_dock
echo "menu language: ok"
