"""The eating window's pictures: the buttons, the tips ("ready", "go", "not good" and the first
"tap to eat"), the clock with its hand and digits, the time bar, a stand-in straw, the round bite
brush, the crumbs and the drink skeletons' bubbles. The room is the decorating window's."""

import math

from art_buttons import icon_return, pair
from art_ui import icon_refresh
from kit import WHITE, Art
from palette import swatch

BUTTON = 92
CLOCK = 120
BRUSH = 80
TIP_WIDTH = 420
TIP_HEIGHT = 130


def tip(text, colour, size=92):
    art = Art(TIP_WIDTH, TIP_HEIGHT)
    art.letter(TIP_WIDTH / 2, TIP_HEIGHT - 30, text, size, colour)
    return art


def digit(value):
    art = Art(70, 80)
    art.letter(35, 66, str(value), 66, "strawberry")
    return art


def clock_back():
    art = Art(CLOCK, CLOCK + 10)
    c = CLOCK / 2
    art.rounded_rect(c - 14, 0, 28, 22, "cherry", radius=8)
    art.circle(c, c + 8, c - 6, "cream")
    art.raw(f'<circle cx="{c}" cy="{c + 8}" r="{c - 18}" fill="none" stroke="#f2d9b8" stroke-width="4" '
            f'stroke-dasharray="6 10"/>')
    for angle in range(0, 360, 30):
        x = c + (c - 22) * math.sin(math.radians(angle))
        y = c + 8 - (c - 22) * math.cos(math.radians(angle))
        art.raw(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="3" fill="#c98a5a"/>')
    return art


def clock_hand():
    art = Art(20, 100)
    art.rounded_rect(6, 4, 8, 52, "cherry", radius=4)
    art.circle(10, 50, 8, "cherry")
    return art


def bar(colour, width=360, height=34):
    art = Art(width, height)
    art.rounded_rect(2, 2, width - 4, height - 4, colour, radius=(height - 4) / 2)
    return art


def straw():
    art = Art(60, 260)
    c = swatch("cherry")
    line = "M 20 256 L 20 60 Q 20 40 34 30 L 52 16"
    art.stroke(line, c["outline"], 22)
    art.stroke(line, WHITE, 14)
    for y in range(70, 250, 36):
        art.stroke(f"M 14 {y} L 26 {y + 14}", c["fill"], 8)
    return art


def bite_brush():
    art = Art(BRUSH, BRUSH)
    art.raw(f'<circle cx="{BRUSH / 2}" cy="{BRUSH / 2}" r="{BRUSH / 2 - 1}" fill="{WHITE}"/>')
    return art


def bubble():
    art = Art(26, 26)
    art.raw(f'<circle cx="13" cy="13" r="10" fill="{WHITE}" fill-opacity="0.55" stroke="#ff9db0" stroke-width="3"/>')
    art.raw(f'<circle cx="9" cy="9" r="3" fill="{WHITE}"/>')
    return art


def crumb():
    art = Art(24, 20)
    art.path("M 4 12 Q 2 4 10 3 Q 19 1 21 9 Q 22 17 12 17 Q 5 18 4 12 Z", "cocoa")
    return art


def pictures():
    ui = {"clean_brush": bite_brush(), "ready": tip("Ready?", "banana"), "go": tip("Go!", "apple", 110),
          "not good": tip("Not good", "cherry", 80), "eat_tip_start": tip("Tap to eat!", "orange", 64),
          "eat_clock_back": clock_back(), "eat_clock_hand": clock_hand(), "eat_bar_back": bar("cloud"),
          "eat_bar": bar("strawberry"), "eat_straw": straw()}
    for value in range(10):
        ui[f"shijianbiao{value}"] = digit(value)
    for name, colour, icon in (("eat_return", "sky", icon_return), ("eat_refresh", "orange", icon_refresh)):
        ui.update(pair(name, BUTTON, colour, icon))
    return {"ui": ui, "drink": {"bubble": bubble()},
            "particles": {"crumb": crumb()}}
