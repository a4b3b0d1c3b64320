"""The hit-the-mouse play field: a sky with a cheese moon over the mice's garden, a lawn, four
dirt paths, the fence with the four mouse holes at the top of the paths, the dashed line
where the hammer reaches, the hedge at the bottom the mice come out of, and the red "-2s",
"-5s" and "-10s" tags of an escape."""

import math
import random

from kit import WHITE, Art, sparkle_path
from palette import swatch

WIDTH = 640
SKY_HEIGHT = 340
FIELD_HEIGHT = 620  # the background height the climb is measured from
BOARD_SIZE = (600, 130)
LANE_CENTRES = (95, 245, 395, 545)  # hole centres: the board is 600 wide, centred
LANE_WIDTH = 96
PATHS_HEIGHT = 615  # from behind the holes to the bottom of the screen
SEED = 11


def _sky():
    art = Art(WIDTH, SKY_HEIGHT)
    sky = art.linear_gradient([(0, "#8fcfff"), (1, "#d9f1ff")])
    art.raw(f'<rect width="{WIDTH}" height="{SKY_HEIGHT}" fill="{sky}"/>')
    cheese = swatch("banana")
    art.raw(f'<circle cx="540" cy="200" r="46" fill="{cheese["fill"]}" stroke="{cheese["outline"]}" stroke-width="4"/>')
    for cx, cy, r in ((526, 186, 9), (556, 214, 7), (548, 182, 5)):
        art.raw(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{cheese["shade"]}"/>')
    shapes = random.Random(SEED)
    for _ in range(12):
        x, y = shapes.uniform(20, 620), shapes.uniform(130, 300)
        art.raw(f'<path d="{sparkle_path(x, y, shapes.uniform(4, 8))}" fill="{WHITE}" fill-opacity="0.8"/>')
    for cx, cy, scale in ((110, 190, 1.0), (330, 240, 0.8)):
        puffs = [(-40, 8, 26), (-12, -6, 32), (22, 0, 28), (46, 12, 20)]
        for dx, dy, r in puffs:
            art.raw(f'<circle cx="{cx + dx * scale}" cy="{cy + dy * scale}" r="{r * scale + 4}" fill="#9ec8e6"/>')
        for dx, dy, r in puffs:
            art.raw(f'<circle cx="{cx + dx * scale}" cy="{cy + dy * scale}" r="{r * scale}" fill="{WHITE}"/>')
    hill = swatch("apple")
    art.raw(f'<path d="M 0 {SKY_HEIGHT} L 0 300 Q 160 250 320 296 Q 480 250 640 292 L 640 {SKY_HEIGHT} Z" '
            f'fill="{hill["light"]}" stroke="{hill["outline"]}" stroke-width="4"/>')
    return art


def _field():
    """The lawn; the paths are a picture of their own that stays centred under the holes."""
    art = Art(WIDTH, FIELD_HEIGHT)
    grass = swatch("apple")
    lawn = art.linear_gradient([(0, grass["fill"]), (1, "#a5d873")])
    art.raw(f'<rect width="{WIDTH}" height="{FIELD_HEIGHT}" fill="{lawn}"/>')
    for index in range(12):
        art.raw(f'<rect x="0" y="{index * 56}" width="{WIDTH}" height="28" fill="{WHITE}" fill-opacity="0.08"/>')
    shapes = random.Random(SEED + 1)
    for _ in range(40):
        x, y = shapes.uniform(0, WIDTH), shapes.uniform(10, FIELD_HEIGHT - 10)
        if min(abs(x - c) for c in LANE_CENTRES) < LANE_WIDTH / 2 + 10:
            continue
        art.stroke(f"M {x - 6:.1f} {y:.1f} L {x - 2:.1f} {y - 12:.1f} M {x + 2:.1f} {y:.1f} L {x + 6:.1f} {y - 14:.1f}",
                   grass["outline"], 3)
    for x, y, colour in ((20, 200, "strawberry"), (620, 330, "lemon"), (20, 470, "lilac"), (622, 120, "sky")):
        _flower(art, x, y, colour)
    return art


def _paths():
    """The four dirt paths from the holes down to the bottom edge, as wide as the board."""
    width = BOARD_SIZE[0]
    art = Art(width, PATHS_HEIGHT)
    dirt = swatch("cocoa")
    board_left = (WIDTH - width) / 2
    for centre in LANE_CENTRES:
        cx = centre - board_left
        half = LANE_WIDTH / 2
        d = (f"M {cx - half + 8} 0 L {cx + half - 8} 0 L {cx + half + 6} {PATHS_HEIGHT} "
             f"L {cx - half - 6} {PATHS_HEIGHT} Z")
        art.filled(d, dirt["light"], dirt["fill"], 4)
        for y in range(40, PATHS_HEIGHT, 70):
            art.raw(f'<ellipse cx="{cx - 14 + (y % 3) * 12}" cy="{y}" rx="6" ry="4" fill="{dirt["fill"]}"/>')
    return art


def _flower(art, cx, cy, colour):
    colours = swatch(colour)
    for index in range(5):
        angle = index * 2 * math.pi / 5
        art.raw(f'<circle cx="{cx + 9 * math.sin(angle):.1f}" cy="{cy - 9 * math.cos(angle):.1f}" r="7" '
                f'fill="{colours["fill"]}" stroke="{colours["outline"]}" stroke-width="2.5"/>')
    art.raw(f'<circle cx="{cx}" cy="{cy}" r="5" fill="#ffe48a" stroke="#a68b30" stroke-width="2"/>')


def _board():
    width, height = BOARD_SIZE
    art = Art(width, height)
    wood = swatch("orange")
    for index in range(10):
        x = index * 60
        d = f"M {x + 4} 18 Q {x + 30} 2 {x + 56} 18 L {x + 56} {height - 6} L {x + 4} {height - 6} Z"
        art.filled(d, wood["fill"] if index % 2 else wood["light"], wood["outline"], 4)
    art.raw(f'<rect x="0" y="44" width="{width}" height="16" rx="6" fill="{wood["shade"]}" '
            f'stroke="{wood["outline"]}" stroke-width="3"/>')
    board_left = (WIDTH - width) / 2
    for centre in LANE_CENTRES:
        cx = centre - board_left
        d = f"M {cx - 40} {height - 4} L {cx - 40} 78 Q {cx - 40} 36 {cx} 36 Q {cx + 40} 36 {cx + 40} 78 L {cx + 40} {height - 4} Z"
        art.filled(d, "#5a3b2e", "#3b2418", 5)
        art.raw(f'<ellipse cx="{cx}" cy="{height - 10}" rx="34" ry="8" fill="#3b2418"/>')
    return art


def _line():
    art = Art(WIDTH, 16)
    for x in range(4, WIDTH, 40):
        art.raw(f'<rect x="{x}" y="3" width="24" height="10" rx="5" fill="{WHITE}" fill-opacity="0.85" '
                f'stroke="#6c9146" stroke-width="2"/>')
    return art


def _hedge():
    art = Art(WIDTH, 80)
    leaves = swatch("mint")
    art.raw(f'<rect x="0" y="34" width="{WIDTH}" height="46" fill="{leaves["shade"]}"/>')
    for index in range(17):
        cx = index * 40
        art.raw(f'<circle cx="{cx}" cy="{34 + (index % 2) * 6}" r="28" fill="{leaves["fill"]}" '
                f'stroke="{leaves["outline"]}" stroke-width="4"/>')
    art.raw(f'<rect x="0" y="44" width="{WIDTH}" height="36" fill="{leaves["fill"]}"/>')
    for index in range(9):
        cx = 34 + index * 72
        art.raw(f'<circle cx="{cx}" cy="{54 + (index % 2) * 8}" r="5" fill="#ff9db0" stroke="#a63047" '
                f'stroke-width="2"/>')
    return art


def _penalty(text):
    art = Art(40 + 26 * len(text), 60)
    art.letter(art.width / 2, 44, text, 38, "cherry")
    return art


def pictures():
    field = {"hm_sky": _sky(), "hm_field": _field(), "hm_board": _board(), "hm_line": _line(),
             "hm_hedge": _hedge(), "hm_paths": _paths()}
    tags = {f"ani_suzi_{seconds}s": _penalty(f"-{seconds}s") for seconds in (2, 5, 10)}
    return {"hitmouse": field, "hitmouse_frames": tags}
