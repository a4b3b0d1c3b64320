#!/usr/bin/env python3
"""Writes the SVG sources of the milkshake machine's skeletons and particles into the
folders beside this script: the motor base with its face, the glass jug and its lid, the
things poured in (ice, the pink milkshake mix), the blended results, the on/off button,
the flying drops, the particle pictures, and the sticker card that stands in for a missing
sprite frame. Run it after changing a drawing; the output is
the same every run.

    python3 content/art/machine/draw.py"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "front"))

from kit import WHITE, Art, save_folders, skeleton_constants, sparkle_path  # noqa: E402
from palette import swatch  # noqa: E402

(BASE_SIZE, JUG_SIZE, JUG_BODY, LIQUID_SIZE, LID_SIZE, ICE_SIZE, EYES_SIZE) = skeleton_constants(
    "bingshaji", "BASE_SIZE", "JUG_SIZE", "JUG_BODY", "LIQUID_SIZE", "LID_SIZE", "ICE_SIZE", "EYES_SIZE")
BUTTON_SIZE, = skeleton_constants("bingshaji_anniu", "BUTTON_SIZE")

GLASS = "#dff3ff"
GLASS_EDGE = swatch("sky")["outline"]
PINK = swatch("strawberry")
ICE = swatch("sky")


def _liquid_path(width, height, top_wave):
    """The inside of the jug filled to the brim: flat sides, round bottom corners, a soft
    wavy surface."""
    r = 22
    bumps = 4
    step = width / bumps
    surface = " ".join(f"Q {width - (index + 0.5) * step:.1f} {4 + (top_wave if index % 2 else -top_wave / 2):.1f} "
                       f"{width - (index + 1) * step:.1f} {4 + top_wave / 2:.1f}" for index in range(bumps))
    return (f"M 0 {4 + top_wave / 2} L 0 {height - r} Q 0 {height} {r} {height} L {width - r} {height} "
            f"Q {width} {height} {width} {height - r} L {width} {4 + top_wave / 2} {surface} Z")


def base():
    width, height = BASE_SIZE
    art = Art(width, height)
    body = swatch("mint")
    collar = swatch("steel")
    art.ground_shadow(width / 2, height - 8, width / 2 - 6, 9)
    shape = (f"M 30 {height - 14} Q 14 {height - 14} 18 {height - 34} L 38 46 Q 42 30 60 30 "
             f"L {width - 60} 30 Q {width - 42} 30 {width - 38} 46 L {width - 18} {height - 34} "
             f"Q {width - 14} {height - 14} {width - 30} {height - 14} Z")
    fill = art.linear_gradient([(0, body["light"]), (0.45, body["fill"]), (1, body["shade"])], x1=0, y1=0, x2=1, y2=0)
    art.filled(shape, fill, body["outline"], 4)
    art.highlight(70, 70, 20, 9, rotation=-60)
    # The collar the jug stands in.
    art.rounded_rect(44, 6, width - 88, 34, "steel", radius=12)
    art.raw(f'<rect x="56" y="14" width="{width - 112}" height="6" rx="3" fill="{collar["light"]}"/>')
    # Rubber feet.
    for x in (44, width - 84):
        art.rounded_rect(x, height - 22, 40, 16, "steel", radius=8)
    return art


def eyes(closed):
    width, height = EYES_SIZE
    art = Art(width, height)
    art.eyes(width / 2, height / 2, 64, 24, closed=closed)
    art.cheeks(width / 2, height / 2 + 16, 104, 11)
    return art


def rumble():
    """Little motion marks on both sides of the base."""
    width, height = BASE_SIZE[0] + 80, 120
    art = Art(width, height)
    ink = swatch("mint")["outline"]
    for side in (-1, 1):
        x = width / 2 + side * (width / 2 - 22)
        for index, y in enumerate((30, 60, 90)):
            bend = side * (10 + 4 * (index % 2))
            art.stroke(f"M {x} {y - 14} Q {x + bend} {y} {x} {y + 14}", ink, 5)
    return art


def jug_outline(art):
    """The jug's body path with its spout on the upper right (artboard coordinates)."""
    left, top, right, bottom = JUG_BODY
    return (f"M {left} {top + 12} L {right - 6} {top + 12} Q {right + 30} {top - 4} {right + 30} {top + 6} "
            f"Q {right + 20} {top + 24} {right} {top + 42} L {right} {bottom - 24} Q {right} {bottom} "
            f"{right - 24} {bottom} L {left + 24} {bottom} Q {left} {bottom} {left} {bottom - 24} Z")


