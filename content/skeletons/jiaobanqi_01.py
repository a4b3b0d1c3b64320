"""The hand whisk. "stand": it settles with a little wobble where it rests; "naqi": held,
it leans into the bowl and beats back and forth, its wires swinging behind. The touch
outline "001" covers the whole whisk at rest (on the root, so it never moves); "002"
covers it while held, on the whisk bone, so it follows the lean."""

from skeleton_builder import EASE_IN_OUT, Skeleton
from skeleton_moves import check_loop

HANDLE_Y = 82
HEAD_Y = -62
HELD_LEAN = 18
BEAT_LENGTH = 0.5
BEAT_SWING = 12
BEAT_SHIFT = 14
# Outline: x, y, width, height around the handle's top and the balloon's bottom.
OUTLINE = (-62, -144, 124, 296)

skeleton = Skeleton("jiaobanqi_01", art=["art/tools/jiaobanqi_01/*.svg"])
skeleton.bone("whisk")
skeleton.bone("handle", parent="whisk", y=HANDLE_Y)
skeleton.bone("head", parent="whisk", y=HEAD_Y + 80)
skeleton.sprite("head", "head", picture="whisk_head", y=-80)
skeleton.sprite("handle", "handle", picture="whisk_handle")
skeleton.hit_box("001", "root", rect=OUTLINE)
skeleton.hit_box("002", "whisk", rect=OUTLINE)

stand = skeleton.animation("stand")
stand.rotate("whisk", (0, 5, EASE_IN_OUT), (0.2, -3, EASE_IN_OUT), (0.4, 1.5, EASE_IN_OUT), (0.6, 0))
stand.rotate("head", (0, -4, EASE_IN_OUT), (0.25, 3, EASE_IN_OUT), (0.6, 0))

held = skeleton.animation("naqi")
half = BEAT_LENGTH / 2
held.rotate("whisk", (0, HELD_LEAN, EASE_IN_OUT), (half, HELD_LEAN - BEAT_SWING, EASE_IN_OUT), (BEAT_LENGTH, HELD_LEAN))
held.translate("whisk", (0, -BEAT_SHIFT, 0, EASE_IN_OUT), (half, BEAT_SHIFT, -6, EASE_IN_OUT), (BEAT_LENGTH, -BEAT_SHIFT, 0))
held.rotate("head", (0, 6, EASE_IN_OUT), (half, -6, EASE_IN_OUT), (BEAT_LENGTH, 6))
check_loop(held, BEAT_LENGTH)
