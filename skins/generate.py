#!/usr/bin/env python3
"""Draws the sixteen elements of one of the dock's own skins as PNG files.

    generate.py STYLE OUTPUT_FOLDER

Every element is written as SVG first and rendered with rsvg-convert, so the
art is plain text in this file and anyone can change it and run it again.
STYLE is "glass" (the "Default" skin: a translucent glass shelf) or
"graphite" (a flat, dark skin).
"""

import os
import subprocess
import sys

ICON = 128


def svg(width, height, body, defs=""):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}"><defs>{defs}</defs>{body}</svg>'
    )


def linear(name, stops, x1=0, y1=0, x2=0, y2=1):
    parts = "".join(
        f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops
    )
    return (
        f'<linearGradient id="{name}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{parts}'
        f"</linearGradient>"
    )


def radial(name, stops, cx=0.5, cy=0.5, r=0.5):
    parts = "".join(
        f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops
    )
    return f'<radialGradient id="{name}" cx="{cx}" cy="{cy}" r="{r}">{parts}</radialGradient>'


class Glass:
    """A glass shelf seen slightly from above, light on any wallpaper."""

    panel_height = 40

    def shelf(self, width, left_slant, right_slant):
        # Top face from y=5 to y=27, front edge from 27 to 35; the ends lean
        # outwards so the shelf looks three-dimensional.
        top, front, bottom = 5, 27, 35
        l0 = 22 if left_slant else 0
        r0 = width - 22 if right_slant else width
        l1 = 2 if left_slant else 0
        r1 = width - 2 if right_slant else width
        defs = linear(
            "top",
            [(0, "#ffffff", 0.55), (0.45, "#dfe9f5", 0.35), (1, "#b7c7dc", 0.45)],
        ) + linear("front", [(0, "#ffffff", 0.85), (0.35, "#a9bcd4", 0.6), (1, "#6d7f99", 0.55)])
        body = (
            f'<path d="M{l0},{top} L{r0},{top} L{r1},{front} L{l1},{front} Z" fill="url(#top)"/>'
            f'<path d="M{l1},{front} L{r1},{front} L{r1},{bottom} L{l1},{bottom} Z" '
            f'fill="url(#front)"/>'
            f'<path d="M{l0},{top + 0.5} L{r0},{top + 0.5}" stroke="#ffffff" '
            f'stroke-opacity="0.9" stroke-width="1"/>'
            f'<path d="M{l1},{bottom - 0.5} L{r1},{bottom - 0.5}" stroke="#2b3646" '
            f'stroke-opacity="0.5" stroke-width="1"/>'
        )
        if left_slant:
            body += (
                f'<path d="M{l0},{top} L{l1},{front} L{l1},{bottom}" fill="none" '
                f'stroke="#ffffff" stroke-opacity="0.8" stroke-width="1"/>'
            )
        if right_slant:
            body += (
                f'<path d="M{r0},{top} L{r1},{front} L{r1},{bottom}" fill="none" '
                f'stroke="#ffffff" stroke-opacity="0.8" stroke-width="1"/>'
            )
        return svg(width, self.panel_height, body, defs)

    def left(self):
        return self.shelf(40, True, False)

    def middle(self):
        return self.shelf(64, False, False)

    def right(self):
        return self.shelf(40, False, True)

    def separator(self):
        defs = linear("line", [(0, "#ffffff", 0), (0.5, "#ffffff", 0.95), (1, "#ffffff", 0)])
        body = '<rect x="11" y="4" width="2" height="32" fill="url(#line)"/>'
        body += '<rect x="13" y="4" width="1" height="32" fill="#203040" fill-opacity="0.35"/>'
        return svg(24, 40, body, defs)

    def indicator(self):
        defs = radial(
            "glow", [(0, "#ffffff", 1), (0.35, "#bfe3ff", 0.9), (1, "#5aaeff", 0)]
        )
        return svg(24, 12, '<ellipse cx="12" cy="6" rx="12" ry="6" fill="url(#glow)"/>', defs)

    accent = "#3f8ee8"
    accent_dark = "#1d5db0"
    paper = "#fbfdff"
    metal = "#c9d3df"
    metal_dark = "#6c7a8c"
    screen = "#173a66"
    glossy = True


