"""The straw and photo windows' own pictures: the straw window's wall with its shelf and table,
the photo corner with its curtain, bunting and spotlight, the round buttons and the page dots."""

from art_buttons import BIG, SMALL, icon_camera, icon_home, icon_next, icon_return, pair
from kit import WHITE, Art
from palette import swatch

SCREEN = (720, 1315)
# Artboard rows of the design's edges: the design area sits in the middle of the bleed.
DESIGN_TOP = (SCREEN[1] - 960) / 2
DOT = 26


def artboard_y(design_y):
    return DESIGN_TOP + 960 - design_y


def table(art, top_design_y, colour):
    width, height = SCREEN
    c = swatch(colour)
    top = artboard_y(top_design_y)
    art.raw(f'<rect x="0" y="{top}" width="{width}" height="{height - top}" fill="{c["fill"]}"/>')
    art.raw(f'<rect x="0" y="{top}" width="{width}" height="14" fill="{c["light"]}"/>')
    art.stroke(f"M 0 {top} L {width} {top}", c["outline"], 4)


def straw_background():
    """A mint kitchen wall, a wooden shelf that carries the straws and the table under the cup."""
    width, height = SCREEN
    art = Art(width, height)
    wall = art.linear_gradient([(0, "#d9f4e8"), (0.6, "#eefaf4"), (1, "#fff6e5")])
    art.raw(f'<rect width="{width}" height="{height}" fill="{wall}"/>')
    for x in range(20, width, 72):
        for y in range(30, height, 72):
            art.raw(f'<circle cx="{x + (y // 72 % 2) * 36}" cy="{y}" r="7" fill="{WHITE}" fill-opacity="0.7"/>')
    shelf = artboard_y(620)
    wood = swatch("cocoa")
    art.raw(f'<rect x="0" y="{shelf - 250}" width="{width}" height="250" fill="{WHITE}" fill-opacity="0.45"/>')
    art.rounded_rect(-10, shelf, width + 20, 26, "cocoa", radius=10)
    art.raw(f'<rect x="0" y="{shelf + 4}" width="{width}" height="6" fill="{wood["light"]}"/>')
    for x in (90, width - 90):
        art.filled(f"M {x - 14} {shelf + 24} L {x + 14} {shelf + 24} L {x} {shelf + 60} Z", wood["fill"],
                   wood["outline"], 4)
    table(art, 110, "peach")
    return art


def photo_background():
    """A little photo corner: a lilac curtain, a string of flags, a spotlight behind the drink."""
    width, height = SCREEN
    art = Art(width, height)
    curtain = swatch("lilac")
    art.raw(f'<rect width="{width}" height="{height}" fill="{curtain["fill"]}"/>')
    for x in range(0, width, 60):
        art.raw(f'<rect x="{x}" y="0" width="26" height="{height}" fill="{curtain["shade"]}" fill-opacity="0.6"/>')
    glow = art.radial_gradient([(0, WHITE, 0.95), (0.6, WHITE, 0.5), (1, WHITE, 0)])
    art.raw(f'<ellipse cx="{width / 2}" cy="{artboard_y(480)}" rx="320" ry="360" fill="{glow}"/>')
    top = artboard_y(840)
    line = f"M -10 {top - 40} Q {width / 2} {top + 40} {width + 10} {top - 40}"
    art.stroke(line, "#8a5a44", 4)
    colours = ["strawberry", "banana", "sky", "mint", "orange", "grape"]
    for index in range(12):
        t = (index + 0.5) / 12
        x = -10 + (width + 20) * t
        y = (1 - t) ** 2 * (top - 40) + 2 * (1 - t) * t * (top + 40) + t ** 2 * (top - 40)
        art.path(f"M {x - 22} {y} L {x + 22} {y} L {x} {y + 44} Z", colours[index % len(colours)])
    table(art, 240, "sky")
    return art


def icon_eat(art, cx, cy, s, colours):
    """A spoon ready for a bite."""
    art.begin_group(f"rotate(35 {cx} {cy})")
    art.filled(f"M {cx - 5 * s} {cy + 2 * s} L {cx - 5 * s} {cy + 30 * s} Q {cx} {cy + 36 * s} {cx + 5 * s} "
               f"{cy + 30 * s} L {cx + 5 * s} {cy + 2 * s} Z", WHITE, colours["outline"], 3.5 * s)
    art.raw(f'<ellipse cx="{cx}" cy="{cy - 12 * s}" rx="{15 * s}" ry="{20 * s}" fill="{WHITE}" '
            f'stroke="{colours["outline"]}" stroke-width="{3.5 * s}"/>')
    art.raw(f'<ellipse cx="{cx - 4 * s}" cy="{cy - 18 * s}" rx="{4 * s}" ry="{7 * s}" fill="{colours["light"]}"/>')
    art.end_group()


def dot(colour):
    art = Art(DOT + 8, DOT + 8)
    art.blob_circle((DOT + 8) / 2, (DOT + 8) / 2, DOT / 2, colour)
    return art


def halo():
    art = Art(150, 150)
    glow = art.radial_gradient([(0, WHITE, 0), (0.55, "#fff2a1", 0.1), (0.75, "#fff2a1", 0.8), (1, "#fff2a1", 0)])
    art.raw(f'<circle cx="75" cy="75" r="75" fill="{glow}"/>')
    return art


def twinkle(colour):
    art = Art(40, 40)
    art.sparkle(20, 20, 18, swatch(colour)["fill"])
    art.sparkle(20, 20, 9, WHITE)
    return art


def pictures():
    sucker = {"sucker_dot_on": dot("strawberry"), "sucker_dot_off": dot("cloud")}
    for name, colour, icon in (("sucker_return", "sky", icon_return), ("sucker_next", "apple", icon_next),
                               ("sucker_left", "grape", icon_return), ("sucker_right", "grape", icon_next)):
        sucker.update(pair(name, SMALL, colour, icon))
    photo = {}
    for name, size, colour, icon in (("photo_return", SMALL, "sky", icon_return),
                                     ("photo_next", SMALL, "apple", icon_home),
                                     ("photo_camera", BIG, "blueberry", icon_camera),
                                     ("photo_eat", BIG, "strawberry", icon_eat)):
        photo.update(pair(name, size, colour, icon))
    component = {"halo": halo(), "twinkle_yellow": twinkle("banana"), "twinkle_pink": twinkle("strawberry")}
    return {"component": component, "sucker_ui": sucker, "photo_ui": photo,
            "background": {"sucker_bg": straw_background(), "photo_bg": photo_background()}}
