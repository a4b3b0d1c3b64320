"""The round buttons of the title, the menu overlay and the message box: a candy-coloured
face on a darker lip with a white picture on it, and a pressed look in which the face sits
down on the lip and darkens. Each button comes as <name>.svg and <name>_pressed.svg."""

from kit import WHITE, Art, polygon_path, star_path
from palette import swatch
from svg_kit import BUTTON_MIN_SIZE

LIP = 8
MARGIN = 4
ICON_LINE = 7  # the width of the icons' strokes
BIG = 104  # the menu's and the message box's main buttons
SMALL = 92


def round_button(diameter, colour, icon, pressed):
    """A diameter-point round button showing icon(art, cx, cy, scale, colours)."""
    if diameter < BUTTON_MIN_SIZE:
        raise ValueError(f"buttons are at least {BUTTON_MIN_SIZE} points, not {diameter}")
    colours = swatch(colour)
    size = diameter + 2 * MARGIN
    art = Art(size, size + LIP)
    cx, radius = size / 2, diameter / 2
    art.raw(f'<circle cx="{cx}" cy="{cx + LIP}" r="{radius}" fill="{colours["outline"]}"/>')
    cy = cx + (LIP if pressed else 0)
    face = colours["shade"] if pressed else colours["fill"]
    art.raw(f'<circle cx="{cx}" cy="{cy}" r="{radius}" fill="{face}"/>')
    art.raw(f'<circle cx="{cx}" cy="{cy}" r="{radius - 8}" fill="none" stroke="{colours["light"]}" '
            f'stroke-width="4" stroke-opacity="0.7"/>')
    icon(art, cx, cy, diameter / 100, colours)
    art.highlight(cx - radius * 0.42, cy - radius * 0.5, radius * 0.22, radius * 0.12)
    art.raw(f'<circle cx="{cx}" cy="{cy}" r="{radius}" fill="none" stroke="{colours["outline"]}" stroke-width="4"/>')
    return art


def pair(name, diameter, colour, icon):
    return {name: round_button(diameter, colour, icon, False),
            f"{name}_pressed": round_button(diameter, colour, icon, True)}


def _line(art, d, scale, colours, width=ICON_LINE):
    art.stroke(d, colours["outline"], (width + 5) * scale)
    art.stroke(d, WHITE, width * scale)


def _blob(art, d, colours, scale):
    art.filled(d, WHITE, colours["outline"], 3.5 * scale)


def _points(cx, cy, scale, pairs):
    return [(cx + x * scale, cy + y * scale) for x, y in pairs]


def icon_share(art, cx, cy, s, colours):
    dots = _points(cx, cy, s, [(16, -20), (-18, 0), (16, 20)])
    _line(art, f"M {dots[0][0]} {dots[0][1]} L {dots[1][0]} {dots[1][1]} L {dots[2][0]} {dots[2][1]}", s, colours)
    for x, y in dots:
        art.raw(f'<circle cx="{x}" cy="{y}" r="{11 * s}" fill="{WHITE}" stroke="{colours["outline"]}" '
                f'stroke-width="{3.5 * s}"/>')


def icon_star(art, cx, cy, s, colours):
    art.rounded_shape(star_path(cx, cy + 2 * s, 26 * s, 0.5), WHITE, 9 * s, outline=3 * s)


def _speaker(art, cx, cy, s, colours):
    body = polygon_path(_points(cx, cy, s, [(-24, -9), (-12, -9), (2, -22), (2, 22), (-12, 9), (-24, 9)]))
    art.filled(body, WHITE, colours["outline"], 3.5 * s)
    art.stroke(body, WHITE, 3 * s)


def icon_sound_on(art, cx, cy, s, colours):
    _speaker(art, cx - 4 * s, cy, s, colours)
    for radius in (12, 24):
        _line(art, f"M {cx + 6 * s} {cy - radius * s} A {radius * s} {radius * s} 0 0 1 {cx + 6 * s} {cy + radius * s}",
              s, colours, 5)


def icon_sound_off(art, cx, cy, s, colours):
    _speaker(art, cx - 8 * s, cy, s, colours)
    for a, b in (((6, -10), (24, 10)), ((6, 10), (24, -10))):
        _line(art, f"M {cx + a[0] * s} {cy + a[1] * s} L {cx + b[0] * s} {cy + b[1] * s}", s, colours, 6)


