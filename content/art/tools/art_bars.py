"""The progress bars: the fridge gate's bar (frame, trough, striped fill, glossy rim laid
over the fill) and the blending bar's trough, fill and its three faces (normal, happy,
unhappy) that ride on the fill's edge."""

from kit import INK, WHITE, Art
from palette import swatch

GATE_FRAME_SIZE = (456, 84)
GATE_TROUGH_SIZE = (416, 48)
GATE_FILL_SIZE = (400, 32)
FACE_BAR_BACK_SIZE = (452, 64)
FACE_BAR_FILL_SIZE = (412, 30)
FACE_SIZE = 84
STRIPE_STEP = 28


def _gate_frame():
    art = Art(*GATE_FRAME_SIZE)
    width, height = GATE_FRAME_SIZE
    art.rounded_rect(6, 10, width - 12, height - 14, swatch("cocoa")["outline"], radius=(height - 14) / 2, outline=False)
    art.rounded_rect(6, 4, width - 12, height - 16, "cream", radius=(height - 16) / 2)
    for x in (26, width - 26):
        art.raw(f'<circle cx="{x}" cy="{height / 2 - 2}" r="6" fill="{swatch("strawberry")["fill"]}" '
                f'stroke="{swatch("strawberry")["outline"]}" stroke-width="3"/>')
    return art


def _gate_trough():
    art = Art(*GATE_TROUGH_SIZE)
    width, height = GATE_TROUGH_SIZE
    cocoa = swatch("cocoa")
    art.raw(f'<rect x="2" y="2" width="{width - 4}" height="{height - 4}" rx="{(height - 4) / 2}" '
            f'fill="{cocoa["shade"]}"/>')
    art.raw(f'<rect x="8" y="{height - 16}" width="{width - 16}" height="8" rx="4" fill="{cocoa["fill"]}" '
            f'opacity="0.6"/>')
    return art


def _striped_fill(size, colour, stripe):
    width, height = size
    art = Art(width, height)
    colours = swatch(colour)
    fill = art.linear_gradient([(0, colours["light"]), (0.55, colours["fill"]), (1, colours["shade"])])
    art.raw(f'<clipPath id="bar"><rect x="0" y="0" width="{width}" height="{height}" rx="{height / 2}"/></clipPath>')
    art.raw(f'<g clip-path="url(#bar)"><rect x="0" y="0" width="{width}" height="{height}" fill="{fill}"/>')
    for x in range(-height, width + height, STRIPE_STEP):
        art.raw(f'<path d="M {x} {height} L {x + 12} {height} L {x + 12 + height} 0 L {x + height} 0 Z" '
                f'fill="{stripe}" fill-opacity="0.35"/>')
    art.raw(f'<rect x="10" y="5" width="{width - 20}" height="6" rx="3" fill="{WHITE}" fill-opacity="0.6"/></g>')
    return art


def _gate_rim():
    """The trough's rim and gloss, laid over the fill; the middle stays clear."""
    art = Art(*GATE_TROUGH_SIZE)
    width, height = GATE_TROUGH_SIZE
    outline = swatch("cocoa")["outline"]
    art.raw(f'<rect x="3" y="3" width="{width - 6}" height="{height - 6}" rx="{(height - 6) / 2}" fill="none" '
            f'stroke="{outline}" stroke-width="5"/>')
    art.raw(f'<path d="M 24 12 L {width * 0.45} 12" stroke="{WHITE}" stroke-width="4" stroke-linecap="round" '
            f'opacity="0.7"/>')
    return art


def _face_bar_back():
    art = Art(*FACE_BAR_BACK_SIZE)
    width, height = FACE_BAR_BACK_SIZE
    art.rounded_rect(4, 4, width - 8, height - 8, "cloud", radius=(height - 8) / 2)
    trough = swatch("steel")
    art.raw(f'<rect x="18" y="15" width="{width - 36}" height="{height - 30}" rx="{(height - 30) / 2}" '
            f'fill="{trough["shade"]}"/>')
    # Thirds: where the happy face starts and where it ends.
    for third in (1, 2):
        x = 20 + FACE_BAR_FILL_SIZE[0] * third / 3
        art.raw(f'<path d="M {x} 10 L {x} {height - 10}" stroke="{trough["outline"]}" stroke-width="3" '
                f'stroke-linecap="round" opacity="0.6"/>')
    return art


def _face_bar_fill():
    width, height = FACE_BAR_FILL_SIZE
    art = Art(width, height)
    fill = art.linear_gradient([(0, swatch("sky")["fill"]), (0.33, swatch("mint")["fill"]), (0.5, swatch("apple")["fill"]),
                                (0.66, swatch("banana")["fill"]), (1, swatch("cherry")["fill"])], x2=1, y2=0)
    art.raw(f'<rect x="0" y="0" width="{width}" height="{height}" rx="{height / 2}" fill="{fill}"/>')
    art.raw(f'<rect x="10" y="5" width="{width - 20}" height="6" rx="3" fill="{WHITE}" fill-opacity="0.55"/>')
    return art


def _face(colour, mood):
    art = Art(FACE_SIZE, FACE_SIZE)
    centre = FACE_SIZE / 2
    art.blob_circle(centre, centre, centre - 5, colour)
    if mood == "happy":
        art.eyes(centre, centre - 6, 24, 9, closed=True)
        art.cheeks(centre, centre + 6, 40, 7)
        art.smile(centre, centre + 12, 26, open_mouth=True)
    elif mood == "unhappy":
        art.eyes(centre, centre - 6, 24, 9)
        art.stroke(f"M {centre - 12} {centre + 20} Q {centre} {centre + 10} {centre + 12} {centre + 20}", INK, 4)
        art.raw(f'<path d="M {centre + 24} {centre - 20} C {centre + 30} {centre - 10} {centre + 30} {centre - 4} '
                f'{centre + 24} {centre - 2} C {centre + 18} {centre - 4} {centre + 18} {centre - 10} {centre + 24} '
                f'{centre - 20} Z" fill="{swatch("sky")["fill"]}" stroke="{swatch("sky")["outline"]}" stroke-width="2"/>')
    else:
        art.eyes(centre, centre - 6, 24, 9)
        art.stroke(f"M {centre - 11} {centre + 15} L {centre + 11} {centre + 15}", INK, 4)
    return art


def pictures():
    return {
        "bars": {
            "ui_gate_jindutiao_1": _gate_frame(),
            "ui_gate_jindutiao_2": _gate_trough(),
            "ui_gate_jindutiao_3": _striped_fill(GATE_FILL_SIZE, "strawberry", WHITE),
            "ui_gate_jindutiao_4": _gate_rim(),
            "kaoxiang_jindu_back": _face_bar_back(),
            "kaoxiang_jindu_bar": _face_bar_fill(),
            "kaoxiang_btn_zhengchang_": _face("banana", "normal"),
            "kaoxiang_btn_weixiao_": _face("apple", "happy"),
            "kaoxiang_btn_weiqv_": _face("peach", "unhappy"),
        }
    }
