"""The title's fairy baker girl, drawn part by part on one shared canvas (CANVAS, y down,
her feet at FEET), so that every part keeps its place: the skeleton puts each picture's
centre at the canvas centre and turns it about the joints listed in JOINTS. Around her
float a few sweets of the game: a milkshake, a strawberry, a cupcake and a jam jar."""

from kit import WHITE, Art, skeleton_constants
from palette import swatch

# The canvas, the feet and the joints are the skeleton's (content/skeletons/bg.py).
CANVAS, FEET, JOINTS = skeleton_constants("bg", "CANVAS", "FEET", "JOINTS")

HAND_AT_REST = (228, 310)
SKIN = swatch("#ffe2cc")
HAIR = swatch("#c98b63")
DRESS = swatch("strawberry")
APRON = swatch("cream")
SHOE = swatch("cherry")
WING = swatch("#cfe9ff")
WAND = swatch("banana")
OUTLINE = 4


def _art():
    return Art(*CANVAS)


def _shape(art, d, colours, width=OUTLINE):
    art.filled(d, colours["fill"], colours["outline"], width)


def _wing(mirror):
    art = _art()
    cx, cy = JOINTS["bone92"]
    side = 1 if mirror else -1

    def x(offset):
        return cx + side * offset

    upper = (f"M {x(4)} {cy - 6} C {x(30)} {cy - 70} {x(92)} {cy - 96} {x(112)} {cy - 70} "
             f"C {x(128)} {cy - 46} {x(96)} {cy - 10} {x(6)} {cy + 2} Z")
    lower = (f"M {x(6)} {cy + 2} C {x(60)} {cy + 4} {x(94)} {cy + 22} {x(86)} {cy + 46} "
             f"C {x(78)} {cy + 66} {x(36)} {cy + 50} {x(4)} {cy + 8} Z")
    for d in (lower, upper):
        art.filled(d, WING["fill"], WING["outline"], OUTLINE, opacity=0.85)
    art.stroke(f"M {x(12)} {cy - 6} C {x(40)} {cy - 40} {x(70)} {cy - 60} {x(96)} {cy - 66}", WHITE, 3, opacity=0.8)
    for dx, dy, r in ((70, -58, 7), (96, -46, 4), (52, -30, 4), (54, 26, 5)):
        art.sparkle(x(dx), cy + dy, r * 1.6, WHITE, opacity=0.95)
    return art


def _pigtail(mirror):
    art = _art()
    tx, ty = JOINTS["pigtail_right" if mirror else "pigtail_left"]
    side = 1 if mirror else -1
    d = (f"M {tx} {ty - 6} C {tx + side * 34} {ty - 4} {tx + side * 40} {ty + 40} {tx + side * 22} {ty + 66} "
         f"C {tx + side * 14} {ty + 78} {tx + side * 4} {ty + 72} {tx + side * 8} {ty + 58} "
         f"C {tx + side * 14} {ty + 36} {tx} {ty + 20} {tx} {ty - 6} Z")
    _shape(art, d, HAIR)
    art.stroke(f"M {tx + side * 10} {ty + 10} C {tx + side * 24} {ty + 26} {tx + side * 24} {ty + 44} "
               f"{tx + side * 16} {ty + 58}", HAIR["shade"], 3)
    art.blob_circle(tx, ty, 9, "strawberry")
    return art


def _hair_back():
    art = _art()
    hx, hy = JOINTS["head"][0], 186
    d = (f"M {hx - 64} {hy + 4} C {hx - 66} {hy - 64} {hx + 66} {hy - 64} {hx + 64} {hy + 4} "
         f"C {hx + 64} {hy + 40} {hx + 56} {hy + 62} {hx + 42} {hy + 70} L {hx - 42} {hy + 70} "
         f"C {hx - 56} {hy + 62} {hx - 64} {hy + 40} {hx - 64} {hy + 4} Z")
    _shape(art, d, HAIR)
    return art


