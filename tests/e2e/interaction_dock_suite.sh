#!/usr/bin/env bash
# One dock with the small interaction items (write_interaction_dock) and the
# default options. See lib.sh for how a suite runs.
source "$(dirname "$0")/lib.sh"

prepare_dock() { write_interaction_dock; }
dock_ready() { dock_shown; }

# Moving the pointer over the dock magnifies the icon under it: at rest the
# icons are 50 px tall, the hovered one grows to the large size (70 px).
# First, so that its look at the resting dock comes right after the start.
case_hover_magnify() {
  wait_dock_shown || fail "the dock did not show"
  shot="$WORK/hover.ppm"
  screenshot "$WORK/rest.ppm"
  # At rest nothing stands above the 50 px icons (top y = 1015).
  [ "$(screen_changed "$WORK/rest.ppm" $((SLOT0 + 5)) 996 40 15)" -eq 0 ] || fail "drawn above the icons at rest"

  # Over the first icon (f = 1 at the ends): it and its neighbour are 70 px.
  x=$(slot_centre 0)
  glide_pointer 960 900 "$x" 1040 10
  magnified() {
    screenshot "$shot" &&
      [ "$(screen_changed "$shot" $((SLOT0 + 15)) 997 40 14)" -ge 150 ] &&
      [ "$(screen_changed "$shot" $((SLOT0 + 15)) 990 40 4)" -eq 0 ]
  }
  wait_for 20 magnified || fail "the hovered icon is not 70 px tall"
  echo "hover magnify: ok"
}

run_suite "$@"
