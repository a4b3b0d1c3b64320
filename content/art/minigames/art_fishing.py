"""The fishing game: the sea with its sandy bed and weed, the sky with the sun, the boat with a
little fisher holding the rod (its tip and the bucket sit where the game hangs the rope and
drops the catch), the hook, the nine fish (three time-losing grumps, two clock fish that give
time back), the red flash of a bad catch, the "+5s" ... "-10s" tags, the blinking plus and
minus signs of the time fish, the rope's strand and the bubble of the sea's particles."""

import random

from art_cards import _fish
from kit import INK, WHITE, Art
from palette import swatch

WIDTH = 640
SEA_HEIGHT = 700
SKY_HEIGHT = 300
BOAT_SIZE = (260, 200)
ROD_TIP = (5, 165)  # from the boat's lower-left corner, y up
BUCKET = (188, 88)
SEED = 24


def _sea():
    art = Art(WIDTH, SEA_HEIGHT)
    water = art.linear_gradient([(0, "#7fd0f0"), (0.6, "#4aa3d8"), (1, "#2f7fbf")])
    art.raw(f'<rect y="14" width="{WIDTH}" height="{SEA_HEIGHT - 14}" fill="{water}"/>')
    wave = swatch("sky")
    d = f"M 0 {SEA_HEIGHT} L 0 18" + "".join(f" Q {x + 20} 0 {x + 40} 18" for x in range(0, WIDTH, 40))
    art.raw(f'<path d="{d} L {WIDTH} {SEA_HEIGHT} Z" fill="none" stroke="{wave["light"]}" stroke-width="6"/>')
    shapes = random.Random(SEED)
    for _ in range(14):
        x, y = shapes.uniform(20, 620), shapes.uniform(80, 560)
        art.raw(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{shapes.uniform(30, 70):.1f}" ry="4" '
                f'fill="{WHITE}" fill-opacity="0.12"/>')
    weed = swatch("mint")
    for x in (40, 120, 470, 590):
        d = f"M {x} {SEA_HEIGHT} Q {x - 24} {SEA_HEIGHT - 60} {x} {SEA_HEIGHT - 110} Q {x + 22} {SEA_HEIGHT - 150} {x + 4} {SEA_HEIGHT - 190}"
        art.stroke(d, weed["outline"], 16)
        art.stroke(d, weed["fill"], 10)
    return art


def _seabed():
    art = Art(WIDTH, 90)
    sand = swatch("banana")
    d = "M 0 90 L 0 30" + "".join(f" Q {x + 40} {10 + (x // 80) % 2 * 16} {x + 80} 30" for x in range(0, WIDTH, 80))
    art.filled(d + f" L {WIDTH} 90 Z", sand["fill"], sand["outline"], 4)
    for x, colour in ((90, "strawberry"), (300, "peach"), (520, "lilac")):
        shell = swatch(colour)
        art.raw(f'<path d="M {x - 16} 64 Q {x} 36 {x + 16} 64 Z" fill="{shell["fill"]}" stroke="{shell["outline"]}" '
                f'stroke-width="3"/>')
    for x in (200, 420, 610):
        art.star(x, 62, 14, "orange")
    return art


def _sky():
    art = Art(WIDTH, SKY_HEIGHT)
    sky = art.linear_gradient([(0, "#8fcfff"), (1, "#e3f5ff")])
    art.raw(f'<rect width="{WIDTH}" height="{SKY_HEIGHT}" fill="{sky}"/>')
    sun = swatch("banana")
    art.raw(f'<circle cx="90" cy="150" r="44" fill="{sun["fill"]}" stroke="{sun["outline"]}" stroke-width="4"/>')
    art.smile(90, 160, 30)
    art.eyes(90, 140, 30, 8, closed=True)
    for cx, cy in ((250, 170), (460, 120)):
        for dx, dy, r in ((-34, 6, 22), (-8, -6, 28), (22, 2, 24)):
            art.raw(f'<circle cx="{cx + dx}" cy="{cy + dy}" r="{r + 4}" fill="#9ec8e6"/>')
        for dx, dy, r in ((-34, 6, 22), (-8, -6, 28), (22, 2, 24)):
            art.raw(f'<circle cx="{cx + dx}" cy="{cy + dy}" r="{r}" fill="{WHITE}"/>')
    return art


