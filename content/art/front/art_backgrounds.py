"""Full-screen backgrounds of the title and the loading screens. They hold no faces and no
text and are made of soft gradients, hills and patterns, so that they still look right
stretched by up to 1.125 across or 1.37 up."""

import math
import random

from kit import WHITE, Art, sparkle_path
from palette import swatch

WIDTH, HEIGHT = 640, 960
# The loading screen's background is not stretched by the game: it is drawn big enough
# for the widest (720) and the tallest (1316) screens, anchored at the lower left.
LOADING_SIZE = (720, 1316)
PATTERN_SEED = 7


def _hill(art, top, amplitude, waves, phase, fill, outline):
    points = []
    for step in range(0, 65):
        x = -20 + step * (WIDTH + 40) / 64
        y = top + amplitude * math.sin(waves * 2 * math.pi * x / WIDTH + phase)
        points.append(f"{x:.1f} {y:.1f}")
    d = f"M -20 {HEIGHT + 20} L " + " L ".join(points) + f" L {WIDTH + 20} {HEIGHT + 20} Z"
    art.filled(d, fill, outline, 4)


def _gingham(art, top, colour):
    """A checked tablecloth from top to the bottom edge, with a scalloped hem at the top."""
    colours = swatch(colour)
    art.raw(f'<rect x="0" y="{top}" width="{WIDTH}" height="{HEIGHT - top}" fill="{WHITE}"/>')
    stripe = 40
    for index in range(0, WIDTH // stripe + 1):
        art.raw(f'<rect x="{index * stripe}" y="{top}" width="{stripe / 2}" height="{HEIGHT - top}" '
                f'fill="{colours["fill"]}" fill-opacity="0.55"/>')
    for row in range(0, (HEIGHT - top) // stripe + 1):
        art.raw(f'<rect x="0" y="{top + row * stripe}" width="{WIDTH}" height="{stripe / 2}" '
                f'fill="{colours["fill"]}" fill-opacity="0.55"/>')
    hem = [f"M 0 {top}"]
    for index in range(16):
        x = index * 40
        hem.append(f"Q {x + 20} {top + 26} {x + 40} {top}")
    d = " ".join(hem) + f" L {WIDTH} {top - 14} L 0 {top - 14} Z"
    art.filled(d, colours["fill"], colours["outline"], 4)
    art.stroke(f"M 0 {top - 14} L {WIDTH} {top - 14}", colours["outline"], 4)


def _title():
    art = Art(WIDTH, HEIGHT)
    sky = art.linear_gradient([(0, "#8fcfff"), (0.45, "#c6e9ff"), (0.72, "#fde7f0")])
    art.raw(f'<rect width="{WIDTH}" height="{HEIGHT}" fill="{sky}"/>')
    glow = art.radial_gradient([(0, "#fff8d6", 0.9), (1, "#fff8d6", 0)])
    art.raw(f'<circle cx="500" cy="150" r="220" fill="{glow}"/>')
    shapes = random.Random(PATTERN_SEED)
    for _ in range(26):
        x, y, r = shapes.uniform(0, WIDTH), shapes.uniform(20, 520), shapes.uniform(4, 9)
        art.raw(f'<path d="{sparkle_path(x, y, r)}" fill="{WHITE}" fill-opacity="{shapes.uniform(0.5, 0.9):.2f}"/>')
    _hill(art, 600, 18, 1.5, 0.4, "#c7ecd6", "#7fb99a")
    _hill(art, 650, 14, 2.2, 2.0, "#b3e3c4", "#6fae8b")
    _gingham(art, 736, "strawberry")
    return art


def _loading():
    width, height = LOADING_SIZE
    art = Art(width, height)
    fill = art.linear_gradient([(0, "#ffe3ee"), (0.55, "#fff3e0"), (1, "#e4f6ee")])
    art.raw(f'<rect width="{width}" height="{height}" fill="{fill}"/>')
    sprinkles = random.Random(PATTERN_SEED)
    colours = ["#ff9db0", "#a9dcff", "#ffe48a", "#a8e6c9", "#c9a8f0", "#ffc49b"]
    spacing = 56
    for row in range(height // spacing + 1):
        for column in range(width // spacing + 1):
            x = column * spacing + (spacing / 2 if row % 2 else 0) + sprinkles.uniform(-10, 10)
            y = row * spacing + sprinkles.uniform(-10, 10)
            angle = sprinkles.uniform(0, 180)
            colour = colours[(row * 7 + column * 3) % len(colours)]
            art.raw(f'<rect x="{x - 9:.1f}" y="{y - 3.5:.1f}" width="18" height="7" rx="3.5" fill="{colour}" '
                    f'fill-opacity="0.7" transform="rotate({angle:.0f} {x:.1f} {y:.1f})"/>')
    return art


def pictures():
    return {"ui_main": {"main_bg": _title()}, "ui_loading": {"loading_bg": _loading()}}
