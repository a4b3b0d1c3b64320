"""The decoration pieces: ice-cream scoops and wafers, creams, fruit, chocolate, sweets and
little cards. Each is drawn by a function into a square box of its own size; the entries of
the decorating window's lists show the same drawings smaller on a tile."""

import math

from kit import INK, WHITE, star_path
from palette import swatch


CHIP = "#7a4a32"


def scoop(flavour, chips=()):
    def draw(art, size):
        c = swatch(flavour)
        cx = size / 2
        d = (f"M {cx - 44} {cx + 16} C {cx - 52} {cx - 30} {cx - 20} {cx - 46} {cx} {cx - 46} "
             f"C {cx + 20} {cx - 46} {cx + 52} {cx - 30} {cx + 44} {cx + 16} "
             f"Q {cx + 34} {cx + 6} {cx + 24} {cx + 20} Q {cx + 12} {cx + 8} {cx} {cx + 22} "
             f"Q {cx - 12} {cx + 8} {cx - 24} {cx + 20} Q {cx - 34} {cx + 6} {cx - 44} {cx + 16} Z")
        art.filled(d, c["fill"], c["outline"])
        art.highlight(cx - 18, cx - 26, 12, 7)
        for x, y in chips:
            art.raw(f'<ellipse cx="{cx + x}" cy="{cx + y}" rx="4" ry="2.5" fill="{CHIP}" '
                    f'transform="rotate({x * 7} {cx + x} {cx + y})"/>')
    return draw


def wafer_fan(art, size):
    c = swatch("banana")
    cx, bottom = size / 2, size - 10
    d = f"M {cx} {bottom} L 10 34 C 30 8 {size - 30} 8 {size - 10} 34 Z"
    art.filled(d, c["fill"], c["outline"])
    for angle in (-28, -14, 0, 14, 28):
        x = cx + 90 * math.sin(math.radians(angle))
        y = bottom - 90 * math.cos(math.radians(angle))
        art.stroke(f"M {cx} {bottom} L {x:.1f} {y:.1f}", c["outline"], 3)
    art.stroke(f"M 24 40 C 40 24 {size - 40} 24 {size - 24} 40", c["outline"], 3)


def wafer_rolls(art, size):
    for x0, x1 in ((24, size - 40), (size - 24, 40)):
        d = f"M {x0 - 9} {size - 10} L {x1 - 9} 14 L {x1 + 9} 14 L {x0 + 9} {size - 10} Z"
        art.filled(d, "#f3c27a", swatch("orange")["outline"])
        for t in (0.25, 0.5, 0.75):
            x = x0 + (x1 - x0) * t
            y = size - 10 - (size - 24) * t
            art.stroke(f"M {x - 9} {y + 4} L {x + 9} {y - 4}", swatch("orange")["outline"], 2.5)
        art.raw(f'<ellipse cx="{x1}" cy="14" rx="9" ry="4" fill="#7a4a32"/>')


def cookie(art, size):
    cx = size / 2
    art.circle(cx, cx, cx - 8, "#e8b77f")
    art.highlight(cx - 16, cx - 20, 12, 7)
    for x, y in ((-14, -6), (12, -16), (16, 12), (-8, 18), (2, 0)):
        art.raw(f'<circle cx="{cx + x}" cy="{cx + y}" r="5" fill="#6f4330"/>')


def cone_shell(art, size):
    c = swatch("orange")
    cx = size / 2
    d = f"M 14 26 Q {cx} 8 {size - 14} 26 L {cx + 6} {size - 8} Q {cx} {size - 2} {cx - 6} {size - 8} Z"
    art.filled(d, "#f5c27e", c["outline"])
    for t in (0.2, 0.4, 0.6):
        art.stroke(f"M {14 + t * 70} 26 L {cx + 30 - t * 90} {size - 20}", c["outline"], 2.5)
        art.stroke(f"M {size - 14 - t * 70} 26 L {cx - 30 + t * 90} {size - 20}", c["outline"], 2.5)
    art.stroke(f"M 14 26 Q {cx} 8 {size - 14} 26", c["outline"], 4)


