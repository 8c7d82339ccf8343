#!/usr/bin/env bash
# A picture far too large to decode (12000 x 12000, a few hundred KB on
# disk) gets the empty frame, the dock's memory stays small, and the worker
# goes on to the next picture.
source "$(dirname "$0")/lib.sh"

fresh_program_folder
media="$WORK/media"
mkdir -p "$media"
# Solid blue, compressed row by row: a 430 KB file of 432 MB of pixels.
python3 - "$media/huge.png" <<'PY'
import struct, sys, zlib
width = height = 12000
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
row = b"\0" + b"\x10\x10\xe0" * width
packer = zlib.compressobj(9)
data = b"".join(packer.compress(row) for _ in range(height)) + packer.flush()
header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
with open(sys.argv[1], "wb") as out:
    out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", data) + chunk(b"IEND", b""))
PY
convert -size 640x480 xc:'#e01010' "$media/red.png"

cat >"$PROG/DockItems.xml" <<XML
<?xml version="1.0" encoding="utf-8"?>
<items>
<Item1><Caption>huge</Caption><Cmd>$(winpath "$media/huge.png")</Cmd><Arguments></Arguments><WorkDir></WorkDir></Item1>
<Item2><Caption>red</Caption><Cmd>$(winpath "$media/red.png")</Cmd><Arguments></Arguments><WorkDir></WorkDir></Item2>
</items>
XML
start_dock

# Two items: the slots are 50 px wide from x = 910.
regions=(920 1025 30 30 970 1025 30 30)
shot="$WORK/items.png"
# The red picture is queued after the huge one: once it shows, the huge one
# has been dealt with.
pictures_done() {
  screenshot "$shot" || return 1
  mapfile -t means < <(screen_mean "$shot" "${regions[@]}")
  read -r r g b <<<"${means[1]}"
  [ "$r" -gt $((g + 60)) ] && [ "$r" -gt $((b + 60)) ]
}
wait_for 120 pictures_done || fail "the picture after the huge one never got its thumbnail (${means[1]:-})"
process_alive "$DOCK_PID" || fail "the dock ended"
# The high-water mark of the dock's resident memory; Wine runs the program in
# the process it was started as.
peak_kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$DOCK_PID/status")
echo "huge picture: peak resident memory $((peak_kb / 1024)) MB"

# The empty frame: grey, no blue of the picture's own.
read -r r g b <<<"${means[0]}"
[ "$b" -lt $((r + 30)) ] && [ "$b" -lt $((g + 30)) ] || fail "the huge picture was decoded (${means[0]})"
[ $((r > g ? r - g : g - r)) -lt 20 ] || fail "the huge picture shows no empty frame (${means[0]})"
[ "$peak_kb" -gt 0 ] || fail "no memory figure for the dock's process"
[ "$peak_kb" -lt $((256 * 1024)) ] || fail "the dock took $((peak_kb / 1024)) MB"
echo "huge picture: ok"
