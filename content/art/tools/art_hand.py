"""The tutorial hand: a friendly cartoon hand in a sky-blue sleeve whose index finger
points up, a ripple ring for presses and two curved arrows for the tilt hints. The
fingertip is where the skeleton says; the skeleton puts it on its origin."""

from kit import WHITE, Art, skeleton_constants
from palette import swatch

HAND_SIZE, FINGERTIP = skeleton_constants("shou", "HAND_SIZE", "FINGERTIP")
RING_SIZE = 96
ARROW_SIZE = (96, 84)


def _hand():
    art = Art(*HAND_SIZE)
    skin = swatch("peach")
    sleeve = swatch("sky")
    # Sleeve first: the wrist tucks into it.
    art.rounded_rect(30, 138, 80, 34, "sky", radius=14)
    art.raw(f'<rect x="36" y="146" width="68" height="6" rx="3" fill="{sleeve["light"]}"/>')
    # Thumb, tucked along the palm's left side.
    art.raw(f'<ellipse cx="24" cy="100" rx="15" ry="24" transform="rotate(-28 24 100)" fill="{skin["fill"]}" '
            f'stroke="{skin["outline"]}" stroke-width="4"/>')
    # Palm with the three curled fingers as knuckle bumps on top.
    art.filled("M 30 80 C 30 64 44 60 56 62 L 100 62 C 114 62 118 76 116 92 L 112 128 C 110 140 100 146 88 146 "
               "L 52 146 C 38 146 30 136 30 122 Z", skin["fill"], skin["outline"], 4)
    for x in (74, 92):
        art.raw(f'<path d="M {x - 2} 64 C {x - 2} 80 {x} 86 {x + 4} 90" fill="none" stroke="{skin["outline"]}" '
                f'stroke-width="3" stroke-linecap="round"/>')
    art.raw(f'<path d="M 58 108 C 72 114 92 114 104 106" fill="none" stroke="{skin["shade"]}" stroke-width="5" '
            f'stroke-linecap="round"/>')
    # The pointing finger, over the palm.
    art.filled("M 36 20 C 36 6 64 6 64 20 L 64 92 C 64 102 36 102 36 92 Z", skin["fill"], skin["outline"], 4)
    art.raw(f'<path d="M 42 14 C 46 10 54 10 58 14" fill="none" stroke="{WHITE}" stroke-width="4" '
            f'stroke-linecap="round" opacity="0.8"/>')
    art.raw(f'<path d="M 40 52 L 52 52" stroke="{skin["outline"]}" stroke-width="2.5" stroke-linecap="round" '
            f'opacity="0.6"/>')
    art.highlight(46, 34, 4, 10, rotation=0)
    art.highlight(52, 78, 9, 5)
    return art


def _ring():
    art = Art(RING_SIZE, RING_SIZE)
    centre = RING_SIZE / 2
    art.raw(f'<circle cx="{centre}" cy="{centre}" r="{centre - 6}" fill="{WHITE}" fill-opacity="0.35" '
            f'stroke="{WHITE}" stroke-width="7"/>')
    art.raw(f'<circle cx="{centre}" cy="{centre}" r="{centre - 16}" fill="none" stroke="{swatch("sky")["fill"]}" '
            f'stroke-width="4"/>')
    return art


def _arrow(pointing_left):
    """A fat curved arrow sweeping sideways and down, the way the device tilts."""
    art = Art(*ARROW_SIZE)
    colours = swatch("banana")
    body = "M 82 70 C 80 40 62 22 34 22 L 34 8 L 6 32 L 34 56 L 34 42 C 52 42 62 52 64 70 Z"
    if not pointing_left:
        art.begin_group(f"translate({ARROW_SIZE[0]} 0) scale(-1 1)")
    art.filled(body, colours["fill"], colours["outline"], 4)
    art.raw(f'<path d="M 40 30 C 56 30 68 38 74 52" fill="none" stroke="{WHITE}" stroke-width="4" '
            f'stroke-linecap="round" opacity="0.7"/>')
    if not pointing_left:
        art.end_group()
    return art


def pictures():
    return {
        "shou": {
            "shou_hand": _hand(),
            "shou_ring": _ring(),
            "shou_arrow_l": _arrow(True),
            "shou_arrow_r": _arrow(False),
        }
    }
