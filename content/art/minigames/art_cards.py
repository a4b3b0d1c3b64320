"""The three games' pictures in the mini-game list and the preview: a card for the list,
the game's name, and a preview scene (a mouse popping out under the hammer, a cat peeking out
of a box, a fish jumping at a hook)."""

from art_mouse import _body, _ear, _face_run, _hammer_handle, _hammer_head
from kit import INK, WHITE, Art, sparkle_path
from palette import swatch

CARD_SIZE = (180, 240)
PREVIEW_SIZE = (420, 380)


def _place(art, picture, x, y, scale=1.0, rotation=0):
    """Draws a picture (one without gradients) with its top-left corner at (x, y)."""
    art.begin_group(f"translate({x} {y}) rotate({rotation}) scale({scale})")
    art.elements.extend(picture.elements)
    art.end_group()


def _mouse(art, cx, cy, scale, kind=0):
    ear = _ear({0: "steel", 1: "cocoa", 2: "banana"}[kind])
    for dx in (-42, 42):
        _place(art, ear, cx + (dx - 24) * scale, cy - 62 * scale, scale)
    _place(art, _body({0: "steel", 1: "cocoa", 2: "banana"}[kind]), cx - 50 * scale, cy - 48 * scale, scale)
    _place(art, _face_run(), cx - 38 * scale, cy - 40 * scale, scale)


def _cat(art, cx, cy, scale):
    fur, s = swatch("orange"), scale
    for side in (-1, 1):
        ear = (f"M {cx + side * 16 * s} {cy - 34 * s} L {cx + side * 40 * s} {cy - 62 * s} "
               f"L {cx + side * 46 * s} {cy - 18 * s} Z")
        art.filled(ear, fur["fill"], fur["outline"], 4)
    art.raw(f'<ellipse cx="{cx}" cy="{cy}" rx="{50 * s}" ry="{42 * s}" fill="{fur["fill"]}" '
            f'stroke="{fur["outline"]}" stroke-width="4"/>')
    for dx in (-22, 0, 22):
        art.stroke(f"M {cx + dx * s} {cy - 40 * s} L {cx + dx * s} {cy - 28 * s}", fur["shade"], 5 * s)
    art.eyes(cx, cy - 4 * s, 34 * s, 14 * s)
    art.cheeks(cx, cy + 14 * s, 58 * s, 7 * s)
    art.raw(f'<path d="M {cx - 6 * s} {cy + 8 * s} L {cx + 6 * s} {cy + 8 * s} L {cx} {cy + 15 * s} Z" '
            f'fill="#ff7f9c" stroke="{INK}" stroke-width="2"/>')
    art.smile(cx, cy + 18 * s, 16 * s)


def _box(art, x, y, width, height):
    card = swatch("cocoa")
    art.rounded_rect(x, y, width, height, "cocoa", radius=10)
    art.raw(f'<rect x="{x + 6}" y="{y + 6}" width="{width - 12}" height="14" rx="6" fill="{card["light"]}"/>')
    art.stroke(f"M {x + width / 2} {y + 8} L {x + width / 2} {y + height - 8}", card["outline"], 4)


def _fish(art, cx, cy, scale, colour="sky"):
    colours, s = swatch(colour), scale
    tail = f"M {cx + 34 * s} {cy} L {cx + 62 * s} {cy - 22 * s} L {cx + 58 * s} {cy + 22 * s} Z"
    art.filled(tail, colours["shade"], colours["outline"], 4)
    art.raw(f'<ellipse cx="{cx}" cy="{cy}" rx="{42 * s}" ry="{28 * s}" fill="{colours["fill"]}" '
            f'stroke="{colours["outline"]}" stroke-width="4"/>')
    art.raw(f'<circle cx="{cx - 20 * s}" cy="{cy - 6 * s}" r="{7 * s}" fill="{INK}"/>')
    art.raw(f'<circle cx="{cx - 18 * s}" cy="{cy - 9 * s}" r="{2.5 * s}" fill="{WHITE}"/>')
    art.smile(cx - 26 * s, cy + 8 * s, 10 * s)
    for dx in (0, 14):
        art.stroke(f"M {cx + dx * s} {cy - 16 * s} Q {cx + (dx + 8) * s} {cy} {cx + dx * s} {cy + 16 * s}",
                   colours["shade"], 3)


def _waves(art, top, width, height):
    sea = swatch("sky")
    crests = " ".join(f"Q {x + 25} {top - 14} {x + 50} {top}" for x in range(0, width, 50))
    art.raw(f'<path d="M 0 {height} L 0 {top} {crests} L {width} {height} Z" fill="{sea["fill"]}" '
            f'stroke="{sea["outline"]}" stroke-width="4"/>')


