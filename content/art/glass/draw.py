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
MILKSHAKE = "#ffd6de"

# Cups 1 to 9: the colour of the tinted glass, the pattern on its band, the stem and foot, and an
# extra that makes each one easy to tell apart.
CUPS = [("sky", "dots", "classic", "bow"), ("strawberry", "hearts", "short", "handle"),
        ("mint", "stripes", "twist", "scallop"), ("banana", "stars", "bubbles", "none"),
        ("grape", "dots", "block", "ears"), ("orange", "zigzag", "classic", "flower"),
        ("blueberry", "stars", "short", "scallop"), ("apple", "hearts", "bubbles", "ears"),
        ("lilac", "waves", "twist", "handle")]
# Jams 1 to 8: purple yam, grape, chocolate, banana, blueberry, orange, berry, mango.
JAMS = ["#b48be0", "#9b6fd6", "#9a6a52", "#ffd95a", "#7d8fe8", "#ffa552", "#f06d86", "#ffbe3c"]
BAND_TOP, BAND_BOTTOM = RIM_Y + 56, RIM_Y + 102


def bowl_path(inset=0.0):
    left, right = RIM_LEFT + inset, RIM_RIGHT - inset
    top, bottom = RIM_Y + inset * 0.5, BOWL_BOTTOM - inset
    return (f"M {left} {top} C {left + 4} {top + 90} {left + 40} {bottom} {WIDTH / 2} {bottom} "
            f"C {right - 40} {bottom} {right - 4} {top + 90} {right} {top} Z")


def glass_colours(colour):
    """The tint of the cup's glass, its darker edge and the inside of its rim."""
    colours = swatch(colour)
    return colours["light"], colours["outline"], colours["fill"]


def foot(art, tint, line, width=70):
    art.raw(f'<ellipse cx="150" cy="{FOOT_Y}" rx="{width}" ry="13" fill="{tint}" stroke="{line}" stroke-width="4"/>')
    art.raw(f'<ellipse cx="{150 - width * 0.35:.1f}" cy="{FOOT_Y - 4}" rx="{width * 0.3:.1f}" ry="4" fill="{WHITE}" '
            f'fill-opacity="0.8"/>')


def stem_and_foot(art, kind, tint, line):
    if kind == "block":
        art.filled(f"M 104 {STEM_TOP - 12} L 196 {STEM_TOP - 12} L 214 {FOOT_Y + 6} Q 150 {FOOT_Y + 16} 86 {FOOT_Y + 6} Z",
                   tint, line, 4)
        art.raw(f'<rect x="112" y="{STEM_TOP + 6}" width="12" height="30" rx="6" fill="{WHITE}" fill-opacity="0.7"/>')
        return
    if kind == "short":
        art.filled(f"M 128 {STEM_TOP - 8} Q 150 {STEM_TOP + 30} 172 {STEM_TOP - 8} Z", tint, line, 4)
        art.blob_circle(150, FOOT_Y - 20, 17, tint)
        foot(art, tint, line, 80)
        return
    if kind == "twist":
        points = " ".join(f"L {150 + (12 if i % 2 else -12)} {STEM_TOP + i * 9}" for i in range(1, 5))
        art.stroke(f"M 150 {STEM_TOP - 6} {points} L 150 {FOOT_Y - 8}", line, 14)
        art.stroke(f"M 150 {STEM_TOP - 6} {points} L 150 {FOOT_Y - 8}", tint, 7)
        foot(art, tint, line, 64)
        return
    if kind == "bubbles":
        foot(art, tint, line, 58)
        for y, r in ((FOOT_Y - 16, 13), (STEM_TOP + 8, 15)):
            art.raw(f'<circle cx="150" cy="{y}" r="{r}" fill="{tint}" stroke="{line}" stroke-width="4"/>')
            art.raw(f'<circle cx="{150 - r * 0.4:.1f}" cy="{y - r * 0.4:.1f}" r="{r * 0.3:.1f}" fill="{WHITE}"/>')
        return
    art.filled(f"M 138 {STEM_TOP - 6} L 138 {FOOT_Y - 12} L 162 {FOOT_Y - 12} L 162 {STEM_TOP - 6} Z", tint, line, 4)
    foot(art, tint, line)


def handle(art, x, mirror, tint, line):
    """A ring handle on the side of the bowl; mirror puts it on the left."""
    sign = -1 if mirror else 1
    outer = (f"M {x} {RIM_Y + 30} C {x + sign * 40} {RIM_Y + 20} {x + sign * 44} {RIM_Y + 100} "
             f"{x - sign * 14} {RIM_Y + 110}")
    art.stroke(outer, line, 22)
    art.stroke(outer, tint, 12)


def body(colour, stem, extra):
    """The cup's shadow on the table, its foot and stem, its handles and the back of its bowl."""
    art = Art(WIDTH, HEIGHT)
    tint, line, inside = glass_colours(colour)
    art.ground_shadow(150, FOOT_Y + 6, 96, 14)
    stem_and_foot(art, stem, tint, line)
    if extra in ("handle", "ears"):
        handle(art, RIM_RIGHT - 8, False, tint, line)
    if extra == "ears":
        handle(art, RIM_LEFT + 8, True, tint, line)
    art.filled(bowl_path(), tint, line, 4)
    art.raw(f'<ellipse cx="150" cy="{RIM_Y}" rx="{(RIM_RIGHT - RIM_LEFT) / 2}" ry="16" fill="{inside}" '
            f'fill-opacity="0.6"/>')
    return art


