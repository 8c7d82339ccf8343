#!/usr/bin/env python3
"""Reads regions of a screenshot for the end-to-end tests.

    screen.py changed PICTURE X Y W H [X Y W H ...]
        for each region, the number of pixels that differ from the desktop
        background (the commonest colour of a few points along the top and
        the sides, so one stray window does not mislead it)
    screen.py mean PICTURE X Y W H [X Y W H ...]
        for each region, its mean colour "r g b"

One line of output per region. The picture is decoded once per call: a
binary PPM with 8-bit samples (what lib.sh's screenshots are) is read here
directly, any other picture through ImageMagick.
"""

import subprocess
import sys


def read_ppm(data):
    """(width, height, rgb) of a binary PPM with 8-bit samples, else None."""
    if not data.startswith(b"P6"):
        return None
    fields, at = [], 2
    while len(fields) < 3:
        while at < len(data) and data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while end < len(data) and data[end:end + 1].isdigit():
            end += 1
        if end == at:
            return None
        fields.append(int(data[at:end]))
        at = end
    width, height, maxval = fields
    rgb = data[at + 1:at + 1 + width * height * 3]
    if maxval != 255 or len(rgb) != width * height * 3:
        return None
    return width, height, rgb


class Picture:
    def __init__(self, path):
        with open(path, "rb") as f:
            ppm = read_ppm(f.read())
        if ppm:
            self.width, self.height, self.rgb = ppm
            return
        size = subprocess.run(["identify", "-format", "%w %h", path], check=True,
                              capture_output=True, text=True).stdout.split()
        self.width, self.height = int(size[0]), int(size[1])
        self.rgb = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                                  capture_output=True).stdout

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return self.rgb[i], self.rgb[i + 1], self.rgb[i + 2]

    def region(self, x, y, w, h):
        for row in range(max(y, 0), min(y + h, self.height)):
            for col in range(max(x, 0), min(x + w, self.width)):
                yield self.pixel(col, row)


def close(a, b, tolerance=6):
    return all(abs(p - q) <= tolerance for p, q in zip(a, b))


def main(argv):
    if len(argv) < 7 or (len(argv) - 3) % 4 != 0 or argv[1] not in ("changed", "mean"):
        print(__doc__, file=sys.stderr)
        return 2
    picture = Picture(argv[2])
    w, h = picture.width, picture.height
    samples = [picture.pixel(x, y) for x, y in
               ((2, 2), (w // 2, 2), (w - 3, 2), (2, h // 2), (w - 3, h // 2))]
    background = max(samples, key=samples.count)
    numbers = [int(v) for v in argv[3:]]
    for i in range(0, len(numbers), 4):
        pixels = list(picture.region(*numbers[i:i + 4]))
        if argv[1] == "changed":
            print(sum(1 for p in pixels if not close(p, background)))
        else:
            n = max(len(pixels), 1)
            print(*(round(sum(p[c] for p in pixels) / n) for c in range(3)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
