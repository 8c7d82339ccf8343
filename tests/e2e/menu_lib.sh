# Helpers for the tests that drive the dock menu. Sourced after lib.sh.

# "left top width height" of each shown menu level, topmost (the deepest
# open sub-menu) first.
shown_menus() { qvctl menus; }
menu_shown() { qvctl menus >/dev/null; }
no_menu_shown() { ! qvctl menus >/dev/null; }

# Reads the topmost shown level into MENU_LEFT, MENU_TOP, MENU_WIDTH,
# MENU_HEIGHT.
read_top_menu() {
  local line
  line=$(shown_menus | head -1) || return 1
  [ -n "$line" ] || return 1
  read -r MENU_LEFT MENU_TOP MENU_WIDTH MENU_HEIGHT <<<"$line"
}

# The screen y of the middle of a row of the topmost level. ROWS lists the
# shown rows from the top, "e" an entry and "s" a separator; FIRST is 7, or
# 17 for a root level that opens downwards.
menu_row_y() { # FIRST ROWS... INDEX
  local first=$1 index=${*: -1} y i rows=("${@:2:$#-2}")
  y=$((MENU_TOP + first))
  for ((i = 0; i < index; i++)); do
    if [ "${rows[$i]}" = s ]; then y=$((y + 3)); else y=$((y + 18)); fi
  done
  echo $((y + 9))
}

# The left edge of the first icon of a dock of N items without separators,
# with the default skin and options (the panel is centred on the screen).
slot0_of() { echo $((960 - $1 * SLOT_WIDTH / 2)); }

# Right click on the icon at slot INDEX of a dock of N items, and wait for
# the menu.
right_click_icon() { # N INDEX
  local x=$(($(slot0_of "$1") + $2 * SLOT_WIDTH + SLOT_WIDTH / 2))
  xdotool mousemove "$x" 1040
  wait_for 5 dock_still_around "$x"
  xdotool click 3
  wait_for 10 menu_shown
}

# Moves onto a row and waits for the level the row opens (a sub-menu opens
# after 300 ms).
open_submenu_at() { # X Y
  MENUS_BEFORE=$(shown_menus | wc -l)
  xdotool mousemove "$1" "$2"
  wait_for 5 more_menus_shown
}
more_menus_shown() { [ "$(shown_menus | wc -l)" -gt "$MENUS_BEFORE" ]; }

# True when the dock around screen x X looks the same in two pictures a
# moment apart: it has followed the pointer there (magnification, the leave
# fade), so a click hits what the screen shows under it.
dock_still_around() { # X
  local left=$(($1 - 150))
  [ "$left" -ge 0 ] || left=0
  region_still "$left" 960 300 120
}

# True when slots FIRST..FIRST+COUNT-1 of a dock of N items look the same
# in two pictures a moment apart: an item added or removed has finished
# moving the others.
slots_still() { # N FIRST COUNT
  local x=$(($(slot0_of "$1") + $2 * SLOT_WIDTH))
  region_still "$x" 990 $(($3 * SLOT_WIDTH)) 85 && icon_drawn_at $((x + SLOT_WIDTH / 2))
}

# True when an icon is drawn at rest around screen x X.
icon_drawn_at() {
  screenshot "$WORK/icon.ppm" && [ "$(screen_changed "$WORK/icon.ppm" $(($1 - 15)) 1020 30 30)" -ge 300 ]
}
