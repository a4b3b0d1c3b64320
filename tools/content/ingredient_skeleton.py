"""The skeleton every ingredient shares: its container picture ("body", drawn upright with the
opening at the top) on a bone that tilts to the left to pour, and what comes out ("stream"):
a ribbon that grows down from the spout, or pieces that drop one after another.

    from ingredient_skeleton import ingredient
    skeleton = ingredient("niunai", __file__, pour_sound=57, effect="Particles/effect_niunai.plist")

Animations (the names the ingredient table gives): "daiji" at rest, "naqi" lifted,
"daochu" the pour, "tishi_naqi" the looping hop asking to be picked up, "tishi_wan" the
tip over the bowl, "effect_naqi", "effect_fangxia" and "effect_wan" the short pops when it is
taken up, set down in its place and arrives over the bowl. The touch outline is the bounding
box "001" in slot "001" around the body. Events: "sound" (the pour's sound id in its int) and,
with an effect, "effect" (the particle file in its string) at the spout bones while it pours."""

import math
import os
import re

from skeleton_builder import EASE_IN, EASE_IN_OUT, EASE_OUT, STEPPED, Skeleton
from skeleton_moves import BACK_OUT, check_loop, hop_keys, land_keys

TILT = 105  # degrees counter-clockwise at full pour
TILT_AT = 0.35  # seconds to tip over
WOBBLE = 4  # degrees the container shakes while it pours
POUR_LIFT = 18
STREAM_GROW = 0.2
DROP_FALL = 260  # points a dropped piece falls before it fades out
EFFECT_EVERY = 0.6
OUTLINE_MARGIN = 4


def ingredient(name, description_file, pour_sound, pour_time=3.0, effect=None, effect_bones=("effect",),
               stream="ribbon", spout=(-0.3, 0.46)):
    """The skeleton of Ani/<name>.json from the pictures in content/art/ingredients/<name>/.
    spout: where the opening is, as fractions of the body's width and height from its centre;
    the effect bones sit there (a second and third one a little to each side)."""
    width, height = _artboard(description_file, name)
    skeleton = Skeleton(name, art=[f"art/ingredients/{name}/*.svg"])
    skeleton.bone("body", y=height / 2)
    spout_x, spout_y = spout[0] * width, spout[1] * height
    for index, bone in enumerate(effect_bones):
        skeleton.bone(bone, parent="body", x=spout_x + (index and (-1) ** index * 10), y=spout_y - index * 4)
    mouth = _rotated(spout_x, spout_y, TILT)
    skeleton.bone("stream", x=mouth[0], y=height / 2 + mouth[1] + POUR_LIFT)
    skeleton.slot("stream", "stream")
    # A ribbon hangs from the spout; a dropped piece starts there.
    hang = _artboard(description_file, name, "stream")[1] / 2 if stream == "ribbon" else 0
    skeleton.region("stream", "stream", y=-hang)
    skeleton.sprite("body", "body")
    skeleton.hit_box("001", "body", around="body", margin=OUTLINE_MARGIN)
    skeleton.event("sound", int=pour_sound)
    if effect:
        skeleton.event("effect", string=effect)

    _rest(skeleton)
    _pour(skeleton, pour_time, stream, effect)
    _reminders(skeleton)
    _effects(skeleton)
    return skeleton


def _rest(skeleton):
    idle = skeleton.animation("daiji")
    idle.scale("body", (0, 1, 1, EASE_IN_OUT), (0.6, 1.02, 0.98, EASE_IN_OUT), (1.2, 1, 1))
    lifted = skeleton.animation("naqi")
    lifted.rotate("body", (0, 0, EASE_OUT), (0.15, 8, EASE_IN_OUT), (0.35, -5, EASE_IN_OUT), (0.6, 0))
    lifted.translate("body", (0, 0, 0, EASE_OUT), (0.2, 0, 12, EASE_IN_OUT), (0.6, 0, 6))


