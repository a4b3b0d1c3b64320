"""The electric hand mixer. "stand": it settles with a little bounce; "naqi": held, its
motor runs: the body hums and tilts into the bowl, and the two beaters spin (their width
swings through zero, the way a turning beater looks from the side). Bone "effect" sits at
the beaters' tips, where the batter splashes. Touch outlines as the whisk's: "001" on the
root, "002" on the mixer bone."""

from skeleton_builder import EASE_IN_OUT, LINEAR, Skeleton
from skeleton_moves import check_loop

BODY_Y = 60
BEATER_X = 23
BEATER_Y = -40
TIPS_Y = -130
HELD_LEAN = -10
SPIN_LENGTH = 0.24
HUM_LENGTH = 0.12
HUM = 2.5
OUTLINE = (-104, -160, 208, 300)

skeleton = Skeleton("jiaobanqi_02", art=["art/tools/jiaobanqi_02/*.svg"])
skeleton.bone("mixer")
skeleton.bone("body", parent="mixer", y=BODY_Y)
skeleton.bone("beater_l", parent="mixer", x=-BEATER_X, y=BEATER_Y)
skeleton.bone("beater_r", parent="mixer", x=BEATER_X, y=BEATER_Y)
skeleton.bone("effect", parent="mixer", y=TIPS_Y)
skeleton.sprite("beater_l", "beater_l", picture="mixer_beater", y=-20)
skeleton.sprite("beater_r", "beater_r", picture="mixer_beater", y=-20)
skeleton.sprite("body", "body", picture="mixer_body")
skeleton.hit_box("001", "root", rect=OUTLINE)
skeleton.hit_box("002", "mixer", rect=OUTLINE)

stand = skeleton.animation("stand")
stand.translate("mixer", (0, 0, 14, EASE_IN_OUT), (0.18, 0, 0, EASE_IN_OUT), (0.32, 0, 4, EASE_IN_OUT), (0.45, 0, 0))
stand.scale("body", (0, 1, 1, EASE_IN_OUT), (0.18, 1.05, 0.94, EASE_IN_OUT), (0.45, 1, 1))

held = skeleton.animation("naqi")
held.rotate("mixer", (0, HELD_LEAN), (SPIN_LENGTH, HELD_LEAN))
quarter = SPIN_LENGTH / 4
for bone, phase in (("beater_l", 0), ("beater_r", 1)):
    widths = [1, 0.15, -1, 0.15] if phase == 0 else [-1, 0.15, 1, 0.15]
    keys = [(round(quarter * index, 4), width, 1, LINEAR) for index, width in enumerate(widths)]
    held.scale(bone, *keys, (SPIN_LENGTH, widths[0], 1))
hum = [(0, 0, 0)]
for index in range(1, int(SPIN_LENGTH / HUM_LENGTH) * 2):
    hum.append((round(HUM_LENGTH / 2 * index, 4), HUM if index % 2 else -HUM, HUM / 2 if index % 2 else 0))
held.translate("body", *hum, (SPIN_LENGTH, 0, 0))
check_loop(held, SPIN_LENGTH)