def handle_path():
    left, top, _, bottom = JUG_BODY
    return (f"M {left + 2} {top + 60} Q {left - 62} {top + 56} {left - 62} {(top + bottom) / 2} "
            f"Q {left - 62} {bottom - 70} {left + 2} {bottom - 74}")


def jug_back():
    width, height = JUG_SIZE
    art = Art(width, height)
    art.filled(jug_outline(art), GLASS, None, opacity=0.55)
    return art


def jug_front():
    width, height = JUG_SIZE
    art = Art(width, height)
    left, top, right, bottom = JUG_BODY
    art.stroke(handle_path(), GLASS_EDGE, 26)
    art.stroke(handle_path(), ICE["light"], 16)
    art.filled(jug_outline(art), WHITE, GLASS_EDGE, 5, opacity=0.12)
    # Level marks and two long gloss streaks.
    for index in range(4):
        y = bottom - 60 - index * 50
        art.stroke(f"M {right - 34} {y} L {right - 14} {y}", GLASS_EDGE, 4, opacity=0.7)
    art.stroke(f"M {left + 22} {top + 40} L {left + 22} {bottom - 40}", WHITE, 10, opacity=0.75)
    art.stroke(f"M {left + 42} {top + 60} L {left + 42} {top + 120}", WHITE, 6, opacity=0.6)
    return art


def blade():
    art = Art(130, 40)
    steel = swatch("steel")
    art.path("M 14 18 Q 40 4 64 18 Q 88 32 116 18 Q 92 36 64 22 Q 38 8 14 18 Z", "steel")
    art.circle(65, 20, 9, "steel")
    art.raw(f'<circle cx="62" cy="17" r="3" fill="{steel["light"]}"/>')
    return art


def liquid(colours, top_wave=10, bubbles=0, swirl=False, frost=False, ice_bits=False):
    width, height = LIQUID_SIZE
    art = Art(width, height)
    fill = art.linear_gradient([(0, colours[0]), (1, colours[1])])
    art.filled(_liquid_path(width, height, top_wave), fill, colours[2], 4)
    for index in range(bubbles):
        x = 24 + (index * 53) % (width - 48)
        y = 40 + (index * 71) % (height - 80)
        art.raw(f'<circle cx="{x}" cy="{y}" r="{5 + index % 3 * 2}" fill="{WHITE}" fill-opacity="0.55"/>')
    if swirl:
        # A band of whipped foam on the top of the shake.
        foam = "M 4 30 " + " ".join(f"Q {14 + index * 30} {18 + (index % 2) * 6} {28 + index * 30} 30"
                                    for index in range(6)) + f" L {width - 4} 44 Q {width / 2} 56 4 44 Z"
        art.filled(foam, "#fff2f5", colours[2], 3)
        art.stroke(f"M 30 {height * 0.45} Q 94 {height * 0.35} 158 {height * 0.45}", WHITE, 5, opacity=0.5)
    if frost:
        for index in range(7):
            x = 22 + (index * 41) % (width - 44)
            y = 30 + (index * 67) % (height - 60)
            art.raw(f'<path d="{sparkle_path(x, y, 11, 0.25)}" fill="{WHITE}" fill-opacity="0.85"/>')
    if ice_bits:
        for index in range(6):
            x = 26 + (index * 37) % (width - 52)
            y = 50 + (index * 59) % (height - 100)
            art.raw(f'<rect x="{x}" y="{y}" width="16" height="14" rx="4" fill="{ICE["light"]}" '
                    f'stroke="{ICE["outline"]}" stroke-width="2" fill-opacity="0.9"/>')
    art.highlight(34, 60, 10, 28, rotation=0)
    return art


def ice_cube(size=None):
    size = size or ICE_SIZE
    art = Art(size, size)
    m = 5
    art.rounded_rect(m, m, size - 2 * m, size - 2 * m, "sky", radius=size * 0.22)
    art.raw(f'<path d="M {m + 8} {size * 0.62} L {m + 8} {m + 12} Q {m + 8} {m + 8} {m + 12} {m + 8} '
            f'L {size * 0.62} {m + 8}" fill="none" stroke="{WHITE}" stroke-width="{size * 0.09:.1f}" '
            f'stroke-linecap="round" opacity="0.9"/>')
    return art


def swirl():
    art = Art(170, 200)
    for index in range(3):
        y = 40 + index * 58
        art.stroke(f"M 20 {y} Q 85 {y + 36} 150 {y - 6}", WHITE, 8, opacity=0.7)
    return art


