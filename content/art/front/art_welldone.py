"""The result banner: an arched ribbon in three colours, chubby white letters (one
picture per letter, reused by every message), gold stars, a gliding shine and the two
friendly "try again" helpers: a snowflake (colder, please) and an ice cube (too icy)."""

from kit import WHITE, Art, regular_polygon, skeleton_constants, visible_box
from palette import swatch

# The ribbon's band carries the letters: its geometry is the skeleton's.
RIBBON_SIZE, BAND_TOP, BAND_HALF, BAND_THICKNESS, BAND_ARCH, LETTER_SIZE = skeleton_constants(
    "welldone", "RIBBON_SIZE", "BAND_TOP", "BAND_HALF", "BAND_THICKNESS", "BAND_ARCH", "LETTER_SIZE")
RIBBONS = {"ribbon_pink": "strawberry", "ribbon_gold": "orange", "ribbon_sky": "sky"}
TAIL = 56
STAR_GOLD = "#ffd95e"
LETTERS = "WELDONGRATYI!"
LETTER_RIM = "#7a3556"
LETTER_ARTBOARD = (110, 200)


def _band(cx, top, half, thickness, arch):
    """An arched band: its top edge rises arch points at the middle."""
    bottom = top + thickness
    return (f"M {cx - half} {top + arch} Q {cx} {top - arch} {cx + half} {top + arch} "
            f"L {cx + half} {bottom + arch} Q {cx} {bottom - arch} {cx - half} {bottom + arch} Z")


def _ribbon(colour):
    width, height = RIBBON_SIZE
    art = Art(width, height)
    colours = swatch(colour)
    cx, top = width / 2, BAND_TOP
    for side in (-1, 1):
        inner = cx + side * (BAND_HALF - 40)
        outer = cx + side * (BAND_HALF + TAIL)
        y0 = top + BAND_ARCH + 30
        tail = (f"M {inner} {y0} L {outer} {y0} L {outer - side * 30} {y0 + BAND_THICKNESS / 2} "
                f"L {outer} {y0 + BAND_THICKNESS} L {inner} {y0 + BAND_THICKNESS} Z")
        art.filled(tail, colours["shade"], colours["outline"], 5)
        fold = (f"M {cx + side * BAND_HALF} {top + BAND_ARCH} L {cx + side * (BAND_HALF - 40)} {y0} "
                f"L {cx + side * (BAND_HALF - 40)} {y0 + BAND_THICKNESS} L {cx + side * BAND_HALF} "
                f"{top + BAND_ARCH + BAND_THICKNESS} Z")
        art.filled(fold, colours["outline"], colours["outline"], 5)
    fill = art.linear_gradient([(0, colours["light"]), (0.6, colours["fill"]), (1, colours["shade"])])
    art.filled(_band(cx, top, BAND_HALF, BAND_THICKNESS, BAND_ARCH), fill, colours["outline"], 5)
    art.stroke(f"M {cx - BAND_HALF + 20} {top + BAND_ARCH + 2} Q {cx} {top - BAND_ARCH + 14} "
               f"{cx + BAND_HALF - 20} {top + BAND_ARCH + 2}", WHITE, 5, opacity=0.6)
    art.stroke(f"M {cx - BAND_HALF + 14} {top + BAND_ARCH + BAND_THICKNESS - 12} Q {cx} "
               f"{top - BAND_ARCH + BAND_THICKNESS - 12} {cx + BAND_HALF - 14} {top + BAND_ARCH + BAND_THICKNESS - 12}",
               colours["light"], 4, opacity=0.8)
    return art


def _letter(char):
    width, height = LETTER_ARTBOARD

    def draw(shift):
        art = Art(width, height)
        art.letter(width / 2 + shift, height / 2, char, LETTER_SIZE, "#ffffff", rim=LETTER_RIM)
        return art

    left, _, ink, _ = visible_box(draw(0))
    return draw(width / 2 - (left + ink / 2)), ink


def _star():
    art = Art(120, 120)
    art.star(60, 62, 56, STAR_GOLD)
    return art


def _shine():
    art = Art(80, 170)
    glow = art.linear_gradient([(0, WHITE, 0), (0.5, WHITE, 0.85), (1, WHITE, 0)], x1=0, y1=0, x2=1, y2=0)
    art.raw(f'<path d="M 30 0 L 70 0 L 50 170 L 10 170 Z" fill="{glow}"/>')
    return art


def _face(art, cx, cy, size):
    art.eyes(cx, cy, size * 1.1, size * 0.5)
    art.cheeks(cx, cy + size * 0.36, size * 1.9, size * 0.22)
    art.smile(cx, cy + size * 0.32, size * 0.5, open_mouth=True)


def _snowflake():
    art = Art(150, 150)
    ice = swatch("sky")
    cx = cy = 75
    for corner_x, corner_y in regular_polygon(cx, cy, 62, 6):
        arm = f"M {cx} {cy} L {corner_x:.1f} {corner_y:.1f}"
        art.stroke(arm, ice["outline"], 22)
    for corner_x, corner_y in regular_polygon(cx, cy, 62, 6):
        art.stroke(f"M {cx} {cy} L {corner_x:.1f} {corner_y:.1f}", ice["light"], 13)
        art.raw(f'<circle cx="{corner_x:.1f}" cy="{corner_y:.1f}" r="11" fill="{WHITE}" stroke="{ice["outline"]}" '
                f'stroke-width="4"/>')
    art.circle(cx, cy, 34, "#dff3ff")
    _face(art, cx, cy - 4, 30)
    return art


def _ice_cube():
    art = Art(150, 150)
    ice = swatch("#c8ecff")
    art.rounded_rect(18, 22, 114, 110, ice["fill"], radius=26)
    art.raw(f'<path d="M 34 40 L 70 40" stroke="{WHITE}" stroke-width="8" stroke-linecap="round"/>')
    art.raw(f'<path d="M 34 56 L 46 56" stroke="{WHITE}" stroke-width="8" stroke-linecap="round"/>')
    _face(art, 75, 82, 32)
    scarf = swatch("strawberry")
    art.rounded_rect(14, 112, 122, 22, scarf["fill"], radius=10)
    art.rounded_rect(96, 116, 20, 34, scarf["fill"], radius=8)
    for x in (30, 58, 86):
        art.raw(f'<path d="M {x} 114 L {x + 8} 132" stroke="{WHITE}" stroke-width="5" stroke-linecap="round"/>')
    return art


def pictures():
    banner = {name: _ribbon(colour) for name, colour in RIBBONS.items()}
    for char in LETTERS:
        name = "letter_bang" if char == "!" else f"letter_{char}"
        banner[name], width = _letter(char)
        print(f"welldone {name}: {width} points wide")
    banner.update({"star": _star(), "shine": _shine(), "helper_snowflake": _snowflake(),
                   "helper_icecube": _ice_cube()})
    return {"welldone": banner}