def cream(colour):
    def draw(art, size):
        c = swatch(colour)
        cx, bottom = size / 2, size - 12
        for width, top in ((80, bottom - 30), (60, bottom - 56), (38, bottom - 80)):
            d = (f"M {cx - width / 2} {top + 30} C {cx - width / 2 - 10} {top} {cx - 10} {top - 6} {cx} {top} "
                 f"C {cx + 10} {top - 6} {cx + width / 2 + 10} {top} {cx + width / 2} {top + 30} Z")
            art.filled(d, c["fill"], c["outline"])
        art.filled(f"M {cx - 6} {bottom - 80} Q {cx + 4} {bottom - 104} {cx + 14} {bottom - 100} "
                   f"Q {cx + 8} {bottom - 88} {cx + 8} {bottom - 80} Z", c["fill"], c["outline"])
        art.highlight(cx - 16, bottom - 40, 9, 5)
    return draw


def strawberry(art, size):
    cx = size / 2
    d = f"M {cx} {size - 10} C {cx - 40} {cx + 10} {cx - 40} 26 {cx} 30 C {cx + 40} 26 {cx + 40} {cx + 10} {cx} {size - 10} Z"
    art.filled(d, swatch("strawberry")["fill"], swatch("cherry")["outline"])
    for x, y in ((-14, 0), (0, -6), (14, 0), (-8, 16), (8, 16), (0, 30)):
        art.raw(f'<ellipse cx="{cx + x}" cy="{cx + y}" rx="2" ry="3" fill="{swatch("lemon")["fill"]}"/>')
    art.path(f"M {cx - 22} 30 Q {cx - 10} 14 {cx} 28 Q {cx + 10} 14 {cx + 22} 30 Q {cx} 40 {cx - 22} 30 Z", "apple")
    art.highlight(cx - 16, cx - 10, 7, 4)


def cherry(art, size):
    cx = size / 2
    art.stroke(f"M {cx - 4} {cx + 4} Q {cx} 24 {cx + 18} 12", swatch("apple")["outline"], 5)
    art.path(f"M {cx + 16} 12 Q {cx + 34} 4 {cx + 38} 18 Q {cx + 24} 24 {cx + 16} 12 Z", "apple")
    art.blob_circle(cx - 6, cx + 18, 24, "cherry")


