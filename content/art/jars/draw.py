#!/usr/bin/env python3
"""Writes the SVG sources of the eight jam jars (one folder per skeleton) and the particles they
pour and burst with. Run it after changing a drawing; the output is the same every run.

    python3 content/art/jars/draw.py

Each jar is a round glass jar with a cloth-capped lid and a big label showing its fruit, so a
child knows the flavour at a glance. Its pictures: "glass" (the jar, see-through), "jam" (the
jam inside, drawn full; the skeleton scales it up from the bottom as the jar fills), "shine"
(the glass's front highlight), "label", "lid" and "stream" (the jam running out as it pours).
The sizes here are the ones tools/content/jam_jar_skeleton.py is built around."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "front"))

from kit import WHITE, Art, save_folders  # noqa: E402
from palette import swatch  # noqa: E402

JAR_WIDTH, JAR_HEIGHT = 124, 140
LID_WIDTH, LID_HEIGHT = 112, 44
LABEL_SIZE = 70
STREAM_WIDTH, STREAM_LENGTH = 34, 230

# Skeleton name, jam colour (the jam's colour on the milkshake, content/art/glass/draw.py), the
# fruit drawn on the label, the lid's cloth colour.
FLAVOURS = [
    ("guanzi_xiangyu", "#b48be0", "yam", "lilac"),
    ("guanzi_putao", "#9b6fd6", "grape", "grape"),
    ("guanzi_qiaokeli", "#9a6a52", "chocolate", "cocoa"),
    ("guanzi_xiangjiao", "#ffd95a", "banana", "banana"),
    ("guanzi_lanmei", "#7d8fe8", "blueberry", "blueberry"),
    ("guanzi_chengzi", "#ffa552", "orange", "orange"),
    ("guanzi_caomei", "#f06d86", "strawberry", "strawberry"),
    ("guanzi_mangguo", "#ffbe3c", "mango", "peach"),
]


def _jar_path(inset=0):
    left, right, top, bottom = 6 + inset, JAR_WIDTH - 6 - inset, 10 + inset, JAR_HEIGHT - 6 - inset
    return (f"M {left + 14} {top} L {right - 14} {top} C {right - 4} {top} {right} {top + 14} {right} {top + 30} "
            f"L {right} {bottom - 24} C {right} {bottom - 8} {right - 10} {bottom} {right - 26} {bottom} "
            f"L {left + 26} {bottom} C {left + 10} {bottom} {left} {bottom - 8} {left} {bottom - 24} "
            f"L {left} {top + 30} C {left} {top + 14} {left + 4} {top} {left + 14} {top} Z")


def _glass():
    art = Art(JAR_WIDTH, JAR_HEIGHT)
    art.filled(_jar_path(), "#e9f6ff", swatch("sky")["outline"], opacity=0.55)
    return art


def _jam(colour):
    art = Art(JAR_WIDTH, JAR_HEIGHT)
    art.filled(_jar_path(8), colour, None)
    art.raw(f'<path d="{_jar_path(8)}" fill="none" stroke="{swatch(colour)["outline"]}" stroke-width="3" '
            f'stroke-opacity="0.6"/>')
    art.raw(f'<ellipse cx="{JAR_WIDTH / 2}" cy="22" rx="{JAR_WIDTH / 2 - 16}" ry="7" fill="{WHITE}" '
            f'fill-opacity="0.35"/>')
    return art


def _shine():
    art = Art(JAR_WIDTH, JAR_HEIGHT)
    art.raw(f'<path d="M 20 40 L 20 104" fill="none" stroke="{WHITE}" stroke-width="9" stroke-linecap="round" '
            f'stroke-opacity="0.8"/>')
    art.raw(f'<circle cx="20" cy="118" r="4.5" fill="{WHITE}" fill-opacity="0.8"/>')
    return art


def _lid(cloth):
    art = Art(LID_WIDTH, LID_HEIGHT)
    colours = swatch(cloth)
    d = (f"M 8 14 C 20 4 92 4 104 14 L 108 30 C 96 26 92 40 80 34 C 70 42 62 32 56 38 "
         f"C 48 32 40 42 32 34 C 20 40 16 26 4 30 Z")
    art.path(d, cloth)
    for x in range(16, 100, 16):
        art.raw(f'<path d="M {x} 10 L {x} 32" stroke="{WHITE}" stroke-width="5" stroke-opacity="0.6"/>')
    art.raw(f'<path d="M 8 20 L 104 20" stroke="{WHITE}" stroke-width="5" stroke-opacity="0.6"/>')
    art.stroke(d, colours["outline"])
    art.rounded_rect(22, 2, 68, 10, colours["outline"], radius=5, outline=False)
    return art


def _label(fruit):
    art = Art(LABEL_SIZE + 8, LABEL_SIZE + 8)
    centre = (LABEL_SIZE + 8) / 2
    art.circle(centre, centre, LABEL_SIZE / 2, "milk")
    FRUITS[fruit](art, centre, centre)
    return art


def _yam(art, x, y):
    art.path(f"M {x - 22} {y + 4} C {x - 24} {y - 14} {x - 4} {y - 20} {x + 12} {y - 14} "
             f"C {x + 26} {y - 8} {x + 26} {y + 12} {x + 10} {y + 18} C {x - 6} {y + 22} {x - 20} {y + 18} "
             f"{x - 22} {y + 4} Z", "#9d6fcf")
    for dx, dy in ((-10, -4), (4, 2), (-4, 10), (12, -6)):
        art.stroke(f"M {x + dx - 3} {y + dy} L {x + dx + 3} {y + dy}", "#5e3a8c", 3)
    art.path(f"M {x + 14} {y - 14} C {x + 16} {y - 26} {x + 26} {y - 28} {x + 30} {y - 24} "
             f"C {x + 26} {y - 16} {x + 20} {y - 14} {x + 14} {y - 14} Z", "apple")


def _grape(art, x, y):
    for dx, dy in ((-12, -8), (0, -10), (12, -8), (-6, 2), (6, 2), (0, 13)):
        art.blob_circle(x + dx, y + dy, 8, "grape")
    art.path(f"M {x} {y - 18} C {x + 6} {y - 28} {x + 18} {y - 28} {x + 22} {y - 24} "
             f"C {x + 16} {y - 18} {x + 8} {y - 18} {x} {y - 18} Z", "apple")


def _chocolate(art, x, y):
    art.rounded_rect(x - 18, y - 22, 36, 44, "cocoa", radius=5)
    for row in range(3):
        for column in range(2):
            art.rounded_rect(x - 13 + column * 14, y - 17 + row * 13, 11, 10, "#a9765c", radius=2, outline=False)


def _banana(art, x, y):
    art.path(f"M {x - 24} {y - 10} C {x - 18} {y + 16} {x + 12} {y + 22} {x + 26} {y + 2} "
             f"C {x + 14} {y + 10} {x - 8} {y + 6} {x - 16} {y - 16} Z", "banana")
    art.stroke(f"M {x - 24} {y - 10} L {x - 20} {y - 18}", swatch("cocoa")["outline"], 5)


def _blueberry(art, x, y):
    for dx, dy in ((-10, 6), (10, 6), (0, -8)):
        art.blob_circle(x + dx, y + dy, 11, "blueberry")
        art.star(x + dx, y + dy - 4, 5, "#3c4b9a", shine=False)


def _orange(art, x, y):
    art.blob_circle(x, y + 3, 20, "orange")
    art.circle(x, y + 3, 3, "peach", outline=False)
    art.path(f"M {x} {y - 17} C {x + 4} {y - 28} {x + 16} {y - 30} {x + 22} {y - 26} "
             f"C {x + 16} {y - 18} {x + 8} {y - 16} {x} {y - 17} Z", "apple")


def _strawberry(art, x, y):
    art.path(f"M {x} {y + 22} C {x - 14} {y + 14} {x - 24} {y - 2} {x - 20} {y - 12} "
             f"C {x - 14} {y - 20} {x + 14} {y - 20} {x + 20} {y - 12} C {x + 24} {y - 2} {x + 14} {y + 14} "
             f"{x} {y + 22} Z", "cherry")
    for dx, dy in ((-8, -4), (6, -6), (0, 4), (-4, 12), (8, 6)):
        art.circle(x + dx, y + dy, 1.8, "lemon", outline=False)
    art.path(f"M {x - 14} {y - 14} L {x - 6} {y - 22} L {x} {y - 16} L {x + 6} {y - 22} L {x + 14} {y - 14} "
             f"Q {x} {y - 10} {x - 14} {y - 14} Z", "apple")


def _mango(art, x, y):
    gradient = art.linear_gradient([(0, swatch("lemon")["fill"]), (0.55, swatch("orange")["fill"]),
                                    (1, swatch("cherry")["fill"])], 0, 0, 1, 1)
    d = (f"M {x - 22} {y} C {x - 24} {y - 14} {x - 8} {y - 22} {x + 6} {y - 20} C {x + 20} {y - 18} "
         f"{x + 26} {y - 4} {x + 22} {y + 10} C {x + 18} {y + 22} {x + 2} {y + 22} {x - 6} {y + 16} "
         f"C {x - 12} {y + 12} {x - 20} {y + 10} {x - 22} {y} Z")
    art.filled(d, gradient, swatch("orange")["outline"])
    art.path(f"M {x} {y - 20} C {x + 4} {y - 28} {x + 14} {y - 30} {x + 20} {y - 27} "
             f"C {x + 14} {y - 20} {x + 8} {y - 19} {x} {y - 20} Z", "apple")


FRUITS = {"yam": _yam, "grape": _grape, "chocolate": _chocolate, "banana": _banana, "blueberry": _blueberry,
          "orange": _orange, "strawberry": _strawberry, "mango": _mango}


def _stream(colour):
    art = Art(STREAM_WIDTH + 8, STREAM_LENGTH + 8)
    left, right, top, bottom = 4, STREAM_WIDTH + 4, 4, STREAM_LENGTH + 4
    middle = (left + right) / 2
    d = (f"M {left} {top} L {right} {top} C {right - 4} {top + STREAM_LENGTH * 0.4} {right - 8} {bottom - 30} "
         f"{right - 6} {bottom - 14} Q {middle} {bottom + 6} {left + 6} {bottom - 14} "
         f"C {left + 8} {bottom - 30} {left + 4} {top + STREAM_LENGTH * 0.4} {left} {top} Z")
    art.path(d, colour)
    art.raw(f'<path d="M {left + 9} {top + 12} L {left + 12} {bottom - 40}" fill="none" stroke="{WHITE}" '
            f'stroke-opacity="0.55" stroke-width="4" stroke-linecap="round"/>')
    return art


def _drop():
    art = Art(24, 30)
    art.raw(f'<path d="M 12 2 C 18 11 22 17 22 21 C 22 27 17 29 12 29 C 7 29 2 27 2 21 C 2 17 6 11 12 2 Z" '
            f'fill="{WHITE}"/>')
    return art


def _heart():
    art = Art(30, 28)
    art.raw(f'<path d="M 15 26 C 4 18 2 12 2 8 C 2 4 6 2 9 2 C 12 2 14 4 15 6 C 16 4 18 2 21 2 '
            f'C 24 2 28 4 28 8 C 28 12 26 18 15 26 Z" fill="{WHITE}"/>')
    return art


def pictures():
    folders = {}
    for name, colour, fruit, cloth in FLAVOURS:
        folders[name] = {"glass": _glass(), "jam": _jam(colour), "shine": _shine(), "lid": _lid(cloth),
                         "label": _label(fruit), "stream": _stream(colour)}
    folders["particles"] = {"jam_drop": _drop(), "jam_heart": _heart()}
    return folders


def main():
    save_folders(HERE, pictures())
    return 0


if __name__ == "__main__":
    sys.exit(main())
