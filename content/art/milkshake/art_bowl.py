"""The mixing bowl of the milkshake steps and what goes into it: the bowl (its opening seen
from a little above), the front wall that hides a stirring tool's tip, the layers that each
poured ingredient adds (milk powder, sugar, yoghourt, jam, water), the unstirred mix and the
smooth pink milkshake with the swirl the stirring draws, and the splash drops.

The bowl picture is 440 x 260 points; its rim is an ellipse centred 70 points below its
top edge. The content skeletons place their layers on that rim (bowl_rim_in_skeleton)."""

from kit import WHITE, Art, sparkle_path
from palette import swatch

BOWL_W, BOWL_H = 440, 260
RIM_CY, RIM_RX, RIM_RY = 70, 205, 55
OPENING_RX, OPENING_RY = 186, 44
POOL_RX, POOL_RY = 178, 40


def _bowl_body(art, colour):
    c = swatch(colour)
    body = (f"M {220 - RIM_RX} {RIM_CY} C {220 - RIM_RX} 190 120 {BOWL_H - 6} 220 {BOWL_H - 6} "
            f"C 320 {BOWL_H - 6} {220 + RIM_RX} 190 {220 + RIM_RX} {RIM_CY} Z")
    art.filled(body, c["fill"], c["outline"], 4)
    art.filled(f"M 60 150 C 90 200 150 225 220 230 C 150 215 100 190 70 140 Z", c["shade"])
    art.highlight(110, 130, 34, 14, rotation=30)
    return c


def _bowl():
    art = Art(BOWL_W, BOWL_H)
    art.ground_shadow(220, BOWL_H - 10, 170, 12)
    c = _bowl_body(art, "blueberry")
    for x in range(70, 380, 58):
        art.raw(f'<circle cx="{x + 20}" cy="{150 + abs(x - 200) * 0.12:.1f}" r="9" fill="{WHITE}" fill-opacity="0.8"/>')
    art.raw(f'<ellipse cx="220" cy="{RIM_CY}" rx="{RIM_RX}" ry="{RIM_RY}" fill="{c["light"]}" '
            f'stroke="{c["outline"]}" stroke-width="4"/>')
    inside = art.linear_gradient([(0, "#6f7fc9"), (1, "#c9d1f7")])
    art.raw(f'<ellipse cx="220" cy="{RIM_CY + 4}" rx="{OPENING_RX}" ry="{OPENING_RY}" fill="{inside}" '
            f'stroke="{c["outline"]}" stroke-width="3"/>')
    return art


def _bowl_front():
    """The bowl's front wall below the rim's near edge, drawn over the tool's tip."""
    art = Art(BOWL_W, BOWL_H)
    c = swatch("blueberry")
    near = RIM_CY + RIM_RY
    wall = (f"M {220 - RIM_RX} {RIM_CY} A {RIM_RX} {RIM_RY} 0 0 0 {220 + RIM_RX} {RIM_CY} "
            f"C {220 + RIM_RX} 190 320 {BOWL_H - 6} 220 {BOWL_H - 6} C 120 {BOWL_H - 6} {220 - RIM_RX} 190 "
            f"{220 - RIM_RX} {RIM_CY} Z")
    art.filled(wall, c["fill"], c["outline"], 4)
    art.filled(f"M 60 150 C 90 200 150 225 220 230 C 150 215 100 190 70 140 Z", c["shade"])
    for x in range(70, 380, 58):
        art.raw(f'<circle cx="{x + 20}" cy="{150 + abs(x - 200) * 0.12:.1f}" r="9" fill="{WHITE}" fill-opacity="0.8"/>')
    art.stroke(f"M {220 - RIM_RX} {RIM_CY} A {RIM_RX} {RIM_RY} 0 0 0 {220 + RIM_RX} {RIM_CY}", c["light"], 8)
    art.stroke(f"M {220 - RIM_RX + 4} {RIM_CY + 3} A {RIM_RX} {RIM_RY} 0 0 0 {220 + RIM_RX - 4} {RIM_CY + 3}",
               c["outline"], 3)
    art.highlight(110, near + 10, 34, 12, rotation=20)
    return art


