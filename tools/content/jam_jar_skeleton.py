"""The skeleton every jam jar shares: a glass jar ("glass", "shine", "label" on the "body" bone)
holding its jam ("jam", scaled up from the jar's bottom as it fills) under a cloth-capped lid,
standing with its bottom on the origin. It tips to the left to pour its jam in a stream.

    from jam_jar_skeleton import jam_jar
    skeleton = jam_jar("guanzi_caomei", effect_event="effect_02", effect="Particles/effect_guanzi_02.plist")

Animations (the names of the jar table's rows): "kong_daiji" resting empty, "man_daiji" resting
full, "kong_na" and "man_na" lifted and swinging, "daochu" the pour (the lid pops off, the jar
tips over, the jam runs out and the jar comes back upright, empty) and "zhangda" the jar filling
up with new jam and bouncing. The touch outline is the bounding box "001" in slot "001" around
the glass. Bone "bone14" sits at the jar's mouth, where the pour's drops fly from; "bone12" in
the middle, where the filled jar's burst shows. Events: "sound" (its int a sound id) and the
jar's effect event (its string the pour's particle file), fired while the jam runs."""

from skeleton_builder import EASE_IN, EASE_IN_OUT, EASE_OUT, STEPPED, Skeleton
from skeleton_moves import BACK_OUT

JAR_WIDTH, JAR_HEIGHT = 124, 140  # content/art/jars/draw.py
LID_LIFT = 70
TILT = 112  # degrees counter-clockwise at full pour
TILT_AT = 0.45
POUR_END = 2.6
RUNS_FROM, RUNS_UNTIL = 0.5, 2.0
EFFECT_EVERY = 0.4
OPEN_LID_SOUND = 64
POUR_SOUND = 54
FILL_SOUND = 67
OUTLINE_MARGIN = 4


def jam_jar(name, effect_event, effect):
    # One page for every jar: the jam flavour step shows all eight side by side, in one draw call.
    skeleton = Skeleton(name, art=[f"art/jars/{name}/*.svg"], page="Ani/guanzi.png")
    half = JAR_HEIGHT / 2
    skeleton.bone("body", y=half)
    skeleton.bone("jam", parent="body", y=-half + 8)
    skeleton.bone("lid", parent="body", y=half - 10)
    skeleton.bone("bone14", parent="body", x=-JAR_WIDTH / 2 + 14, y=half - 4)
    skeleton.bone("bone12", parent="body")
    # The mouth as it points down at full tilt; the stream hangs from there.
    skeleton.bone("stream", x=-66, y=half - 26)
    skeleton.sprite("glass", "body")
    skeleton.slot("jam", "jam", attachment="jam")
    skeleton.region("jam", "jam", y=half - 8)
    skeleton.sprite("shine", "body")
    skeleton.sprite("label", "body", y=-8)
    skeleton.sprite("lid", "lid", y=10)
    skeleton.slot("stream", "stream")
    skeleton.region("stream", "stream", y=-119)
    skeleton.hit_box("001", "body", around="glass", margin=OUTLINE_MARGIN)
    skeleton.event("sound", int=POUR_SOUND)
    skeleton.event(effect_event, string=effect)

    _rest(skeleton)
    _hang(skeleton)
    _pour(skeleton, effect_event)
    _grow_up(skeleton)
    return skeleton


def _rest(skeleton):
    empty = skeleton.animation("kong_daiji")
    empty.attachment("jam", (0, None))
    empty.scale("body", (0, 1, 1, EASE_IN_OUT), (0.5, 1.03, 0.97, EASE_IN_OUT), (1.0, 1, 1))
    full = skeleton.animation("man_daiji")
    full.rotate("body", (0, 0, EASE_IN_OUT), (0.3, 3, EASE_IN_OUT), (0.9, -3, EASE_IN_OUT), (1.2, 0))
    full.translate("lid", (0, 0, 0, EASE_OUT), (0.3, 0, 6, EASE_IN), (0.6, 0, 0, EASE_OUT), (0.9, 0, 4, EASE_IN),
                   (1.2, 0, 0))
    full.scale("jam", (0, 1, 1, EASE_IN_OUT), (0.6, 1, 0.97, EASE_IN_OUT), (1.2, 1, 1))


def _hang(skeleton):
    for name, jam in (("kong_na", False), ("man_na", True)):
        hang = skeleton.animation(name)
        if not jam:
            hang.attachment("jam", (0, None))
        hang.translate("body", (0, 0, 0, EASE_OUT), (0.25, 0, 24, EASE_IN_OUT), (1.0, 0, 18))
        hang.rotate("body", (0, 0, EASE_OUT), (0.3, 8, EASE_IN_OUT), (0.6, -6, EASE_IN_OUT), (1.0, 0))


def _pour(skeleton, effect_event):
    pour = skeleton.animation("daochu")
    back = POUR_END - 0.4
    pour.translate("lid", (0, 0, 0, EASE_OUT), (0.25, -10, LID_LIFT, EASE_IN_OUT), (back, -10, LID_LIFT, EASE_IN),
                   (POUR_END, 0, 0))
    pour.rotate("lid", (0, 0, EASE_OUT), (0.25, 25, EASE_IN_OUT), (back, 25, EASE_IN), (POUR_END, 0))
    pour.color("lid", (0, "ffffffff"), (0.2, "ffffffff", EASE_IN), (0.4, "ffffff00", STEPPED),
               (back, "ffffff00", EASE_OUT), (POUR_END, "ffffffff"))
    rotation = [(0, 0, EASE_OUT), (TILT_AT, TILT, EASE_IN_OUT)]
    time = TILT_AT
    while time + 0.4 < back:
        rotation += [(time + 0.2, TILT + 4, EASE_IN_OUT), (time + 0.4, TILT, EASE_IN_OUT)]
        time += 0.4
    rotation += [(back, TILT, EASE_IN_OUT), (POUR_END, 0)]
    pour.rotate("body", *rotation)
    pour.scale("jam", (0, 1, 1), (RUNS_FROM, 1, 1, EASE_IN_OUT), (RUNS_UNTIL, 1, 0.08))
    pour.attachment("jam", (0, "jam"), (RUNS_UNTIL + 0.05, None))
    pour.attachment("stream", (0, None), (RUNS_FROM, "stream"), (RUNS_UNTIL, None))
    pour.scale("stream", (0, 1, 0), (RUNS_FROM, 1, 0, EASE_OUT), (RUNS_FROM + 0.25, 1, 1),
               (RUNS_UNTIL - 0.25, 1, 1, EASE_IN), (RUNS_UNTIL, 0.5, 1))
    pour.event(0.05, "sound", int=OPEN_LID_SOUND)
    pour.event(RUNS_FROM - 0.05, "sound")
    time = RUNS_FROM
    while time < RUNS_UNTIL:
        pour.event(round(time, 3), effect_event)
        time += EFFECT_EVERY


def _grow_up(skeleton):
    grow = skeleton.animation("zhangda")
    grow.scale("jam", (0, 1, 0), (0.25, 1, 0, EASE_IN_OUT), (1.2, 1, 1))
    grow.scale("body", (0, 1, 1), (1.2, 1, 1, BACK_OUT), (1.4, 1.18, 1.18, EASE_IN_OUT), (1.7, 1, 1))
    grow.translate("lid", (0, 0, 0), (1.2, 0, 0, EASE_OUT), (1.35, 0, 22, EASE_IN), (1.55, 0, 0))
    grow.event(0.2, "sound", int=FILL_SOUND)