def banana_slice(art, size):
    cx = size / 2
    art.circle(cx, cx, 34, "banana")
    art.raw(f'<circle cx="{cx}" cy="{cx}" r="24" fill="{swatch("lemon")["fill"]}"/>')
    for angle in range(0, 360, 72):
        x = cx + 10 * math.cos(math.radians(angle))
        y = cx + 10 * math.sin(math.radians(angle))
        art.raw(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="3" ry="2" fill="#b89a48"/>')


def fruit_wheel(fill, flesh, seeds):
    def draw(art, size):
        cx = size / 2
        art.circle(cx, cx, 36, fill)
        art.raw(f'<circle cx="{cx}" cy="{cx}" r="28" fill="{flesh}"/>')
        for angle in range(0, 360, 30):
            x = cx + 16 * math.cos(math.radians(angle))
            y = cx + 16 * math.sin(math.radians(angle))
            if seeds:
                art.raw(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="2.2" ry="3.2" fill="{INK}" '
                        f'transform="rotate({angle + 90} {x:.1f} {y:.1f})"/>')
            else:
                art.stroke(f"M {cx} {cx} L {cx + 27 * math.cos(math.radians(angle)):.1f} "
                           f"{cx + 27 * math.sin(math.radians(angle)):.1f}", WHITE, 2.5, opacity=0.8)
        art.raw(f'<circle cx="{cx}" cy="{cx}" r="7" fill="{WHITE}" fill-opacity="0.85"/>')
        art.highlight(cx - 14, cx - 16, 8, 4)
    return draw


def blueberries(art, size):
    cx = size / 2
    for x, y in ((-16, 10), (16, 10), (0, -14)):
        art.blob_circle(cx + x, cx + y, 18, "blueberry")
        art.raw(f'<path d="{star_path(cx + x, cx + y - 10, 5, 0.4)}" fill="{swatch("blueberry")["outline"]}"/>')


def chocolate_bar(art, size):
    c = swatch("cocoa")
    art.rounded_rect(14, 20, size - 28, size - 40, "#8d5a44", radius=10)
    for col in range(3):
        for row in range(2):
            x = 22 + col * (size - 44) / 3
            y = 28 + row * (size - 56) / 2
            art.raw(f'<rect x="{x:.1f}" y="{y:.1f}" width="{(size - 44) / 3 - 8:.1f}" height="{(size - 56) / 2 - 8:.1f}" '
                    f'rx="5" fill="#a56c52" stroke="{c["outline"]}" stroke-width="2"/>')
    art.highlight(34, 34, 10, 5)


def chocolate_stick(art, size):
    art.stroke(f"M 24 {size - 18} L {size - 24} 18", "#e9c48a", 14)
    art.stroke(f"M 38 {size - 32} L {size - 24} 18", "#7a4a32", 16)
    art.stroke(f"M 38 {size - 32} L {size - 24} 18", "#8d5a44", 11)
    for t in (0.3, 0.55, 0.8):
        x = 38 + (size - 62) * t
        y = size - 32 - (size - 50) * t
        art.raw(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="2.5" fill="{swatch("strawberry")["fill"]}"/>')


def chocolate_heart(art, size):
    cx = size / 2
    d = (f"M {cx} {size - 14} C {cx - 50} {cx + 4} {cx - 40} 14 {cx} 34 "
         f"C {cx + 40} 14 {cx + 50} {cx + 4} {cx} {size - 14} Z")
    art.filled(d, "#8d5a44", "#4f2f22")
    art.stroke(f"M {cx - 22} {cx - 12} Q {cx - 14} {cx + 6} {cx} {cx + 14}", "#b98a72", 4)
    art.highlight(cx - 20, cx - 16, 8, 5)


def chocolate_chips(art, size):
    cx = size / 2
    for x, y in ((-18, 10), (16, 14), (0, -14), (22, -12), (-22, -14)):
        d = f"M {cx + x - 12} {cx + y + 8} Q {cx + x} {cx + y - 20} {cx + x + 12} {cx + y + 8} Z"
        art.filled(d, "#7a4a32", "#4f2f22", 3)


def white_star(art, size):
    cx = size / 2
    art.star(cx, cx + 2, cx - 6, "cream")


def lollipop(art, size):
    cx = size / 2
    art.stroke(f"M {cx} {cx + 10} L {cx} {size - 8}", "#cdd6e0", 7)
    art.circle(cx, cx - 8, 32, "strawberry")
    art.stroke(f"M {cx} {cx - 8} m -20 0 a 20 20 0 1 1 20 20 a 12 12 0 1 1 -12 -12", WHITE, 6)
    art.highlight(cx - 14, cx - 24, 8, 5)


def wrapped_sweet(art, size):
    cx = size / 2
    for side in (-1, 1):
        art.path(f"M {cx + side * 18} {cx} L {cx + side * 44} {cx - 18} L {cx + side * 44} {cx + 18} Z", "sky")
    art.blob_circle(cx, cx, 24, "sky")
    art.stroke(f"M {cx - 12} {cx - 14} L {cx + 6} {cx + 18}", WHITE, 4, opacity=0.8)


def marshmallow(art, size):
    cx = size / 2
    art.rounded_rect(cx - 30, cx - 24, 60, 52, "strawberry", radius=18)
    art.raw(f'<rect x="{cx - 30}" y="{cx - 24}" width="60" height="20" rx="12" fill="{WHITE}" fill-opacity="0.6"/>')
    art.eyes(cx, cx + 8, 22, 7)
    art.smile(cx, cx + 16, 10)


def sprinkle_donut(art, size):
    cx = size / 2
    art.circle(cx, cx, 36, "#e8b77f")
    art.circle(cx, cx - 2, 30, "lilac", outline=False)
    art.raw(f'<circle cx="{cx}" cy="{cx}" r="11" fill="#ffffff" stroke="{swatch("lilac")["outline"]}" '
            f'stroke-width="4"/>')
    for index, colour in enumerate(("#ff8fa8", "#8fd6ff", "#ffe27a", "#9be6b4") * 2):
        angle = math.radians(index * 45 + 20)
        x, y = cx + 21 * math.cos(angle), cx + 21 * math.sin(angle)
        art.stroke(f"M {x - 3:.1f} {y - 2:.1f} L {x + 3:.1f} {y + 2:.1f}", colour, 4)


def card(colour, message):
    def draw(art, size):
        c = swatch(colour)
        art.stroke(f"M {size / 2} {size - 8} L {size / 2} 60", "#cdd6e0", 6)
        art.rounded_rect(14, 12, size - 28, 56, colour, radius=12)
        art.raw(f'<rect x="22" y="20" width="{size - 44}" height="40" rx="8" fill="none" stroke="{WHITE}" '
                f'stroke-width="2" stroke-dasharray="5 4"/>')
        message(art, size, c)
    return draw


def yum(art, size, colours):
    art.text(size / 2, 50, "YUM!", 24, WHITE, colours["outline"])


def star_card(art, size, colours):
    for x in (size / 2 - 26, size / 2, size / 2 + 26):
        art.raw(f'<path d="{star_path(x, 40, 11)}" fill="{swatch("banana")["fill"]}" stroke="{colours["outline"]}" '
                f'stroke-width="2.5" stroke-linejoin="round"/>')


def heart_card(art, size, colours):
    cx = size / 2
    art.filled(f"M {cx} 58 C {cx - 30} 40 {cx - 20} 18 {cx} 32 C {cx + 20} 18 {cx + 30} 40 {cx} 58 Z",
               swatch("strawberry")["fill"], colours["outline"], 3)


def taken_away(piece):
    """The entry that takes a back piece away: the piece with a big red cross over it."""
    def draw(art, size):
        piece(art, size)
        cross = swatch("cherry")
        for a, b in (((24, 24), (size - 24, size - 24)), ((size - 24, 24), (24, size - 24))):
            art.stroke(f"M {a[0]} {a[1]} L {b[0]} {b[1]}", cross["outline"], 16)
            art.stroke(f"M {a[0]} {a[1]} L {b[0]} {b[1]}", cross["fill"], 9)
    return draw


# Pieces by tag: (name, drawing, size in points). The hundreds of the tag are the kind.
PIECES = {
    601: ("wafer_fan", wafer_fan, 120),
    602: ("wafer_rolls", wafer_rolls, 120),
    701: ("cookie", cookie, 110),
    702: ("cone_shell", cone_shell, 110),
    801: ("scoop_strawberry", scoop("strawberry"), 110),
    802: ("scoop_vanilla", scoop("cream"), 110),
    803: ("scoop_mint", scoop("mint", [(-20, -10), (8, -24), (18, 2), (-4, 6)]), 110),
    804: ("scoop_chocolate", scoop("cocoa"), 110),
    811: ("strawberry", strawberry, 100),
    812: ("cherry", cherry, 100),
    813: ("banana_slice", banana_slice, 90),
    814: ("kiwi_slice", fruit_wheel("apple", "#c6ec8f", True), 90),
    815: ("orange_slice", fruit_wheel("orange", "#ffd08a", False), 90),
    816: ("blueberries", blueberries, 90),
    901: ("cream_white", cream("milk"), 110),
    902: ("cream_pink", cream("strawberry"), 110),
    903: ("cream_mint", cream("mint"), 110),
    911: ("chocolate_bar", chocolate_bar, 100),
    912: ("chocolate_stick", chocolate_stick, 120),
    913: ("chocolate_heart", chocolate_heart, 100),
    914: ("chocolate_chips", chocolate_chips, 90),
    915: ("white_chocolate_star", white_star, 90),
    921: ("lollipop", lollipop, 110),
    922: ("wrapped_sweet", wrapped_sweet, 100),
    923: ("marshmallow", marshmallow, 90),
    924: ("sprinkle_donut", sprinkle_donut, 90),
    1001: ("card_yum", card("sky", yum), 110),
    1002: ("card_stars", card("grape", star_card), 110),
    1003: ("card_heart", card("mint", heart_card), 110),
}

# Entries that take a back piece away, by tag, with the piece they show crossed out.
TAKE_AWAY = {9001: ("take_away_first", 601), 9101: ("take_away_second", 701)}
