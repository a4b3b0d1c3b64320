"""The tutorial hand. Its origin is the fingertip, so a hand placed on a point touches it:

- "zhengchang": hovering just off the point, breathing a little (the pose it fades in with);
- "dianji": taps the point over and over, a ripple ring at each press;
- "dianxiaqu" / "taiqilai": one press down onto the point, one lift off it (a drag hint
  glides between the two);
- "xiangxiazhi": turns over and points down from above;
- "huaquan": draws circles around the point;
- "zhishi_l" / "zhishi_r": rocks towards one side under a curved arrow (tilt the device)."""

import math

from skeleton_builder import EASE_IN, EASE_IN_OUT, EASE_OUT, STEPPED, Skeleton
from skeleton_moves import CLEAR, OPAQUE, check_loop

# The hand picture (content/art/tools/art_hand.py draws it from these): its size and where
# the fingertip is, from its top-left corner.
HAND_SIZE = (124, 176)
FINGERTIP = (50, 9)

HAND_TILT = 20  # degrees counter-clockwise: the finger points up and a little left
LIFT = (10, 34)  # where the fingertip hovers, off the point
SQUASH = (1.05, 0.92)
TAP_LENGTH = 1.0
CIRCLE_RADIUS = 44
CIRCLE_LENGTH = 1.2
CIRCLE_STEPS = 12
ROCK_ANGLE = 24
ROCK_LENGTH = 1.2
ARROW_OFFSET = (84, 120)

skeleton = Skeleton("shou", art=["art/tools/shou/*.svg"])
skeleton.bone("ring")
skeleton.bone("hand", rotation=HAND_TILT)
skeleton.bone("arrow_l", x=-ARROW_OFFSET[0], y=ARROW_OFFSET[1])
skeleton.bone("arrow_r", x=ARROW_OFFSET[0], y=ARROW_OFFSET[1])
skeleton.slot("ring", "ring", attachment="ring", color=CLEAR)
skeleton.region("ring", "ring", picture="shou_ring")
# The hand picture's fingertip is FINGERTIP from its top-left corner; the region is centred.
tip_x = FINGERTIP[0] - HAND_SIZE[0] / 2
tip_y = HAND_SIZE[1] / 2 - FINGERTIP[1]
skeleton.sprite("hand", "hand", picture="shou_hand", x=-tip_x, y=-tip_y)
# The arrows show only while a tilt hint keys them visible.
for side in ("arrow_l", "arrow_r"):
    skeleton.slot(side, side, attachment=side, color=CLEAR)
    skeleton.region(side, side, picture=f"shou_{side}")


def ripple(animation, start, length=0.45):
    """The ring grows out of the point and fades."""
    animation.color("ring", (0, CLEAR, STEPPED), (start, OPAQUE, EASE_OUT), (start + length, CLEAR))
    animation.scale("ring", (0, 0.3, 0.3, STEPPED), (start, 0.3, 0.3, EASE_OUT), (start + length, 1.3, 1.3))


def press_keys(start, down):
    """Hand translate and scale keys of a press landing at down (from hovering at start)."""
    move = [(start, *LIFT, EASE_IN), (down, 0, 0, EASE_OUT)]
    squash = [(start, 1, 1, EASE_IN), (down, *SQUASH, EASE_OUT), (down + 0.12, 1, 1)]
    return move, squash


neutral = skeleton.animation("zhengchang")
neutral.translate("hand", (0, *LIFT))
neutral.scale("hand", (0, 1, 1, EASE_IN_OUT), (0.25, 1.04, 1.04, EASE_IN_OUT), (0.5, 1, 1))

tap = skeleton.animation("dianji")
move, squash = press_keys(0, 0.3)
tap.translate("hand", *move, (0.5, 0, 0, EASE_IN_OUT), (0.8, *LIFT), (TAP_LENGTH, *LIFT))
tap.scale("hand", (0, 1, 1), *squash[1:], (TAP_LENGTH, 1, 1))
tap.color("ring", (0, CLEAR, STEPPED), (0.3, OPAQUE, EASE_OUT), (0.75, CLEAR), (TAP_LENGTH, CLEAR))
tap.scale("ring", (0, 0.3, 0.3, STEPPED), (0.3, 0.3, 0.3, EASE_OUT), (0.75, 1.3, 1.3, STEPPED), (TAP_LENGTH, 0.3, 0.3))
check_loop(tap, TAP_LENGTH)

press = skeleton.animation("dianxiaqu")
move, squash = press_keys(0, 0.3)
press.translate("hand", *move)
press.scale("hand", *squash)
ripple(press, 0.3, 0.3)

lift = skeleton.animation("taiqilai")
lift.translate("hand", (0, 0, 0, EASE_OUT), (0.3, *LIFT))
lift.scale("hand", (0, 1, 1, EASE_OUT), (0.12, 0.97, 1.04, EASE_IN_OUT), (0.3, 1, 1))

point_down = skeleton.animation("xiangxiazhi")
point_down.rotate("hand", (0, 0, EASE_IN_OUT), (0.25, 80, EASE_IN_OUT), (0.5, 160))
point_down.translate("hand", (0, *LIFT, EASE_IN_OUT), (0.5, 0, 20, EASE_IN_OUT), (0.75, 0, 0, EASE_IN_OUT),
                     (1.0, 0, 20))

circles = skeleton.animation("huaquan")
points = []
for step in range(CIRCLE_STEPS + 1):
    angle = 2 * math.pi * step / CIRCLE_STEPS
    points.append((round(CIRCLE_LENGTH * step / CIRCLE_STEPS, 4), round(CIRCLE_RADIUS * math.sin(angle), 2),
                   round(CIRCLE_RADIUS * (1 - math.cos(angle)) * 0.7, 2)))
circles.translate("hand", *points)
circles.rotate("hand", (0, 0, EASE_IN_OUT), (CIRCLE_LENGTH / 2, -8, EASE_IN_OUT), (CIRCLE_LENGTH, 0))
check_loop(circles, CIRCLE_LENGTH)


def rock(name, side, arrow):
    """Leans the hand towards side (-1 left, +1 right) and back while the arrow shows the way."""
    animation = skeleton.animation(name)
    lean = -side * ROCK_ANGLE
    half = ROCK_LENGTH / 2
    animation.rotate("hand", (0, 0, EASE_IN_OUT), (half, lean, EASE_IN_OUT), (ROCK_LENGTH, 0))
    animation.translate("hand", (0, *LIFT, EASE_IN_OUT), (half, LIFT[0] + side * 20, LIFT[1], EASE_IN_OUT),
                        (ROCK_LENGTH, *LIFT))
    animation.color(arrow, (0, OPAQUE), (ROCK_LENGTH, OPAQUE))
    animation.translate(arrow, (0, 0, 0, EASE_IN_OUT), (half, side * 16, -10, EASE_IN_OUT), (ROCK_LENGTH, 0, 0))
    animation.scale(arrow, (0, 1, 1, EASE_IN_OUT), (half, 1.12, 1.12, EASE_IN_OUT), (ROCK_LENGTH, 1, 1))
    check_loop(animation, ROCK_LENGTH)


rock("zhishi_l", -1, "arrow_l")
rock("zhishi_r", 1, "arrow_r")

