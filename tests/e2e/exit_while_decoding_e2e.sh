#!/usr/bin/env bash
# Closing the dock while the worker is deep in a slow decode (a 16-megapixel
# PNG and a video) ends the process cleanly: no crash, exit status 0.
source "$(dirname "$0")/lib.sh"

fresh_program_folder
media="$WORK/media"
mkdir -p "$media"
# Noise compresses badly, so the decoder keeps reading while it decodes.
python3 - "$media/slow.png" <<'PY'
import os, struct, sys, zlib
width = height = 4000
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
noise = os.urandom(width * 3 * 8)
packer = zlib.compressobj(1)
rows = (b"\0" + noise[(y % 8) * width * 3:(y % 8 + 1) * width * 3] for y in range(height))
data = b"".join(packer.compress(row) for row in rows) + packer.flush()
header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
with open(sys.argv[1], "wb") as out:
    out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", data) + chunk(b"IEND", b""))
PY
items=("$(winpath "$media/slow.png")")
if command -v ffmpeg >/dev/null; then
  ffmpeg -loglevel error -f lavfi -i testsrc=s=1280x720:d=5 -pix_fmt yuv420p "$media/clip.mp4" &&
    items+=("$(winpath "$media/clip.mp4")")
fi
write_items "${items[@]}"

"$QV_WINE" "$PROG/QuorvaneDock.exe" >"$WORK/dock.out" 2>&1 &
DOCK_PID=$!
wait_for 30 dock_window_exists || fail "the dock did not start"
# The worker starts on the picture as soon as the items are loaded; the
# picture's placeholder is still up when the dock is closed.
closed=$SECONDS
qvctl close || fail "could not ask the dock to close"
wait_for 60 process_gone "$DOCK_PID" || fail "the dock did not end"
echo "exit while decoding: ended $((SECONDS - closed)) s after the close"
status=0
wait "$DOCK_PID" || status=$?
DOCK_PID=""
if grep -E -i "unhandled|exception|page fault" "$WORK/dock.out"; then
  fail "the dock crashed on its way out"
fi
[ "$status" = 0 ] || fail "the dock ended with status $status"
echo "exit while decoding: ok"
