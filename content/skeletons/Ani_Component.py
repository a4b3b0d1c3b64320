"""The effect on a Next button that has just appeared: "ShowNext" breathes a glowing halo round
the button while four twinkles circle it and pulse."""

import math

from skeleton_builder import EASE_IN_OUT, Skeleton
from skeleton_moves import check_loop

skeleton = Skeleton("Ani_Component", json="Particles/Ani_Component.json", atlas="Particles/Ani_Component.atlas",
                    art=["art/serving/component/*.svg"])
RADIUS = 64
PERIOD = 1.2

skeleton.part("halo", picture="halo")
skeleton.bone("orbit")
for index in range(4):
    angle = math.radians(index * 90 + 45)
    name = f"twinkle{index + 1}"
    skeleton.bone(name, parent="orbit", x=RADIUS * math.cos(angle), y=RADIUS * math.sin(angle))
    skeleton.sprite(name, name, picture="twinkle_pink" if index % 2 else "twinkle_yellow")

show = skeleton.animation("ShowNext")
show.scale("halo", (0, 0.9, 0.9, EASE_IN_OUT), (PERIOD / 2, 1.1, 1.1, EASE_IN_OUT), (PERIOD, 0.9, 0.9))
show.color("halo", (0, "ffffffb0"), (PERIOD / 2, "ffffffff"), (PERIOD, "ffffffb0"))
show.rotate("orbit", (0, 0, EASE_IN_OUT), (PERIOD / 2, -20, EASE_IN_OUT), (PERIOD, 0))
for index in range(4):
    name = f"twinkle{index + 1}"
    show.scale(name, (0, 0.7, 0.7, EASE_IN_OUT), (PERIOD / 2, 1.2, 1.2, EASE_IN_OUT), (PERIOD, 0.7, 0.7))
check_loop(show, PERIOD)
