"""The title's start button: a round candy that pops in, pulses while it waits and
squashes onto its lip when pressed. Slot "001" holds the touch outline "001", a 16-gon on
the never-animated root, so the touch area stays put whatever the button does."""

import math

from skeleton_builder import EASE_IN_OUT, EASE_OUT, Skeleton
from skeleton_moves import check_loop, land_keys, pop_in

LIP_DROP = 10
TOUCH_RADIUS = 110
TOUCH_CORNERS = 16
SPARKLES = [(-118, 96, 1.0), (128, 70, 0.8), (104, -112, 0.6)]  # x, y, size
IDLE_LENGTH = 1.6
PRESS_DEPTH = 8

skeleton = Skeleton("start", art=["art/front/start/*.svg"])
skeleton.bone("button")
skeleton.bone("lip", parent="button", y=-LIP_DROP)
skeleton.bone("face", parent="button")
skeleton.bone("play", parent="face", x=4)
skeleton.sprite("lip", "lip", picture="start_lip")
skeleton.sprite("face", "face", picture="start_face")
skeleton.sprite("play", "play", picture="start_play")
sparkles = []
for index, (x, y, size) in enumerate(SPARKLES):
    name = f"sparkle{index + 1}"
    skeleton.bone(name, parent="button", x=x, y=y, scale_x=size, scale_y=size)
    skeleton.sprite(name, name, picture="start_sparkle")
    sparkles.append(name)

outline = []
for corner in range(TOUCH_CORNERS):
    angle = 2 * math.pi * corner / TOUCH_CORNERS
    outline += [round(TOUCH_RADIUS * math.cos(angle), 2), round(TOUCH_RADIUS * math.sin(angle), 2)]
skeleton.hit_box("001", "root", vertices=outline)

entrance = skeleton.animation("animation")
pop_in(entrance, "button", 0, 0.55)
pop_in(entrance, "play", 0.25, 0.4, peak=1.3)
for index, name in enumerate(sparkles):
    pop_in(entrance, name, 0.45 + 0.1 * index, 0.3, peak=1.4)
entrance.rotate("play", (0, -25, EASE_OUT), (0.45, 8, EASE_IN_OUT), (0.65, 0))

idle = skeleton.animation("animation3")
idle.pulse("button", 1.05, IDLE_LENGTH)
idle.bob("play", 5, 0, IDLE_LENGTH / 2, cycles=2)
for index, name in enumerate(sparkles):
    phase = 0.1 + 0.3 * index
    idle.scale(name, (0, 1, 1, EASE_IN_OUT), (phase, 1, 1, EASE_IN_OUT), (phase + 0.25, 0.4, 0.4, EASE_IN_OUT),
               (phase + 0.5, 1.15, 1.15, EASE_IN_OUT), (phase + 0.65, 1, 1), (IDLE_LENGTH, 1, 1))
    idle.rotate(name, (0, 0), (phase, 0, EASE_IN_OUT), (phase + 0.35, 45, EASE_IN_OUT), (phase + 0.65, 0),
                (IDLE_LENGTH, 0))
check_loop(idle, IDLE_LENGTH)

press = skeleton.animation("animation2")
press.translate("face", (0, 0, 0, EASE_OUT), (0.08, 0, -PRESS_DEPTH, EASE_IN_OUT), (0.22, 0, 3, EASE_IN_OUT),
                (0.4, 0, 0))
press.scale("face", (0, 1, 1, EASE_OUT), *land_keys(0.08, squash=(1.1, 0.86), recover=0.4))
press.scale("button", (0, 1, 1, EASE_OUT), (0.08, 0.92, 0.92, EASE_IN_OUT), (0.26, 1.08, 1.08, EASE_IN_OUT),
            (0.5, 1, 1))
press.scale("play", (0, 1, 1, EASE_OUT), (0.1, 0.8, 0.8, EASE_IN_OUT), (0.3, 1.2, 1.2, EASE_IN_OUT), (0.5, 1, 1))
