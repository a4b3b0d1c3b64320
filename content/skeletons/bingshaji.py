"""The milkshake machine: a mint motor base with a friendly face, a glass jug with a pink
hinged lid, and what is in the jug (ice cubes, the pink mix, the blended shake).

- "bingsha_kong": empty, lid closed, the lid gives a little hop;
- "bingshaji_open" and "bingshaji_opengaizi": the lid swings open on its hinge (the second
  hops first and plays the lid sound); "bingshaji_closegaizi": it closes over the ice and mix;
- "bingshaji_bingkuai": ice cubes drop into the open jug one after another;
- "bingshaji_naixi": the mix rises over the ice and the cubes float up;
- "on_jiaobingsha01/02/03" (looping): the motor at three speeds; the jug shakes and its lid
  rattles, the ice whirls and gets smaller, the base squeezes its eyes; at full speed the
  shake splashes ("effect_shuidifeijian" at "bone11");
- "bingsha_1" runny (ice floating), "bingsha_2" just right (thick, sparkling), "bingsha_3"
  frozen (frosted glass);
- "kongbeizi": the full jug alone, off its base, ready to pour; "daobingsha": it tips over to
  the right and pours out through the spout ("effect_bingsha" at "bone9").

"002" is the lid's touch box; "sound" events play the sound id in their int."""

import math

from skeleton_builder import EASE_IN, EASE_IN_OUT, EASE_OUT, STEPPED, Skeleton
from skeleton_moves import BACK_OUT, check_loop, drop_in, twinkle

BASE_SIZE = (280, 210)
JUG_SIZE = (360, 310)
JUG_BODY = (70, 10, 290, 300)  # left, top, right, bottom of the jug's body in its picture
LIQUID_SIZE = (188, 250)
LID_SIZE = (250, 64)
ICE_SIZE = 56
EYES_SIZE = (140, 60)

JUG_CENTRE_Y = 330
JUG_TOP = 133  # the rim, from the jug's centre
LIQUID_BOTTOM = -133
ICE_REST = [(-50, -105), (8, -108), (58, -102), (-22, -70), (32, -66)]
ICE_FLOAT = 180  # how far the cubes rise when the mix fills the jug
WHIRL_Y = 50  # the middle of the whirl, from the jug's centre
LID_OPEN = 115
LID_SOUND, CLOSE_SOUND, POUR_OUT_SOUND = 64, 28, 56  # effect_kaigaizi, effect_propsputright, effect_daorubingsha
ICE = [f"ice{index + 1}" for index in range(len(ICE_REST))]
LIQUIDS = ["mix_milk", "shake_runny", "shake_smooth", "shake_frozen"]

skeleton = Skeleton("bingshaji", art=["art/machine/bingshaji/*.svg"])
skeleton.bone("base")
skeleton.bone("face", parent="base", y=150)
skeleton.bone("jug", y=JUG_CENTRE_Y)
skeleton.bone("fill", parent="jug", y=LIQUID_BOTTOM)
skeleton.bone("blade", parent="jug", y=-118)
skeleton.bone("swirl", parent="jug", y=-10)
for name, (x, y) in zip(ICE, ICE_REST):
    skeleton.bone(name, parent="jug", x=x, y=y, rotation=(x * 7) % 30 - 15)
skeleton.bone("spark1", parent="jug", x=-60, y=120)
skeleton.bone("spark2", parent="jug", x=70, y=80)
skeleton.bone("hinge", parent="jug", x=-112, y=JUG_TOP)
skeleton.bone("lid", parent="hinge", x=112)
skeleton.bone("bone9", parent="jug", x=138, y=136)
skeleton.bone("bone11", parent="jug", y=100)

skeleton.sprite("jug_back", "jug")
skeleton.sprite("blade", "blade")
skeleton.slot("liquid", "fill")
for picture in LIQUIDS:
    skeleton.region("liquid", picture, y=LIQUID_SIZE[1] / 2)
skeleton.slot("swirl", "swirl")
skeleton.region("swirl", "swirl")
for name in ICE:
    skeleton.slot(name, name)
    skeleton.region(name, "ice")
skeleton.sprite("jug_front", "jug")
skeleton.slot("frost", "jug")
skeleton.region("frost", "frost")
for name in ("spark1", "spark2"):
    skeleton.slot(name, name)
    skeleton.region(name, "sparkle")
