"""The nine straws a child picks from: striped tubes, straight, bendy, looped and zigzag, some
topped with a little umbrella, a star, a heart, a flower or a lemon wheel. Every straw stands on
the same artboard with its foot at the bottom middle, so the cup holds each one alike."""

from kit import WHITE, Art
from palette import swatch

WIDTH, HEIGHT = 96, 340
TUBE = 18
OUTLINE = 4
FOOT = 334
STRIPE = "16 14"


def tube(art, d, colour, stripes=WHITE):
    """A striped drinking tube along the path, with a shine down its side."""
    c = swatch(colour)
    art.stroke(d, c["outline"], TUBE + 2 * OUTLINE)
    art.stroke(d, c["fill"], TUBE)
    art.raw(f'<path d="{d}" fill="none" stroke="{stripes}" stroke-width="{TUBE}" stroke-dasharray="{STRIPE}" '
            f'stroke-linecap="butt" stroke-linejoin="round"/>')
    art.raw(f'<path d="{d}" fill="none" stroke="{WHITE}" stroke-width="4" stroke-opacity="0.55" '
            f'stroke-linecap="round" transform="translate(-4 0)"/>')


def mouth(art, x, y, colour):
    """The open end of the tube."""
    c = swatch(colour)
    art.raw(f'<ellipse cx="{x}" cy="{y}" rx="{TUBE / 2 + 2}" ry="5" fill="{c["shade"]}" stroke="{c["outline"]}" '
            f'stroke-width="3"/>')


def shaped(colour, d, top):
    """A tube along the path d that opens at the point top."""
    art = Art(WIDTH, HEIGHT)
    tube(art, d, colour)
    mouth(art, *top, colour)
    return art


def straight(colour):
    return shaped(colour, f"M 48 {FOOT} L 48 22", (48, 22))


def bendy(colour):
    art = shaped(colour, f"M 40 {FOOT} L 40 96 Q 40 58 70 44 L 84 38", (84, 38))
    c = swatch(colour)
    for y in (96, 106, 116):
        art.stroke(f"M {40 - TUBE / 2} {y} L {40 + TUBE / 2} {y}", c["outline"], 2.5)
    return art


def looped(colour):
    return shaped(colour, f"M 30 {FOOT} L 30 220 C 30 150 78 140 76 180 C 74 222 26 204 30 150 L 30 22", (30, 22))


def zigzag(colour):
    return shaped(colour, f"M 48 {FOOT} L 48 200 L 70 176 L 28 136 L 70 96 L 48 74 L 48 22", (48, 22))


def umbrella(art, cx, cy, colour):
    c = swatch(colour)
    radius = 40
    art.stroke(f"M {cx} {cy} L {cx + 4} {cy + 46}", "#8a5a44", 4)
    canopy = f"M {cx - radius} {cy} A {radius} {radius * 0.8} 0 0 1 {cx + radius} {cy} " + \
             " ".join(f"Q {cx + radius - 10 * i - 5} {cy + 10} {cx + radius - 10 * (i + 1)} {cy}" for i in range(8))
    art.filled(canopy, c["fill"], c["outline"], 4)
    for i in (-1, 1):
        art.raw(f'<path d="M {cx} {cy - radius * 0.8} Q {cx + i * 16} {cy - 12} {cx + i * 20} {cy + 4}" '
                f'fill="none" stroke="{WHITE}" stroke-width="6" stroke-linecap="round"/>')
    art.raw(f'<circle cx="{cx}" cy="{cy - radius * 0.8 - 4}" r="5" fill="{c["outline"]}"/>')


def with_umbrella(colour, canopy):
    art = straight(colour)
    umbrella(art, 48, 96, canopy)
    return art


def with_star(colour, star):
    art = straight(colour)
    art.star(48, 86, 34, star)
    return art


def with_heart(colour, heart):
    art = straight(colour)
    c = swatch(heart)
    d = "M 48 120 C 8 94 14 52 48 70 C 82 52 88 94 48 120 Z"
    art.filled(d, c["fill"], c["outline"], 4)
    art.highlight(34, 80, 8, 5)
    return art


def with_flower(colour, petals):
    art = straight(colour)
    c = swatch(petals)
    for i in range(6):
        art.begin_group(f"rotate({i * 60} 48 86)")
        art.raw(f'<ellipse cx="48" cy="64" rx="13" ry="19" fill="{c["fill"]}" stroke="{c["outline"]}" '
                f'stroke-width="4"/>')
        art.end_group()
    art.blob_circle(48, 86, 14, "banana")
    return art


def with_lemon(colour):
    art = straight(colour)
    c = swatch("lemon")
    art.raw(f'<circle cx="54" cy="110" r="32" fill="{c["fill"]}" stroke="{c["outline"]}" stroke-width="4"/>')
    art.raw(f'<circle cx="54" cy="110" r="24" fill="{WHITE}" fill-opacity="0.7"/>')
    for i in range(8):
        art.begin_group(f"rotate({i * 45} 54 110)")
        art.raw(f'<path d="M 54 110 L 48 90 Q 54 86 60 90 Z" fill="{c["shade"]}" stroke="{c["fill"]}" '
                f'stroke-width="2" stroke-linejoin="round"/>')
        art.end_group()
    art.raw(f'<path d="M 54 110 L 54 78" stroke="{c["outline"]}" stroke-width="3"/>')
    return art


def pictures():
    """The straws by picture number: ui_item_xiguan_<n>."""
    straws = [straight("strawberry"), bendy("sky"), looped("mint"), with_umbrella("banana", "cherry"),
              with_star("grape", "banana"), with_heart("peach", "strawberry"), zigzag("orange"),
              with_lemon("apple"), with_flower("lilac", "strawberry")]
    return {f"ui_item_xiguan_{n}": art for n, art in enumerate(straws, start=1)}