def _card(colour, scene):
    width, height = CARD_SIZE
    art = Art(width, height)
    colours = swatch(colour)
    art.raw(f'<rect x="4" y="14" width="{width - 8}" height="{height - 18}" rx="30" fill="{colours["outline"]}"/>')
    art.raw(f'<rect x="4" y="4" width="{width - 8}" height="{height - 18}" rx="30" fill="{colours["fill"]}" '
            f'stroke="{colours["outline"]}" stroke-width="5"/>')
    art.raw(f'<rect x="20" y="20" width="{width - 40}" height="{height - 52}" rx="20" fill="{WHITE}" '
            f'fill-opacity="0.7"/>')
    scene(art, width / 2, height / 2 - 4)
    art.highlight(40, 26, 16, 7)
    return art


def _name(text, colour):
    art = Art(int(26 * len(text) + 70), 84)
    art.letter(art.width / 2, 58, text, 46, colour)
    return art


def _preview(sky, scene):
    width, height = PREVIEW_SIZE
    art = Art(width, height)
    art.raw(f'<rect x="0" y="0" width="{width}" height="{height}" rx="30" fill="{sky}"/>')
    for x, y in ((50, 60), (360, 90), (300, 40)):
        art.raw(f'<path d="{sparkle_path(x, y, 10)}" fill="{WHITE}" fill-opacity="0.85"/>')
    scene(art, width, height)
    art.raw(f'<rect x="2" y="2" width="{width - 4}" height="{height - 4}" rx="30" fill="none" '
            f'stroke="{swatch("sky")["outline"]}" stroke-width="4"/>')
    return art


def _hit_card(art, cx, cy):
    _mouse(art, cx, cy + 30, 0.95)
    _place(art, _hammer_handle(), cx + 22, cy - 92, 0.55, rotation=-20)
    _place(art, _hammer_head(), cx - 30, cy - 96, 0.6, rotation=-20)


def _cat_card(art, cx, cy):
    _cat(art, cx, cy + 8, 0.9)
    _box(art, cx - 62, cy + 34, 124, 62)


def _fish_card(art, cx, cy):
    _fish(art, cx - 8, cy - 10, 0.95, "strawberry")
    art.stroke(f"M {cx + 40} {cy - 96} L {cx + 40} {cy - 52} Q {cx + 40} {cy - 36} {cx + 28} {cy - 40}", INK, 4)


def _hit_scene(art, width, height):
    lawn = swatch("apple")
    art.raw(f'<path d="M 0 {height * 0.45} Q {width / 2} {height * 0.38} {width} {height * 0.45} L {width} '
            f'{height - 30} Q {width - 2} {height - 2} {width - 30} {height - 2} L 30 {height - 2} '
            f'Q 2 {height - 2} 2 {height - 30} Z" fill="{lawn["fill"]}" stroke="{lawn["outline"]}" stroke-width="4"/>')
    for index, (cx, kind) in enumerate(((90, 1), (210, 0), (330, 2))):
        art.raw(f'<ellipse cx="{cx}" cy="{height - 70}" rx="50" ry="16" fill="#5a3b2e" stroke="#3b2418" '
                f'stroke-width="4"/>')
        if index != 1:
            _mouse(art, cx, height - 110 - index * 6, 0.7, kind)
    _mouse(art, 210, height - 130, 0.8, 0)
    _place(art, _hammer_handle(), 250, 40, 0.8, rotation=-25)
    _place(art, _hammer_head(), 180, 40, 0.9, rotation=-25)


def _cat_scene(art, width, height):
    art.raw(f'<rect x="2" y="{height * 0.55}" width="{width - 4}" height="{height * 0.45 - 2}" rx="30" '
            f'fill="{swatch("peach")["fill"]}"/>')
    for index, x in enumerate((40, 160, 280)):
        if index == 1:
            _cat(art, x + 50, height - 150, 0.85)
        _box(art, x, height - 130, 100, 90)


def _fish_scene(art, width, height):
    _waves(art, height * 0.55, width, height)
    _fish(art, 150, height * 0.42, 1.1, "strawberry")
    _fish(art, 300, height * 0.78, 0.8, "banana")
    art.stroke(f"M 250 0 L 250 {height * 0.3} Q 250 {height * 0.36} 238 {height * 0.34}", INK, 5)


def pictures():
    return {
        "hitmouse_cards": {"mini_game_hitmouse": _card("apple", _hit_card), "ui_name_hitmouse": _name("Hit the Mouse", "apple"),
                           "mini_preview_hitmouse": _preview("#c6e9ff", _hit_scene)},
        "findcat_cards": {"mini_game_findcat": _card("orange", _cat_card), "ui_name_findcat": _name("Find the Cat", "orange"),
                          "mini_preview_findcat": _preview("#ffe8d6", _cat_scene)},
        "fishing_cards": {"mini_game_fishingt": _card("sky", _fish_card), "ui_name_fishing": _name("Fishing", "sky"),
                          "mini_preview_fishing": _preview("#d9f1ff", _fish_scene)},
    }