def _note(art, cx, cy, s, colours):
    _line(art, f"M {cx + 4 * s} {cy + 14 * s} L {cx + 4 * s} {cy - 22 * s} L {cx + 22 * s} {cy - 16 * s}", s,
          colours, 6)
    art.raw(f'<ellipse cx="{cx - 6 * s}" cy="{cy + 16 * s}" rx="{12 * s}" ry="{9 * s}" fill="{WHITE}" '
            f'stroke="{colours["outline"]}" stroke-width="{3.5 * s}" transform="rotate(-20 {cx - 6 * s} '
            f'{cy + 16 * s})"/>')


def icon_music_on(art, cx, cy, s, colours):
    _note(art, cx, cy, s, colours)


def icon_music_off(art, cx, cy, s, colours):
    _note(art, cx, cy, s, colours)
    slash = swatch("cherry")
    d = f"M {cx - 24 * s} {cy - 24 * s} L {cx + 24 * s} {cy + 24 * s}"
    art.stroke(d, slash["outline"], 13 * s)
    art.stroke(d, slash["fill"], 7 * s)


def icon_parents(art, cx, cy, s, colours):
    for x, y, head, width, height in ((-10, -4, 10, 30, 30), (16, 6, 7.5, 22, 22)):
        px, py = cx + x * s, cy + y * s
        body = (f"M {px - width / 2 * s} {py + height * s} Q {px - width / 2 * s} {py + 4 * s} {px} {py + 4 * s} "
                f"Q {px + width / 2 * s} {py + 4 * s} {px + width / 2 * s} {py + height * s} Z")
        _blob(art, body, colours, s)
        art.raw(f'<circle cx="{px}" cy="{py - head * s}" r="{head * s}" fill="{WHITE}" stroke="{colours["outline"]}" '
                f'stroke-width="{3.5 * s}"/>')
    heart = cx + 3 * s, cy - 24 * s
    d = (f"M {heart[0]} {heart[1] + 8 * s} C {heart[0] - 9 * s} {heart[1] + 2 * s} {heart[0] - 7 * s} "
         f"{heart[1] - 6 * s} {heart[0]} {heart[1] - 3 * s} C {heart[0] + 7 * s} {heart[1] - 6 * s} "
         f"{heart[0] + 9 * s} {heart[1] + 2 * s} {heart[0]} {heart[1] + 8 * s} Z")
    art.path(d, "strawberry")


def icon_menu(art, cx, cy, s, colours):
    for dy in (-14, 0, 14):
        _line(art, f"M {cx - 18 * s} {cy + dy * s} L {cx + 18 * s} {cy + dy * s}", s, colours)


def icon_close(art, cx, cy, s, colours):
    for a, b in (((-15, -15), (15, 15)), ((-15, 15), (15, -15))):
        _line(art, f"M {cx + a[0] * s} {cy + a[1] * s} L {cx + b[0] * s} {cy + b[1] * s}", s, colours, 9)


def icon_camera(art, cx, cy, s, colours):
    body = (f"M {cx - 26 * s} {cy - 10 * s} Q {cx - 26 * s} {cy - 16 * s} {cx - 20 * s} {cy - 16 * s} "
            f"L {cx - 10 * s} {cy - 16 * s} L {cx - 6 * s} {cy - 23 * s} L {cx + 6 * s} {cy - 23 * s} "
            f"L {cx + 10 * s} {cy - 16 * s} L {cx + 20 * s} {cy - 16 * s} Q {cx + 26 * s} {cy - 16 * s} "
            f"{cx + 26 * s} {cy - 10 * s} L {cx + 26 * s} {cy + 14 * s} Q {cx + 26 * s} {cy + 20 * s} "
            f"{cx + 20 * s} {cy + 20 * s} L {cx - 20 * s} {cy + 20 * s} Q {cx - 26 * s} {cy + 20 * s} "
            f"{cx - 26 * s} {cy + 14 * s} Z")
    _blob(art, body, colours, s)
    art.raw(f'<circle cx="{cx}" cy="{cy + 2 * s}" r="{11 * s}" fill="{colours["fill"]}" '
            f'stroke="{colours["outline"]}" stroke-width="{3.5 * s}"/>')
    art.raw(f'<circle cx="{cx - 3 * s}" cy="{cy - 1 * s}" r="{3.5 * s}" fill="{WHITE}"/>')