skeleton.slot("lid", "lid", attachment="lid")
skeleton.region("lid", "lid", y=28)
skeleton.slot("rumble", "base")
skeleton.region("rumble", "rumble", y=90)
skeleton.slot("base", "base", attachment="base")
skeleton.region("base", "base", y=BASE_SIZE[1] / 2)
skeleton.slot("face", "face", attachment="eyes_open")
skeleton.region("face", "eyes_open")
skeleton.region("face", "eyes_happy")
skeleton.hit_box("002", "lid", rect=(-128, -8, 256, 76))

skeleton.event("effect_bingsha", string="Particles/effect_bingsha.plist")
skeleton.event("effect_shuidifeijian", string="Particles/effect_shuidifeijian.plist")
skeleton.event("sound", int=LID_SOUND)


def show_ice(animation, floating=False, scale=None):
    for name in ICE:
        animation.attachment(name, (0, "ice"))
        if floating:
            animation.translate(name, (0, 0, ICE_FLOAT))
        if scale is not None:
            animation.scale(name, (0, scale, scale))


def show_liquid(animation, picture):
    animation.attachment("liquid", (0, picture))


def lid_open(animation):
    animation.rotate("hinge", (0, LID_OPEN))


def jug_alone(animation):
    """Off its base: the base, its face and the lid are not drawn."""
    animation.attachment("base", (0, None))
    animation.attachment("face", (0, None))
    animation.attachment("lid", (0, None))


def shake(animation, length, period, angle, rattle):
    """The motor's shiver: the jug rocks, the lid rattles, the base squeezes its eyes."""
    cycles = round(length / period)
    keys, lid_keys = [], []
    for index in range(cycles):
        start = index * period
        keys += [(start, 0), (start + period / 4, angle), (start + 3 * period / 4, -angle)]
        lid_keys += [(start, 0, 0), (start + period / 2, 0, rattle)]
    animation.rotate("jug", *keys, (length, 0))
    animation.translate("lid", *lid_keys, (length, 0, 0))
    animation.attachment("face", (0, "eyes_happy"))


def whirl(animation, length, radius, scale):
    """The ice cubes circle in the mix, each a little behind the one before."""
    steps = 8
    for number, (name, (rest_x, rest_y)) in enumerate(zip(ICE, ICE_REST)):
        keys = []
        for step in range(steps):
            angle = 2 * math.pi * (step / steps + number / len(ICE))
            keys.append((length * step / steps, round(radius * math.cos(angle) - rest_x, 1),
                         round(WHIRL_Y + 24 * math.sin(angle) - rest_y, 1)))
        animation.translate(name, *keys, (length, keys[0][1], keys[0][2]))
        animation.rotate(name, (0, -20, EASE_IN_OUT), (length / 2, 20, EASE_IN_OUT), (length, -20))
        animation.attachment(name, (0, "ice"))
        animation.scale(name, (0, scale, scale), (length, scale, scale))


def swirl_spin(animation, length, turns):
    keys = []
    for step in range(turns * 2):
        keys.append((length * step / (turns * 2), 1 if step % 2 == 0 else -1, 1, EASE_IN_OUT))
    animation.scale("swirl", *keys, (length, 1, 1))
    animation.attachment("swirl", (0, "swirl"))


empty = skeleton.animation("bingsha_kong")
empty.translate("lid", (0, 0, 0, EASE_OUT), (0.15, 0, 8, EASE_IN), (0.3, 0, 0))

opening = skeleton.animation("bingshaji_open")
opening.rotate("hinge", (0, 0, BACK_OUT), (0.5, LID_OPEN))

open_lid = skeleton.animation("bingshaji_opengaizi")
open_lid.translate("lid", (0, 0, 0, EASE_OUT), (0.15, 0, 14, EASE_IN), (0.3, 0, 0))
open_lid.rotate("hinge", (0, 0, STEPPED), (0.2, 0, BACK_OUT), (0.75, LID_OPEN))
open_lid.event(0.05, "sound")

close_lid = skeleton.animation("bingshaji_closegaizi")
close_lid.rotate("hinge", (0, LID_OPEN, EASE_IN), (0.4, 0))
close_lid.scale("lid", (0, 1, 1, STEPPED), (0.4, 1.08, 0.86, EASE_OUT), (0.6, 1, 1))
show_ice(close_lid, floating=True)
show_liquid(close_lid, "mix_milk")
close_lid.event(0.4, "sound", int=CLOSE_SOUND)

