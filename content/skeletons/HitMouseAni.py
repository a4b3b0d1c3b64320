"""The hit-the-mouse armature: the squeaky toy hammer and the three mice share one file, and
each actor shows only the parts its movement keys (the setup pose shows nothing). Movements
by index: 0 the hammer strikes, 1 it waits raised, then for mouse types 1, 2 and 0 one run
and one bonk each. The hammer's origin is the point it strikes; a mouse's origin is the
middle of its body, and the file's box is a mouse's size (the game's hit test uses it)."""

import math

from skeleton_builder import EASE_IN, EASE_IN_OUT, EASE_OUT, Skeleton
from skeleton_moves import check_loop

PIVOT = (90, 110)  # the hand on the handle, from the striking point
RAISED = -60  # the hammer's turn while it waits, degrees
STRIKE_LENGTH = 0.32
REST_LENGTH = 1.2
HIT_LENGTH = 0.7
MOUSE_BOX = (-50, -60, 100, 120)
# Per type: the seconds of one stride (quicker mice patter faster).
STRIDES = {0: 0.4, 1: 0.34, 2: 0.24}
MOVEMENT_TYPES = (1, 2, 0)  # the order of the mice's movement pairs

skeleton = Skeleton("HitMouseAni", json="Minigames/HitMouse/HitMouseAni.json",
                    atlas="Minigames/HitMouse/HitMouseAni.atlas", art=["art/minigames/hitmouse_ani/*.svg"])

skeleton.bone("mouse")
skeleton.bone("shadow", parent="mouse", y=-52)
skeleton.bone("tail", parent="mouse", x=8, y=-34)
for side, x in (("l", -22), ("r", 22)):
    skeleton.bone(f"foot_{side}", parent="mouse", x=x, y=-46)
for side, x in (("l", -34), ("r", 34)):
    skeleton.bone(f"ear_{side}", parent="mouse", x=x, y=34)
skeleton.bone("body", parent="mouse", y=-6)
skeleton.bone("face", parent="body", y=8)
skeleton.bone("dizzy", parent="mouse", y=58)

skeleton.slot("shadow", "shadow")
skeleton.region("shadow", "mouse_shadow")
skeleton.slot("tail", "tail")
for side in "lr":
    skeleton.slot(f"foot_{side}", f"foot_{side}")
    skeleton.region(f"foot_{side}", "foot")
    skeleton.slot(f"ear_{side}", f"ear_{side}")
skeleton.slot("body", "body")
skeleton.slot("face", "face")
skeleton.region("face", "face_run")
skeleton.region("face", "face_hit")
skeleton.slot("dizzy", "dizzy")
skeleton.region("dizzy", "dizzy")
for kind in STRIDES:
    skeleton.region("tail", f"mouse_tail_{kind}", y=-14)
    skeleton.region("ear_l", f"mouse_ear_{kind}")
    skeleton.region("ear_r", f"mouse_ear_{kind}", scale_x=-1)
    skeleton.region("body", f"mouse_body_{kind}")

# The hammer turns about the hand; its head lands on the origin.
reach_x, reach_y = -PIVOT[0], -PIVOT[1]
handle_angle = math.degrees(math.atan2(reach_y, reach_x)) + 90
skeleton.bone("hammer", x=PIVOT[0], y=PIVOT[1], rotation=RAISED)
skeleton.bone("head", parent="hammer", x=reach_x, y=reach_y, rotation=handle_angle)
skeleton.bone("bonk", y=10)
skeleton.slot("hammer_handle", "hammer")
skeleton.region("hammer_handle", "hammer_handle", x=reach_x / 2, y=reach_y / 2, rotation=handle_angle)
skeleton.slot("hammer_head", "head")
skeleton.region("hammer_head", "hammer_head")
skeleton.slot("bonk", "bonk")
skeleton.region("bonk", "bonk")
skeleton.set_box(*MOUSE_BOX)


def show_hammer(animation):
    animation.attachment("hammer_handle", (0, "hammer_handle"))
    animation.attachment("hammer_head", (0, "hammer_head"))


