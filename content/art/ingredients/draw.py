#!/usr/bin/env python3
"""Writes the SVG sources of the twelve ingredients (one folder per skeleton: the container
"body" and what comes out of it, "stream") and the particle textures they pour with.
Run it after changing a drawing; the output is the same every run.

    python3 content/art/ingredients/draw.py

Each body is drawn upright with its opening at the top; the skeletons tilt it to the left
to pour, so spouts and openings sit on the upper left. The sizes here are the ones the
skeleton descriptions read (tools/content/ingredient_skeleton.py)."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "front"))

from kit import INK, WHITE, Art, sparkle_path, save_folders  # noqa: E402
from palette import swatch  # noqa: E402

STREAM_WIDTH, STREAM_LENGTH = 40, 250
LABEL_FONT = 17


def _stream(colour, width=STREAM_WIDTH, length=STREAM_LENGTH, dots=None):
    """A falling ribbon, wide at the top (the spout) and rounded at its lower end."""
    art = Art(width + 8, length + 8)
    left, right, top, bottom = 4, width + 4, 4, length + 4
    middle = (left + right) / 2
    d = (f"M {left} {top} L {right} {top} C {right - 4} {top + length * 0.4} {right - 10} {bottom - 30} "
         f"{right - 8} {bottom - 14} Q {middle} {bottom + 6} {left + 8} {bottom - 14} "
         f"C {left + 10} {bottom - 30} {left + 4} {top + length * 0.4} {left} {top} Z")
    art.path(d, colour)
    art.raw(f'<path d="M {left + 10} {top + 12} C {left + 12} {top + length * 0.4} {left + 14} {bottom - 40} '
            f'{left + 15} {bottom - 28}" fill="none" stroke="{WHITE}" stroke-opacity="0.6" stroke-width="5" '
            f'stroke-linecap="round"/>')
    for index in range(dots[1] if dots else 0):
        y = top + 20 + index * (length - 50) / max(1, dots[1] - 1)
        x = middle + (7 if index % 2 else -7)
        art.circle(x, y, 4, dots[0], outline=False)
    return art


def _label(art, x, y, width, height, colour, text=None, text_colour=None):
    art.rounded_rect(x, y, width, height, colour, radius=height * 0.3)
    if text:
        art.text(x + width / 2, y + height / 2 + LABEL_FONT * 0.36, text, LABEL_FONT,
                 text_colour or swatch(colour)["outline"])


def _egg():
    art = Art(104, 130)
    d = "M 52 6 C 86 6 98 62 98 82 C 98 108 78 124 52 124 C 26 124 6 108 6 82 C 6 62 18 6 52 6 Z"
    art.path(d, "cream")
    art.raw(f'<path d="M 82 70 C 88 96 76 114 54 118 C 78 118 94 100 90 76 Z" '
            f'fill="{swatch("cream")["shade"]}"/>')
    art.highlight(34, 42, 12, 20, rotation=20)
    return art


def _yolk():
    art = Art(58, 64)
    art.path("M 29 4 C 40 14 54 28 54 40 C 54 54 43 60 29 60 C 15 60 4 54 4 40 C 4 28 18 14 29 4 Z", "lemon")
    art.blob_circle(29, 40, 14, "orange")
    return art


def _sugar():
    art = Art(124, 156)
    art.path("M 14 30 L 110 30 L 116 140 Q 116 150 106 150 L 18 150 Q 8 150 8 140 Z", "cloud")
    art.rounded_rect(10, 8, 104, 28, "sky", radius=8)
    for x in (30, 52, 74, 96):
        art.stroke(f"M {x} 12 L {x - 6} 32", swatch("sky")["outline"], 3)
    _label(art, 22, 60, 80, 66, "sky")
    art.rounded_rect(42, 68, 40, 36, "milk", radius=8)
    art.raw(f'<path d="{sparkle_path(78, 70, 9)}" fill="{WHITE}"/>')
    art.text(62, 120, "SUGAR", 15, swatch("sky")["outline"])
    art.highlight(30, 48, 8, 12)
    return art


def _jar(glass, lid, inside, level=0.7):
    """A round glass jar: lid on top, contents up to level, glass shine."""
    art = Art(118, 140)
    art.rounded_rect(8, 30, 102, 104, "#e8f6ff", radius=30)
    top = 34 + (1 - level) * 96
    art.raw(f'<path d="M 12 {top} L 106 {top} L 106 104 Q 106 130 80 130 L 38 130 Q 12 130 12 104 Z" '
            f'fill="{swatch(inside)["fill"]}"/>')
    art.raw(f'<rect x="8" y="30" width="102" height="104" rx="30" fill="none" '
            f'stroke="{swatch(glass)["outline"]}" stroke-width="4"/>')
    art.rounded_rect(14, 8, 90, 28, lid, radius=10)
    art.raw(f'<rect x="20" y="42" width="12" height="70" rx="6" fill="{WHITE}" fill-opacity="0.7"/>')
    return art


def _jam():
    art = _jar("sky", "cherry", "strawberry", 0.8)
    for x, y in ((24, 14), (48, 22), (72, 14), (92, 24)):
        art.circle(x, y, 4, "milk", outline=False)
    art.circle(59, 86, 20, "cherry")
    art.path("M 52 66 Q 59 58 66 66 Q 59 72 52 66 Z", "apple")
    for x, y in ((52, 82), (64, 80), (58, 94), (68, 92), (50, 92)):
        art.circle(x, y, 2, "lemon", outline=False)
    return art


def _candy():
    art = _jar("sky", "grape", "lilac", 0.0)
    for x, y, colour in ((32, 112, "strawberry"), (58, 114, "lemon"), (84, 110, "mint"), (44, 88, "sky"),
                         (72, 88, "orange"), (58, 64, "grape"), (34, 64, "mint"), (84, 64, "strawberry")):
        art.blob_circle(x, y, 12, colour)
    return art


def _candies():
    art = Art(60, 150)
    for x, y, colour in ((30, 20, "strawberry"), (18, 70, "mint"), (40, 118, "lemon")):
        art.path(f"M {x - 20} {y - 8} L {x - 12} {y} L {x - 20} {y + 8} Z", colour)
        art.path(f"M {x + 20} {y - 8} L {x + 12} {y} L {x + 20} {y + 8} Z", colour)
        art.blob_circle(x, y, 12, colour)
    return art


def _yoghourt():
    art = Art(116, 136)
    art.path("M 10 22 L 106 22 L 94 126 Q 92 132 86 132 L 30 132 Q 24 132 22 126 Z", "milk")
    art.rounded_rect(4, 8, 108, 20, "steel", radius=8)
    _label(art, 20, 56, 76, 44, "strawberry", "YOGURT", WHITE)
    art.circle(58, 114, 8, "strawberry", outline=False)
    art.highlight(28, 40, 6, 10)
    return art


def _icecream():
    art = Art(136, 140)
    art.path("M 22 70 L 114 70 L 104 130 Q 102 136 96 136 L 40 136 Q 34 136 32 130 Z", "sky")
    art.blob_circle(48, 56, 28, "strawberry")
    art.blob_circle(88, 56, 28, "banana")
    art.blob_circle(68, 34, 28, "mint")
    art.rounded_rect(16, 66, 104, 16, "sky", radius=7)
    art.path("M 90 6 L 104 10 L 84 44 L 76 40 Z", "cocoa")
    _label(art, 42, 94, 52, 26, "milk")
    art.circle(68, 107, 7, "strawberry", outline=False)
    return art


def _scoop():
    art = Art(64, 64)
    art.blob_circle(32, 32, 26, "strawberry")
    return art


def _mango():
    """A kidney-shaped mango, yellow to orange with a red blush, stem and leaf on top."""
    art = Art(140, 116)
    gradient = art.linear_gradient([(0, swatch("lemon")["fill"]), (0.55, swatch("orange")["fill"]),
                                    (1, swatch("cherry")["fill"])], 0, 0, 1, 1)
    d = ("M 22 62 C 14 36 40 18 70 20 C 104 22 128 42 126 70 C 124 96 100 110 74 106 "
         "C 58 104 50 94 38 92 C 26 90 24 76 22 62 Z")
    art.filled(d, gradient, swatch("orange")["outline"])
    art.raw(f'<path d="M 118 76 C 112 96 94 104 76 102 C 100 108 122 98 122 72 Z" '
            f'fill="{swatch("orange")["shade"]}"/>')
    art.highlight(50, 42, 16, 8)
    art.path("M 64 22 C 70 8 88 4 102 8 C 94 20 80 24 64 22 Z", "apple")
    art.stroke("M 62 24 L 58 12", swatch("cocoa")["outline"], 5)
    return art


def _chunks():
    art = Art(60, 150)
    for x, y, turn in ((30, 22, 10), (20, 76, -15), (38, 126, 25)):
        art.raw(f'<g transform="rotate({turn} {x} {y})">')
        art.rounded_rect(x - 14, y - 14, 28, 28, "orange", radius=7)
        art.raw("</g>")
    return art


def _milk():
    art = Art(104, 166)
    art.path("M 8 52 L 96 52 L 96 152 Q 96 160 88 160 L 16 160 Q 8 160 8 152 Z", "milk")
    art.path("M 8 52 L 28 16 L 76 16 L 96 52 Z", "sky")
    art.rounded_rect(26, 4, 52, 16, "sky", radius=5)
    for x, y, r in ((26, 82, 9), (76, 132, 11), (80, 76, 6)):
        art.ellipse(x, y, r, r * 0.8, "#6b6b6b", outline=False)
    _label(art, 22, 96, 60, 30, "sky", "MILK")
    art.highlight(22, 66, 5, 9)
    return art


def _flour():
    art = Art(136, 156)
    art.path("M 30 40 C 10 70 8 120 16 140 Q 20 150 32 150 L 104 150 Q 116 150 120 140 "
             "C 128 120 126 70 106 40 Z", "cream")
    art.path("M 34 44 C 30 26 40 12 50 20 C 58 8 78 8 86 20 C 96 12 106 26 102 44 Z", "cream")
    art.rounded_rect(30, 36, 76, 14, "cocoa", radius=7)
    for index in range(4):
        y = 78 + index * 12
        art.ellipse(58, y, 7, 4, "banana")
        art.ellipse(78, y, 7, 4, "banana")
    art.stroke("M 68 130 L 68 70", swatch("banana")["outline"], 4)
    art.text(68, 144, "FLOUR", 15, swatch("cream")["outline"])
    art.highlight(34, 82, 6, 14)
    return art


def _water():
    art = Art(84, 174)
    bottle = ("M 28 30 L 56 30 C 56 46 76 52 76 72 L 76 156 Q 76 168 64 168 L 20 168 Q 8 168 8 156 "
              "L 8 72 C 8 52 28 46 28 30 Z")
    art.path(bottle, "#e8f6ff", outline=False)
    art.raw(f'<path d="M 10 90 L 74 90 L 74 156 Q 74 166 64 166 L 20 166 Q 10 166 10 156 Z" '
            f'fill="{swatch("sky")["fill"]}"/>')
    art.stroke(bottle, swatch("sky")["outline"])
    art.rounded_rect(24, 6, 36, 28, "blueberry", radius=8)
    art.path("M 42 104 C 52 118 56 126 56 132 C 56 140 50 146 42 146 C 34 146 28 140 28 132 "
             "C 28 126 32 118 42 104 Z", "milk")
    art.raw(f'<rect x="16" y="62" width="9" height="84" rx="4.5" fill="{WHITE}" fill-opacity="0.7"/>')
    return art


def _milkpowder():
    art = Art(124, 140)
    art.rounded_rect(10, 30, 104, 104, "lilac", radius=14)
    art.rounded_rect(6, 14, 112, 26, "cream", radius=10)
    _label(art, 22, 60, 80, 50, "milk")
    art.rounded_rect(50, 68, 24, 36, "sky", radius=8)
    art.rounded_rect(54, 62, 16, 10, "strawberry", radius=4)
    art.stroke("M 86 20 L 110 4", swatch("steel")["outline"], 6)
    art.ellipse(84, 22, 10, 6, "steel")
    art.highlight(22, 70, 5, 16, rotation=0)
    return art


def _spice():
    art = Art(84, 136)
    art.rounded_rect(10, 40, 64, 90, "#f4ece6", radius=16)
    for x, y in ((26, 76), (44, 88), (58, 72), (32, 104), (54, 112), (40, 64), (62, 98), (24, 118)):
        art.circle(x, y, 4, "cocoa", outline=False)
    art.raw(f'<rect x="10" y="40" width="64" height="90" rx="16" fill="none" '
            f'stroke="{swatch("cocoa")["outline"]}" stroke-width="4"/>')
    art.path("M 12 42 C 12 18 22 6 42 6 C 62 6 72 18 72 42 Z", "steel")
    for x, y in ((32, 18), (42, 14), (52, 18), (36, 28), (48, 28)):
        art.circle(x, y, 2.5, INK, outline=False)
    art.raw(f'<rect x="18" y="56" width="8" height="56" rx="4" fill="{WHITE}" fill-opacity="0.7"/>')
    return art


def _dot():
    art = Art(24, 24)
    art.raw(f'<circle cx="12" cy="12" r="10" fill="{WHITE}"/>')
    return art


def _puff():
    art = Art(48, 48)
    glow = art.radial_gradient([(0, WHITE, 1), (0.6, WHITE, 0.7), (1, WHITE, 0)])
    art.raw(f'<circle cx="24" cy="24" r="24" fill="{glow}"/>')
    return art


def _drop():
    art = Art(24, 32)
    art.raw(f'<path d="M 12 2 C 18 12 22 18 22 22 C 22 28 17 30 12 30 C 7 30 2 28 2 22 C 2 18 6 12 12 2 Z" '
            f'fill="{WHITE}"/>')
    return art


def pictures():
    return {
        "jidan": {"body": _egg(), "stream": _yolk()},
        "baitang": {"body": _sugar(), "stream": _stream("milk", dots=("steel", 5))},
        "guojiang": {"body": _jam(), "stream": _stream("cherry", 44)},
        "suannai": {"body": _yoghourt(), "stream": _stream("#ffe1e8", 44)},
        "bingqilin": {"body": _icecream(), "stream": _scoop()},
        "mangguo": {"body": _mango(), "stream": _chunks()},
        "tangguo": {"body": _candy(), "stream": _candies()},
        "niunai": {"body": _milk(), "stream": _stream("milk")},
        "mianfen": {"body": _flour(), "stream": _stream("cream", 46, dots=("banana", 6))},
        "shui": {"body": _water(), "stream": _stream("sky", 34)},
        "naifen": {"body": _milkpowder(), "stream": _stream("cream", 42)},
        "xiangliao": {"body": _spice(), "stream": _stream("#f4ece6", 26, dots=("cocoa", 7))},
        "particles": {"ingredient_dot": _dot(), "ingredient_puff": _puff(), "ingredient_drop": _drop()},
    }


def main():
    save_folders(HERE, pictures())
    return 0


if __name__ == "__main__":
    sys.exit(main())
