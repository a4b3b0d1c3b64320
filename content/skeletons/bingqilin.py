"""The ice cream the player pours into the bowl (ingredient type of "Config/SkMaterial.json")."""

from ingredient_skeleton import ingredient

skeleton = ingredient("bingqilin", __file__, pour_sound=24,
                      pour_time=3.3, effect="Particles/effect_bingqilin.plist", stream="drop")