strike = skeleton.animation("hammer_strike")
show_hammer(strike)
strike.rotate("hammer", (0, 0, EASE_IN), (0.08, -RAISED, EASE_OUT), (0.16, -RAISED + 4, EASE_IN_OUT),
              (STRIKE_LENGTH, 0))
strike.scale("head", (0, 1, 1), (0.08, 1, 1, EASE_OUT), (0.11, 0.8, 1.2, EASE_IN_OUT), (0.2, 1, 1))
strike.attachment("bonk", (0.08, "bonk"), (0.22, None))
strike.scale("bonk", (0.08, 0.4, 0.4, EASE_OUT), (0.13, 1.15, 1.15, EASE_IN_OUT), (0.22, 0.9, 0.9))

rest = skeleton.animation("hammer_rest")
show_hammer(rest)
rest.rotate("hammer", (0, 0, EASE_IN_OUT), (REST_LENGTH / 2, -6, EASE_IN_OUT), (REST_LENGTH, 0))
rest.scale("head", (0, 1, 1, EASE_IN_OUT), (REST_LENGTH / 2, 1.04, 0.97, EASE_IN_OUT), (REST_LENGTH, 1, 1))
check_loop(rest, REST_LENGTH)


def show_mouse(animation, kind, face):
    for slot, key in (("shadow", "mouse_shadow"), ("tail", f"mouse_tail_{kind}"), ("foot_l", "foot"),
                      ("foot_r", "foot"), ("ear_l", f"mouse_ear_{kind}"), ("ear_r", f"mouse_ear_{kind}"),
                      ("body", f"mouse_body_{kind}"), ("face", face)):
        animation.attachment(slot, (0, key))


def run(kind):
    stride = STRIDES[kind]
    length = stride * 2
    animation = skeleton.animation(f"run{kind}")
    show_mouse(animation, kind, "face_run")
    for side, phase in (("l", 0), ("r", stride)):
        keys = [(0, 0, 10 if phase else 0, EASE_IN_OUT), (stride, 0, 0 if phase else 10, EASE_IN_OUT),
                (length, 0, 10 if phase else 0)]
        animation.translate(f"foot_{side}", *keys)
    animation.bob("body", 0, 6, stride, cycles=2)
    animation.scale("body", (0, 1, 1, EASE_IN_OUT), (stride / 2, 1.05, 0.95, EASE_IN_OUT), (stride, 1, 1, EASE_IN_OUT),
                    (stride * 1.5, 1.05, 0.95, EASE_IN_OUT), (length, 1, 1))
    animation.swing("tail", 14, length)
    for side, sign in (("l", 1), ("r", -1)):
        animation.rotate(f"ear_{side}", (0, 0, EASE_IN_OUT), (stride, 8 * sign, EASE_IN_OUT), (length, 0))
    check_loop(animation, length)
    return animation.name


def bonk(kind):
    animation = skeleton.animation(f"hit{kind}")
    show_mouse(animation, kind, "face_hit")
    animation.attachment("dizzy", (0.06, "dizzy"))
    animation.scale("mouse", (0, 1, 1, EASE_OUT), (0.06, 1.3, 0.6, EASE_IN_OUT), (0.2, 0.9, 1.12, EASE_IN_OUT),
                    (0.32, 1, 1), (0.5, 1, 1, EASE_IN), (HIT_LENGTH, 0.1, 0.1))
    animation.rotate("dizzy", (0.06, 0, EASE_IN_OUT), (0.25, 12, EASE_IN_OUT), (0.45, -12, EASE_IN_OUT),
                     (HIT_LENGTH, 0))
    animation.rotate("ear_l", (0, 0, EASE_OUT), (0.06, -30, EASE_IN_OUT), (0.3, 0))
    animation.rotate("ear_r", (0, 0, EASE_OUT), (0.06, 30, EASE_IN_OUT), (0.3, 0))
    return animation.name


movements = [("hammer_strike", False), ("hammer_rest", True)]
for kind in MOVEMENT_TYPES:
    movements += [(run(kind), True), (bonk(kind), False)]
skeleton.armature(*movements)