def _boat():
    width, height = BOAT_SIZE
    art = Art(width, height)
    tip_x, tip_y = ROD_TIP[0], height - ROD_TIP[1]
    # The fisher, a round little bear with a sun hat, holding the rod out to the left.
    fur, hat = swatch("cocoa"), swatch("lemon")
    art.raw(f'<circle cx="130" cy="92" r="30" fill="{fur["fill"]}" stroke="{fur["outline"]}" stroke-width="4"/>')
    art.eyes(130, 90, 20, 7)
    art.smile(130, 104, 14)
    art.raw(f'<ellipse cx="130" cy="64" rx="44" ry="9" fill="{hat["fill"]}" stroke="{hat["outline"]}" stroke-width="4"/>')
    art.raw(f'<path d="M 108 64 Q 130 26 152 64 Z" fill="{hat["fill"]}" stroke="{hat["outline"]}" stroke-width="4"/>')
    rod = swatch("orange")
    art.stroke(f"M 112 132 L {tip_x + 3} {tip_y}", rod["outline"], 8)
    art.stroke(f"M 112 132 L {tip_x + 3} {tip_y}", rod["fill"], 4)
    art.raw(f'<circle cx="106" cy="128" r="9" fill="{fur["fill"]}" stroke="{fur["outline"]}" stroke-width="3"/>')
    # The bucket the catch lands in.
    bucket = swatch("sky")
    bx, by = BUCKET[0], height - BUCKET[1]
    art.filled(f"M {bx - 24} {by - 8} L {bx + 24} {by - 8} L {bx + 18} {by + 34} L {bx - 18} {by + 34} Z",
               bucket["fill"], bucket["outline"], 4)
    art.raw(f'<ellipse cx="{bx}" cy="{by - 8}" rx="24" ry="6" fill="{bucket["shade"]}" stroke="{bucket["outline"]}" '
            f'stroke-width="3"/>')
    wood = swatch("strawberry")
    art.filled(f"M 6 132 L {width - 6} 132 Q {width - 30} {height - 8} {width / 2} {height - 6} "
               f"Q 30 {height - 8} 6 132 Z", wood["fill"], wood["outline"], 5)
    art.raw(f'<rect x="20" y="146" width="{width - 40}" height="10" rx="5" fill="{WHITE}" fill-opacity="0.7"/>')
    return art


def _hook():
    art = Art(30, 52)
    metal = swatch("steel")
    art.raw(f'<circle cx="15" cy="6" r="4" fill="none" stroke="{metal["outline"]}" stroke-width="3"/>')
    d = "M 15 10 L 15 38 Q 15 48 8 46 Q 2 44 3 36"
    art.stroke(d, metal["outline"], 7)
    art.stroke(d, metal["fill"], 3)
    art.filled("M 0 38 L 3 30 L 7 37 Z", metal["fill"], metal["outline"], 2)
    return art


def _plain_fish(colour, size, grumpy=False, crown=False, clock=False):
    width, height = size
    art = Art(width, height)
    scale = min(width / 130, height / 64)
    cx, cy = width / 2 - 10 * scale, height / 2
    _fish(art, cx, cy, scale, colour)
    if grumpy:
        art.stroke(f"M {cx - 32 * scale} {cy - 20 * scale} L {cx - 12 * scale} {cy - 12 * scale}", INK, 4 * scale)
        art.filled(f"M {cx + 2 * scale} {cy - 26 * scale} L {cx + 10 * scale} {cy - 34 * scale} "
                   f"L {cx + 18 * scale} {cy - 26 * scale} Z", swatch(colour)["shade"], swatch(colour)["outline"], 3)
    if crown:
        art.star(cx - 4 * scale, cy - 30 * scale, 12 * scale, "banana")
    if clock:
        face = swatch("cream")
        art.raw(f'<circle cx="{cx + 12 * scale}" cy="{cy}" r="{13 * scale}" fill="{face["fill"]}" '
                f'stroke="{face["outline"]}" stroke-width="3"/>')
        art.stroke(f"M {cx + 12 * scale} {cy} L {cx + 12 * scale} {cy - 8 * scale} M {cx + 12 * scale} {cy} "
                   f"L {cx + 18 * scale} {cy + 3 * scale}", INK, 2.5)
    return art


