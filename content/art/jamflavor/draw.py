#!/usr/bin/env python3
"""Writes the SVG sources of the jam flavour window's pictures (the kitchen wall with the two jar
shelves and the table, and the Return and Next buttons) into the folders beside this script.
Run it after changing a drawing; the output is the same every run.

    /usr/bin/python3 content/art/jamflavor/draw.py"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "front"))

from art_buttons import icon_next, icon_return, pair  # noqa: E402
from kit import WHITE, Art, save_folders, sparkle_path  # noqa: E402
from palette import swatch  # noqa: E402

SCREEN = (720, 1315)
DESIGN_LEFT, DESIGN_TOP = 40, 177.5  # the 640 x 960 design area inside the bleed
SHELVES = (730, 560)  # design y of the shelf tops the jars stand on (layout "Jam_Pos_N")
TABLE_TOP = 100
BUTTON = 92


def _y(design_y):
    return DESIGN_TOP + 960 - design_y


def _shelf(art, design_y):
    wood = swatch("orange")
    top = _y(design_y)
    left, right = DESIGN_LEFT + 22, DESIGN_LEFT + 618
    for x in (left + 40, right - 40):
        art.path(f"M {x - 10} {top + 20} L {x + 10} {top + 20} L {x + 4} {top + 58} L {x - 4} {top + 58} Z", "cocoa")
    art.rounded_rect(left, top, right - left, 24, "orange", radius=8)
    art.raw(f'<rect x="{left + 8}" y="{top + 5}" width="{right - left - 16}" height="5" rx="2.5" '
            f'fill="{wood["light"]}"/>')


def background():
    width, height = SCREEN
    art = Art(width, height)
    wall = art.linear_gradient([(0, "#e7f4ff"), (0.55, "#f3f9ff"), (1, "#fff6e5")])
    art.raw(f'<rect width="{width}" height="{height}" fill="{wall}"/>')
    for row, y in enumerate(range(0, int(_y(TABLE_TOP)), 72)):
        shift = 36 if row % 2 else 0
        for x in range(-shift, width, 72):
            art.raw(f'<rect x="{x + 4}" y="{y + 4}" width="64" height="64" rx="10" fill="{WHITE}" '
                    f'fill-opacity="0.45"/>')
    for x, y, r in ((120, 260, 9), (620, 330, 11), (560, 700, 8), (160, 880, 10), (640, 920, 7)):
        art.raw(f'<path d="{sparkle_path(x, y, r)}" fill="{WHITE}" fill-opacity="0.9"/>')
    for shelf in SHELVES:
        _shelf(art, shelf)
    table = swatch("peach")
    top = _y(TABLE_TOP)
    art.raw(f'<rect x="0" y="{top}" width="{width}" height="{height - top}" fill="{table["fill"]}"/>')
    art.raw(f'<rect x="0" y="{top}" width="{width}" height="14" fill="{table["light"]}"/>')
    art.stroke(f"M 0 {top} L {width} {top}", table["outline"], 4)
    return art


def pictures():
    ui = {}
    for name, colour, icon in (("jamflavor_return", "sky", icon_return), ("jamflavor_next", "apple", icon_next)):
        ui.update(pair(name, BUTTON, colour, icon))
    return {"ui": ui, "background": {"jamflavor_bg": background()}}


def main():
    save_folders(HERE, pictures())
    return 0


if __name__ == "__main__":
    sys.exit(main())
