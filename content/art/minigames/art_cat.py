"""Find the cat: the play room behind the boxes (a cosy rug on a wooden floor under a window),
and the parts of the "FindCatAni" armature: a cardboard box turned upside down over a little
ginger cat, the box's shadow, the cat (sitting, and cheering when found) and the puff of dust
an empty box lets out."""

from kit import INK, WHITE, Art
from palette import swatch

WIDTH = 640
HEIGHT = 960
BOX_SIZE = (200, 170)  # the armature's box: the hit test uses it, so the box fills it
CAT_SIZE = (150, 140)


def _room():
    art = Art(WIDTH, HEIGHT)
    wall = art.linear_gradient([(0, "#ffe9d2"), (1, "#ffd9c0")])
    art.raw(f'<rect width="{WIDTH}" height="{HEIGHT}" fill="{wall}"/>')
    for x in range(0, WIDTH, 64):
        art.raw(f'<rect x="{x}" y="0" width="32" height="{HEIGHT}" fill="{WHITE}" fill-opacity="0.18"/>')
    sky = swatch("sky")
    art.rounded_rect(200, 130, 240, 170, "cream", radius=18)
    art.raw(f'<rect x="216" y="146" width="208" height="138" rx="10" fill="{sky["fill"]}"/>')
    art.stroke("M 320 146 L 320 284 M 216 215 L 424 215", swatch("cream")["outline"], 8)
    art.raw('<circle cx="380" cy="180" r="18" fill="#fff2a1"/>')
    floor = swatch("cocoa")
    art.raw(f'<rect x="0" y="470" width="{WIDTH}" height="{HEIGHT - 470}" fill="{floor["light"]}"/>')
    for y in range(500, HEIGHT, 70):
        art.stroke(f"M 0 {y} L {WIDTH} {y}", floor["fill"], 3, opacity=0.6)
    art.stroke(f"M 0 470 L {WIDTH} 470", floor["outline"], 6)
    rug = swatch("strawberry")
    art.raw(f'<ellipse cx="320" cy="680" rx="300" ry="220" fill="{rug["fill"]}" stroke="{rug["outline"]}" '
            f'stroke-width="5"/>')
    art.raw(f'<ellipse cx="320" cy="680" rx="250" ry="175" fill="none" stroke="{WHITE}" stroke-width="6" '
            f'stroke-dasharray="16 12" stroke-opacity="0.7"/>')
    for cx, cy, colour in ((70, 420, "apple"), (575, 425, "lilac")):
        art.raw(f'<circle cx="{cx}" cy="{cy}" r="34" fill="{swatch(colour)["fill"]}" '
                f'stroke="{swatch(colour)["outline"]}" stroke-width="4"/>')
        art.rounded_rect(cx - 26, cy + 20, 52, 50, "orange", radius=8)
    return art


def _box():
    width, height = BOX_SIZE
    art = Art(width, height)
    card = swatch("orange")
    art.filled(f"M 14 24 L {width - 14} 24 L {width - 6} {height - 6} L 6 {height - 6} Z", card["fill"],
               card["outline"])
    art.filled(f"M 4 8 L {width - 4} 8 L {width - 4} 38 L 4 38 Z", card["light"], card["outline"])
    art.raw(f'<rect x="{width / 2 - 18}" y="40" width="36" height="{height - 50}" fill="{card["shade"]}" '
            f'fill-opacity="0.6"/>')
    art.stroke(f"M 30 {height - 40} Q {width / 2} {height - 28} {width - 30} {height - 40}", card["outline"], 4,
               opacity=0.7)
    art.letter(width / 2, 118, "?", 58, "cream")
    art.highlight(40, 60, 14, 8)
    return art


def _shadow():
    art = Art(210, 40)
    art.raw('<ellipse cx="105" cy="20" rx="98" ry="16" fill="#6b4a3a" fill-opacity="0.3"/>')
    return art


def _cat(cheer):
    width, height = CAT_SIZE
    art = Art(width, height)
    fur = swatch("orange")
    art.stroke("M 118 120 C 146 110 148 70 128 60", fur["outline"], 14)
    art.stroke("M 118 120 C 146 110 148 70 128 60", fur["fill"], 8)
    art.filled("M 30 136 C 22 96 40 74 75 74 C 110 74 128 96 120 136 Z", fur["fill"], fur["outline"])
    art.raw(f'<ellipse cx="75" cy="116" rx="26" ry="18" fill="{WHITE}" fill-opacity="0.8"/>')
    for x in (22, 128):
        tip = 2 if cheer else 30
        art.filled(f"M {x - 10} {50} L {x} {tip} L {x + 10} {50} Z", fur["fill"], fur["outline"], 4)
    art.filled("M 34 30 L 44 2 L 62 24 Z", fur["fill"], fur["outline"], 4)
    art.filled("M 88 24 L 106 2 L 116 30 Z", fur["fill"], fur["outline"], 4)
    art.raw(f'<ellipse cx="75" cy="46" rx="46" ry="36" fill="{fur["fill"]}" stroke="{fur["outline"]}" '
            f'stroke-width="4"/>')
    for x in (52, 98):
        art.stroke(f"M {x - 6} 16 L {x} 26 L {x + 6} 16", fur["shade"], 4)
    art.eyes(75, 42, 32, 16, closed=cheer)
    art.cheeks(75, 56, 56, 8)
    art.raw(f'<path d="M 70 52 L 80 52 L 75 58 Z" fill="#ff7f9c" stroke="{INK}" stroke-width="2"/>')
    art.smile(75, 62, 16, open_mouth=cheer)
    for side in (-1, 1):
        for dy in (-3, 4):
            art.stroke(f"M {75 + side * 16} {58 + dy * 0.4} L {75 + side * 40} {56 + dy}", INK, 2, opacity=0.6)
    return art


def _dust():
    art = Art(200, 80)
    cloud = swatch("cloud")
    for cx, cy, r in ((40, 50, 24), (80, 36, 30), (124, 40, 28), (162, 52, 22)):
        art.raw(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{cloud["fill"]}" stroke="{cloud["outline"]}" '
                f'stroke-width="3"/>')
    return art


def pictures():
    return {
        "findcat": {"fc_room": _room()},
        "findcat_ani": {"fc_box": _box(), "fc_shadow": _shadow(), "fc_cat": _cat(False),
                        "fc_cat_cheer": _cat(True), "fc_dust": _dust()},
    }
