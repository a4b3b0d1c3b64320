"""The fridge step: a kitchen wall with a big friendly fridge whose inside (two shelves,
a lamp) the background holds, the closed door with a smiling face, the door swung open
on its hinge, the shadow slot an ingredient goes into on the counter, and the cold air
that rolls out of the open fridge with its snowflakes.

Design points (y up) match the gate layout: the fridge stands over x 110..530 and
y 360..905; its shelves are at y 395 and 630; the counter's top edge is at y 300."""

import math

from art_kitchen import BLEED_H, BLEED_W, kitchen, x_of as _x, y_of as _y
from kit import WHITE, Art, sparkle_path
from palette import swatch

FRIDGE = (110, 360, 530, 905)  # left, bottom, right, top in design points
INSIDE_MARGIN = 20
SHELVES = (395, 630)
COUNTER_TOP = 300
DOOR_OPEN_WIDTH = 96


def _fridge_body(art):
    left, bottom, right, top = FRIDGE
    body = swatch("cloud")
    art.ground_shadow(_x((left + right) / 2), _y(bottom) + 4, (right - left) / 2 + 20, 14)
    art.rounded_rect(_x(left - 12), _y(top + 12), right - left + 24, top - bottom + 12, "cloud", radius=40)
    inside = (left + INSIDE_MARGIN, bottom + INSIDE_MARGIN, right - INSIDE_MARGIN, top - INSIDE_MARGIN)
    cold = art.linear_gradient([(0, "#cdebfb"), (1, "#8fcbec")])
    art.raw(f'<rect x="{_x(inside[0])}" y="{_y(inside[3])}" width="{inside[2] - inside[0]}" '
            f'height="{inside[3] - inside[1]}" rx="22" fill="{cold}" stroke="{body["outline"]}" stroke-width="4"/>')
    lamp = art.radial_gradient([(0, "#fffbe0", 0.95), (1, "#fffbe0", 0)])
    art.raw(f'<ellipse cx="{_x(320)}" cy="{_y(inside[3] - 40)}" rx="170" ry="90" fill="{lamp}"/>')
    art.rounded_rect(_x(290), _y(inside[3] - 6), 60, 22, "lemon", radius=10)
    for shelf in SHELVES:
        glass = swatch("sky")
        art.raw(f'<rect x="{_x(inside[0])}" y="{_y(shelf)}" width="{inside[2] - inside[0]}" height="14" '
                f'rx="6" fill="{glass["fill"]}" fill-opacity="0.9" stroke="{glass["outline"]}" stroke-width="4"/>')
        art.highlight(_x(inside[0] + 60), _y(shelf) + 5, 40, 3, rotation=0)


def _background():
    art = kitchen(COUNTER_TOP)
    _fridge_body(art)
    return art


def _door_face(art, cx, cy):
    art.eyes(cx, cy, 96, 34)
    art.cheeks(cx, cy + 34, 150, 22)
    art.smile(cx, cy + 40, 58, open_mouth=True)


def _magnet_heart(art, cx, cy, size):
    d = (f"M {cx} {cy + size * 0.8} C {cx - size * 1.2} {cy} {cx - size * 0.7} {cy - size} {cx} {cy - size * 0.4} "
         f"C {cx + size * 0.7} {cy - size} {cx + size * 1.2} {cy} {cx} {cy + size * 0.8} Z")
    art.path(d, "strawberry")
    art.highlight(cx - size * 0.4, cy - size * 0.35, size * 0.22, size * 0.12)


def _closed_door():
    """The whole front: a freezer door above, the big door below, handles on the left (the hinges
    are on the right, where the open door shows)."""
    left, bottom, right, top = FRIDGE
    width, height = right - left, top - bottom
    art = Art(width + 8, height + 8)
    split = 150  # the freezer door's height from the top
    art.rounded_rect(4, 4, width, split - 6, "sky", radius=34)
    art.rounded_rect(4, split + 2, width, height - split - 2, "sky", radius=34)
    for y0, y1 in ((30, split - 30), (split + 40, split + 230)):
        art.rounded_rect(24, y0, 28, y1 - y0, "steel", radius=14)
    art.highlight(120, 40, 40, 12, rotation=-8)
    art.highlight(120, split + 40, 40, 14, rotation=-8)
    _door_face(art, width / 2 + 10, split + 150)
    _magnet_heart(art, 300, 80, 26)
    art.star(360, 76, 26, "banana")
    art.circle(310, height - 90, 24, "mint")
    art.circle(370, height - 70, 18, "grape")
    return art


