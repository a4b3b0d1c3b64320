"""The milkshake in the chosen glass of the pouring step: "animation2" holds the glass empty,
"animation" fills the bowl from the bottom, piles the swirl over the rim and splashes a little.
The origin sits where the pouring step places the skeleton in the glass picture."""

from skeleton_builder import EASE_OUT, STEPPED, Skeleton
from skeleton_moves import BACK_OUT

skeleton = Skeleton("bingsha", art=["art/milkshake_steps/bingsha/*.svg"])
# The bowl's bottom and its rim, from the skeleton's place in the glass.
skeleton.bone("fill", x=43, y=-102)
skeleton.bone("heap", x=43, y=26)
skeleton.bone("splash", x=43, y=40)
skeleton.slot("fill", "fill", attachment="shake_body")
skeleton.region("fill", "shake_body", y=69)
skeleton.slot("heap", "heap", attachment="shake_heap")
skeleton.region("heap", "shake_heap", y=80)
skeleton.slot("splash", "splash", color="ffffff00", attachment="shake_splash")
skeleton.region("splash", "shake_splash", y=20)

empty = skeleton.animation("animation2")
empty.scale("fill", (0, 1, 0))
empty.scale("heap", (0, 0, 0))
empty.color("splash", (0, "ffffff00"))

# The jug needs a moment to tip before the stream reaches the glass.
rise = skeleton.animation("animation")
rise.scale("fill", (0, 1, 0, STEPPED), (0.4, 1, 0, EASE_OUT), (1.7, 1, 1))
rise.scale("heap", (0, 0, 0, STEPPED), (1.6, 0, 0, BACK_OUT), (2.1, 1, 1))
rise.translate("splash", (0, 0, -60, STEPPED), (0.4, 0, -60, EASE_OUT), (1.7, 0, 30))
rise.color("splash", (0, "ffffff00", STEPPED), (0.4, "ffffff00"), (0.6, "ffffffff", STEPPED), (1.5, "ffffffff"),
           (1.8, "ffffff00"))
rise.scale("splash", (0, 0.6, 0.6, STEPPED), (0.4, 0.6, 0.6), (1.7, 1.2, 1.2))
