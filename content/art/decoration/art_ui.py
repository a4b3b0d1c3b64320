"""The decorating window's own pictures: the background, the panel under the lists, the
buttons, the ring around a piece and the list entries (a piece on a tile)."""

import math
import random

from art_buttons import icon_next, icon_return, pair
from art_pieces import PIECES, TAKE_AWAY, taken_away
from kit import WHITE, Art, sparkle_path
from palette import swatch

SCREEN = (720, 1315)
TILE = 104
PIECE_ON_TILE = 84
RING = 200
BUTTON = 92
PATTERN_SEED = 13


def background():
    width, height = SCREEN
    art = Art(width, height)
    wall = art.linear_gradient([(0, "#fde3ec"), (0.6, "#fff1f5"), (1, "#fff6e5")])
    art.raw(f'<rect width="{width}" height="{height}" fill="{wall}"/>')
    for x in range(0, width, 60):
        art.raw(f'<rect x="{x}" y="0" width="28" height="{height}" fill="{WHITE}" fill-opacity="0.35"/>')
    shapes = random.Random(PATTERN_SEED)
    for _ in range(30):
        x, y, r = shapes.uniform(0, width), shapes.uniform(0, height * 0.7), shapes.uniform(5, 10)
        art.raw(f'<path d="{sparkle_path(x, y, r)}" fill="{WHITE}" fill-opacity="0.8"/>')
    table = swatch("peach")
    top = height * 0.66
    art.raw(f'<rect x="0" y="{top}" width="{width}" height="{height - top}" fill="{table["fill"]}"/>')
    art.raw(f'<rect x="0" y="{top}" width="{width}" height="14" fill="{table["light"]}"/>')
    art.stroke(f"M 0 {top} L {width} {top}", table["outline"], 4)
    return art


def panel():
    art = Art(624, 196)
    art.rounded_rect(4, 12, 616, 180, "#8a5a44", radius=40)
    art.rounded_rect(4, 4, 616, 176, "cream", radius=40)
    art.raw('<rect x="18" y="18" width="588" height="148" rx="30" fill="none" stroke="#f2d9b8" stroke-width="4" '
            'stroke-dasharray="10 8"/>')
    return art


def ring(colour, busy):
    art = Art(RING, RING)
    c = swatch(colour)
    centre, radius = RING / 2, RING / 2 - 16
    dash = "" if busy else ' stroke-dasharray="18 12"'
    art.raw(f'<circle cx="{centre}" cy="{centre}" r="{radius}" fill="none" stroke="{c["outline"]}" '
            f'stroke-width="10"{dash} stroke-linecap="round"/>')
    art.raw(f'<circle cx="{centre}" cy="{centre}" r="{radius}" fill="none" stroke="{c["fill"]}" '
            f'stroke-width="5"{dash} stroke-linecap="round"/>')
    for angle in (45, 225):
        x = centre + radius * math.cos(math.radians(angle))
        y = centre - radius * math.sin(math.radians(angle))
        art.blob_circle(x, y, 13, colour)
        art.stroke(f"M {x - 5} {y + 5} L {x + 5} {y - 5}", WHITE, 3)
    return art


def icon_refresh(art, cx, cy, s, colours):
    r = 20 * s
    d = f"M {cx + r} {cy} A {r} {r} 0 1 1 {cx + r * 0.3} {cy - r * 0.95}"
    art.stroke(d, colours["outline"], 12 * s)
    art.stroke(d, WHITE, 7 * s)
    tip = f"M {cx + r * 0.3 - 10 * s} {cy - r * 0.95 - 11 * s} L {cx + r * 0.3 + 9 * s} {cy - r * 0.95} " \
          f"L {cx + r * 0.3 - 8 * s} {cy - r * 0.95 + 12 * s} Z"
    art.rounded_shape(tip, WHITE, 4 * s, outline=3 * s)


def piece_icon(tag):
    """A button icon: the piece drawn small in the button's middle."""
    def icon(art, cx, cy, s, colours):
        _name, drawing, size = PIECES[tag]
        scale = 64 * s / size
        art.begin_group(f"translate({cx - size * scale / 2} {cy - size * scale / 2}) scale({scale})")
        drawing(art, size)
        art.end_group()
    return icon


def entry(drawing, size):
    art = Art(TILE, TILE + 6)
    art.rounded_rect(2, 8, TILE - 4, TILE - 4, "#e9cfae", radius=24, outline=False)
    art.rounded_rect(2, 2, TILE - 4, TILE - 4, "cream", radius=24)
    scale = PIECE_ON_TILE / size
    offset = (TILE - PIECE_ON_TILE) / 2
    art.begin_group(f"translate({offset} {offset}) scale({scale:.4f})")
    drawing(art, size)
    art.end_group()
    return art


def piece_picture(drawing, size):
    art = Art(size, size)
    drawing(art, size)
    return art


def pictures():
    ui = {"ani_zhuangshi_btn_1": ring("sky", False), "ani_zhuangshi_btn_2": ring("banana", True),
          "decorative_panel": panel()}
    for name, colour, icon in (("decorative_return", "sky", icon_return), ("decorative_next", "apple", icon_next),
                               ("decorative_refresh", "orange", icon_refresh),
                               ("decorative_left", "grape", icon_return), ("decorative_right", "grape", icon_next),
                               ("decorative_icecream", "strawberry", piece_icon(801)),
                               ("decorative_cream", "sky", piece_icon(901)),
                               ("decorative_fruit", "apple", piece_icon(811)),
                               ("decorative_chocolate", "cocoa", piece_icon(911)),
                               ("decorative_candy", "lilac", piece_icon(921))):
        ui.update(pair(name, BUTTON, colour, icon))
    for tag, (name, drawing, size) in PIECES.items():
        ui[f"entry_{name}"] = entry(drawing, size)
    for tag, (name, piece_tag) in TAKE_AWAY.items():
        _piece, drawing, size = PIECES[piece_tag]
        ui[f"entry_{name}"] = entry(taken_away(drawing), size)
    pieces = {name: piece_picture(drawing, size) for name, drawing, size in PIECES.values()}
    return {"ui": ui, "pieces": pieces, "background": {"decorative_bg": background()}}