def motif(art, kind, x, middle, colour):
    if kind == "dots":
        art.raw(f'<circle cx="{x}" cy="{middle}" r="8" fill="{colour}"/>')
    elif kind == "hearts":
        art.filled(f"M {x} {middle + 9} C {x - 16} {middle - 2} {x - 9} {middle - 14} {x} {middle - 5} "
                   f"C {x + 9} {middle - 14} {x + 16} {middle - 2} {x} {middle + 9} Z", colour)
    elif kind == "stars":
        art.raw(f'<path d="{star_path(x, middle + 1, 11)}" fill="{colour}" stroke="{colour}" '
                f'stroke-width="2" stroke-linejoin="round"/>')
    elif kind == "zigzag":
        art.stroke(f"M {x - 14} {middle + 8} L {x} {middle - 8} L {x + 14} {middle + 8}", colour, 6)
    elif kind == "waves":
        art.stroke(f"M {x - 14} {middle} Q {x - 7} {middle - 12} {x} {middle} Q {x + 7} {middle + 12} {x + 14} {middle}",
                   colour, 6)
    else:
        art.stroke(f"M {x - 10} {middle + 18} L {x + 10} {middle - 18}", colour, 8)


def band(art, colour, kind):
    colours = swatch(colour)
    art.raw(f'<g clip-path="url(#bowl)"><rect x="0" y="{BAND_TOP}" width="{WIDTH}" height="{BAND_BOTTOM - BAND_TOP}" '
            f'fill="{colours["fill"]}"/></g>')
    middle = (BAND_TOP + BAND_BOTTOM) / 2
    for index in range(7):
        motif(art, kind, 66 + index * 28, middle, WHITE)
    art.stroke(f"M 48 {BAND_TOP} L 252 {BAND_TOP}", colours["outline"], 3)
    art.stroke(f"M 58 {BAND_BOTTOM} L 242 {BAND_BOTTOM}", colours["outline"], 3)


def bow(art, colour):
    colours = swatch(colour)
    cx, cy = 150, BAND_TOP + 2
    for sign in (-1, 1):
        art.filled(f"M {cx} {cy} C {cx + sign * 18} {cy - 26} {cx + sign * 44} {cy - 14} {cx + sign * 38} {cy} "
                   f"C {cx + sign * 44} {cy + 14} {cx + sign * 18} {cy + 26} {cx} {cy} Z",
                   colours["light"], colours["outline"], 4)
    art.blob_circle(cx, cy, 9, colour)


def flower(art, colour):
    colours = swatch(colour)
    cx, cy = 196, BAND_TOP - 22
    for index in range(5):
        angle = math.radians(index * 72 - 90)
        art.raw(f'<circle cx="{cx + 13 * math.cos(angle):.1f}" cy="{cy + 13 * math.sin(angle):.1f}" r="10" '
                f'fill="{WHITE}" stroke="{colours["outline"]}" stroke-width="3"/>')
    art.blob_circle(cx, cy, 8, "banana")


def front(colour, kind, extra):
    """The front of the glass over the drink: a light tint, the coloured band and the outline."""
    art = Art(WIDTH, HEIGHT)
    _tint, line, _inside = glass_colours(colour)
    art.filled(bowl_path(), WHITE, opacity=0.16)
    art.raw(f'<clipPath id="bowl"><path d="{bowl_path()}"/></clipPath>')
    band(art, colour, kind)
    art.stroke(bowl_path(), line, 4)
    if extra == "bow":
        bow(art, colour)
    elif extra == "flower":
        flower(art, colour)
    return art


def rim(colour, extra):
    """The rim of the bowl and the gloss of the glass; a scalloped rim wears a row of bumps."""
    art = Art(WIDTH, HEIGHT)
    colours = swatch(colour)
    width = (RIM_RIGHT - RIM_LEFT) / 2
    if extra == "scallop":
        for index in range(9):
            angle = math.pi * (index + 0.5) / 9
            x = 150 - width * math.cos(angle)
            y = RIM_Y + 16 * math.sin(angle)
            art.raw(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="11" fill="{colours["fill"]}" '
                    f'stroke="{colours["outline"]}" stroke-width="3"/>')
    art.raw(f'<ellipse cx="150" cy="{RIM_Y}" rx="{width}" ry="16" fill="none" stroke="{colours["outline"]}" '
            f'stroke-width="5"/>')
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
    for number, (colour, kind, stem, extra) in enumerate(CUPS, start=1):
        drawn[f"cup_{number}_sd"] = body(colour, stem, extra)
        drawn[f"cup_{number}_2"] = front(colour, kind, extra)
        drawn[f"cup_{number}_1"] = rim(colour, extra)
    for number, jam in enumerate(JAMS, start=1):
        drawn[f"milkshake_jam_{number}"] = milkshake(jam)
    drawn["milkshake_plain"] = milkshake(None)
    return drawn


def main():
    save_folders(HERE, {".": pictures()})
    return 0


if __name__ == "__main__":
    sys.exit(main())
