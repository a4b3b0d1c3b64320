"""The loading screens' mascot: a smiling strawberry milkshake in a glass, with whipped
cream, a cherry and a striped straw. Like the girl, its parts share one canvas
(content/skeletons/loading.py owns CANVAS and JOINTS)."""

from kit import WHITE, Art, skeleton_constants
from palette import swatch

CANVAS, JOINTS = skeleton_constants("loading", "CANVAS", "JOINTS")

GLASS = swatch("sky")
SHAKE = swatch("strawberry")
CREAM = swatch("cream")
STRAW = swatch("cherry")
CUP_TOP, CUP_BOTTOM = 126, 284  # canvas y of the rim and the foot
CUP_TOP_HALF, CUP_BOTTOM_HALF = 64, 46
FACE_Y = 206


def _art():
    return Art(*CANVAS)


def _cup_path(inset=0.0, top=CUP_TOP):
    cx = JOINTS["body"][0]
    half_top, half_bottom = CUP_TOP_HALF - inset, CUP_BOTTOM_HALF - inset
    bottom = CUP_BOTTOM - inset
    return (f"M {cx - half_top} {top} L {cx + half_top} {top} L {cx + half_bottom} {bottom - 14} "
            f"Q {cx + half_bottom - 2} {bottom} {cx + half_bottom - 16} {bottom} L {cx - half_bottom + 16} {bottom} "
            f"Q {cx - half_bottom + 2} {bottom} {cx - half_bottom} {bottom - 14} Z")


def _shadow():
    art = _art()
    art.ground_shadow(JOINTS["body"][0], CUP_BOTTOM + 2, 56, 9)
    return art


def _body():
    art = _art()
    art.filled(_cup_path(), "#eef8ff", GLASS["outline"], 5)
    fill = art.linear_gradient([(0, SHAKE["light"]), (1, SHAKE["fill"])])
    art.filled(_cup_path(7, CUP_TOP + 14), fill)
    cx = JOINTS["body"][0]
    # A wavy milkshake surface and a few berry seeds floating in it.
    art.raw(f'<path d="M {cx - 56} {CUP_TOP + 16} Q {cx - 28} {CUP_TOP + 26} {cx} {CUP_TOP + 16} '
            f'Q {cx + 28} {CUP_TOP + 6} {cx + 56} {CUP_TOP + 16}" fill="none" stroke="{SHAKE["shade"]}" '
            f'stroke-width="4" stroke-linecap="round"/>')
    for x, y in ((-30, 250), (34, 244), (-6, 266)):
        art.raw(f'<ellipse cx="{cx + x}" cy="{y}" rx="3" ry="4" fill="{SHAKE["shade"]}"/>')
    art.cheeks(cx, FACE_Y + 14, 74, 10)
    art.highlight(cx - 46, CUP_TOP + 54, 6, 26, rotation=8)
    art.raw(f'<rect x="{cx - 70}" y="{CUP_TOP - 6}" width="140" height="14" rx="7" fill="#eef8ff" '
            f'stroke="{GLASS["outline"]}" stroke-width="5"/>')
    return art


def _eyes(closed):
    art = _art()
    art.eyes(JOINTS["body"][0], FACE_Y, 44, 20, closed=closed)
    return art


def _mouth(open_mouth):
    art = _art()
    art.smile(JOINTS["body"][0], FACE_Y + 16, 22 if open_mouth else 20, open_mouth=open_mouth)
    return art


def _cream():
    art = _art()
    cx, base = JOINTS["cream"]
    tiers = [(0, 0, 62, 20), (0, -22, 48, 18), (4, -40, 30, 15)]
    for dx, dy, half, tall in tiers:
        d = (f"M {cx + dx - half} {base + dy} C {cx + dx - half - 8} {base + dy - tall * 1.4} "
             f"{cx + dx + half + 8} {base + dy - tall * 1.4} {cx + dx + half} {base + dy} "
             f"Q {cx + dx} {base + dy + 10} {cx + dx - half} {base + dy} Z")
        art.filled(d, WHITE, CREAM["outline"], 4)
    art.stroke(f"M {cx + 10} {base - 58} Q {cx + 22} {base - 66} {cx + 14} {base - 74}", CREAM["outline"], 4)
    art.highlight(cx - 30, base - 12, 12, 5, rotation=-10)
    return art


def _cherry():
    art = _art()
    cx, cy = JOINTS["cherry"]
    art.stroke(f"M {cx + 2} {cy - 14} Q {cx + 6} {cy - 34} {cx + 20} {cy - 40}", swatch("apple")["outline"], 5)
    art.blob_circle(cx, cy, 16, "cherry")
    return art


def _straw():
    art = _art()
    bx, by = JOINTS["straw"]
    tip_x, tip_y = bx + 28, by - 86
    bend = (tip_x + 30, tip_y - 14)
    d = f"M {bx} {by} L {tip_x} {tip_y} Q {tip_x + 6} {tip_y - 14} {bend[0]} {bend[1]}"
    art.stroke(d, STRAW["outline"], 20)
    art.stroke(d, WHITE, 12)
    for fraction in (0.15, 0.4, 0.65, 0.9):
        x, y = bx + (tip_x - bx) * fraction, by + (tip_y - by) * fraction
        art.raw(f'<path d="M {x - 6:.1f} {y + 2:.1f} L {x + 6:.1f} {y - 6:.1f}" stroke="{STRAW["fill"]}" '
                f'stroke-width="7" stroke-linecap="round"/>')
    return art


def pictures():
    return {"loading": {"mascot_shadow": _shadow(), "mascot_body": _body(), "mascot_eyes_open": _eyes(False),
                        "mascot_eyes_closed": _eyes(True), "mascot_smile": _mouth(False),
                        "mascot_laugh": _mouth(True), "mascot_cream": _cream(), "mascot_cherry": _cherry(),
                        "mascot_straw": _straw()}}

