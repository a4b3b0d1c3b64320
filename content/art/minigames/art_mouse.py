"""The parts of the "HitMouseAni" armature: three chubby mice (a grey one, a brown one that
runs zig-zag and a quick golden one) with their ears, tails, feet and two faces (running and
bonked), the dizzy stars, and the squeaky toy hammer with its bonk burst."""

from kit import INK, WHITE, Art, star_path
from palette import swatch

# Fill colour of each mouse type, by type number.
MOUSE_COLOURS = {0: "steel", 1: "cocoa", 2: "banana"}
EAR_INSIDE = "#ffb3c4"
NOSE = "#ff7f9c"
BODY_SIZE = (100, 96)
EAR_SIZE = (48, 48)
FACE_SIZE = (76, 54)


def _body(colour):
    colours = swatch(colour)
    width, height = BODY_SIZE
    art = Art(width, height)
    shape = ("M 50 6 C 80 6 94 30 94 56 C 94 80 76 92 50 92 C 24 92 6 80 6 56 C 6 30 20 6 50 6 Z")
    art.filled(shape, colours["fill"], colours["outline"])
    art.raw(f'<ellipse cx="50" cy="68" rx="26" ry="20" fill="{colours["light"]}"/>')
    art.raw(f'<path d="M 84 40 C 92 56 88 78 70 88" fill="none" stroke="{colours["shade"]}" stroke-width="8" '
            f'stroke-linecap="round"/>')
    art.highlight(30, 24, 12, 7)
    return art


def _ear(colour):
    colours = swatch(colour)
    art = Art(*EAR_SIZE)
    art.raw(f'<circle cx="24" cy="24" r="20" fill="{colours["fill"]}" stroke="{colours["outline"]}" '
            f'stroke-width="4"/>')
    art.raw(f'<circle cx="25" cy="25" r="12" fill="{EAR_INSIDE}"/>')
    return art


def _tail(colour):
    colours = swatch(colour)
    art = Art(44, 64)
    d = "M 22 60 C 4 48 6 30 22 26 C 38 22 40 8 26 4"
    art.stroke(d, colours["outline"], 11)
    art.stroke(d, EAR_INSIDE, 5)
    return art


def _foot():
    art = Art(34, 24)
    art.raw(f'<ellipse cx="17" cy="12" rx="13" ry="8" fill="{EAR_INSIDE}" stroke="#a63047" stroke-width="3.5"/>')
    return art


def _whiskers(art, cx, cy):
    for side in (-1, 1):
        for dy in (-4, 5):
            art.stroke(f"M {cx + side * 12} {cy + dy * 0.4} L {cx + side * 32} {cy + dy}", INK, 2.2, opacity=0.6)


def _face_run():
    art = Art(*FACE_SIZE)
    art.eyes(38, 16, 30, 14)
    art.cheeks(38, 32, 50, 7)
    art.raw(f'<ellipse cx="38" cy="30" rx="7" ry="5.5" fill="{NOSE}" stroke="{INK}" stroke-width="2.5"/>')
    art.smile(38, 38, 14)
    _whiskers(art, 38, 31)
    return art


def _face_hit():
    art = Art(*FACE_SIZE)
    for cx in (23, 53):
        for a, b in (((-7, -7), (7, 7)), ((-7, 7), (7, -7))):
            art.stroke(f"M {cx + a[0]} {16 + a[1]} L {cx + b[0]} {16 + b[1]}", INK, 4.5)
    art.cheeks(38, 32, 50, 7)
    art.raw(f'<ellipse cx="38" cy="28" rx="7" ry="5.5" fill="{NOSE}" stroke="{INK}" stroke-width="2.5"/>')
    art.raw(f'<ellipse cx="38" cy="43" rx="7" ry="8" fill="{INK}"/>')
    art.raw(f'<ellipse cx="38" cy="46" rx="4" ry="3" fill="{NOSE}"/>')
    _whiskers(art, 38, 31)
    return art


def _dizzy():
    art = Art(120, 46)
    art.raw(f'<ellipse cx="60" cy="23" rx="50" ry="13" fill="none" stroke="{WHITE}" stroke-width="3" '
            f'stroke-opacity="0.8" stroke-dasharray="6 7"/>')
    for cx, cy, colour in ((18, 24, "banana"), (60, 12, "strawberry"), (102, 24, "sky")):
        art.star(cx, cy, 12, colour, shine=False)
    return art


def _hammer_head():
    art = Art(136, 84)
    berry = swatch("strawberry")
    art.rounded_rect(20, 6, 96, 72, "strawberry", radius=18)
    for x in (8, 108):
        art.rounded_rect(x, 12, 20, 60, "cream", radius=8)
    art.raw(f'<rect x="34" y="16" width="68" height="8" rx="4" fill="{WHITE}" fill-opacity="0.6"/>')
    art.raw(f'<rect x="30" y="58" width="76" height="10" rx="5" fill="{berry["shade"]}"/>')
    art.star(68, 44, 14, "banana", shine=False)
    return art


def _hammer_handle():
    art = Art(30, 150)
    art.rounded_rect(4, 4, 22, 142, "banana", radius=10)
    for y in (30, 60, 90, 120):
        art.stroke(f"M 7 {y} L 23 {y - 10}", swatch("orange")["fill"], 5)
    return art


def _bonk():
    art = Art(130, 90)
    burst = star_path(65, 45, 42, 0.55, 9)
    art.raw(f'<path d="{burst}" fill="{swatch("lemon")["fill"]}" stroke="{swatch("orange")["outline"]}" '
            f'stroke-width="4" stroke-linejoin="round" transform="translate(65 45) scale(1.4 1) translate(-65 -45)"/>')
    art.letter(65, 56, "BONK", 26, "orange")
    return art


def _shadow():
    art = Art(90, 26)
    art.raw('<ellipse cx="45" cy="13" rx="40" ry="10" fill="#2c4a2c" fill-opacity="0.25"/>')
    return art


def pictures():
    parts = {"foot": _foot(), "face_run": _face_run(), "face_hit": _face_hit(), "dizzy": _dizzy(),
             "hammer_head": _hammer_head(), "hammer_handle": _hammer_handle(), "bonk": _bonk(),
             "mouse_shadow": _shadow()}
    for kind, colour in MOUSE_COLOURS.items():
        parts[f"mouse_body_{kind}"] = _body(colour)
        parts[f"mouse_ear_{kind}"] = _ear(colour)
        parts[f"mouse_tail_{kind}"] = _tail(colour)
    return {"hitmouse_ani": parts}

