#!/usr/bin/env python3
"""Reads regions of a screenshot for the end-to-end tests.

    screen.py pixels PNG X Y W H      print "r g b" for every pixel, row by row
    screen.py changed PNG X Y W H     count pixels that differ from the desktop
                                      background (sampled at the top-left corner)
    screen.py mean PNG X Y W H        print the mean "r g b" of the region
"""

import subprocess
import sys


def pixels(png, x, y, w, h):
    out = subprocess.run(
        ["convert", png, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-depth", "8", "txt:-"],
        check=True, capture_output=True, text=True).stdout
    result = []
    for line in out.splitlines():
        if line.startswith("#"):
            continue
        colour = line.split(":", 1)[1].split(")", 1)[0].strip(" (")
        parts = [float(p) for p in colour.split(",")[:3]]
        result.append(tuple(int(round(p)) for p in parts))
    return result


def close(a, b, tolerance=6):
    return all(abs(p - q) <= tolerance for p, q in zip(a, b))


def main(argv):
    if len(argv) != 7:
        print(__doc__, file=sys.stderr)
        return 2
    command, png = argv[1], argv[2]
    x, y, w, h = (int(v) for v in argv[3:7])
    region = pixels(png, x, y, w, h)
    if command == "pixels":
        for p in region:
            print(*p)
    elif command == "changed":
        background = pixels(png, 2, 2, 1, 1)[0]
        print(sum(1 for p in region if not close(p, background)))
    elif command == "mean":
        n = max(len(region), 1)
        print(*(round(sum(p[i] for p in region) / n) for i in range(3)))
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
