"""The loading screens' mascot: a smiling milkshake that hops twice, squashing as it
takes off and lands, its cream, cherry and straw wobbling a moment behind. The second,
bigger landing plays sound 52 (effect_loading_tantiao).

Its parts are drawn on one canvas (content/art/front/art_mascot.py reads CANVAS and
JOINTS from here): each picture is centred on the canvas centre, each bone on its joint."""

from skeleton_builder import EASE_IN_OUT, EASE_OUT, Skeleton
from skeleton_moves import blink, check_loop, hop_keys, land_keys

CANVAS = (240, 300)
FOOT = (120, 284)  # the glass's foot on the canvas (y down): the skeleton origin
JOINTS = {"body": (120, 284), "cream": (120, 124), "cherry": (124, 52), "straw": (134, 112)}
PARENTS = {"body": "hop", "cream": "body", "cherry": "cream", "straw": "cream"}
SLOTS = [("shadow", "shadow", "mascot_shadow"), ("straw", "straw", "mascot_straw"), ("body", "body", "mascot_body"),
         ("eyes", "body", None), ("mouth", "body", None), ("cream", "cream", "mascot_cream"),
         ("cherry", "cherry", "mascot_cherry")]

MASCOT_SCALE = 1.05  # the top of the straw stays on screen at the top of the big hop
LOOP = 2.6
SMALL_HOP, BIG_HOP = (0.2, 36), (1.32, 56)  # take-off time, height
CROUCH = 0.14  # seconds of crouching before a take-off
LANDING_SOUND = 52


def canvas_offset(point, joint):
    """The canvas point relative to a joint, in skeleton units (y up)."""
    return point[0] - joint[0], joint[1] - point[1]


skeleton = Skeleton("loading", art=["art/front/loading/*.svg"])
skeleton.bone("mascot", scale_x=MASCOT_SCALE, scale_y=MASCOT_SCALE)
skeleton.bone("shadow", parent="mascot")
skeleton.bone("hop", parent="mascot")
for name, parent in PARENTS.items():
    base = JOINTS[parent] if parent in JOINTS else FOOT
    x, y = canvas_offset(JOINTS[name], base)
    skeleton.bone(name, parent=parent, x=x, y=y)

centre = (CANVAS[0] / 2, CANVAS[1] / 2)
for slot, bone, picture in SLOTS:
    x, y = canvas_offset(centre, JOINTS.get(bone, FOOT))
    if picture:
        skeleton.sprite(slot, bone, picture=picture, x=x, y=y)
        continue
    pictures = ("mascot_eyes_open", "mascot_eyes_closed") if slot == "eyes" else ("mascot_smile", "mascot_laugh")
    skeleton.slot(slot, bone, attachment=pictures[0])
    for key in pictures:
        skeleton.region(slot, key, x=x, y=y)
skeleton.event("sound", int=LANDING_SOUND)

hopping = skeleton.animation("animation")
translate, scale, shadow, mouth = [(0, 0, 0)], [(0, 1, 1)], [(0, 1, 1)], [(0, "mascot_smile")]
lag = {"cream": [(0, 0)], "straw": [(0, 0)], "cherry": [(0, 0)]}
for take_off, height in (SMALL_HOP, BIG_HOP):
    crouch = take_off - CROUCH
    keys, land = hop_keys(take_off, height, rise=0.26 + height / 600, fall=0.22 + height / 700)
    translate += [(crouch, 0, 0)] + keys
    scale += [(crouch, 1, 1, EASE_OUT), (take_off, 1.14, 0.86, EASE_OUT), (take_off + 0.1, 0.9, 1.12, EASE_IN_OUT),
              (keys[1][0], 1, 1, EASE_IN_OUT), (land - 0.06, 0.94, 1.06, EASE_OUT)] + land_keys(land)
    top = keys[1][0]
    shadow += [(take_off, 1, 1, EASE_OUT), (top, 0.55, 0.55, EASE_IN_OUT), (land, 1, 1)]
    mouth += [(take_off, "mascot_laugh"), (land + 0.2, "mascot_smile")]
    for part, swing in (("cream", 5), ("straw", 9), ("cherry", 12)):
        lag[part] += [(take_off + 0.05, -swing, EASE_IN_OUT), (top + 0.05, swing * 0.6, EASE_IN_OUT),
                      (land + 0.08, -swing * 0.8, EASE_IN_OUT), (land + 0.3, swing * 0.3, EASE_IN_OUT),
                      (land + 0.45, 0)]
    big_landing = land
translate.append((LOOP, 0, 0))
scale.append((LOOP, 1, 1))
shadow.append((LOOP, 1, 1))
hopping.translate("hop", *translate)
hopping.scale("body", *scale)
hopping.scale("shadow", *shadow)
hopping.attachment("mouth", *mouth)
for part, keys in lag.items():
    hopping.rotate(part, *keys, (LOOP, 0))
hopping.translate("cherry", (0, 0, 0), (big_landing, 0, 0, EASE_OUT), (big_landing + 0.14, 0, 14, EASE_IN_OUT),
                  (big_landing + 0.3, 0, 0), (LOOP, 0, 0))
blink(hopping, "eyes", "mascot_eyes_open", "mascot_eyes_closed", [0.6])
hopping.event(big_landing, "sound")
check_loop(hopping, LOOP)
