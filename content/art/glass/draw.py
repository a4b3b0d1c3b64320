#!/usr/bin/env python3
"""Writes the SVG sources of the cup pictures and of the milkshake in the cup topped with each
jam into the folder beside this script. All share one artboard, so that a window that puts
them at one place sees them line up: the cup's body and shadow ("_sd", drawn first), the
milkshake with its jam, the cup's front glass with its pattern ("_2") and its rim ("_1").

    /usr/bin/python3 content/art/glass/draw.py"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "front"))

from kit import WHITE, Art, save_folders, star_path  # noqa: E402
from palette import swatch  # noqa: E402

WIDTH, HEIGHT = 300, 460
RIM_Y = 250  # the top of the bowl, from the artboard's top
BOWL_BOTTOM = 392
RIM_LEFT, RIM_RIGHT = 38, 262
STEM_TOP, FOOT_Y = 392, 436
GLASS_TINT = "#dff1ff"
GLASS_LINE = "#6f9fc4"
MILKSHAKE = "#ffd6de"

# Cups 1 to 9: the colour of the band and its pattern.
CUPS = [("sky", "dots"), ("strawberry", "hearts"), ("mint", "stripes"), ("banana", "stars"), ("grape", "dots"),
        ("orange", "stripes"), ("blueberry", "stars"), ("apple", "hearts"), ("lilac", "stripes")]
# Jams 1 to 8: purple yam, grape, chocolate, banana, blueberry, orange, berry, mango.
JAMS = ["#b48be0", "#9b6fd6", "#9a6a52", "#ffd95a", "#7d8fe8", "#ffa552", "#f06d86", "#ffbe3c"]


def bowl_path(inset=0.0):
    left, right = RIM_LEFT + inset, RIM_RIGHT - inset
    top, bottom = RIM_Y + inset * 0.5, BOWL_BOTTOM - inset
    return (f"M {left} {top} C {left + 4} {top + 90} {left + 40} {bottom} {WIDTH / 2} {bottom} "
            f"C {right - 40} {bottom} {right - 4} {top + 90} {right} {top} Z")


def stem_and_foot(art):
    stem = f"M 138 {STEM_TOP - 6} L 138 {FOOT_Y - 12} L 162 {FOOT_Y - 12} L 162 {STEM_TOP - 6} Z"
    art.filled(stem, GLASS_TINT, GLASS_LINE, 4)
    art.raw(f'<ellipse cx="150" cy="{FOOT_Y}" rx="70" ry="13" fill="{GLASS_TINT}" stroke="{GLASS_LINE}" '
            f'stroke-width="4"/>')
    art.raw(f'<ellipse cx="126" cy="{FOOT_Y - 4}" rx="22" ry="4" fill="{WHITE}" fill-opacity="0.8"/>')


def body(_colour):
    """The cup's shadow on the table, its foot and stem and the back of its bowl."""
    art = Art(WIDTH, HEIGHT)
    art.ground_shadow(150, FOOT_Y + 6, 96, 14)
    stem_and_foot(art)
    art.filled(bowl_path(), GLASS_TINT, GLASS_LINE, 4)
    art.raw(f'<ellipse cx="150" cy="{RIM_Y}" rx="{(RIM_RIGHT - RIM_LEFT) / 2}" ry="16" fill="#c4def2"/>')
    return art


def pattern(art, colour, kind, top, bottom):
    colours = swatch(colour)
    middle = (top + bottom) / 2
    for index in range(7):
        x = 66 + index * 28
        if kind == "dots":
            art.raw(f'<circle cx="{x}" cy="{middle}" r="6" fill="{WHITE}"/>')
        elif kind == "hearts":
            art.filled(f"M {x} {middle + 7} C {x - 13} {middle - 2} {x - 7} {middle - 11} {x} {middle - 4} "
                       f"C {x + 7} {middle - 11} {x + 13} {middle - 2} {x} {middle + 7} Z", WHITE)
        elif kind == "stars":
            art.raw(f'<path d="{star_path(x, middle + 1, 9)}" fill="{WHITE}" stroke="{WHITE}" '
                    f'stroke-width="2" stroke-linejoin="round"/>')
        else:
            art.stroke(f"M {x - 8} {bottom - 3} L {x + 8} {top + 3}", WHITE, 6)
    art.stroke(f"M 50 {top} L 250 {top}", colours["outline"], 3)
    art.stroke(f"M 56 {bottom} L 244 {bottom}", colours["outline"], 3)


def front(colour, kind):
    """The front of the glass over the drink: a light tint, the coloured band and the outline."""
    art = Art(WIDTH, HEIGHT)
    colours = swatch(colour)
    art.filled(bowl_path(), WHITE, opacity=0.16)
    top, bottom = RIM_Y + 62, RIM_Y + 98
    art.raw(f'<clipPath id="bowl"><path d="{bowl_path()}"/></clipPath>')
    art.raw(f'<g clip-path="url(#bowl)"><rect x="0" y="{top}" width="{WIDTH}" height="{bottom - top}" '
            f'fill="{colours["fill"]}"/></g>')
    pattern(art, colour, kind, top, bottom)
    art.stroke(bowl_path(), GLASS_LINE, 4)
    return art


