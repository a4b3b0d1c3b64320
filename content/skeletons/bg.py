"""The title scene: the fairy baker girl flies in with fluttering wings ("bg_chuxian"),
then hovers, breathes, blinks and waves her magic wand ("bg_xunhuan") while a
milkshake, a strawberry, a cupcake and a jam jar float around her. "bone91" is the wand's
star, "bone92" the middle of her back between the wings.

Her parts are drawn on one canvas (content/art/front/art_girl.py reads CANVAS, FEET and
JOINTS from here), so each picture is centred on the canvas centre and each bone sits on
its joint."""

from skeleton_builder import EASE_IN_OUT, EASE_OUT, LINEAR, Skeleton, bezier
from skeleton_moves import blink, check_loop, pop_in

CANVAS = (360, 400)
FEET = (180, 384)  # on the canvas, y down
JOINTS = {
    "body": (180, 334),
    "legs": (180, 332),
    "bone92": (180, 268),
    "head": (180, 246),
    "pigtail_left": (124, 206),
    "pigtail_right": (236, 206),
    "hat": (184, 150),
    "arm_wand": (152, 268),
    "wand": (110, 236),
    "bone91": (76, 171),
    "arm_wave": (208, 268),
}
PARENTS = {"body": "girl", "legs": "body", "bone92": "body", "wing_left": "bone92", "wing_right": "bone92",
           "head": "body", "pigtail_left": "head", "pigtail_right": "head", "hat": "head", "arm_wand": "body",
           "wand": "arm_wand", "bone91": "wand", "arm_wave": "body"}
GIRL_PLACE = (138, -42)  # her feet, from the skeleton origin
GIRL_SCALE = 0.9
# Sweets floating beside her: bone, picture, place, bob height, bob period.
TREATS = [("milkshake", "treat_milkshake", (-222, 130), 9, 3.0),
          ("strawberry", "treat_strawberry", (-128, 196), 7, 2.0),
          ("cupcake", "treat_cupcake", (-246, -14), 6, 3.0),
          ("jam", "treat_jam", (262, -54), 8, 2.0)]
# Back to front; each slot shows the picture of its name on the bone of its name, or on the bone given.
GIRL_SLOTS = [("wing_left", None), ("wing_right", None), ("pigtail_left", None), ("pigtail_right", None),
              ("hair_back", "head"), ("legs", None), ("body", None), ("arm_wave", None), ("face", "head"),
              ("eyes", "head"), ("bangs", "head"), ("hat", None), ("wand", None), ("arm_wand", None),
              ("wand_star", "bone91")]

ENTRANCE, IDLE = 1.5, 6.0
FLY_IN_FROM = (420, 160)
FAIRY_SOUND, MAGIC_SOUND = 63, 70  # effect_jinglingfeiru, effect_logomofa
WAVE_AT = 2.0  # the wand's flick in the idle loop, when the magic sparkles start


def girl_space(point):
    """A canvas point in the girl's space: x right, y up, her feet at the origin."""
    return point[0] - FEET[0], FEET[1] - point[1]


def joint(name):
    return JOINTS.get(name, JOINTS["bone92"])


skeleton = Skeleton("bg", art=["art/front/bg/*.svg"])
skeleton.bone("girl", x=GIRL_PLACE[0], y=GIRL_PLACE[1], scale_x=GIRL_SCALE, scale_y=GIRL_SCALE)
for name, parent in PARENTS.items():
    here, there = girl_space(joint(name)), girl_space(joint(parent)) if parent != "girl" else (0, 0)
    skeleton.bone(name, parent=parent, x=here[0] - there[0], y=here[1] - there[1])

centre = girl_space((CANVAS[0] / 2, CANVAS[1] / 2))
for slot, bone in GIRL_SLOTS:
    bone = bone or slot
    offset = girl_space(joint(bone))
    placement = {"x": centre[0] - offset[0], "y": centre[1] - offset[1]}
    if slot == "eyes":
        skeleton.slot("eyes", bone, attachment="eyes_open")
        skeleton.region("eyes", "eyes_open", **placement)
        skeleton.region("eyes", "eyes_closed", **placement)
    else:
        skeleton.sprite(slot, bone, **placement)

for name, picture, (x, y), _, _ in TREATS:
    skeleton.bone(name, x=x, y=y)
    skeleton.sprite(name, name, picture=picture)

skeleton.event("effect_chibang")
skeleton.event("effect_mofa")
skeleton.event("sound", int=FAIRY_SOUND)


def flutter(animation, length, beat, depth=0.55):
    """Both wings beat towards her back, beat seconds a stroke, until length."""
    keys = []
    time = 0.0
    while time + beat <= length + 1e-6:
        keys += [(time, 1, 1, EASE_IN_OUT), (time + beat / 2, depth, 1, EASE_IN_OUT)]
        time += beat
    keys.append((time, 1, 1))
    for wing in ("wing_left", "wing_right"):
        animation.scale(wing, *keys)


