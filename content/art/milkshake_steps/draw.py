#!/usr/bin/env python3
"""Writes the SVG sources of the blending, cup and pouring steps into the folders beside this
script: the kitchen backgrounds, the cup shelves and the stage, the OK button and the milkshake
that rises in the glass. Run it after changing a drawing; the output is the same every run.

    /usr/bin/python3 content/art/milkshake_steps/draw.py"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "front"))

from kit import WHITE, Art, save_folders, star_path  # noqa: E402
from palette import swatch  # noqa: E402

BG_WIDTH, BG_HEIGHT = 720, 1315
# The design area inside the bleed.
LEFT, TOP = 40, 177.5
SHELF_SIZE = (600, 60)
STAGE_SIZE = (260, 70)
# The milkshake: the inside of the cups' bowl (see art/glass/draw.py) with a margin of 4.
SHAKE_SIZE = (216, 138)
HEAP_SIZE = (190, 170)


def kitchen(wall, floor, tile):
    """A kitchen wall with tiles and a window of sky, and a counter along the bottom."""
    art = Art(BG_WIDTH, BG_HEIGHT)
    wall_colours = swatch(wall)
    art.raw(f'<rect width="{BG_WIDTH}" height="{BG_HEIGHT}" fill="{wall_colours["light"]}"/>')
    tile_colours = swatch(tile)
    for row in range(0, 14):
        for column in range(0, 8):
            if (row + column) % 2 == 0:
                art.raw(f'<rect x="{column * 96 - 12}" y="{row * 96}" width="96" height="96" '
                        f'fill="{tile_colours["light"]}" fill-opacity="0.55"/>')
    # A round window with a cloud.
    sky = swatch("sky")
    art.raw(f'<circle cx="{LEFT + 520}" cy="{TOP + 150}" r="86" fill="{sky["fill"]}" stroke="{sky["outline"]}" '
            f'stroke-width="8"/>')
    art.raw(f'<ellipse cx="{LEFT + 505}" cy="{TOP + 165}" rx="44" ry="20" fill="{WHITE}"/>')
    art.raw(f'<circle cx="{LEFT + 525}" cy="{TOP + 150}" r="22" fill="{WHITE}"/>')
    art.stroke(f"M {LEFT + 434} {TOP + 150} L {LEFT + 606} {TOP + 150}", sky["outline"], 6)
    art.stroke(f"M {LEFT + 520} {TOP + 64} L {LEFT + 520} {TOP + 236}", sky["outline"], 6)
    # The counter.
    counter = swatch(floor)
    counter_top = TOP + 760
    art.raw(f'<rect x="0" y="{counter_top}" width="{BG_WIDTH}" height="{BG_HEIGHT - counter_top}" '
            f'fill="{counter["fill"]}"/>')
    art.raw(f'<rect x="0" y="{counter_top}" width="{BG_WIDTH}" height="26" fill="{counter["light"]}" '
            f'stroke="{counter["outline"]}" stroke-width="4"/>')
    for x in range(60, BG_WIDTH, 180):
        art.rounded_rect(x, counter_top + 70, 120, 200, floor, radius=18)
        art.raw(f'<circle cx="{x + 60}" cy="{counter_top + 100}" r="8" fill="{counter["outline"]}"/>')
    return art


def shelf():
    """A wooden shelf board the cups stand on."""
    width, height = SHELF_SIZE
    art = Art(width, height)
    wood = swatch("cocoa")
    art.rounded_rect(6, height - 40, width - 12, 30, "cocoa", radius=12)
    art.raw(f'<rect x="20" y="{height - 34}" width="{width - 40}" height="6" rx="3" fill="{wood["light"]}"/>')
    for x in (30, width - 50):
        art.rounded_rect(x, height - 14, 20, 12, "cocoa", radius=5)
    return art


def stage():
    """A round mat with a star where the chosen cup stands."""
    width, height = STAGE_SIZE
    art = Art(width, height)
    mat = swatch("lilac")
    art.raw(f'<ellipse cx="{width / 2}" cy="{height / 2}" rx="{width / 2 - 4}" ry="{height / 2 - 4}" '
            f'fill="{mat["fill"]}" stroke="{mat["outline"]}" stroke-width="4"/>')
    art.raw(f'<ellipse cx="{width / 2}" cy="{height / 2 - 4}" rx="{width / 2 - 26}" ry="{height / 2 - 18}" '
            f'fill="{mat["light"]}"/>')
    for index in range(6):
        angle = math.radians(index * 60 + 30)
        x = width / 2 + (width / 2 - 16) * math.cos(angle)
        y = height / 2 + (height / 2 - 12) * math.sin(angle)
        art.raw(f'<path d="{star_path(x, y, 7)}" fill="{WHITE}"/>')
    return art


def ok_button(pressed):
    art = Art(200, 112)
    art.button(6, 6, 188, 96, "mint", pressed)
    drop = 8 if pressed else 0
    art.letter(100, 74 + drop, "OK", 52, WHITE, rim=swatch("mint")["outline"])
    return art


def shake_body():
    """The milkshake in the cup's bowl: pink, with a lighter top and bubbles. Its outline is the
    inside of the cups' bowl, so it never shows past the glass."""
    width, height = SHAKE_SIZE
    art = Art(width, height)
    pink = swatch("strawberry")
    left, right, top, bottom, middle = 4, width - 4, 4, height - 4, width / 2
    d = (f"M {left} {top} C {left + 4} {top + 90} {left + 40} {bottom} {middle} {bottom} "
         f"C {right - 40} {bottom} {right - 4} {top + 90} {right} {top} Z")
    art.filled(d, pink["fill"])
    art.raw(f'<ellipse cx="{middle}" cy="{top + 8}" rx="{middle - 8}" ry="10" fill="{pink["light"]}"/>')
    for x, y, r in ((56, 50, 7), (140, 70, 5), (100, 100, 6), (76, 84, 4), (160, 44, 6)):
        art.raw(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{WHITE}" fill-opacity="0.6"/>')
    return art


def shake_heap():
    """The swirl of milkshake piled above the rim, with a cherry on top."""
    width, height = HEAP_SIZE
    art = Art(width, height)
    pink = swatch("strawberry")
    for bottom, half, tier in ((height - 6, 90, 50), (height - 50, 66, 44), (height - 90, 42, 38)):
        cx = width / 2
        d = (f"M {cx - half} {bottom} C {cx - half - 10} {bottom - tier} {cx - half * 0.3} {bottom - tier * 1.2} "
             f"{cx} {bottom - tier} C {cx + half * 0.3} {bottom - tier * 1.2} {cx + half + 10} {bottom - tier} "
             f"{cx + half} {bottom} Q {cx} {bottom + 12} {cx - half} {bottom} Z")
        art.filled(d, pink["light"], pink["outline"], 4)
        art.highlight(cx - half * 0.45, bottom - tier * 0.6, half * 0.22, tier * 0.14)
    cherry = swatch("cherry")
    art.stroke(f"M {width / 2} 30 C {width / 2 + 4} 16 {width / 2 + 14} 8 {width / 2 + 22} 4", cherry["outline"], 4)
    art.blob_circle(width / 2, 36, 14, "cherry")
    return art


def splash():
    """Drops that jump out of the glass while the milkshake pours in."""
    art = Art(120, 60)
    pink = swatch("strawberry")
    for x, y, r in ((20, 40, 9), (50, 18, 11), (84, 30, 8), (104, 46, 6)):
        art.raw(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{pink["fill"]}" stroke="{pink["outline"]}" '
                f'stroke-width="3"/>')
    return art


def pictures():
    return {
        "ui": {
            "milkshake_blend_bg": kitchen("peach", "cocoa", "orange"),
            "milkshake_glass_bg": kitchen("mint", "cocoa", "apple"),
            "milkshake_pour_bg": kitchen("sky", "cocoa", "blueberry"),
            "milkshake_shelf": shelf(),
            "milkshake_stage": stage(),
            "milkshake_ok": ok_button(False),
            "milkshake_ok_pressed": ok_button(True),
        },
        "bingsha": {"shake_body": shake_body(), "shake_heap": shake_heap(), "shake_splash": splash()}
    }


def main():
    save_folders(HERE, pictures())
    return 0


if __name__ == "__main__":
    sys.exit(main())