def rim(_colour):
    """The rim of the bowl and the gloss of the glass."""
    art = Art(WIDTH, HEIGHT)
    width = (RIM_RIGHT - RIM_LEFT) / 2
    art.raw(f'<ellipse cx="150" cy="{RIM_Y}" rx="{width}" ry="16" fill="none" stroke="{GLASS_LINE}" '
            f'stroke-width="4"/>')
    art.raw(f'<ellipse cx="150" cy="{RIM_Y - 2}" rx="{width - 10}" ry="10" fill="none" stroke="{WHITE}" '
            f'stroke-width="3" stroke-opacity="0.8"/>')
    art.stroke(f"M 62 {RIM_Y + 26} C 66 {RIM_Y + 70} 84 {RIM_Y + 110} 108 {RIM_Y + 128}", WHITE, 9, opacity=0.7)
    art.stroke(f"M 238 {RIM_Y + 30} C 236 {RIM_Y + 56} 230 {RIM_Y + 76} 222 {RIM_Y + 92}", WHITE, 6, opacity=0.5)
    return art


def swirl_tier(art, cx, bottom, width, height, fill, line):
    half = width / 2
    d = (f"M {cx - half} {bottom} C {cx - half - 14} {bottom - height * 0.9} {cx - half * 0.3} {bottom - height * 1.1} "
         f"{cx} {bottom - height} C {cx + half * 0.3} {bottom - height * 1.1} {cx + half + 14} {bottom - height * 0.9} "
         f"{cx + half} {bottom} Q {cx} {bottom + 16} {cx - half} {bottom} Z")
    art.filled(d, fill, line, 4)
    art.highlight(cx - half * 0.45, bottom - height * 0.62, half * 0.22, height * 0.16)


def drizzle(art, jam, top, half, drips):
    colours = swatch(jam)
    d = [f"M {150 - half} {top}"]
    for index, length in enumerate(drips):
        x0 = 150 - half + index * (2 * half / len(drips))
        x1 = x0 + 2 * half / len(drips)
        mid = (x0 + x1) / 2
        d.append(f"L {x0 + 3} {top + 6} Q {x0 + 2} {top + length} {mid - 2} {top + length} "
                 f"Q {mid + 2} {top + length} {mid} {top + 6} L {x1} {top + 4}")
    d.append(f"C {150 + half} {top - 30} {150 - half} {top - 30} {150 - half} {top} Z")
    art.filled(" ".join(d), colours["fill"], colours["outline"], 4)
    art.highlight(150 - half * 0.4, top - 10, half * 0.22, 4)


def milkshake(jam):
    """The milkshake filling the bowl and piled high above the rim, with the jam (if any) over
    its top."""
    art = Art(WIDTH, HEIGHT)
    shake = swatch(MILKSHAKE)
    art.filled(bowl_path(8), shake["fill"])
    art.raw(f'<ellipse cx="150" cy="{RIM_Y + 4}" rx="{(RIM_RIGHT - RIM_LEFT) / 2 - 8}" ry="12" '
            f'fill="{shake["shade"]}"/>')
    swirl_tier(art, 150, RIM_Y + 8, 232, 78, shake["fill"], shake["outline"])
    swirl_tier(art, 150, RIM_Y - 58, 182, 70, shake["fill"], shake["outline"])
    swirl_tier(art, 150, RIM_Y - 118, 124, 62, shake["fill"], shake["outline"])
    art.filled(f"M 132 {RIM_Y - 172} C 136 {RIM_Y - 206} 158 {RIM_Y - 214} 164 {RIM_Y - 226} "
               f"C 176 {RIM_Y - 204} 170 {RIM_Y - 180} 168 {RIM_Y - 172} Z", shake["fill"], shake["outline"], 4)
    if jam:
        drizzle(art, jam, RIM_Y - 162, 66, [26, 40, 22, 34, 18])
    for angle in range(0, 360, 60):
        x = 150 + 30 * math.cos(math.radians(angle))
        y = RIM_Y - 190 + 8 * math.sin(math.radians(angle))
        art.raw(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="4" fill="{WHITE}" fill-opacity="0.7"/>')
    return art


def pictures():
    drawn = {}
    for number, (colour, kind) in enumerate(CUPS, start=1):
        drawn[f"cup_{number}_sd"] = body(colour)
        drawn[f"cup_{number}_2"] = front(colour, kind)
        drawn[f"cup_{number}_1"] = rim(colour)
    for number, jam in enumerate(JAMS, start=1):
        drawn[f"milkshake_jam_{number}"] = milkshake(jam)
    drawn["milkshake_plain"] = milkshake(None)
    return drawn


def main():
    save_folders(HERE, {".": pictures()})
    return 0


if __name__ == "__main__":
    sys.exit(main())