def icon_home(art, cx, cy, s, colours):
    house = polygon_path(_points(cx, cy, s, [(0, -26), (26, -2), (18, -2), (18, 22), (-18, 22), (-18, -2),
                                             (-26, -2)]))
    art.filled(house, WHITE, colours["outline"], 3.5 * s)
    art.stroke(house, WHITE, 2 * s)
    door = f"M {cx - 6 * s} {cy + 22 * s} L {cx - 6 * s} {cy + 8 * s} Q {cx} {cy + 2 * s} {cx + 6 * s} {cy + 8 * s} " \
           f"L {cx + 6 * s} {cy + 22 * s} Z"
    art.filled(door, colours["fill"], colours["outline"], 3 * s)


def icon_games(art, cx, cy, s, colours):
    pad = (f"M {cx - 20 * s} {cy - 12 * s} L {cx + 20 * s} {cy - 12 * s} C {cx + 34 * s} {cy - 12 * s} "
           f"{cx + 36 * s} {cy + 18 * s} {cx + 26 * s} {cy + 20 * s} C {cx + 18 * s} {cy + 22 * s} "
           f"{cx + 14 * s} {cy + 10 * s} {cx + 8 * s} {cy + 8 * s} L {cx - 8 * s} {cy + 8 * s} "
           f"C {cx - 14 * s} {cy + 10 * s} {cx - 18 * s} {cy + 22 * s} {cx - 26 * s} {cy + 20 * s} "
           f"C {cx - 36 * s} {cy + 18 * s} {cx - 34 * s} {cy - 12 * s} {cx - 20 * s} {cy - 12 * s} Z")
    _blob(art, pad, colours, s)
    for a, b in (((-24, -1), (-10, -1)), ((-17, -8), (-17, 6))):
        art.stroke(f"M {cx + a[0] * s} {cy + a[1] * s} L {cx + b[0] * s} {cy + b[1] * s}", colours["outline"], 5 * s)
    for x, y, colour in ((14, -4, "#ff9db0"), (22, 2, "#a9dcff")):
        art.raw(f'<circle cx="{cx + x * s}" cy="{cy + y * s}" r="{4.5 * s}" fill="{colour}" '
                f'stroke="{colours["outline"]}" stroke-width="{2 * s}"/>')
    art.rounded_shape(star_path(cx + 22 * s, cy - 22 * s, 11 * s, 0.5), "banana", 4 * s, outline=2.5 * s)


def icon_next(art, cx, cy, s, colours):
    _arrow(art, cx, cy, s, colours, 1)


def icon_return(art, cx, cy, s, colours):
    _arrow(art, cx, cy, s, colours, -1)


def _arrow(art, cx, cy, s, colours, direction):
    shape = [(-20, -9), (2, -9), (2, -22), (24, 0), (2, 22), (2, 9), (-20, 9)]
    arrow = polygon_path(_points(cx, cy, s, [(x * direction, y) for x, y in shape]))
    art.rounded_shape(arrow, WHITE, 6 * s, outline=3.5 * s)


def icon_tick(art, cx, cy, s, colours):
    _line(art, f"M {cx - 20 * s} {cy + 2 * s} L {cx - 6 * s} {cy + 16 * s} L {cx + 22 * s} {cy - 14 * s}", s, colours,
          11)


def icon_cross(art, cx, cy, s, colours):
    icon_close(art, cx, cy, s, colours)


def icon_ok(art, cx, cy, s, colours):
    art.letter(cx, cy + 13 * s, "OK", 36 * s, WHITE, rim=colours["outline"], fatten=4 * s)


def pictures():
    main = {}
    for name, colour, icon in (("main_share", "sky", icon_share), ("main_rate", "banana", icon_star),
                               ("main_sound_on", "mint", icon_sound_on), ("main_sound_off", "steel", icon_sound_off),
                               ("main_parents", "grape", icon_parents)):
        main.update(pair(name, SMALL, colour, icon))
    menu = {}
    for name, colour, icon in (("menu_list", "orange", icon_menu), ("menu_close", "orange", icon_close),
                               ("menu_music_on", "mint", icon_music_on), ("menu_music_off", "steel", icon_music_off),
                               ("menu_camera", "sky", icon_camera), ("menu_home", "strawberry", icon_home),
                               ("menu_games", "grape", icon_games), ("menu_next", "apple", icon_next),
                               ("menu_return", "sky", icon_return)):
        menu.update(pair(name, SMALL, colour, icon))
    box = {}
    for name, colour, icon in (("msgbox_yes", "apple", icon_tick), ("msgbox_no", "cherry", icon_cross),
                               ("msgbox_ok", "apple", icon_ok)):
        box.update(pair(name, BIG, colour, icon))
    return {"ui_main": main, "ui_menu": menu, "ui_msgbox": box}
