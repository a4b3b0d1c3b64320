"""The find-the-cat armature: a cardboard box turned upside down, with or without the ginger
cat under it. The setup pose is the closed box on its shadow. Movements by index: 0 and 1 a
level's start (the box lifts and drops again, with and without the cat), 2 the closed box at
rest, 3 the closed box wobbling, 4 and 5 the box lifts and stays up (the cat cheers; nothing
there), 6 an empty box lifted by a wrong pick (it shakes and lets out a puff of dust). The
origin is the middle of the box and the file's box is the box's size, so a tap on its drawn
edge still picks it."""

from skeleton_builder import EASE_IN, EASE_IN_OUT, EASE_OUT, Skeleton
from skeleton_moves import check_loop

BOX = (-100, -85, 200, 170)
FLOOR = -85
LIFT = 150
LIFT_TIME = 0.35
SHOW_HOLD = 1.2
DROP_TIME = 0.3
REST_LENGTH = 1.0

skeleton = Skeleton("FindCatAni", json="Minigames/FindCat/FindCatAni.json",
                    atlas="Minigames/FindCat/FindCatAni.atlas", art=["art/minigames/findcat_ani/*.svg"])

skeleton.bone("shadow", y=FLOOR + 4)
skeleton.bone("cat", y=FLOOR)
skeleton.bone("dust", y=FLOOR + 30)
skeleton.bone("box")

skeleton.slot("shadow", "shadow", attachment="fc_shadow")
skeleton.region("shadow", "fc_shadow")
skeleton.slot("cat", "cat")
skeleton.region("cat", "fc_cat", y=70)
skeleton.region("cat", "fc_cat_cheer", y=70)
skeleton.slot("dust", "dust")
skeleton.region("dust", "fc_dust")
skeleton.slot("box", "box", attachment="fc_box")
skeleton.region("box", "fc_box")
skeleton.set_box(*BOX)


def lift(animation, up_at=0.0):
    animation.translate("box", (up_at, 0, 0, EASE_OUT), (up_at + LIFT_TIME, 0, LIFT))
    animation.rotate("box", (up_at, 0, EASE_OUT), (up_at + LIFT_TIME, -8))


def peek(name, with_cat):
    """The box lifts, shows what is under it and drops back."""
    animation = skeleton.animation(name)
    down = LIFT_TIME + SHOW_HOLD
    end = down + DROP_TIME
    animation.translate("box", (0, 0, 0, EASE_OUT), (LIFT_TIME, 0, LIFT), (down, 0, LIFT, EASE_IN), (end, 0, 0))
    animation.rotate("box", (0, 0, EASE_OUT), (LIFT_TIME, -8), (down, -8, EASE_IN), (end, 0))
    animation.scale("shadow", (0, 1, 1, EASE_OUT), (LIFT_TIME, 0.7, 0.7), (down, 0.7, 0.7, EASE_IN), (end, 1, 1))
    if with_cat:
        animation.attachment("cat", (0, "fc_cat"))
        animation.scale("cat", (LIFT_TIME, 1, 1, EASE_IN_OUT), (LIFT_TIME + 0.3, 1.06, 0.94, EASE_IN_OUT),
                        (LIFT_TIME + 0.6, 1, 1))
    return animation.name


def rest():
    animation = skeleton.animation("box_rest")
    animation.scale("box", (0, 1, 1, EASE_IN_OUT), (REST_LENGTH / 2, 1.02, 0.98, EASE_IN_OUT), (REST_LENGTH, 1, 1))
    check_loop(animation, REST_LENGTH)
    return animation.name


def wobble():
    animation = skeleton.animation("box_wobble")
    animation.swing("box", 5, 0.4, cycles=2)
    return animation.name


def open_found():
    animation = skeleton.animation("open_cat")
    lift(animation)
    animation.attachment("cat", (0, "fc_cat"), (LIFT_TIME, "fc_cat_cheer"))
    animation.scale("shadow", (0, 1, 1, EASE_OUT), (LIFT_TIME, 0.7, 0.7))
    animation.translate("cat", (LIFT_TIME, 0, 0, EASE_OUT), (LIFT_TIME + 0.2, 0, 24, EASE_IN),
                        (LIFT_TIME + 0.4, 0, 0, EASE_OUT), (LIFT_TIME + 0.6, 0, 14, EASE_IN),
                        (LIFT_TIME + 0.8, 0, 0))
    animation.scale("cat", (LIFT_TIME + 0.4, 1.1, 0.9, EASE_OUT), (LIFT_TIME + 0.55, 1, 1))
    return animation.name


def open_empty():
    animation = skeleton.animation("open_empty")
    lift(animation)
    animation.scale("shadow", (0, 1, 1, EASE_OUT), (LIFT_TIME, 0.7, 0.7))
    return animation.name


def open_wrong():
    animation = skeleton.animation("open_wrong")
    animation.rotate("box", (0, 0, EASE_OUT), (LIFT_TIME, -8))
    animation.scale("shadow", (0, 1, 1, EASE_OUT), (LIFT_TIME, 0.7, 0.7))
    shake = LIFT_TIME
    animation.translate("box", (0, 0, 0, EASE_OUT), (shake, 0, LIFT), (shake + 0.08, -10, LIFT),
                        (shake + 0.16, 10, LIFT), (shake + 0.24, -6, LIFT), (shake + 0.32, 0, LIFT))
    animation.attachment("dust", (shake, "fc_dust"), (shake + 0.9, None))
    animation.scale("dust", (shake, 0.4, 0.4, EASE_OUT), (shake + 0.4, 1.2, 1.2, EASE_IN), (shake + 0.9, 1.4, 1.4))
    animation.color("dust", (shake + 0.4, "ffffffff"), (shake + 0.9, "ffffff00"))
    return animation.name


skeleton.armature(peek("start_cat", True), peek("start_empty", False), (rest(), True), wobble(), open_found(),
                  open_empty(), open_wrong())
