#!/usr/bin/env python3
"""Draws the settings dialog's page pictures as 128 x 128 PNG files.

    generate.py OUTPUT_FOLDER

Each page gets one plain symbol: an icon grid (Icons), a dock shelf (Panel),
a fan of cards (Stack), sliders (Other), a speaker (Sounds), documents (File
types) and an "i" (About). The pages show them at 39 % strength over light
grey and the side menu at 16 x 16, so the shapes are bold, simple and in
soft but saturated colours with a dark outline. Every picture is written as
SVG and rendered with rsvg-convert.
"""

import os
import subprocess
import sys

SIZE = 128
OUTLINE = "#34495e"


def svg(body, defs=""):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
        f'viewBox="0 0 {SIZE} {SIZE}"><defs>{defs}</defs>{body}</svg>'
    )


def gradient(name, top, bottom):
    return (
        f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
        f"</linearGradient>"
    )


def rounded(x, y, w, h, r, fill, stroke=OUTLINE, width=4, extra=""):
    return (
        f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}" '
        f'stroke="{stroke}" stroke-width="{width}" {extra}/>'
    )


def icons():
    colours = [("#7fb3e6", "#3f7fc4"), ("#9ad49a", "#4f9e55"), ("#f5c77e", "#d98b2b"),
               ("#f19c9c", "#c9504f")]
    defs = "".join(gradient(f"g{i}", a, b) for i, (a, b) in enumerate(colours))
    body = ""
    for i, (x, y) in enumerate([(10, 10), (68, 10), (10, 68), (68, 68)]):
        body += rounded(x, y, 50, 50, 12, f"url(#g{i})")
    return svg(body, defs)


def panel():
    defs = gradient("shelf", "#dfe9f5", "#8fa6c4") + gradient("a", "#7fb3e6", "#3f7fc4")
    defs += gradient("b", "#9ad49a", "#4f9e55") + gradient("c", "#f5c77e", "#d98b2b")
    body = (
        f'<path d="M 14 84 L 114 84 L 124 110 L 4 110 Z" fill="url(#shelf)" '
        f'stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>'
    )
    for x, name, top in [(14, "a", 52), (48, "b", 38), (82, "c", 52)]:
        size = 32 if name != "b" else 44
        x = x if name != "b" else 42
        body += rounded(x, top, size, size, 8, f"url(#{name})", width=3.5)
    return svg(body, defs)


def stack():
    defs = gradient("card", "#ffffff", "#cfdceb")
    body = ""
    # Cards turned about a point below them, like a fanned hand.
    for angle, colour in [(-24, "#f5c77e"), (-8, "#9ad49a"), (8, "#7fb3e6")]:
        body += (
            f'<g transform="rotate({angle} 64 122)">'
            f'{rounded(44, 24, 40, 70, 6, colour)}</g>'
        )
    body += f'<g transform="rotate(24 64 122)">{rounded(44, 24, 40, 70, 6, "url(#card)")}</g>'
    return svg(body, defs)


def other():
    body = ""
    for y, knob in [(28, 82), (64, 40), (100, 70)]:
        body += (
            f'<line x1="14" y1="{y}" x2="114" y2="{y}" stroke="{OUTLINE}" stroke-width="8" '
            f'stroke-linecap="round"/>'
            f'<line x1="14" y1="{y}" x2="{knob}" y2="{y}" stroke="#5b9bd5" stroke-width="5" '
            f'stroke-linecap="round"/>'
            f'<circle cx="{knob}" cy="{y}" r="12" fill="#f5c77e" stroke="{OUTLINE}" '
            f'stroke-width="4"/>'
        )
    return svg(body)


def sounds():
    defs = gradient("body", "#9fc6ee", "#4a87c9")
    body = (
        f'<path d="M 12 46 L 36 46 L 66 18 L 66 110 L 36 82 L 12 82 Z" fill="url(#body)" '
        f'stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>'
    )
    for r in (20, 36, 52):
        body += (
            f'<path d="M {66 + r * 0.6:.1f} {64 - r * 0.8:.1f} A {r} {r} 0 0 1 '
            f'{66 + r * 0.6:.1f} {64 + r * 0.8:.1f}" fill="none" stroke="#4f9e55" '
            f'stroke-width="7" stroke-linecap="round"/>'
        )
    return svg(body, defs)


def file_types():
    defs = gradient("page", "#ffffff", "#d7e2ee")
    body = ""
    for x, y, band in [(18, 8, "#f19c9c"), (48, 34, "#7fb3e6")]:
        body += (
            f'<path d="M {x} {y} L {x + 44} {y} L {x + 62} {y + 18} L {x + 62} {y + 86} '
            f'L {x} {y + 86} Z" fill="url(#page)" stroke="{OUTLINE}" stroke-width="4" '
            f'stroke-linejoin="round"/>'
            f'<path d="M {x + 44} {y} L {x + 44} {y + 18} L {x + 62} {y + 18}" fill="none" '
            f'stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>'
            f'<rect x="{x + 10}" y="{y + 50}" width="42" height="18" rx="3" fill="{band}"/>'
        )
    return svg(body, defs)


def about():
    defs = gradient("disc", "#9fc6ee", "#3f7fc4")
    body = (
        f'<circle cx="64" cy="64" r="56" fill="url(#disc)" stroke="{OUTLINE}" stroke-width="4"/>'
        '<circle cx="64" cy="34" r="10" fill="#ffffff"/>'
        '<rect x="54" y="52" width="20" height="52" rx="6" fill="#ffffff"/>'
    )
    return svg(body, defs)


PICTURES = {
    "Icons": icons,
    "Panel": panel,
    "Stack": stack,
    "Other": other,
    "Sounds": sounds,
    "FileTypes": file_types,
    "About": about,
}


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    for name, draw in PICTURES.items():
        source = os.path.join(out, name + ".svg")
        with open(source, "w", encoding="utf-8") as f:
            f.write(draw())
        subprocess.run(
            ["rsvg-convert", "-f", "png", "-o", os.path.join(out, name + ".png"), source],
            check=True,
        )
        os.remove(source)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