def _legs():
    art = _art()
    fx, fy = FEET
    for side in (-1, 1):
        x = fx + side * 15
        art.rounded_rect(x - 7, 322, 14, 48, SKIN["fill"], radius=7)
        art.rounded_rect(x - 8, 350, 16, 18, WHITE, radius=6)
        shoe = (f"M {x - 12 + side * 2} {fy - 14} C {x - 12} {fy - 22} {x + 12} {fy - 22} {x + 12 + side * 4} "
                f"{fy - 12} C {x + 16 * side} {fy - 2} {x - 10} {fy + 2} {x - 12 + side * 2} {fy - 14} Z")
        _shape(art, shoe, SHOE)
        art.highlight(x - 3, fy - 14, 4, 2)
    return art


def _body():
    art = _art()
    cx = JOINTS["body"][0]
    dress = (f"M {cx - 26} 256 C {cx - 10} 250 {cx + 10} 250 {cx + 26} 256 "
             f"C {cx + 34} 280 {cx + 46} 310 {cx + 60} 334 "
             f"Q {cx + 48} 350 {cx + 30} 342 Q {cx + 15} 352 {cx} 343 Q {cx - 15} 352 {cx - 30} 342 "
             f"Q {cx - 48} 350 {cx - 60} 334 C {cx - 46} 310 {cx - 34} 280 {cx - 26} 256 Z")
    _shape(art, dress, DRESS)
    # Polka dots on the skirt.
    for dx, dy in ((-40, 326), (40, 324), (-24, 300), (30, 298)):
        art.raw(f'<circle cx="{cx + dx}" cy="{dy}" r="4" fill="{WHITE}" fill-opacity="0.8"/>')
    apron = (f"M {cx - 18} 266 L {cx + 18} 266 L {cx + 20} 290 C {cx + 34} 296 {cx + 40} 316 {cx + 38} 330 "
             f"Q {cx + 28} 340 {cx + 19} 332 Q {cx + 10} 341 {cx} 333 Q {cx - 10} 341 {cx - 19} 332 "
             f"Q {cx - 28} 340 {cx - 38} 330 C {cx - 40} 316 {cx - 34} 296 {cx - 20} 290 Z")
    _shape(art, apron, APRON)
    heart = (f"M {cx} 318 C {cx - 14} 308 {cx - 13} 296 {cx - 6} 295 C {cx - 2} 295 {cx} 298 {cx} 300 "
             f"C {cx} 298 {cx + 2} 295 {cx + 6} 295 C {cx + 13} 296 {cx + 14} 308 {cx} 318 Z")
    _shape(art, heart, DRESS, 3)
    # The neck and collar.
    art.rounded_rect(cx - 8, 240, 16, 20, SKIN["fill"], radius=6)
    collar = f"M {cx - 20} 256 Q {cx - 10} 268 {cx} 258 Q {cx + 10} 268 {cx + 20} 256 Q {cx} 250 {cx - 20} 256 Z"
    _shape(art, collar, swatch("milk"), 3)
    return art


def _arm(end, sleeve_joint):
    """A chubby arm from a puffed sleeve at sleeve_joint to a round hand at end."""
    art = _art()
    sx, sy = sleeve_joint
    ex, ey = end
    art.stroke(f"M {sx} {sy} L {ex} {ey}", SKIN["outline"], 16 + 2 * OUTLINE)
    art.stroke(f"M {sx} {sy} L {ex} {ey}", SKIN["fill"], 16)
    art.circle(ex, ey, 10, SKIN["fill"])
    art.blob_circle(sx, sy + 2, 14, "strawberry")
    return art


