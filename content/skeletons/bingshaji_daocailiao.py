"""What is poured into the milkshake machine, above and behind its jug: a blue bowl heaped
with ice cubes, then a pink pitcher of strawberry milkshake mix. Each slides in and waits
("bingkuaiyichu", "naixiyichu"), swings over the open jug ("bingkuai_xuanzhuan",
"naixi_xuanzhuan") and tips its load in, then leaves ("daobingkuai", "daonaixi"); "kong"
shows nothing. "effect_bingkuai" and "effect_naixi" start their particle at "bone6", the
vessel's mouth; "sound" events play the sound id in their int."""

from skeleton_builder import EASE_IN_OUT, EASE_OUT, STEPPED, Skeleton
from skeleton_moves import BACK_OUT

REST = (190, 600)
OVER_JUG = (-95, 20)  # from the rest place
TILT = 110
ICE_SOUND, MIX_SOUND = 53, 57  # effect_daobingkuai, effect_daorunaixi
OPAQUE, CLEAR = "ffffffff", "ffffff00"

skeleton = Skeleton("bingshaji_daocailiao", art=["art/machine/bingshaji_daocailiao/*.svg"])
skeleton.bone("vessel", x=REST[0], y=REST[1])
skeleton.bone("bone6", parent="vessel", x=-50, y=55)
skeleton.slot("vessel", "vessel")
skeleton.region("vessel", "ice_bowl")
skeleton.region("vessel", "mix_jug")
skeleton.event("effect_bingkuai", string="Particles/effect_bingkuai.plist")
skeleton.event("effect_naixi", string="Particles/effect_naixi.plist")
skeleton.event("sound", int=ICE_SOUND)

skeleton.animation("kong").attachment("vessel", (0, None))


def slide_in(name, picture):
    animation = skeleton.animation(name)
    animation.attachment("vessel", (0, picture))
    animation.translate("vessel", (0, 260, 40, BACK_OUT), (0.45, 0, 0))
    animation.rotate("vessel", (0, -20, EASE_OUT), (0.35, 6, EASE_IN_OUT), (0.6, 0))


def swing_over(name, picture):
    animation = skeleton.animation(name)
    animation.attachment("vessel", (0, picture))
    animation.translate("vessel", (0, 0, 0, EASE_IN_OUT), (0.6, *OVER_JUG))
    animation.rotate("vessel", (0, 0, EASE_IN_OUT), (0.6, TILT))


def tip_in(name, picture, effect, sound, hold):
    """Held over the jug, shaken a little while the load falls out, then gone."""
    animation = skeleton.animation(name)
    animation.attachment("vessel", (0, picture), (hold + 0.5, None))
    keys = [(0, TILT, EASE_IN_OUT)]
    shakes = int(hold / 0.3)
    for index in range(shakes):
        keys.append((0.15 + index * 0.3, TILT + 10, EASE_IN_OUT))
        keys.append((0.3 + index * 0.3, TILT, EASE_IN_OUT))
    keys += [(hold, TILT, EASE_IN_OUT), (hold + 0.45, 0)]
    animation.rotate("vessel", *keys)
    animation.translate("vessel", (0, *OVER_JUG, STEPPED), (hold, *OVER_JUG, EASE_IN_OUT), (hold + 0.45, 200, 60))
    animation.color("vessel", (0, OPAQUE, STEPPED), (hold + 0.1, OPAQUE), (hold + 0.45, CLEAR))
    for time in (0.05, hold / 2):
        animation.event(time, effect)
    animation.event(0.05, "sound", int=sound)


slide_in("bingkuaiyichu", "ice_bowl")
swing_over("bingkuai_xuanzhuan", "ice_bowl")
tip_in("daobingkuai", "ice_bowl", "effect_bingkuai", ICE_SOUND, 0.9)
slide_in("naixiyichu", "mix_jug")
swing_over("naixi_xuanzhuan", "mix_jug")
tip_in("daonaixi", "mix_jug", "effect_naixi", MIX_SOUND, 1.3)
