"""What the three mini-games share: the screens' confetti background and top bar, the
"Loading" word and its dots, the count-in numbers, the coin and the clock, the pause and
game-over cards with their banners and icons, and the round buttons."""

import random

from art_buttons import icon_close, icon_home, pair, round_button
from kit import INK, WHITE, Art, polygon_path, sparkle_path
from palette import swatch

WIDTH, HEIGHT = 640, 960
BAR_HEIGHT = 110
BUTTON = 104
SEED = 5


def _background():
    art = Art(WIDTH, HEIGHT)
    sky = art.linear_gradient([(0, "#c9a8f0"), (0.5, "#e3c4f5"), (1, "#ffd6e2")])
    art.raw(f'<rect width="{WIDTH}" height="{HEIGHT}" fill="{sky}"/>')
    shapes = random.Random(SEED)
    colours = ["banana", "mint", "sky", "strawberry", "orange"]
    for index in range(40):
        x, y = shapes.uniform(10, WIDTH - 10), shapes.uniform(10, HEIGHT - 10)
        colour = swatch(colours[index % len(colours)])["fill"]
        if index % 3 == 0:
            art.raw(f'<path d="{sparkle_path(x, y, shapes.uniform(8, 14))}" fill="{WHITE}" fill-opacity="0.7"/>')
        else:
            art.raw(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{shapes.uniform(5, 11):.1f}" fill="{colour}" '
                    f'fill-opacity="0.8"/>')
    return art


def _bar():
    art = Art(WIDTH, BAR_HEIGHT)
    grape = swatch("grape")
    art.raw(f'<rect width="{WIDTH}" height="{BAR_HEIGHT - 18}" fill="{grape["fill"]}"/>')
    scallops = " ".join(f"Q {x + 20} {BAR_HEIGHT + 4} {x + 40} {BAR_HEIGHT - 18}" for x in range(0, WIDTH, 40))
    art.raw(f'<path d="M 0 0 L 0 {BAR_HEIGHT - 18} {scallops} L {WIDTH} 0 Z" fill="{grape["fill"]}" '
            f'stroke="{grape["outline"]}" stroke-width="4"/>')
    art.raw(f'<rect x="0" y="10" width="{WIDTH}" height="10" fill="{WHITE}" fill-opacity="0.35"/>')
    return art


def _word(text, size, colour, width=None):
    art = Art(width or int(size * 0.72 * len(text) + 60), int(size * 1.5))
    art.letter(art.width / 2, size * 1.08, text, size, colour)
    return art


def _dot():
    art = Art(30, 30)
    art.blob_circle(15, 15, 11, "banana")
    return art


def _coin():
    art = Art(60, 60)
    gold = swatch("banana")
    art.raw(f'<circle cx="30" cy="30" r="26" fill="{gold["fill"]}" stroke="{gold["outline"]}" stroke-width="4"/>')
    art.raw(f'<circle cx="30" cy="30" r="18" fill="none" stroke="{gold["shade"]}" stroke-width="3"/>')
    art.star(30, 30, 14, "orange", shine=False)
    art.highlight(20, 18, 7, 4)
    return art


def _clock():
    art = Art(62, 62)
    sky = swatch("sky")
    art.raw(f'<circle cx="31" cy="33" r="25" fill="{WHITE}" stroke="{sky["outline"]}" stroke-width="5"/>')
    art.raw(f'<rect x="25" y="2" width="12" height="8" rx="3" fill="{sky["fill"]}" stroke="{sky["outline"]}" '
            f'stroke-width="3"/>')
    art.stroke("M 31 33 L 31 18 M 31 33 L 42 38", INK, 4)
    art.raw(f'<circle cx="31" cy="33" r="3.5" fill="{INK}"/>')
    return art


def _flag():
    art = Art(60, 62)
    art.stroke("M 14 6 L 14 58", swatch("cocoa")["outline"], 6)
    art.rounded_shape(polygon_path([(16, 8), (52, 18), (16, 32)]), "cherry", 6, outline=3.5)
    return art


def _capsule(width, height, colour, opacity=1.0):
    art = Art(width, height)
    colours = swatch(colour)
    r = height / 2 - 3
    art.raw(f'<rect x="3" y="3" width="{width - 6}" height="{height - 6}" rx="{r}" fill="{colours["fill"]}" '
            f'fill-opacity="{opacity}" stroke="{colours["outline"]}" stroke-width="4"/>')
    return art


