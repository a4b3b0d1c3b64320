"""The kitchen behind the cooking steps: a tiled wall and a wooden counter with a cream
edge. Drawn with bleed (720 x 1315 points) around the 640 x 960 design area."""

from kit import WHITE, Art
from palette import swatch

BLEED_W, BLEED_H = 720, 1315
LEFT, BOTTOM = 40, 177.5  # where the 640 x 960 design area sits in the bleed picture
MATERIAL_COUNTER_TOP = 250
STIR_COUNTER_TOP = 260


def x_of(x):
    return LEFT + x


def y_of(y):
    return BLEED_H - (BOTTOM + y)


def _tiles(art):
    wall = swatch("sky")
    art.raw(f'<rect width="{BLEED_W}" height="{BLEED_H}" fill="#dff1fb"/>')
    step = 60
    for row in range(0, BLEED_H // step + 1):
        for column in range(0, BLEED_W // step + 1):
            if (row + column) % 2 == 0:
                art.raw(f'<rect x="{column * step}" y="{row * step}" width="{step}" height="{step}" '
                        f'fill="{wall["fill"]}" fill-opacity="0.35"/>')
    for x in range(0, BLEED_W + 1, step):
        art.raw(f'<path d="M {x} 0 L {x} {BLEED_H}" stroke="{WHITE}" stroke-width="3" stroke-opacity="0.7"/>')
    for y in range(0, BLEED_H + 1, step):
        art.raw(f'<path d="M 0 {y} L {BLEED_W} {y}" stroke="{WHITE}" stroke-width="3" stroke-opacity="0.7"/>')


def _counter(art, counter_top):
    wood = swatch("cocoa")
    top = y_of(counter_top)
    art.raw(f'<rect x="-10" y="{top}" width="{BLEED_W + 20}" height="{BLEED_H - top + 10}" fill="{wood["fill"]}"/>')
    art.raw(f'<rect x="-10" y="{top}" width="{BLEED_W + 20}" height="26" fill="{swatch("cream")["fill"]}"/>')
    art.stroke(f"M -10 {top} L {BLEED_W + 10} {top}", wood["outline"], 4)
    art.stroke(f"M -10 {top + 26} L {BLEED_W + 10} {top + 26}", wood["outline"], 4)
    for x in range(30, BLEED_W, 120):
        art.stroke(f"M {x} {top + 60} Q {x + 40} {top + 80} {x + 80} {top + 64}", wood["shade"], 4, 0.6)



def kitchen(counter_top):
    """The wall and the counter whose top edge is at counter_top (design points)."""
    art = Art(BLEED_W, BLEED_H)
    _tiles(art)
    _counter(art, counter_top)
    return art


def _shelf(art, y):
    wood = swatch("cocoa")
    art.rounded_rect(x_of(10), y_of(y), 620, 22, "cocoa", radius=10)
    for x in (60, 580):
        art.filled(f"M {x_of(x) - 14} {y_of(y) + 22} L {x_of(x) + 14} {y_of(y) + 22} L {x_of(x)} {y_of(y) + 56} Z",
                   wood["shade"], wood["outline"], 4)


def pictures():
    material = kitchen(MATERIAL_COUNTER_TOP)
    _shelf(material, 660)
    return {"kitchen": {"material_bg": material, "stir_bg": kitchen(STIR_COUNTER_TOP)}}
