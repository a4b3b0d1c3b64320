"""The sample pot: steam puffs while it simmers; when it boils the lid rattles and
plays sound 22 (effect_pitchon) each time it lands."""

from skeleton_builder import EASE_IN_OUT, EASE_OUT, STEPPED, Skeleton

LID_REST_Y = 128
STEAM_Y = 168
RATTLE_SOUND_ID = 22

skeleton = Skeleton("sample_pot")
skeleton.bone("body", y=75)
skeleton.bone("lid", parent="body", y=LID_REST_Y - 75)
skeleton.bone("steam", y=STEAM_Y)

skeleton.sprite("body", "body", picture="pot")
skeleton.sprite("lid", "lid")
skeleton.slot("steam", "steam", attachment=None, color="ffffff00")
skeleton.region("steam", "puff", picture="steam")
skeleton.hit_box("lidHit", "lid", around="lid")
skeleton.event("sound", int=RATTLE_SOUND_ID)

simmer = skeleton.animation("simmer")
simmer.bob("lid", 0, 2, period=1.2, cycles=2)
simmer.attachment("steam", (0, "puff"))
simmer.translate("steam", (0, 0, -10), (2.4, 0, 40))
simmer.scale("steam", (0, 0.6, 0.6, EASE_OUT), (2.4, 1.4, 1.4))
simmer.color("steam", (0, "ffffff00"), (0.6, "ffffffcc"), (1.8, "ffffff88"), (2.4, "ffffff00"))

boil = skeleton.animation("boil")
boil.rotate("lid", (0, 0, EASE_IN_OUT), (0.15, 6, EASE_IN_OUT), (0.3, 0, EASE_IN_OUT), (0.45, -6, EASE_IN_OUT),
            (0.6, 0))
boil.translate("lid", (0, 0, 0, EASE_OUT), (0.15, 0, 10, EASE_IN_OUT), (0.3, 0, 0, EASE_OUT),
               (0.45, 0, 8, EASE_IN_OUT), (0.6, 0, 0))
boil.shear("body", (0, 0, 0), (0.3, 2, 0), (0.6, 0, 0))
boil.pulse("body", 1.03, period=0.3, cycles=2)
boil.attachment("steam", (0, "puff"), (0.5, None))
boil.color("steam", (0, "ffffffff", STEPPED), (0.5, "ffffff00"))
boil.draw_order(0, {"steam": -2})
boil.draw_order(0.5)
boil.event(0.3, "sound")
boil.event(0.6, "sound")
