#!/usr/bin/env bash
# The preview window: a press held on a picture in a stack, or on a video on
# the dock, opens it at the pointer. A picture shows scaled to fit and the
# press starts nothing; the close button closes it. A video plays from
# "previewtimestart" to its end and the window then closes by itself.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/menu_lib.sh"

prepare_dock() {
  local media="$WORK/media"
  mkdir -p "$media"
  convert -size 320x200 xc:'#e03020' "$media/red.png"
  convert -size 200x320 xc:'#20c040' "$media/green.png"
  ffmpeg -loglevel error -f lavfi -i testsrc=s=320x240:d=4:r=10 -pix_fmt yuv420p \
    "$media/clip.mp4"
  local marker entry
  marker=$(winpath "$QV_HELPERS/marker.exe")
  cat >"$PROG/DockItems.xml" <<XML
<?xml version="1.0" encoding="utf-8"?>
<items>
<Item1><Caption>Shots</Caption><Cmd></Cmd><Arguments></Arguments><WorkDir></WorkDir><IsStack>1</IsStack><StackShow>2</StackShow><StackSort>0</StackSort><StackIsFolder>0</StackIsFolder>
<items><Item2><Caption>red</Caption><Cmd>$(winpath "$media/red.png")</Cmd><Arguments></Arguments><WorkDir></WorkDir></Item2><Item3><Caption>green</Caption><Cmd>$(winpath "$media/green.png")</Cmd><Arguments></Arguments><WorkDir></WorkDir></Item3></items></Item1>
<Item4><Caption>Clip</Caption><Cmd>$(winpath "$media/clip.mp4")</Cmd><Arguments></Arguments><WorkDir></WorkDir></Item4>
<Item5><Caption>Marker</Caption><Cmd>$marker</Cmd><Arguments>"$(winpath "$WORK/marker.txt")"</Arguments><WorkDir></WorkDir></Item5>
</items>
XML
  write_settings "<enablemagnification>0</enablemagnification><previewtimestart>50</previewtimestart>"
}
dock_ready() { icon_drawn_at "$(slot_x 0)"; }

slot_x() { echo $(($(slot0_of 3) + $1 * SLOT_WIDTH + SLOT_WIDTH / 2)); }
preview_shown() { qvctl preview >/dev/null; }
preview_gone() { ! qvctl preview >/dev/null; }
read_preview() {
  read -r PREVIEW_LEFT PREVIEW_TOP PREVIEW_WIDTH PREVIEW_HEIGHT <<<"$(qvctl preview | head -1)"
}
# The mean colour inside the frame, where the picture or video shows.
preview_middle() {
  screenshot "$WORK/preview.ppm" &&
    screen_mean "$WORK/preview.ppm" $((PREVIEW_LEFT + 110)) $((PREVIEW_TOP + 90)) 20 20
}
keep_preview_shot() { # NAME
  convert "$WORK/preview.ppm" -crop "$((PREVIEW_WIDTH + 40))x$((PREVIEW_HEIGHT + 40))+$((PREVIEW_LEFT - 20))+$((PREVIEW_TOP - 20))" +repage "$WORK/$1.png"
}

case_held_picture_entry() {
  move_and_click "$(slot_x 0)" 1040
  stack_open() { qvctl stacks >/dev/null; }
  wait_for 10 stack_open || fail "the stack did not open"
  local left top width height
  read -r left top width height <<<"$(qvctl stacks | head -1)"
  wait_for 10 region_still "$left" "$top" "$width" "$height" || fail "the stack kept moving"
  # The grid's second cell: the red picture (the entries go by name).
  # Two entries: two cells side by side inside a 10-pixel border.
  local cell=$(((width - 20) / 2))
  move_and_press $((left + 10 + cell + cell / 2)) $((top + 10 + cell / 3))
  wait_for 5 preview_shown || { xdotool mouseup 1; fail "no preview after a held press"; }
  xdotool mouseup 1
  read_preview
  [ "$PREVIEW_WIDTH" -eq 280 ] && [ "$PREVIEW_HEIGHT" -eq 180 ] || fail "preview of $PREVIEW_WIDTH x $PREVIEW_HEIGHT"
  reddish() { read -r r g b <<<"$(preview_middle)" && [ "$r" -gt 150 ] && [ "$g" -lt 100 ]; }
  wait_for 5 reddish || fail "the preview does not show the red picture: $(preview_middle)"
  keep_preview_shot preview-picture
  qvctl stacks >/dev/null || fail "the held press closed the stack as if it were a click"
  # The close button, top right.
  move_and_click $((PREVIEW_LEFT + PREVIEW_WIDTH - 10)) $((PREVIEW_TOP + 10))
  wait_for 5 preview_gone || fail "the close button left the preview open"
  close_stacks || fail "the stack stayed open"
}

case_held_video_item() {
  move_and_press "$(slot_x 1)" 1040
  wait_for 5 preview_shown || { xdotool mouseup 1; fail "no preview after a held press on the video"; }
  xdotool mouseup 1
  read_preview
  # The black frame around the test pattern's bright bars.
  playing() {
    local r g b fr fg fb
    read -r r g b <<<"$(preview_middle)" || return 1
    read -r fr fg fb <<<"$(screen_mean "$WORK/preview.ppm" $((PREVIEW_LEFT + 6)) $((PREVIEW_TOP + 90)) 6 20)"
    [ $((fr + fg + fb)) -lt 30 ] && [ $((r + g + b)) -gt 200 ]
  }
  wait_for 5 playing || fail "the video shows nothing: $(preview_middle)"
  keep_preview_shot preview-video
  # Two seconds are left from the middle of a four-second clip.
  wait_for 8 preview_gone || fail "the preview stayed after the video ended"
  [ ! -e "$WORK/marker.txt" ] || fail "something was started"
}

run_suite "$@"
