"""The milkshake machine's big round on/off button on the front of its base: "off_anniu"
pops it up unlit; "on_anniu" (looping) holds it pressed in, lit, with a glowing ring that
breathes. "001" is its touch box; "bone12" its centre, where the hint hand taps."""

from skeleton_builder import EASE_IN_OUT, Skeleton
from skeleton_moves import BACK_OUT, check_loop

BUTTON_SIZE = 112
BUTTON_Y = 78
PRESS_DEPTH = 6
ON_LOOP = 1.0

skeleton = Skeleton("bingshaji_anniu", art=["art/machine/bingshaji_anniu/*.svg"])
skeleton.bone("bone12", y=BUTTON_Y)
skeleton.bone("press", parent="bone12")
skeleton.slot("glow", "bone12", color="ffffff00", blend="additive")
skeleton.region("glow", "glow")
skeleton.slot("button", "press", attachment="button_off")
skeleton.region("button", "button_off")
skeleton.region("button", "button_on")
skeleton.hit_box("001", "bone12", rect=(-BUTTON_SIZE / 2, -BUTTON_SIZE / 2, BUTTON_SIZE, BUTTON_SIZE))

off = skeleton.animation("off_anniu")
off.translate("press", (0, 0, -PRESS_DEPTH, BACK_OUT), (0.25, 0, 0))
off.attachment("button", (0, "button_off"))

on = skeleton.animation("on_anniu")
on.translate("press", (0, 0, -PRESS_DEPTH), (ON_LOOP, 0, -PRESS_DEPTH))
on.attachment("button", (0, "button_on"))
on.attachment("glow", (0, "glow"))
on.color("glow", (0, "ffffff33", EASE_IN_OUT), (ON_LOOP / 2, "ffffffff", EASE_IN_OUT), (ON_LOOP, "ffffff33"))
on.scale("bone12", (0, 1, 1, EASE_IN_OUT), (ON_LOOP / 2, 1.04, 1.04, EASE_IN_OUT), (ON_LOOP, 1, 1))
check_loop(on, ON_LOOP)