def frost():
    width, height = JUG_SIZE
    art = Art(width, height)
    left, top, right, bottom = JUG_BODY
    corners = [(left + 24, top + 44), (right - 22, top + 60), (left + 30, bottom - 30), (right - 28, bottom - 40),
               ((left + right) / 2, top + 34)]
    for x, y in corners:
        art.raw(f'<path d="{sparkle_path(x, y, 22, 0.22)}" fill="{WHITE}" fill-opacity="0.9"/>')
        art.raw(f'<path d="{sparkle_path(x, y, 14, 0.22)}" fill="{WHITE}" fill-opacity="0.9" '
                f'transform="rotate(45 {x} {y})"/>')
    art.stroke(f"M {left + 6} {top + 20} Q {(left + right) / 2} {top + 44} {right - 6} {top + 20}", WHITE, 10,
               opacity=0.8)
    return art


def lid():
    width, height = LID_SIZE
    art = Art(width, height)
    cap = swatch("strawberry")
    art.rounded_rect(width / 2 - 26, 4, 52, 26, "strawberry", radius=12)
    fill = art.linear_gradient([(0, cap["light"]), (1, cap["shade"])])
    art.filled(f"M 8 {height - 8} Q 8 22 {width / 2} 22 Q {width - 8} 22 {width - 8} {height - 8} Z", fill,
               cap["outline"], 4)
    art.rounded_rect(2, height - 20, width - 4, 16, "cherry", radius=8)
    art.highlight(width * 0.3, 34, 24, 6, rotation=-8)
    return art


def sparkle():
    art = Art(60, 60)
    art.raw(f'<path d="{sparkle_path(30, 30, 26, 0.2)}" fill="#fff6b0" stroke="#e0b340" stroke-width="3" '
            f'stroke-linejoin="round"/>')
    return art


def button(on):
    size = BUTTON_SIZE
    art = Art(size, size)
    centre = size / 2
    face = swatch("cherry" if on else "strawberry")
    lip = swatch("cherry")["outline"]
    art.raw(f'<circle cx="{centre}" cy="{centre + 5}" r="{centre - 4}" fill="{lip}"/>')
    y = centre + (4 if on else -3)
    glow = [(0, "#fff3a6"), (0.6, face["fill"]), (1, face["shade"])] if on else \
        [(0, face["light"]), (0.7, face["fill"]), (1, face["shade"])]
    fill = art.radial_gradient(glow, cx=0.42, cy=0.38, r=0.7)
    art.raw(f'<circle cx="{centre}" cy="{y}" r="{centre - 10}" fill="{fill}" stroke="{face["outline"]}" '
            f'stroke-width="4"/>')
    # The power sign.
    ring = centre * 0.42
    art.stroke(f"M {centre - ring * 0.7} {y - ring * 0.7} A {ring} {ring} 0 1 0 {centre + ring * 0.7} "
               f"{y - ring * 0.7}", WHITE, 8)
    art.stroke(f"M {centre} {y - ring * 1.15} L {centre} {y - ring * 0.1}", WHITE, 8)
    art.highlight(centre - 18, y - 22, 12, 6)
    return art


def glow():
    art = Art(150, 150)
    fill = art.radial_gradient([(0.55, "#fff3a6", 0), (0.75, "#fff3a6", 0.9), (1, "#fff3a6", 0)])
    art.raw(f'<circle cx="75" cy="75" r="74" fill="{fill}"/>')
    return art


def ice_bowl():
    art = Art(160, 120)
    for index, (x, y) in enumerate([(40, 30), (70, 22), (100, 30), (56, 8), (86, 6)]):
        art.raw(f'<g transform="translate({x - 22} {y}) rotate({(index * 23) % 40 - 20} 22 22)">')
        art.elements.extend(ice_cube(44).elements)
        art.raw("</g>")
    bowl = swatch("blueberry")
    fill = art.linear_gradient([(0, bowl["light"]), (1, bowl["shade"])])
    art.filled("M 6 54 L 154 54 Q 150 112 80 114 Q 10 112 6 54 Z", fill, bowl["outline"], 4)
    art.rounded_rect(2, 48, 156, 14, "blueberry", radius=7)
    for x in (44, 80, 116):
        art.raw(f'<circle cx="{x}" cy="86" r="7" fill="{WHITE}" fill-opacity="0.8"/>')
    return art


