#!/usr/bin/env python3
"""Writes the SVG sources and particle descriptions of the jam steps into the folders beside
this script: the kitchen table, the jam bowl, the step buttons, the pools the ingredients
pour into the bowl, the batter and its swirl, one fruit piece per jam flavour (dropped into
the bowl and stirred in) and the splashes of the two stirring tools, in each jam's colour.
Run it after changing a drawing; the output is the same every run.

    python3 content/art/jam/draw.py"""

import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "front"))

from kit import WHITE, Art, save_folders  # noqa: E402
from palette import swatch  # noqa: E402

PARTICLES = os.path.join(HERE, "..", "..", "particles")

BOWL_WIDTH, BOWL_HEIGHT = 440, 240
RIM_CY, RIM_RX, RIM_RY = 52, 204, 42  # the bowl's opening, in picture points (y down)

# Jam types 1..8: the fruit's name in the content and the jam's colour.
FLAVOURS = [
    (1, "xiangyu", "#b98fd6"), (2, "putao", "#9a5fc9"), (3, "qiaokeli", "#9a6a4f"),
    (4, "xiangjiao", "#ffd94f"), (5, "lanmei", "#6f7fe0"), (6, "chengzi", "#ff9c3a"),
    (7, "caomei", "#f25e7d"), (8, "mangguo", "#ffb52e"),
]