class Graphite(Glass):
    """A flat, dark bar with quiet colours."""


    def shelf(self, width, left_round, right_round):
        # One rounded bar; each piece shows the part of it that it covers, so
        # only the ends carry the corners.
        h = self.panel_height
        x0 = 1 if left_round else -20
        x1 = width - 1 if right_round else width + 20
        body = (
            f'<rect x="{x0}" y="4" width="{x1 - x0}" height="{h - 6}" rx="9" '
            f'fill="#1f2328" fill-opacity="0.92" stroke="#3a4048" stroke-width="1"/>'
            f'<rect x="{x0 + 1}" y="5" width="{x1 - x0 - 2}" height="1" fill="#ffffff" '
            f'fill-opacity="0.10"/>'
        )
        return svg(width, h, body)

    def left(self):
        return self.shelf(24, True, False)

    def middle(self):
        return self.shelf(32, False, False)

    def right(self):
        return self.shelf(24, False, True)

    def separator(self):
        body = "".join(
            f'<circle cx="8" cy="{y}" r="1.6" fill="#9aa4b0"/>' for y in range(11, 34, 6)
        )
        return svg(16, 40, body)

    def indicator(self):
        return svg(14, 6, '<rect x="1" y="1" width="12" height="4" rx="2" fill="#f0a030"/>')

    accent = "#f0a030"
    accent_dark = "#b86e12"
    paper = "#e9ecef"
    metal = "#8b949e"
    metal_dark = "#3b4249"
    screen = "#24292e"
    glossy = False


def shine(style, x, y, w, h, rx=8):
    """A soft highlight over the upper part of an icon's body, for glossy
    skins; clipped to the body so it never lights up the background."""
    if not style.glossy:
        return "", ""
    defs = linear("shine", [(0, "#ffffff", 0.6), (1, "#ffffff", 0)])
    defs += f'<clipPath id="body"><rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}"/></clipPath>'
    body = (
        f'<ellipse cx="{x + w / 2}" cy="{y}" rx="{w * 0.6}" ry="{h * 0.45}" '
        f'fill="url(#shine)" clip-path="url(#body)"/>'
    )
    return defs, body


def folder_icon(style, opened=False):
    defs = linear("back", [(0, style.accent, 1), (1, style.accent_dark, 1)])
    defs += linear("front", [(0, style.accent, 0.85), (1, style.accent_dark, 1)])
    body = f'<path d="M10,30 h34 l10,10 h64 v70 h-108 Z" fill="url(#back)"/>'
    body += f'<rect x="18" y="44" width="92" height="56" fill="{style.paper}"/>'
    if opened:
        body += '<path d="M6,58 h116 l-12,54 h-94 Z" fill="url(#front)"/>'
    else:
        body += '<path d="M10,52 h108 v60 h-108 Z" fill="url(#front)"/>'
    sdefs, sbody = shine(style, 10, 52, 108, 60, 0)
    return svg(ICON, ICON, body + sbody, defs + sdefs)


def computer_icon(style):
    defs = linear("scr", [(0, style.screen, 1), (1, "#000000", 1)])
    body = f'<rect x="12" y="16" width="104" height="72" rx="8" fill="{style.metal}"/>'
    body += '<rect x="20" y="24" width="88" height="56" rx="3" fill="url(#scr)"/>'
    body += f'<path d="M30,70 l20,-24 l14,14 l10,-10 l22,20 Z" fill="{style.accent}" fill-opacity="0.8"/>'
    body += f'<rect x="54" y="88" width="20" height="14" fill="{style.metal_dark}"/>'
    body += f'<rect x="34" y="102" width="60" height="8" rx="4" fill="{style.metal}"/>'
    sdefs, sbody = shine(style, 12, 16, 104, 72)
    return svg(ICON, ICON, body + sbody, defs + sdefs)


def control_panel_icon(style):
    body = f'<rect x="14" y="14" width="100" height="100" rx="16" fill="{style.metal}"/>'
    for i, knob in enumerate((40, 78, 56)):
        x = 38 + i * 26
        body += f'<rect x="{x - 3}" y="28" width="6" height="72" rx="3" fill="{style.metal_dark}"/>'
        body += f'<rect x="{x - 11}" y="{knob - 6}" width="22" height="12" rx="4" fill="{style.accent}"/>'
    sdefs, sbody = shine(style, 14, 14, 100, 100, 16)
    return svg(ICON, ICON, body + sbody, sdefs)


def trash_icon(style, full):
    defs = linear("can", [(0, style.metal, 1), (1, style.metal_dark, 1)], 0, 0, 1, 0)
    body = ""
    if full:
        for x, y, r in ((44, 30, -18), (70, 26, 12), (58, 22, 4)):
            body += (
                f'<rect x="{x - 16}" y="{y - 10}" width="32" height="24" fill="{style.paper}" '
                f'stroke="{style.metal_dark}" stroke-width="1" transform="rotate({r} {x} {y})"/>'
            )
    body += '<path d="M26,40 h76 l-8,76 h-60 Z" fill="url(#can)"/>'
    body += f'<rect x="20" y="32" width="88" height="10" rx="4" fill="{style.metal_dark}"/>'
    for x in (46, 64, 82):
        body += f'<rect x="{x - 2}" y="52" width="4" height="54" rx="2" fill="#ffffff" fill-opacity="0.35"/>'
    sdefs, sbody = shine(style, 26, 40, 76, 76, 4)
    return svg(ICON, ICON, body + sbody, defs + sdefs)