ice_in = skeleton.animation("bingshaji_bingkuai")
lid_open(ice_in)
for index, name in enumerate(ICE):
    drop_in(ice_in, name, start=0.7 + index * 0.12, height=330, fall=0.35)
    ice_in.attachment(name, (0, None), (0.7 + index * 0.12, "ice"))
ice_in.rotate("jug", (0, 0), (1.15, 0, EASE_OUT), (1.25, -2, EASE_IN_OUT), (1.4, 1.5, EASE_IN_OUT), (1.6, 0))
ice_in.attachment("face", (0, "eyes_open"), (1.2, "eyes_happy"), (1.5, "eyes_open"))

mix_in = skeleton.animation("bingshaji_naixi")
lid_open(mix_in)
show_liquid(mix_in, "mix_milk")
mix_in.scale("fill", (0, 1, 0, STEPPED), (0.5, 1, 0, EASE_OUT), (1.9, 1, 1))
for index, name in enumerate(ICE):
    mix_in.attachment(name, (0, "ice"))
    mix_in.translate(name, (0, 0, 0, STEPPED), (0.9 + index * 0.05, 0, 0, EASE_OUT), (1.95, 0, ICE_FLOAT))

for name, length, period, angle, rattle, scale, picture in (
        ("on_jiaobingsha01", 1.2, 0.3, 1.5, 3, 1.0, "mix_milk"),
        ("on_jiaobingsha02", 0.8, 0.16, 2.5, 5, 0.7, "mix_milk"),
        ("on_jiaobingsha03", 0.6, 0.1, 3.5, 7, 0.45, "shake_smooth")):
    motor = skeleton.animation(name)
    shake(motor, length, period, angle, rattle)
    show_liquid(motor, picture)
    whirl(motor, length, 50, scale)
    swirl_spin(motor, length, 1 if period > 0.2 else 2)
    if period < 0.2:
        motor.attachment("rumble", (0, "rumble"))
        motor.color("rumble", (0, "ffffffff"), (length / 2, "ffffff66"), (length, "ffffffff"))
    if period < 0.15:
        motor.event(0, "effect_shuidifeijian")
    check_loop(motor, length)

runny = skeleton.animation("bingsha_1")
show_liquid(runny, "shake_runny")
for index, name in enumerate(ICE):
    runny.attachment(name, (0, "ice"))
    runny.translate(name, (0, 0, ICE_FLOAT, EASE_IN_OUT), (0.5 + index * 0.05, 0, ICE_FLOAT - 8, EASE_IN_OUT),
                    (1.0, 0, ICE_FLOAT))
runny.rotate("jug", (0, 3, EASE_IN_OUT), (0.25, -2, EASE_IN_OUT), (0.5, 1, EASE_IN_OUT), (0.8, 0))

right = skeleton.animation("bingsha_2")
show_liquid(right, "shake_smooth")
right.attachment("face", (0, "eyes_happy"))
for index, name in enumerate(("spark1", "spark2")):
    right.attachment(name, (0, "sparkle"))
    twinkle(right, name, start=0.1 + index * 0.3, period=0.6, cycles=1)
right.rotate("jug", (0, 3, EASE_IN_OUT), (0.25, -2, EASE_IN_OUT), (0.5, 1, EASE_IN_OUT), (0.8, 0))

frozen = skeleton.animation("bingsha_3")
show_liquid(frozen, "shake_frozen")
frozen.attachment("frost", (0, "frost"))
frozen.color("frost", (0, "ffffff00"), (0.6, "ffffffff"))
shiver = [(0, 0, 0)] + [(0.05 * (index + 1), 3 if index % 2 else -3, 0) for index in range(12)] + [(0.7, 0, 0)]
frozen.translate("jug", *shiver)

alone = skeleton.animation("kongbeizi")
jug_alone(alone)
show_liquid(alone, "shake_smooth")
alone.translate("jug", (0, 0, 0, EASE_IN_OUT), (0.25, 0, 6, EASE_IN_OUT), (0.5, 0, 0))

pour = skeleton.animation("daobingsha")
jug_alone(pour)
show_liquid(pour, "shake_smooth")
pour.rotate("jug", (0, 0, EASE_IN_OUT), (0.6, -95, STEPPED), (2.0, -95, EASE_IN_OUT), (2.6, 0))
pour.scale("fill", (0, 1, 1, STEPPED), (0.7, 1, 1, EASE_IN), (1.9, 1, 0))
for time in (0.6, 1.0, 1.4):
    pour.event(time, "effect_bingsha")
pour.event(0.6, "sound", int=POUR_OUT_SOUND)