def _wand():
    art = _art()
    hx, hy = JOINTS["wand"]
    tx, ty = JOINTS["bone91"]
    art.stroke(f"M {hx + 6} {hy + 10} L {tx + 4} {ty + 10}", WAND["outline"], 8 + 2 * OUTLINE)
    art.stroke(f"M {hx + 6} {hy + 10} L {tx + 4} {ty + 10}", "#ffffff", 8)
    for step in range(4):
        fraction = 0.15 + step * 0.2
        x = hx + 6 + (tx + 4 - hx - 6) * fraction
        y = hy + 10 + (ty + 10 - hy - 10) * fraction
        art.raw(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="3.2" fill="{DRESS["fill"]}"/>')
    return art


def _wand_star():
    art = _art()
    tx, ty = JOINTS["bone91"]
    art.star(tx, ty, 24, "banana", rotation=-20)
    art.sparkle(tx + 20, ty - 18, 7, WHITE)
    return art


def _face():
    art = _art()
    hx, hy = JOINTS["head"][0], 196
    for side in (-1, 1):
        art.circle(hx + side * 52, hy + 6, 10, SKIN["fill"])
    d = (f"M {hx - 54} {hy - 6} C {hx - 54} {hy - 62} {hx + 54} {hy - 62} {hx + 54} {hy - 6} "
         f"C {hx + 54} {hy + 34} {hx + 30} {hy + 52} {hx} {hy + 52} C {hx - 30} {hy + 52} {hx - 54} {hy + 34} "
         f"{hx - 54} {hy - 6} Z")
    _shape(art, d, SKIN)
    art.cheeks(hx, hy + 24, 72, 9)
    art.smile(hx, hy + 26, 18, open_mouth=True)
    return art


def _eyes(closed):
    art = _art()
    art.eyes(JOINTS["head"][0], 206, 38, 20, closed=closed)
    return art


def _bangs():
    art = _art()
    hx, top = JOINTS["head"][0], 140
    d = (f"M {hx - 58} 200 C {hx - 64} {top + 8} {hx - 24} {top - 6} {hx} {top - 4} "
         f"C {hx + 28} {top - 6} {hx + 64} {top + 8} {hx + 58} 200 "
         f"C {hx + 52} 186 {hx + 46} 176 {hx + 34} 172 C {hx + 30} 182 {hx + 18} 186 {hx + 8} 182 "
         f"C {hx + 2} 178 {hx} 170 {hx - 2} 166 C {hx - 10} 180 {hx - 28} 186 {hx - 38} 178 "
         f"C {hx - 48} 182 {hx - 54} 190 {hx - 58} 200 Z")
    _shape(art, d, HAIR)
    art.highlight(hx - 24, top + 10, 16, 6, rotation=-12)
    return art


def _hat():
    art = _art()
    hx, hy = JOINTS["hat"]
    milk = swatch("milk")
    art.begin_group(f"rotate(12 {hx} {hy})")
    puffs = [(hx - 20, hy - 30, 17), (hx + 20, hy - 30, 17), (hx, hy - 40, 20)]
    for cx, cy, r in puffs:
        art.raw(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{milk["outline"]}" stroke="{milk["outline"]}" '
                f'stroke-width="{2 * OUTLINE}"/>')
    art.raw(f'<rect x="{hx - 26}" y="{hy - 24}" width="52" height="26" rx="8" fill="{milk["outline"]}" '
            f'stroke="{milk["outline"]}" stroke-width="{2 * OUTLINE}"/>')
    for cx, cy, r in puffs:
        art.raw(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{WHITE}"/>')
    art.raw(f'<rect x="{hx - 26}" y="{hy - 24}" width="52" height="26" rx="8" fill="#f4f1f6"/>')
    art.rounded_rect(hx - 28, hy - 8, 56, 14, DRESS["fill"], radius=7)
    art.blob_circle(hx + 16, hy - 2, 7, "cherry")
    art.end_group()
    return art


def _milkshake():
    art = Art(100, 150)
    cup = swatch("sky")
    glass = "M 22 52 L 78 52 L 70 140 Q 50 146 30 140 Z"
    art.stroke("M 60 6 L 54 60", DRESS["outline"], 12)
    art.stroke("M 60 6 L 54 60", WHITE, 7)
    for cx, cy, r in ((32, 50, 14), (50, 40, 17), (68, 50, 14)):
        art.circle(cx, cy, r, "cream")
    art.blob_circle(50, 22, 10, "cherry")
    _shape(art, glass, cup)
    art.raw('<path d="M 26 72 L 74 72 L 70 132 Q 50 138 30 132 Z" fill="#ffc9d4"/>')
    art.highlight(34, 86, 5, 16, rotation=4)
    return art


def _strawberry():
    art = Art(80, 90)
    berry = "M 40 84 C 14 70 6 46 12 32 C 18 20 30 22 40 26 C 50 22 62 20 68 32 C 74 46 66 70 40 84 Z"
    _shape(art, berry, swatch("strawberry"))
    for x, y in ((28, 42), (44, 38), (56, 46), (34, 58), (50, 60), (42, 72)):
        art.raw(f'<ellipse cx="{x}" cy="{y}" rx="2" ry="3" fill="#fff2a1"/>')
    leaves = "M 40 30 L 24 20 L 34 18 L 30 8 L 40 16 L 50 8 L 46 18 L 56 20 Z"
    art.rounded_shape(leaves, "apple", 4, outline=3)
    art.highlight(26, 40, 6, 4)
    return art


def _cupcake():
    art = Art(110, 110)
    cake = "M 18 60 L 92 60 L 82 102 L 28 102 Z"
    _shape(art, cake, swatch("peach"))
    for x in (36, 50, 64, 76):
        art.stroke(f"M {x} 64 L {x - 2} 98", swatch("peach")["shade"], 3)
    icing = ("M 12 62 C 4 50 16 40 26 42 C 26 26 44 20 54 28 C 64 18 86 26 84 42 C 96 42 104 54 96 62 "
             "C 70 70 40 70 12 62 Z")
    _shape(art, icing, swatch("lilac"))
    for x, y, colour in ((34, 46, "#ff9db0"), (58, 38, "#a8e6c9"), (74, 50, "#ffe066"), (46, 56, "#a9dcff")):
        art.raw(f'<rect x="{x}" y="{y}" width="10" height="4" rx="2" fill="{colour}" '
                f'transform="rotate(30 {x + 5} {y + 2})"/>')
    art.blob_circle(56, 22, 10, "cherry")
    return art


def _jam():
    art = Art(96, 110)
    jar = "M 16 40 C 14 30 82 30 80 40 L 84 92 C 84 104 12 104 12 92 Z"
    _shape(art, jar, swatch("grape"))
    art.raw('<path d="M 18 52 L 78 52 L 80 90 C 80 98 16 98 16 90 Z" fill="#b784e6" fill-opacity="0.6"/>')
    art.rounded_rect(12, 14, 72, 22, "strawberry", radius=8)
    for x in range(18, 80, 14):
        art.raw(f'<circle cx="{x}" cy="25" r="3" fill="{WHITE}"/>')
    art.rounded_rect(28, 58, 40, 24, "cream", radius=8)
    heart = "M 48 77 C 40 72 40 64 44 63 C 46 63 48 65 48 66 C 48 65 50 63 52 63 C 56 64 56 72 48 77 Z"
    art.path(heart, "strawberry")
    art.highlight(24, 62, 4, 12, rotation=0)
    return art


def pictures():
    girl = {
        "wing_left": _wing(False), "wing_right": _wing(True),
        "pigtail_left": _pigtail(False), "pigtail_right": _pigtail(True),
        "hair_back": _hair_back(), "legs": _legs(), "body": _body(),
        "arm_wand": _arm(JOINTS["wand"], JOINTS["arm_wand"]), "arm_wave": _arm(HAND_AT_REST, JOINTS["arm_wave"]),
        "wand": _wand(), "wand_star": _wand_star(), "face": _face(),
        "eyes_open": _eyes(False), "eyes_closed": _eyes(True),
        "bangs": _bangs(), "hat": _hat(),
        "treat_milkshake": _milkshake(), "treat_strawberry": _strawberry(), "treat_cupcake": _cupcake(),
        "treat_jam": _jam(),
    }
    return {"bg": girl}