def kitchen():
    """The table in front of a tiled wall, drawn with bleed around the design area."""
    width, height = 720, 1315
    art = Art(width, height)
    wall = swatch("mint")
    art.raw(f'<rect x="0" y="0" width="{width}" height="{height}" fill="{wall["light"]}"/>')
    for row in range(0, 760, 80):
        for column in range(0, width, 80):
            offset = 40 if (row // 80) % 2 else 0
            art.raw(f'<rect x="{column + offset - 36}" y="{row + 4}" width="72" height="72" rx="14" '
                    f'fill="{wall["fill"]}" fill-opacity="0.55"/>')
    art.raw(f'<rect x="0" y="700" width="{width}" height="40" fill="{swatch("peach")["shade"]}"/>')
    table = swatch("peach")
    art.filled(f"M 0 730 L {width} 730 L {width} {height} L 0 {height} Z",
               art.linear_gradient([(0, table["light"]), (1, table["fill"])]), table["outline"], 4)
    for x in range(-40, width, 120):
        art.stroke(f"M {x} 760 Q {x + 40} 1000 {x + 10} {height}", table["shade"], 5, opacity=0.5)
    art.highlight(150, 780, 120, 14, rotation=0)
    return art


def bowl():
    """The big mixing bowl, seen from above the front: the inside shows through the rim."""
    art = Art(BOWL_WIDTH, BOWL_HEIGHT)
    body = swatch("sky")
    cx = BOWL_WIDTH / 2
    art.ground_shadow(cx, BOWL_HEIGHT - 12, 150, 12)
    outside = (f"M {cx - RIM_RX} {RIM_CY} C {cx - RIM_RX + 6} 150 {cx - 120} {BOWL_HEIGHT - 20} {cx} {BOWL_HEIGHT - 18} "
               f"C {cx + 120} {BOWL_HEIGHT - 20} {cx + RIM_RX - 6} 150 {cx + RIM_RX} {RIM_CY} Z")
    art.filled(outside, art.linear_gradient([(0, body["light"]), (0.5, body["fill"]), (1, body["shade"])],
                                            x2=1, y2=0), body["outline"], 4)
    art.highlight(cx - 130, 110, 26, 12, rotation=-50)
    art.raw(f'<ellipse cx="{cx}" cy="{RIM_CY}" rx="{RIM_RX}" ry="{RIM_RY}" fill="{WHITE}"/>')
    art.raw(f'<ellipse cx="{cx}" cy="{RIM_CY + 6}" rx="{RIM_RX - 14}" ry="{RIM_RY - 8}" fill="{body["light"]}"/>')
    art.raw(f'<ellipse cx="{cx}" cy="{RIM_CY}" rx="{RIM_RX}" ry="{RIM_RY}" fill="none" stroke="{body["outline"]}" '
            f'stroke-width="4"/>')
    art.raw(f'<rect x="{cx - 60}" y="150" width="120" height="10" rx="5" fill="{WHITE}" fill-opacity="0.6"/>')
    return art


def pool(colour, opacity=1.0, rx=RIM_RX - 22, ry=RIM_RY - 12):
    """A round layer of liquid lying in the bowl, drawn flat as the rim."""
    art = Art(2 * rx + 8, 2 * ry + 8)
    colours = swatch(colour)
    art.begin_group(opacity=opacity)
    art.raw(f'<ellipse cx="{rx + 4}" cy="{ry + 4}" rx="{rx}" ry="{ry}" fill="{colours["fill"]}" '
            f'stroke="{colours["outline"]}" stroke-width="3"/>')
    art.raw(f'<ellipse cx="{rx - 30}" cy="{ry - 6}" rx="{rx * 0.4}" ry="{ry * 0.25}" fill="{WHITE}" fill-opacity="0.45"/>')
    art.end_group()
    return art


def ripple():
    art = Art(200, 60)
    art.raw(f'<ellipse cx="100" cy="30" rx="92" ry="24" fill="none" stroke="{WHITE}" stroke-width="6" '
            f'stroke-opacity="0.8"/>')
    return art


def specks():
    """Cinnamon-brown spice dusted on the surface."""
    art = Art(300, 70)
    colours = swatch("cocoa")
    for index in range(28):
        angle = index * 2.399
        radius = 0.2 + 0.8 * ((index * 37) % 100) / 100
        x = 150 + math.cos(angle) * 130 * radius
        y = 35 + math.sin(angle) * 28 * radius
        art.raw(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{3 + index % 3}" fill="{colours["outline"]}"/>')
    return art


def batter_surface():
    """The batter's top, white so that each jam's colour tints it."""
    art = Art(2 * (RIM_RX - 20) + 8, 2 * (RIM_RY - 10) + 8)
    rx, ry = RIM_RX - 20, RIM_RY - 10
    art.raw(f'<ellipse cx="{rx + 4}" cy="{ry + 4}" rx="{rx}" ry="{ry}" fill="#ffffff" stroke="#8a8a8a" stroke-width="3"/>')
    art.raw(f'<ellipse cx="{rx - 40}" cy="{ry - 4}" rx="{rx * 0.35}" ry="{ry * 0.25}" fill="#ffffff"/>')
    return art


def swirl():
    """A spiral stirred into the batter, drawn flat as the rim."""
    art = Art(300, 300)
    points = []
    for step in range(120):
        angle = step * 0.16
        radius = 12 + step * 1.15
        points.append(f"{150 + math.cos(angle) * radius:.1f} {150 + math.sin(angle) * radius:.1f}")
    art.stroke("M " + " L ".join(points), "#ffffff", 10, opacity=0.75)
    return art


def fruit_piece(name):
    """A bite-sized piece of the jam's fruit, recognisable on its own."""
    art = Art(72, 72)
    if name == "xiangyu":
        art.rounded_rect(14, 14, 44, 44, "lilac", radius=10)
        for x, y in ((26, 28), (44, 34), (32, 46)):
            art.raw(f'<circle cx="{x}" cy="{y}" r="3" fill="{swatch("grape")["outline"]}" fill-opacity="0.5"/>')
    elif name == "putao":
        for x, y in ((26, 30), (46, 30), (36, 48)):
            art.blob_circle(x, y, 14, "grape")
        art.path("M 36 16 Q 40 6 48 6", "apple")
    elif name == "qiaokeli":
        art.path("M 14 22 L 50 12 L 60 46 L 24 58 Z", "cocoa")
        art.raw(f'<path d="M 24 28 L 48 21" stroke="{swatch("cocoa")["light"]}" stroke-width="4" stroke-linecap="round"/>')
    elif name == "xiangjiao":
        art.circle(36, 36, 24, "banana")
        art.raw(f'<circle cx="36" cy="36" r="14" fill="{swatch("lemon")["fill"]}"/>')
        for index in range(5):
            angle = index * 2 * math.pi / 5
            art.raw(f'<circle cx="{36 + math.cos(angle) * 7:.1f}" cy="{36 + math.sin(angle) * 7:.1f}" r="2" '
                    f'fill="{swatch("cocoa")["outline"]}"/>')
    elif name == "lanmei":
        art.blob_circle(36, 38, 24, "blueberry")
        art.path("M 28 18 L 36 24 L 44 18 L 40 14 L 32 14 Z", "blueberry")
    elif name == "chengzi":
        art.path("M 10 48 A 28 28 0 0 1 62 48 Z", "orange")
        art.raw(f'<path d="M 18 46 A 19 19 0 0 1 54 46 Z" fill="{swatch("orange")["light"]}"/>')
        for angle in (200, 240, 300, 340):
            rad = math.radians(angle)
            art.raw(f'<path d="M 36 46 L {36 + math.cos(rad) * 17:.1f} {46 + math.sin(rad) * 17:.1f}" '
                    f'stroke="{swatch("orange")["shade"]}" stroke-width="2.5"/>')
    elif name == "caomei":
        art.path("M 36 64 C 14 50 10 30 18 22 C 26 16 46 16 54 22 C 62 30 58 50 36 64 Z", "strawberry")
        for x, y in ((28, 32), (44, 32), (36, 44), (30, 50), (42, 50)):
            art.raw(f'<ellipse cx="{x}" cy="{y}" rx="1.8" ry="2.6" fill="{swatch("lemon")["fill"]}"/>')
        art.path("M 22 20 L 30 12 L 36 18 L 42 12 L 50 20 Q 36 26 22 20 Z", "apple")
    elif name == "mangguo":
        art.rounded_rect(14, 16, 44, 40, "orange", radius=12)
        art.raw(f'<path d="M 24 24 L 48 48 M 48 24 L 24 48" stroke="{swatch("banana")["fill"]}" stroke-width="4" '
                f'stroke-linecap="round"/>')
    art.highlight(28, 24, 7, 4)
    return art


def drop():
    """A white drop, tinted by each splash's colour."""
    art = Art(32, 32)
    art.raw('<path d="M 16 3 C 22 12 27 18 27 22 A 11 11 0 0 1 5 22 C 5 18 10 12 16 3 Z" fill="#ffffff"/>')
    return art


def place_mat():
    """The round mat a stirring tool rests on."""
    art = Art(120, 60)
    art.ellipse(60, 30, 54, 24, "cream")
    return art


def star():
    art = Art(120, 120)
    art.star(60, 62, 54, "banana")
    return art


def buttons():
    """Return, next and OK: big round buttons with a white arrow or tick, and their pressed look."""
    shapes = {
        "return": ("orange", "M 62 36 L 38 56 L 62 76"),
        "next": ("mint", "M 42 36 L 66 56 L 42 76"),
        "ok": ("apple", "M 34 58 L 48 72 L 74 42"),
    }
    pictures = {}
    for name, (colour, mark) in shapes.items():
        for pressed in (False, True):
            art = Art(104, 112)
            art.button(4, 4, 96, 104, colour, pressed)
            art.begin_group(transform=f"translate(0 {8 if pressed else 0})")
            art.stroke(mark, WHITE, 12)
            art.end_group()
            pictures[f"jam_btn_{name}{'_pressed' if pressed else ''}"] = art
    return pictures


def splash(plist, colour, angle, speed, duration, count):
    return {
        "plist": plist, "texture": "art/jam/particles/drop.svg", "mode": "gravity",
        "maxParticles": count, "duration": duration, "lifespan": [0.6, 0.2],
        "angle": angle, "speed": speed, "gravity": [0, -700],
        "position": [0, 0], "positionVariance": [16, 6],
        "startSize": [22, 8], "finishSize": [10, 4],
        "startSpin": [0, 40], "endSpin": [0, 40],
        "startColor": colour + "ff", "startColorVariance": [0.04, 0.04, 0.04, 0], "finishColor": colour + "00",
        "blend": "normal",
    }


def particles():
    """Per jam flavour, n = 9 - type: the mixer's spray and the whisk's splash off each wall."""
    for jam_type, _, colour in FLAVOURS:
        n = 9 - jam_type
        files = {
            f"effect_jiaobanwusijian0{n}": splash(f"Particles/effect_jiaobanwusijian0{n}.plist", colour[1:],
                                                  [90, 60], [260, 80], -1, 40),
            f"effect_shoudongjiaobanwusijian_r0{n}": splash(
                f"Particles/effect_shoudongjiaobanwusijian_r0{n}.plist", colour[1:], [120, 20], [320, 60], 0.15, 14),
            f"effect_shoudongjiaobanwusijian_l0{n}": splash(
                f"Particles/effect_shoudongjiaobanwusijian_l0{n}.plist", colour[1:], [60, 20], [320, 60], 0.15, 14),
        }
        for name, description in files.items():
            with open(os.path.join(PARTICLES, f"{name}.json"), "w", encoding="utf-8") as file:
                json.dump(description, file, indent=2)
                file.write("\n")


CUT_WIDTH, CUT_HEIGHT = 320, 240
CUTS = (110, 210)  # the two cut lines, in picture points from the left

# Per fruit: its outline (lying on the board), its skin colour, the colour of its inside, and
# the details drawn over the skin.
WHOLE_FRUIT = {
    "xiangyu": ("M 40 130 C 40 60 110 40 170 44 C 240 48 290 80 288 132 C 286 190 220 212 160 210 "
                "C 90 208 40 190 40 130 Z", "cocoa", "#e6d2f5"),
    "putao": ("M 60 120 C 60 70 100 54 130 70 C 150 40 200 40 220 70 C 260 60 290 100 276 140 "
              "C 290 180 250 214 210 200 C 190 226 130 226 110 200 C 70 210 40 170 60 120 Z", "grape", "#d9f0b8"),
    "qiaokeli": ("M 36 70 Q 36 52 54 52 L 268 52 Q 286 52 286 70 L 286 180 Q 286 198 268 198 L 54 198 "
                 "Q 36 198 36 180 Z", "cocoa", "#8a5a40"),
    "xiangjiao": ("M 30 110 C 60 170 150 196 230 168 C 262 156 286 128 292 96 C 296 80 282 78 276 92 "
                  "C 262 124 220 140 170 140 C 110 140 66 120 44 96 C 34 88 24 96 30 110 Z", "banana", "#fff6d6"),
    "lanmei": ("M 64 128 C 64 66 110 36 164 36 C 220 36 266 70 266 128 C 266 186 220 218 164 218 "
               "C 108 218 64 186 64 128 Z", "blueberry", "#d6dcff"),
    "chengzi": ("M 60 128 C 60 68 106 34 164 34 C 222 34 268 68 268 128 C 268 188 222 220 164 220 "
                "C 106 220 60 188 60 128 Z", "orange", "#ffd7a6"),
    "caomei": ("M 44 120 C 44 70 90 52 140 58 C 200 64 270 96 290 124 C 270 152 200 182 140 190 "
               "C 90 196 44 170 44 120 Z", "strawberry", "#ffe0e6"),
    "mangguo": ("M 40 140 C 30 80 100 40 170 46 C 250 52 296 96 286 146 C 276 196 214 210 170 200 "
                "C 130 192 110 176 80 182 C 56 186 44 168 40 140 Z", "orange", "#ffe27a"),
}


def _fruit_details(art, name):
    if name == "xiangyu":
        for x in (90, 140, 190, 240):
            art.stroke(f"M {x} 56 Q {x + 14} 128 {x} 204", swatch("cocoa")["outline"], 4, opacity=0.5)
        art.path("M 286 120 C 300 100 312 96 316 88 C 318 108 306 128 288 140 Z", "apple")
    elif name == "putao":
        for x, y in ((100, 110), (150, 96), (200, 104), (240, 130), (130, 156), (180, 150), (220, 176), (160, 196)):
            art.blob_circle(x, y, 30, "grape")
        art.path("M 150 70 Q 156 34 176 22 Q 182 30 166 72 Z", "apple")
    elif name == "qiaokeli":
        for x in (107, 178, 249):
            art.stroke(f"M {x} 58 L {x} 192", swatch("cocoa")["shade"], 4)
        art.stroke("M 42 125 L 280 125", swatch("cocoa")["shade"], 4)
    elif name == "xiangjiao":
        art.stroke("M 60 130 C 120 170 200 172 262 130", swatch("banana")["outline"], 3, opacity=0.5)
        art.path("M 286 86 L 296 70 L 304 76 L 294 94 Z", "cocoa")
    elif name == "lanmei":
        art.path("M 150 46 L 164 62 L 178 46 L 184 58 L 172 74 L 156 74 L 144 58 Z", "blueberry")
    elif name == "chengzi":
        for x, y in ((110, 90), (200, 80), (230, 150), (120, 170), (170, 120)):
            art.raw(f'<circle cx="{x}" cy="{y}" r="3" fill="{swatch("orange")["shade"]}"/>')
        art.path("M 164 36 C 170 14 196 6 214 12 C 206 30 186 38 164 36 Z", "apple")
    elif name == "caomei":
        for x in range(90, 280, 34):
            for y in (92, 124, 156):
                if x < 250 or y == 124:
                    art.raw(f'<ellipse cx="{x + (y % 3) * 6}" cy="{y}" rx="3" ry="4.5" fill="{swatch("lemon")["fill"]}"/>')
        art.path("M 50 90 L 26 80 L 40 110 L 18 122 L 42 134 L 30 162 L 56 150 Q 40 120 50 90 Z", "apple")
    elif name == "mangguo":
        art.raw(f'<ellipse cx="110" cy="100" rx="50" ry="34" fill="{swatch("cherry")["fill"]}" fill-opacity="0.45"/>')
        art.path("M 60 100 C 40 70 50 50 70 44 C 76 64 72 84 60 100 Z", "apple")


def cut_piece(name, part):
    """One of the three pieces of the whole fruit, cut at the two lines; the cut faces show the
    fruit's inside."""
    outline, skin, inside = WHOLE_FRUIT[name]
    left, right = {"left": (0, CUTS[0]), "mid": CUTS, "right": (CUTS[1], CUT_WIDTH)}[part]
    art = Art(right - left, CUT_HEIGHT)
    art.definitions.append(f'<clipPath id="fruit"><path d="{outline}"/></clipPath>')
    art.begin_group(transform=f"translate({-left} 0)")
    art.ground_shadow(165, 222, 120, 10)
    art.path(outline, skin)
    _fruit_details(art, name)
    art.raw('<g clip-path="url(#fruit)">')
    art.highlight(110, 90, 28, 12)
    for edge in (left, right):
        if 0 < edge < CUT_WIDTH:
            art.raw(f'<rect x="{edge - 5}" y="0" width="10" height="{CUT_HEIGHT}" fill="{inside}"/>')
    art.raw("</g>")
    art.raw(f'<path d="{outline}" fill="none" stroke="{swatch(skin)["outline"]}" stroke-width="4" '
            f'stroke-linejoin="round"/>')
    art.end_group()
    return art


def knife(held):
    """A chef's knife pointing down: a round pink handle over a wide steel blade with a bright
    edge; held, the blade shines."""
    art = Art(64, 180)
    handle = swatch("strawberry")
    art.rounded_rect(18, 4, 28, 62, "strawberry", radius=12)
    for y in (22, 44):
        art.raw(f'<circle cx="32" cy="{y}" r="4" fill="{handle["light"]}"/>')
    art.rounded_rect(12, 62, 40, 12, "steel", radius=5)
    art.path("M 14 74 L 50 74 L 50 140 C 50 160 40 172 24 176 C 18 168 14 150 14 130 Z", "cloud")
    art.raw('<path d="M 16 80 L 16 130 C 16 150 20 164 24 172" fill="none" stroke="#ffffff" stroke-width="5" '
            'stroke-linecap="round"/>')
    if held:
        art.sparkle(38, 104, 12)
        art.sparkle(30, 146, 7)
    return art


def cut_line():
    """The dashed mark where a cut goes."""
    art = Art(24, 280)
    art.raw('<path d="M 12 8 L 12 272" stroke="#ffffff" stroke-width="10" stroke-linecap="round" '
            'stroke-dasharray="18 14"/>')
    art.raw(f'<path d="M 12 8 L 12 272" stroke="{swatch("cherry")["shade"]}" stroke-width="5" '
            'stroke-linecap="round" stroke-dasharray="18 14"/>')
    return art


def board():
    """The wooden chopping board the fruit lies on."""
    art = Art(400, 280)
    wood = swatch("peach")
    art.ground_shadow(200, 262, 180, 12)
    art.rounded_rect(8, 14, 384, 240, "peach", radius=36)
    for y in (70, 130, 190):
        art.stroke(f"M 40 {y} Q 200 {y + 12} 360 {y}", wood["shade"], 4, opacity=0.6)
    art.circle(360, 50, 12, "cream")
    return art


def pictures():
    return {
        "cutting": {"ui_item_dao_1": knife(False), "ani_item_dao_1": knife(True), "cut_line": cut_line(),
                    "cut_board": board()},
        "cut": {f"ui_item_{name}_{number}": cut_piece(name, part) for name in WHOLE_FRUIT
                for number, part in ((1, "left"), (2, "mid"), (3, "right"))},
        "kitchen": {"jam_bg": kitchen(), "jam_bowl_back": bowl(), "jam_welldone": star(),
                    "ani_item_diandong": place_mat(), "ani_item_shoudong": place_mat(), **buttons()},
        "tangyi_daocailiao": {"pool_water": pool("sky", 0.85), "pool_milk": pool("milk"), "spice": specks(),
                              "ripple": ripple()},
        "tangyi_jiaoban": {"batter": batter_surface(), "swirl": swirl()},
        "fruit": {f"ani_{name}": fruit_piece(name) for _, name, _ in FLAVOURS},
        "particles": {"drop": drop()},
    }


def main():
    save_folders(HERE, pictures())
    particles()
    return 0


if __name__ == "__main__":
    sys.exit(main())
