"""The loading bar with its frame, and the message box's card."""

from kit import WHITE, Art
from palette import swatch

BAR_SIZE = (428, 36)
FRAME_SIZE = (464, 68)
FRAME_HEART = 30  # the heart at the frame's left end
BOX_SIZE = (540, 400)
BOW_HEIGHT = 70
STRIPE = 26


def _capsule(x, y, width, height):
    r = height / 2
    return (f"M {x + r} {y} L {x + width - r} {y} A {r} {r} 0 0 1 {x + width - r} {y + height} "
            f"L {x + r} {y + height} A {r} {r} 0 0 1 {x + r} {y} Z")


def _bar():
    """The fill: candy stripes in a capsule, shown from the left up to the percent."""
    width, height = BAR_SIZE
    art = Art(width, height)
    berry = swatch("strawberry")
    art.raw(f'<clipPath id="bar"><path d="{_capsule(0, 0, width, height)}"/></clipPath>')
    art.raw('<g clip-path="url(#bar)">')
    art.raw(f'<rect width="{width}" height="{height}" fill="{berry["fill"]}"/>')
    for x in range(-height, width + height, STRIPE):
        stripe = f"M {x} {height} L {x + STRIPE / 2} {height} L {x + STRIPE / 2 + height} 0 L {x + height} 0 Z"
        art.raw(f'<path d="{stripe}" fill="{WHITE}" fill-opacity="0.55"/>')
    art.raw(f'<rect x="8" y="5" width="{width - 16}" height="8" rx="4" fill="{WHITE}" fill-opacity="0.6"/>')
    art.raw(f'<rect y="{height - 8}" width="{width}" height="8" fill="{berry["shade"]}" fill-opacity="0.6"/>')
    art.raw("</g>")
    return art


def _frame():
    width, height = FRAME_SIZE
    art = Art(width + 2 * FRAME_HEART, height + 8)
    left = FRAME_HEART
    cream, berry = swatch("cream"), swatch("strawberry")
    art.raw(f'<path d="{_capsule(left, 8, width, height)}" fill="{berry["outline"]}"/>')
    art.filled(_capsule(left, 0, width, height), cream["fill"], berry["outline"], 5)
    inner = (left + (width - BAR_SIZE[0]) / 2 - 2, (height - BAR_SIZE[1]) / 2 - 2, BAR_SIZE[0] + 4, BAR_SIZE[1] + 4)
    art.raw(f'<path d="{_capsule(*inner)}" fill="#f3dccf" stroke="{berry["shade"]}" stroke-width="3"/>')
    art.highlight(left + 60, 9, 30, 3, rotation=0)
    # A heart at each end, as if the bar were a ribbon between two sweets.
    for cx in (FRAME_HEART + 4, width + FRAME_HEART - 4):
        cy = height / 2 + 2
        d = (f"M {cx} {cy + 22} C {cx - 30} {cy + 4} {cx - 24} {cy - 22} {cx - 10} {cy - 20} "
             f"C {cx - 4} {cy - 20} {cx} {cy - 14} {cx} {cy - 10} C {cx} {cy - 14} {cx + 4} {cy - 20} "
             f"{cx + 10} {cy - 20} C {cx + 24} {cy - 22} {cx + 30} {cy + 4} {cx} {cy + 22} Z")
        art.path(d, "strawberry")
        art.highlight(cx - 10, cy - 10, 6, 4)
    return art


def _box():
    width, height = BOX_SIZE
    art = Art(width + 16, height + BOW_HEIGHT)
    top = BOW_HEIGHT - 20
    berry, cream = swatch("strawberry"), swatch("cream")
    art.raw(f'<rect x="8" y="{top + 10}" width="{width}" height="{height - 10}" rx="48" fill="{berry["outline"]}"/>')
    art.raw(f'<rect x="8" y="{top}" width="{width}" height="{height - 10}" rx="48" fill="{berry["fill"]}" '
            f'stroke="{berry["outline"]}" stroke-width="5"/>')
    # The card, with a dotted stitch round its edge.
    art.raw(f'<rect x="30" y="{top + 22}" width="{width - 44}" height="{height - 54}" rx="32" fill="{cream["fill"]}" '
            f'stroke="{berry["shade"]}" stroke-width="4"/>')
    art.raw(f'<rect x="42" y="{top + 34}" width="{width - 68}" height="{height - 78}" rx="24" fill="none" '
            f'stroke="{berry["fill"]}" stroke-width="4" stroke-dasharray="2 12" stroke-linecap="round"/>')
    _bow(art, 8 + width / 2, top + 6)
    return art


def _bow(art, cx, cy):
    ribbon = swatch("cherry")
    for side in (-1, 1):
        loop = (f"M {cx} {cy} C {cx + side * 20} {cy - 46} {cx + side * 78} {cy - 40} {cx + side * 70} {cy - 4} "
                f"C {cx + side * 64} {cy + 24} {cx + side * 24} {cy + 14} {cx} {cy} Z")
        tail = (f"M {cx} {cy} L {cx + side * 30} {cy + 46} L {cx + side * 42} {cy + 32} L {cx + side * 50} {cy + 44} "
                f"L {cx + side * 16} {cy - 2} Z")
        art.path(tail, "cherry")
        art.path(loop, "cherry")
        art.stroke(f"M {cx + side * 12} {cy - 6} C {cx + side * 30} {cy - 22} {cx + side * 50} {cy - 22} "
                   f"{cx + side * 56} {cy - 12}", ribbon["light"], 4)
    art.circle(cx, cy, 14, "cherry")
    art.highlight(cx - 4, cy - 5, 5, 3)


def pictures():
    return {"ui_loading": {"loading_bar": _bar(), "loading_bar_frame": _frame()},
            "ui_msgbox": {"msgbox_back": _box()}}