def _crab():
    art = Art(120, 80)
    shell = swatch("cherry")
    for side in (-1, 1):
        art.stroke(f"M {60 + side * 30} 50 L {60 + side * 52} 64", shell["outline"], 6)
        art.raw(f'<circle cx="{60 + side * 44}" cy="22" r="13" fill="{shell["fill"]}" stroke="{shell["outline"]}" '
                f'stroke-width="4"/>')
        art.stroke(f"M {60 + side * 22} 36 L {60 + side * 38} 28", shell["outline"], 5)
    art.raw(f'<ellipse cx="60" cy="48" rx="36" ry="24" fill="{shell["fill"]}" stroke="{shell["outline"]}" '
            f'stroke-width="4"/>')
    art.eyes(60, 42, 22, 8)
    art.smile(60, 56, 14)
    return art


def _octopus():
    art = Art(100, 96)
    body = swatch("grape")
    for index in range(5):
        x = 22 + index * 14
        art.stroke(f"M {x} 54 Q {x - 8} 76 {x + 4} 90", body["outline"], 10)
        art.stroke(f"M {x} 54 Q {x - 8} 76 {x + 4} 90", body["fill"], 5)
    art.raw(f'<ellipse cx="50" cy="38" rx="34" ry="30" fill="{body["fill"]}" stroke="{body["outline"]}" '
            f'stroke-width="4"/>')
    art.eyes(50, 36, 24, 8)
    art.cheeks(50, 48, 40, 5)
    art.smile(50, 50, 12)
    return art


def _flash():
    art = Art(64, 96)
    red = art.radial_gradient([(0, "#ff5a5a", 0.0), (0.7, "#ff3030", 0.25), (1, "#e01010", 0.7)])
    art.raw(f'<rect width="64" height="96" fill="{red}"/>')
    return art


def _seconds(text, colour):
    art = Art(40 + 26 * len(text), 60)
    art.letter(art.width / 2, 44, text, 38, colour)
    return art


def _sign(plus, step):
    """One frame of the blinking sign a time fish carries."""
    art = Art(40, 40)
    colours = swatch("apple" if plus else "cherry")
    radius = (12, 14, 16, 14)[step]
    art.raw(f'<circle cx="20" cy="20" r="{radius}" fill="{colours["fill"]}" stroke="{colours["outline"]}" '
            f'stroke-width="3"/>')
    bar = radius * 0.6
    art.stroke(f"M {20 - bar} 20 L {20 + bar} 20", WHITE, 4)
    if plus:
        art.stroke(f"M 20 {20 - bar} L 20 {20 + bar}", WHITE, 4)
    return art


def _strand():
    art = Art(8, 2)
    art.raw(f'<rect width="8" height="2" fill="{WHITE}"/>')
    return art


def _bubble():
    art = Art(32, 32)
    art.raw(f'<circle cx="16" cy="16" r="13" fill="{WHITE}" fill-opacity="0.25" stroke="{WHITE}" stroke-width="3"/>')
    art.raw(f'<circle cx="11" cy="11" r="3" fill="{WHITE}"/>')
    return art


def pictures():
    frames = {
        "fishing_ani_fiah_01": _plain_fish("sky", (130, 64)),
        "fishing_ani_fiah_02": _plain_fish("orange", (100, 50)),
        "fishing_ani_fiah_03": _crab(),
        "fishing_ani_fiah_04": _plain_fish("steel", (130, 70), grumpy=True),
        "fishing_ani_fiah_05": _plain_fish("grape", (110, 60), grumpy=True),
        "fishing_ani_fiah_06": _plain_fish("apple", (130, 66), clock=True),
        "fishing_ani_fiah_07": _plain_fish("mint", (110, 56), clock=True),
        "fishing_ani_fiah_08": _octopus(),
        "fishing_ani_fiah_09": _plain_fish("banana", (120, 60), crown=True),
        "fishing_ani_chuang": _boat(),
        "fishing_ani_hook": _hook(),
        "fish_attack_effect": _flash(),
        "fish_sub_5s": _seconds("-5s", "cherry"),
        "fish_sub_10s": _seconds("-10s", "cherry"),
        "fish_add_5s": _seconds("+5s", "apple"),
        "fish_add_10s": _seconds("+10s", "apple"),
    }
    for step in range(4):
        frames[f"fish_ani_zengyi_{step + 1:02d}"] = _sign(True, step)
        frames[f"fish_ani_jianyi_{step + 1:02d}"] = _sign(False, step)
    field = {"fish_sea": _sea(), "fish_seabed": _seabed(), "fish_sky": _sky(), "fishrope": _strand(),
             "fish_bubble": _bubble()}
    return {"fishing_frames": frames, "fishing": field}