def _open_door():
    """The door seen edge-on, swung open to the right: a narrow panel with its inner
    shelves and a milk carton's top peeping out."""
    left, bottom, right, top = FRIDGE
    height = top - bottom
    art = Art(DOOR_OPEN_WIDTH + 8, height + 48)
    w = DOOR_OPEN_WIDTH
    d = f"M 4 24 L {w + 4} 4 L {w + 4} {height + 44} L 4 {height + 24} Z"
    art.rounded_shape(d, "sky", 16)
    inner = swatch("cloud")
    art.filled(f"M 18 50 L {w - 8} 36 L {w - 8} {height + 12} L 18 {height} Z", inner["fill"], inner["outline"], 4)
    for y in (200, 380, 540):
        art.filled(f"M 16 {y} L {w - 6} {y - 10} L {w - 6} {y + 16} L 16 {y + 22} Z", swatch("mint")["fill"],
                   swatch("mint")["outline"], 4)
    art.rounded_rect(30, 140, 28, 60, "milk", radius=6)
    art.rounded_rect(62, 320, 22, 58, "strawberry", radius=8)
    return art


SLOT_W, SLOT_H = 124, 150
SLOT_FOOT = 30  # the foot of the ingredient sits this far above the slot picture's bottom
# The ghost outline on each slot, showing which ingredient belongs there (by type).
GHOSTS = {
    1: "M 62 24 C 30 24 26 -40 62 -60 C 98 -40 94 24 62 24 Z",
    2: "M 24 24 L 24 -50 L 100 -50 L 100 24 Z",
    3: "M 32 24 L 32 -34 Q 32 -46 44 -46 L 44 -60 L 80 -60 L 80 -46 Q 92 -46 92 -34 L 92 24 Z",
    4: "M 30 -44 L 94 -44 L 84 24 L 40 24 Z",
    8: "M 28 24 L 28 -60 L 62 -90 L 96 -60 L 96 24 Z",
}


def _slot(kind):
    """Where an ingredient goes: a round mat on the counter with the ingredient's ghost
    outline standing on it, dashed."""
    art = Art(SLOT_W, SLOT_H)
    mat = swatch("cream")
    foot = SLOT_H - SLOT_FOOT
    art.raw(f'<ellipse cx="62" cy="{foot}" rx="56" ry="24" fill="{mat["fill"]}" stroke="{mat["outline"]}" '
            f'stroke-width="4"/>')
    art.raw(f'<ellipse cx="62" cy="{foot}" rx="40" ry="14" fill="#000000" fill-opacity="0.14"/>')
    art.begin_group(f"translate(0 {foot})")
    art.raw(f'<path d="{GHOSTS[kind]}" fill="#ffffff" fill-opacity="0.35" stroke="#ffffff" stroke-width="5" '
            f'stroke-dasharray="10 8" stroke-linecap="round" stroke-linejoin="round"/>')
    art.end_group()
    return art


def _puff(size, opacity):
    """A soft cloud of cold air: overlapping white balls with a pale blue rim."""
    art = Art(size, size * 0.7)
    r = size * 0.2
    balls = [(size * 0.3, size * 0.42, r), (size * 0.5, size * 0.32, r * 1.25), (size * 0.7, size * 0.42, r),
             (size * 0.5, size * 0.48, r)]
    for cx, cy, radius in balls:
        art.raw(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{radius + 4:.1f}" fill="#bfe6fb" fill-opacity="{opacity * 0.8:.2f}"/>')
    for cx, cy, radius in balls:
        art.raw(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{radius:.1f}" fill="#ffffff" fill-opacity="{opacity:.2f}"/>')
    art.highlight(size * 0.42, size * 0.26, r * 0.5, r * 0.25)
    return art


def _snowflake():
    art = Art(40, 40)
    arms = []
    for index in range(6):
        angle = math.radians(index * 60)
        x, y = 20 + 15 * math.cos(angle), 20 + 15 * math.sin(angle)
        arms.append(f"M 20 20 L {x:.1f} {y:.1f}")
    art.stroke(" ".join(arms), "#9fd3f5", 7)
    art.stroke(" ".join(arms), WHITE, 3.5)
    art.raw(f'<path d="{sparkle_path(20, 20, 6)}" fill="{WHITE}"/>')
    return art


def pictures():
    return {
        "gate": {"gate_bg": _background(), "gate_door_close": _closed_door(), "gate_door_open": _open_door(),
                 **{f"gate_slot_{kind}": _slot(kind) for kind in GHOSTS}},
        "lengqi": {"puff_big": _puff(220, 0.85), "puff_small": _puff(140, 0.9)},
        "particles": {"snowflake": _snowflake()},
    }