def _pool(colour, rx=POOL_RX, ry=POOL_RY, opacity=1.0, shine=True):
    art = Art(2 * rx + 8, 2 * ry + 8)
    c = swatch(colour) if not colour.startswith("#") else {"fill": colour, "outline": colour, "light": WHITE}
    art.raw(f'<ellipse cx="{rx + 4}" cy="{ry + 4}" rx="{rx}" ry="{ry}" fill="{c["fill"]}" '
            f'fill-opacity="{opacity}" stroke="{c["outline"]}" stroke-width="3" stroke-opacity="{opacity * 0.8:.2f}"/>')
    if shine:
        art.raw(f'<ellipse cx="{rx * 0.62 + 4:.1f}" cy="{ry * 0.62 + 4:.1f}" rx="{rx * 0.32:.1f}" ry="{ry * 0.2:.1f}" '
                f'fill="{WHITE}" fill-opacity="0.55"/>')
    return art


def _powder():
    art = Art(200, 70)
    c = swatch("cream")
    art.filled("M 10 62 C 40 20 70 8 100 8 C 130 8 160 20 190 62 Z", "#fffdf6", c["outline"], 4)
    for x, y in ((60, 40), (100, 26), (140, 44), (84, 50), (124, 34)):
        art.raw(f'<circle cx="{x}" cy="{y}" r="4" fill="{c["fill"]}"/>')
    return art


def _sugar():
    art = Art(240, 60)
    for index, (x, y) in enumerate(((30, 30), (70, 18), (110, 36), (150, 20), (190, 34), (90, 46), (170, 48),
                                    (50, 46), (130, 12), (210, 22))):
        art.raw(f'<rect x="{x - 6}" y="{y - 6}" width="12" height="12" rx="3" fill="{WHITE}" stroke="#b8c4d6" '
                f'stroke-width="2.5" transform="rotate({index * 23} {x} {y})"/>')
    art.raw(f'<path d="{sparkle_path(120, 28, 12)}" fill="{WHITE}"/>')
    return art


def _jam_swirl(rx=120, ry=28):
    art = Art(2 * rx + 16, 2 * ry + 16)
    c = swatch("strawberry")
    cx, cy = rx + 8, ry + 8
    d = (f"M {cx - rx} {cy} C {cx - rx} {cy - ry} {cx + rx * 0.6} {cy - ry} {cx + rx * 0.6} {cy} "
         f"C {cx + rx * 0.6} {cy + ry * 0.7} {cx - rx * 0.3} {cy + ry * 0.7} {cx - rx * 0.3} {cy} "
         f"C {cx - rx * 0.3} {cy - ry * 0.4} {cx + rx * 0.2} {cy - ry * 0.4} {cx + rx * 0.15} {cy}")
    art.stroke(d, c["outline"], 22)
    art.stroke(d, c["fill"], 15)
    art.stroke(d, c["light"], 4, 0.8)
    return art


def _spots():
    art = Art(300, 70)
    for x, y, r in ((40, 30, 10), (90, 50, 8), (150, 24, 11), (210, 46, 9), (260, 30, 8), (120, 40, 6)):
        art.raw(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fffdf6" stroke="#d8c9a8" stroke-width="2.5"/>')
    return art


def _swirl_ring():
    """A round spiral, squashed into the bowl's perspective by the skeleton."""
    art = Art(340, 340)
    turns = []
    for index in range(3):
        r = 150 - index * 45
        turns.append(f"M {170 - r} 170 A {r} {r} 0 0 1 {170 + r} 170")
    art.stroke(" ".join(turns), WHITE, 12, 0.55)
    art.stroke(" ".join(turns), "#ff7f9f", 5, 0.5)
    return art


def _drop(colour):
    art = Art(40, 48)
    c = swatch(colour)
    art.filled("M 20 4 C 28 18 34 26 34 32 C 34 40 28 44 20 44 C 12 44 6 40 6 32 C 6 26 12 18 20 4 Z", c["fill"],
               c["outline"], 3)
    art.raw(f'<ellipse cx="15" cy="30" rx="4" ry="6" fill="{WHITE}" fill-opacity="0.7"/>')
    return art


def pictures():
    return {
        "bowl": {"bowl_back": _bowl(), "bowl_front": _bowl_front()},
        "zhizuonaixi": {"pool_powder": _powder(), "pool_sugar": _sugar(), "pool_yoghourt": _pool("cream"),
                        "pool_jam": _jam_swirl(), "pool_water": _pool("#e8f6ff", opacity=0.55)},
        "tangyi_jiaoban": {"mix_base": _pool("cream"), "mix_jam": _jam_swirl(), "mix_spots": _spots(),
                           "mix_pink": _pool("strawberry"), "mix_swirl": _swirl_ring()},
        "particles": {"drop_milkshake": _drop("strawberry"), "drop_cream": _drop("cream")},
    }
