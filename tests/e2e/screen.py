#!/usr/bin/env python3
"""Reads regions of a screenshot for the end-to-end tests.

    screen.py changed PNG X Y W H [X Y W H ...]
        for each region, the number of pixels that differ from the desktop
        background (the commonest colour of a few points along the top and
        the sides, so one stray window does not mislead it)
    screen.py mean PNG X Y W H [X Y W H ...]
        for each region, its mean colour "r g b"

One line of output per region. The picture is decoded once per call.
"""

import subprocess
import sys


class Picture:
    def __init__(self, png):
        size = subprocess.run(["identify", "-format", "%w %h", png], check=True,
                              capture_output=True, text=True).stdout.split()
        self.width, self.height = int(size[0]), int(size[1])
        self.rgb = subprocess.run(["convert", png, "-depth", "8", "rgb:-"], check=True,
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