def _card(width, height, colour):
    art = Art(width, height)
    colours, cream = swatch(colour), swatch("cream")
    art.raw(f'<rect x="4" y="12" width="{width - 8}" height="{height - 16}" rx="44" fill="{colours["outline"]}"/>')
    art.raw(f'<rect x="4" y="4" width="{width - 8}" height="{height - 16}" rx="44" fill="{colours["fill"]}" '
            f'stroke="{colours["outline"]}" stroke-width="5"/>')
    art.raw(f'<rect x="24" y="24" width="{width - 48}" height="{height - 56}" rx="30" fill="{cream["fill"]}" '
            f'stroke="{colours["shade"]}" stroke-width="4"/>')
    art.raw(f'<rect x="36" y="36" width="{width - 72}" height="{height - 80}" rx="22" fill="none" '
            f'stroke="{colours["fill"]}" stroke-width="4" stroke-dasharray="2 12" stroke-linecap="round"/>')
    return art


def _banner(text, colour):
    art = Art(400, 110)
    colours = swatch(colour)
    ribbon = "M 10 30 L 60 30 L 60 90 L 10 90 L 30 60 Z"
    for side in (ribbon, "M 390 30 L 340 30 L 340 90 L 390 90 L 370 60 Z"):
        art.filled(side, colours["shade"], colours["outline"], 4)
    art.filled("M 44 14 Q 200 -2 356 14 L 356 80 Q 200 64 44 80 Z", colours["fill"], colours["outline"], 5)
    art.letter(200, 64, text, 40, "cream", rim=colours["outline"])
    return art


def _inner_board():
    art = Art(380, 170)
    art.raw(f'<rect x="3" y="3" width="374" height="164" rx="26" fill="{swatch("lemon")["fill"]}" '
            f'stroke="{swatch("lemon")["outline"]}" stroke-width="4"/>')
    for x, y in ((30, 30), (350, 140)):
        art.raw(f'<path d="{sparkle_path(x, y, 10)}" fill="{WHITE}"/>')
    return art


def icon_pause(art, cx, cy, s, colours):
    for dx in (-10, 10):
        art.raw(f'<rect x="{cx + dx * s - 6 * s}" y="{cy - 18 * s}" width="{12 * s}" height="{36 * s}" rx="{5 * s}" '
                f'fill="{WHITE}" stroke="{colours["outline"]}" stroke-width="{3.5 * s}"/>')


def icon_restart(art, cx, cy, s, colours):
    d = (f"M {cx + 18 * s} {cy - 10 * s} A {20 * s} {20 * s} 0 1 0 {cx + 20 * s} {cy + 6 * s}")
    art.stroke(d, colours["outline"], 12 * s)
    art.stroke(d, WHITE, 7 * s)
    arrow = polygon_path([(cx + 8 * s, cy - 14 * s), (cx + 26 * s, cy - 24 * s), (cx + 26 * s, cy - 2 * s)])
    art.rounded_shape(arrow, WHITE, 4 * s, outline=3 * s)


def icon_play(art, cx, cy, s, colours):
    arrow = polygon_path([(cx - 14 * s, cy - 22 * s), (cx + 24 * s, cy), (cx - 14 * s, cy + 22 * s)])
    art.rounded_shape(arrow, WHITE, 8 * s, outline=3.5 * s)


def _start_pair():
    return {"mini_btn_start": round_button(150, "apple", icon_play, False),
            "mini_btn_start_pressed": round_button(150, "apple", icon_play, True)}


def pictures():
    common = {"mini_bg": _background(), "mini_bar": _bar(), "mini_loading": _word("Loading", 64, "banana"),
              "mini_dot": _dot(), "ui_minigame_floor_stars": _coin(), "mini_ui_info_time": _clock(),
              "mini_icon_target": _flag(), "mini_label_bg": _capsule(170, 62, "cream", 0.9),
              "mini_coin_bg": _capsule(200, 64, "banana"), "mini_board": _card(480, 430, "grape"),
              "mini_over_board": _card(500, 600, "sky"), "mini_over_inner": _inner_board(),
              "mini_title_pause": _banner("Paused", "grape"), "mini_title_success": _banner("Great!", "apple"),
              "mini_title_fail": _banner("Time up!", "cherry"), "mini_preview_frame": _card(480, 560, "sky")}
    for number in (3, 2, 1):
        common[f"countdown_0{number}"] = _word(str(number), 120, "orange", width=140)
    common["countdown_go"] = _word("GO!", 110, "apple", width=300)
    for name, colour, icon in (("mini_btn_close", "cherry", icon_close), ("mini_btn_pause", "orange", icon_pause),
                               ("mini_btn_restart", "sky", icon_restart), ("mini_btn_quit", "strawberry", icon_home),
                               ("mini_btn_retry", "apple", icon_restart)):
        common.update(pair(name, BUTTON, colour, icon))
    common.update(_start_pair())
    return {"common": common}

