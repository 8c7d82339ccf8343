#!/usr/bin/env bash
# Items show real pictures: a program its own icon (not the placeholder), a
# folder the skin's folder, a shortcut its target's icon, and pictures and a
# video framed thumbnails of themselves.
source "$(dirname "$0")/lib.sh"

fresh_program_folder
media="$WORK/media"
mkdir -p "$media"
convert -size 640x480 xc:'#e01010' "$media/red.png"
convert -size 640x480 xc:'#10c010' "$media/green.jpg"
have_video=0
if command -v ffmpeg >/dev/null; then
  ffmpeg -loglevel error -f lavfi -i color=c=yellow:s=320x240:d=2 -pix_fmt yuv420p \
    "$media/yellow.mp4" && have_video=1
fi
qvctl shortcut 'C:\windows\regedit.exe' "$(winpath "$media/regedit.lnk")" || fail "no shortcut"

items=("C:\\windows\\notepad.exe" "C:\\windows" "$(winpath "$media/regedit.lnk")"
  "$(winpath "$media/red.png")" "$(winpath "$media/green.jpg")")
[ "$have_video" = 1 ] && items+=("$(winpath "$media/yellow.mp4")")
write_items "${items[@]}"
start_dock

count=${#items[@]}
slot0=$(((1920 - (80 + count * 50)) / 2 + 40))
regions=()
for ((i = 0; i < count; i++)); do regions+=($((slot0 + i * 50 + 10)) 1025 30 30); done
shot="$WORK/items.ppm"
# Dominant colour of a slot: r, g or b clearly above the other two; "-" else.
dominant() {
  local r=$1 g=$2 b=$3
  if [ "$r" -gt $((g + 60)) ] && [ "$r" -gt $((b + 60)) ]; then echo r
  elif [ "$g" -gt $((r + 60)) ] && [ "$g" -gt $((b + 60)) ]; then echo g
  elif [ "$b" -gt $((r + 40)) ] && [ "$b" -gt $((g + 20)) ]; then echo b
  elif [ "$r" -gt $((b + 80)) ] && [ "$g" -gt $((b + 80)) ]; then echo y
  else echo -; fi
}
check_pictures() {
  screenshot "$shot" || return 1
  mapfile -t means < <(screen_mean "$shot" "${regions[@]}")
  local i want
  local expected=(- b - r g y)
  for ((i = 0; i < count; i++)); do
    # shellcheck disable=SC2086
    got=$(dominant ${means[$i]})
    want=${expected[$i]}
    [ "$want" = - ] && continue
    [ "$got" = "$want" ] || { WHY="item $((i + 1)) shows '$got' (${means[$i]}), not '$want'"; return 1; }
  done
}
WHY="no screenshot"
wait_for 40 check_pictures || fail "$WHY"

# The program and the shortcut show their own icons, not the placeholder,
# a white page.
mapfile -t means < <(screen_mean "$shot" "${regions[@]:0:4}" "${regions[@]:8:4}")
for i in 0 1; do
  read -r r g b <<<"${means[$i]}"
  [ $((r + g + b)) -lt 600 ] || fail "item $((i * 2 + 1)) still shows the placeholder (${means[$i]})"
done
echo "item pictures: ok"