def mix_jug():
    """A pink pitcher of strawberry milkshake mix with a strawberry on its label."""
    art = Art(130, 170)
    pink = swatch("strawberry")
    art.stroke("M 104 50 Q 128 52 126 86 Q 124 116 102 118", pink["outline"], 16)
    art.stroke("M 104 50 Q 128 52 126 86 Q 124 116 102 118", pink["light"], 8)
    fill = art.linear_gradient([(0, pink["light"]), (1, pink["fill"])])
    art.filled("M 14 26 L 8 10 Q 30 18 40 22 L 96 22 Q 106 22 106 34 L 110 148 Q 110 164 94 164 "
               "L 30 164 Q 14 164 14 148 Z", fill, pink["outline"], 4)
    art.rounded_rect(26, 70, 72, 60, "cream", radius=16)
    art.path("M 62 86 Q 80 84 78 102 Q 74 118 62 122 Q 50 118 46 102 Q 44 84 62 86 Z", "cherry")
    art.path("M 52 86 Q 62 76 72 86 Q 62 92 52 86 Z", "apple")
    for x, y in ((56, 98), (68, 96), (62, 108)):
        art.raw(f'<circle cx="{x}" cy="{y}" r="2.2" fill="#fff6b0"/>')
    art.highlight(32, 50, 8, 18, rotation=0)
    return art


DROP_SCALE = 1.7  # the drops are drawn at 0.1 to 1 times this size


def drop():
    art = Art(44 * DROP_SCALE, 56 * DROP_SCALE)
    art.begin_group(f"scale({DROP_SCALE})")
    art.path("M 22 4 Q 40 30 38 38 Q 36 52 22 52 Q 8 52 6 38 Q 4 30 22 4 Z", "strawberry")
    art.highlight(16, 36, 5, 8, rotation=-20)
    return art.end_group()


def splat():
    art = Art(80 * DROP_SCALE, 50 * DROP_SCALE)
    art.begin_group(f"scale({DROP_SCALE})")
    art.path("M 10 36 Q 4 24 18 24 Q 20 10 34 16 Q 42 4 52 16 Q 68 10 66 26 Q 78 30 70 40 "
             "Q 40 50 10 36 Z", "strawberry")
    art.raw(f'<circle cx="6" cy="14" r="4" fill="{PINK["fill"]}"/><circle cx="74" cy="12" r="5" '
            f'fill="{PINK["fill"]}"/>')
    return art.end_group()


def particle_blob(colour):
    art = Art(32, 32)
    art.raw(f'<circle cx="16" cy="16" r="14" fill="{colour}"/>')
    art.raw('<circle cx="11" cy="11" r="4" fill="#ffffff" fill-opacity="0.7"/>')
    return art


def sticker_card():
    """The picture shown where a sprite frame is missing: a plain cream sticker backing."""
    art = Art(96, 96)
    art.rounded_rect(6, 6, 84, 84, "cream", radius=20)
    art.raw(f'<rect x="18" y="18" width="60" height="60" rx="12" fill="none" stroke="{swatch("cream")["outline"]}" '
            f'stroke-width="3" stroke-dasharray="8 7" stroke-opacity="0.6"/>')
    return art


def pictures():
    return {
        "bingshaji": {
            "base": base(), "eyes_open": eyes(False), "eyes_happy": eyes(True), "rumble": rumble(),
            "jug_back": jug_back(), "jug_front": jug_front(), "blade": blade(), "lid": lid(),
            "mix_milk": liquid([PINK["light"], PINK["fill"], PINK["outline"]], bubbles=5),
            "shake_runny": liquid(["#ffe3ea", "#ffc4d2", PINK["outline"]], top_wave=4, bubbles=9),
            "shake_smooth": liquid([PINK["fill"], PINK["shade"], PINK["outline"]], top_wave=16, swirl=True),
            "shake_frozen": liquid(["#f6ecff", "#e3c4f5", swatch("lilac")["outline"]], top_wave=20, frost=True,
                                   ice_bits=True),
            "ice": ice_cube(), "swirl": swirl(), "frost": frost(), "sparkle": sparkle(),
        },
        "bingshaji_anniu": {"button_off": button(False), "button_on": button(True), "glow": glow()},
        "bingshaji_daocailiao": {"ice_bowl": ice_bowl(), "mix_jug": mix_jug()},
        "bingshaji_jianchu": {"drop": drop(), "splat": splat()},
        "fallback": {"sticker_card": sticker_card()},
        "particles": {"milkshake_blob": particle_blob(PINK["shade"]), "ice_bit": ice_cube(28)},
    }


def main():
    save_folders(HERE, pictures())
    return 0


if __name__ == "__main__":
    sys.exit(main())