def _pour(skeleton, length, stream, effect):
    """Tips over, shakes while the stream runs, and comes back upright at the end."""
    pour = skeleton.animation("daochu")
    back = length - TILT_AT
    rotation = [(0, 0, EASE_OUT), (TILT_AT, TILT, EASE_IN_OUT)]
    time = TILT_AT
    while time + 0.4 < back:
        rotation += [(time + 0.2, TILT + WOBBLE, EASE_IN_OUT), (time + 0.4, TILT, EASE_IN_OUT)]
        time += 0.4
    rotation += [(back, TILT, EASE_IN_OUT), (length, 0)]
    pour.rotate("body", *rotation)
    pour.translate("body", (0, 0, 0, EASE_OUT), (TILT_AT, 0, POUR_LIFT, EASE_IN_OUT),
                   (back, 0, POUR_LIFT, EASE_IN), (length, 0, 0))
    runs_until = back - 0.1
    if stream == "ribbon":
        pour.attachment("stream", (0, None), (TILT_AT, "stream"), (runs_until, None))
        pour.scale("stream", (0, 1, 0), (TILT_AT, 1, 0, EASE_OUT), (TILT_AT + STREAM_GROW, 1, 1),
                   (runs_until - STREAM_GROW, 1, 1, EASE_IN), (runs_until, 1, 0))
    else:
        fall = min(0.6, runs_until - TILT_AT)
        pour.attachment("stream", (0, None), (TILT_AT, "stream"), (runs_until, None))
        drops, time = [(0, 0, 0)], TILT_AT
        while time + fall <= runs_until + 1e-6:
            drops += [(time, 0, 0, EASE_IN), (time + fall - 0.02, 0, -DROP_FALL, STEPPED)]
            time += fall
        pour.translate("stream", *drops)
        pour.color("stream", (0, "ffffffff"), (runs_until - 0.15, "ffffffff"), (runs_until, "ffffff00"))
    pour.event(TILT_AT - 0.05, "sound")
    if effect:
        time = TILT_AT + 0.1
        while time < runs_until:
            pour.event(round(time, 3), "effect")
            time += EFFECT_EVERY


def _reminders(skeleton):
    hop = skeleton.animation("tishi_naqi")
    keys, land = hop_keys(0, 22)
    hop.translate("body", *keys, (1.0, 0, 0))
    hop.scale("body", (0, 1, 1), *land_keys(land, recover=0.25), (1.0, 1, 1))
    hop.rotate("body", (0, 0, EASE_OUT), (0.3, 6, EASE_IN_OUT), (land, 0), (1.0, 0))
    check_loop(hop, 1.0)
    tip = skeleton.animation("tishi_wan")
    tip.rotate("body", (0, 0, EASE_OUT), (0.25, 22, EASE_IN_OUT), (0.5, 0))


def _effects(skeleton):
    taken = skeleton.animation("effect_naqi")
    taken.scale("body", (0, 1, 1, BACK_OUT), (0.18, 1.15, 1.15, EASE_IN_OUT), (0.35, 1, 1))
    put = skeleton.animation("effect_fangxia")
    put.translate("body", (0, 0, 14, EASE_IN), (0.12, 0, 0))
    put.scale("body", (0, 1, 1), *land_keys(0.12, recover=0.28))
    arrived = skeleton.animation("effect_wan")
    arrived.rotate("body", (0, 0, EASE_OUT), (0.1, 6, EASE_IN_OUT), (0.25, -6, EASE_IN_OUT), (0.4, 0))


def _rotated(x, y, degrees):
    turn = math.radians(degrees)
    return x * math.cos(turn) - y * math.sin(turn), x * math.sin(turn) + y * math.cos(turn)


def _artboard(description_file, name, picture="body"):
    """(width, height) of a picture's SVG artboard, in points."""
    content = os.path.dirname(os.path.dirname(os.path.abspath(description_file)))
    path = os.path.join(content, "art", "ingredients", name, f"{picture}.svg")
    with open(path, encoding="utf-8") as file:
        head = file.read(400)
    found = re.search(r'width="([\d.]+)" height="([\d.]+)"', head)
    if not found:
        raise ValueError(f"{path}: no artboard size")
    return float(found.group(1)), float(found.group(2))