def treats_bob(animation, length):
    for index, (name, _, _, height, period) in enumerate(TREATS):
        animation.bob(name, 0, height, period, cycles=round(length / period))
        sways = 1 + index % 2
        animation.swing(name, 5 if index % 2 else -5, length / sways, cycles=sways)


entrance = skeleton.animation("bg_chuxian")
glide = bezier(0.2, 0.6, 0.35, 1)  # fast at first, easing into place
entrance.translate("girl", (0, FLY_IN_FROM[0], FLY_IN_FROM[1], glide), (0.85, -6, -8, EASE_IN_OUT),
                   (1.1, 0, 4, EASE_IN_OUT), (1.5, 0, 0))
entrance.rotate("girl", (0, -18, EASE_OUT), (0.85, 6, EASE_IN_OUT), (1.2, 0))
entrance.rotate("body", (0, 0, EASE_IN_OUT), (0.5, -4, EASE_IN_OUT), (1.0, 3, EASE_IN_OUT), (1.5, 0))
flutter(entrance, ENTRANCE, beat=0.1)
entrance.rotate("pigtail_left", (0, -16, EASE_IN_OUT), (0.9, 10, EASE_IN_OUT), (1.2, -4, EASE_IN_OUT), (1.5, 0))
entrance.rotate("pigtail_right", (0, -12, EASE_IN_OUT), (0.9, 12, EASE_IN_OUT), (1.2, -3, EASE_IN_OUT), (1.5, 0))
entrance.rotate("legs", (0, 14, EASE_IN_OUT), (0.9, -8, EASE_IN_OUT), (1.25, 3, EASE_IN_OUT), (1.5, 0))
entrance.rotate("arm_wand", (0, 30, EASE_IN_OUT), (1.0, 30, bezier(0.3, 1.5, 0.6, 1)), (1.35, 0))
entrance.rotate("arm_wave", (0, 50, EASE_IN_OUT), (0.9, 30, EASE_IN_OUT), (1.3, 0))
entrance.rotate("hat", (0, -10, EASE_IN_OUT), (0.95, 8, EASE_IN_OUT), (1.25, -3, EASE_IN_OUT), (1.5, 0))
for index, (name, _, _, _, _) in enumerate(TREATS):
    pop_in(entrance, name, 0.45 + 0.14 * index, 0.45)
blink(entrance, "eyes", "eyes_open", "eyes_closed", [1.2])
entrance.event(0, "sound")
entrance.event(0.95, "effect_chibang")

idle = skeleton.animation("bg_xunhuan")
idle.bob("girl", 0, 9, IDLE / 4, cycles=4)
idle.pulse("body", 1.025, IDLE / 4, cycles=4)
flutter(idle, IDLE, beat=IDLE / 40)
idle.swing("head", 3, IDLE / 2, cycles=2)
idle.swing("pigtail_left", 6, IDLE / 4, cycles=4)
idle.swing("pigtail_right", -6, IDLE / 4, cycles=4)
idle.swing("legs", 5, IDLE / 4, cycles=4)
idle.swing("hat", 4, IDLE / 2, cycles=2)
idle.swing("arm_wave", 8, IDLE / 2, cycles=2)
flick = bezier(0.3, 1.6, 0.6, 1)
idle.rotate("arm_wand", (0, 0, EASE_IN_OUT), (WAVE_AT - 0.5, -22, EASE_IN_OUT), (WAVE_AT, 14, flick),
            (WAVE_AT + 0.5, 0, EASE_IN_OUT), (IDLE, 0))
idle.rotate("wand", (0, 0, EASE_IN_OUT), (WAVE_AT - 0.4, -12, EASE_IN_OUT), (WAVE_AT, 18, EASE_IN_OUT),
            (WAVE_AT + 0.6, 0, LINEAR), (IDLE, 0))
idle.scale("bone91", (0, 1, 1), (WAVE_AT - 0.1, 1, 1, EASE_OUT), (WAVE_AT + 0.2, 1.4, 1.4, EASE_IN_OUT),
           (WAVE_AT + 0.6, 1, 1), (IDLE, 1, 1))
idle.rotate("bone91", (0, 0), (WAVE_AT - 0.1, 0, EASE_IN_OUT), (WAVE_AT + 0.4, -36, EASE_IN_OUT), (WAVE_AT + 1.0, 0),
            (IDLE, 0))
treats_bob(idle, IDLE)
blink(idle, "eyes", "eyes_open", "eyes_closed", [1.3, 3.9, 4.3])
idle.event(WAVE_AT + 0.1, "effect_mofa")
idle.event(WAVE_AT + 0.1, "sound", int=MAGIC_SOUND)
check_loop(idle, IDLE)