def unknown_icon(style):
    body = f'<path d="M28,10 h52 l22,22 v86 h-74 Z" fill="{style.paper}" stroke="{style.metal_dark}" stroke-width="2"/>'
    body += f'<path d="M80,10 v22 h22" fill="{style.metal}" stroke="{style.metal_dark}" stroke-width="2"/>'
    body += (
        f'<text x="65" y="92" font-family="Liberation Sans, Arial, sans-serif" font-size="56" '
        f'font-weight="bold" text-anchor="middle" fill="{style.accent}">?</text>'
    )
    return svg(ICON, ICON, body)


def close_icon(style):
    body = f'<circle cx="64" cy="64" r="52" fill="{style.metal_dark}" stroke="#ffffff" stroke-width="6"/>'
    body += '<path d="M42,42 L86,86 M86,42 L42,86" stroke="#ffffff" stroke-width="12" stroke-linecap="round"/>'
    sdefs, sbody = shine(style, 12, 12, 104, 104, 52)
    return svg(ICON, ICON, body + sbody, sdefs)


def stack_icon(style, opened):
    body = ""
    for i, (dx, r) in enumerate(((-8, -10), (6, 8), (0, 0))):
        body += (
            f'<rect x="{30 + dx}" y="{24 + i * 6}" width="68" height="76" rx="6" '
            f'fill="{style.paper}" stroke="{style.metal_dark}" stroke-width="2" '
            f'transform="rotate({r} 64 70)"/>'
        )
    if opened:
        body += f'<path d="M40,62 l24,-24 l24,24 Z" fill="{style.accent}"/>'
        body += f'<rect x="56" y="60" width="16" height="24" fill="{style.accent}"/>'
    else:
        body += f'<path d="M40,58 l24,24 l24,-24 Z" fill="{style.accent}"/>'
        body += f'<rect x="56" y="36" width="16" height="24" fill="{style.accent}"/>'
    return svg(ICON, ICON, body)


def poof(style):
    """Five frames, one under the other: a puff of smoke that grows and fades."""
    colour = "#ffffff" if style.glossy else "#c8ced6"
    body = ""
    for frame in range(5):
        top = frame * ICON
        scale = 0.45 + frame * 0.14
        alpha = 1.0 - frame * 0.19
        for cx, cy, r in ((64, 64, 30), (38, 74, 22), (90, 74, 22), (50, 46, 20), (80, 46, 20)):
            body += (
                f'<circle cx="{64 + (cx - 64) * scale * 1.3:.1f}" '
                f'cy="{top + 64 + (cy - 64) * scale * 1.3:.1f}" r="{r * scale:.1f}" '
                f'fill="{colour}" fill-opacity="{alpha:.2f}" stroke="#8a96a6" '
                f'stroke-opacity="{alpha * 0.6:.2f}" stroke-width="2"/>'
            )
    return svg(ICON, ICON * 5, body)


def elements(style):
    return [
        ("LeftBorder", style.left()),
        ("MiddleBorder", style.middle()),
        ("RightBorder", style.right()),
        ("Break", style.separator()),
        ("Close", close_icon(style)),
        ("OpenFolder", folder_icon(style, opened=True)),
        ("Indicator", style.indicator()),
        ("StackOff", stack_icon(style, opened=False)),
        ("StackOn", stack_icon(style, opened=True)),
        ("Folder", folder_icon(style)),
        ("ControlPanel", control_panel_icon(style)),
        ("MyComputer", computer_icon(style)),
        ("Recycler", trash_icon(style, full=False)),
        ("RecyclerFull", trash_icon(style, full=True)),
        ("Unknow", unknown_icon(style)),
        ("Poof", poof(style)),
    ]


STYLES = {"glass": Glass(), "graphite": Graphite()}


def main(argv):
    if len(argv) != 3 or argv[1] not in STYLES:
        print(__doc__, file=sys.stderr)
        return 2
    style = STYLES[argv[1]]
    out = argv[2]
    os.makedirs(out, exist_ok=True)
    for name, text in elements(style):
        source = os.path.join(out, name + ".svg")
        with open(source, "w", encoding="utf-8") as f:
            f.write(text)
        subprocess.run(
            ["rsvg-convert", "-f", "png", "-o", os.path.join(out, name + ".png"), source],
            check=True,
        )
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
