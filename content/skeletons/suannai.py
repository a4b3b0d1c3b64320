"""The yoghourt the player pours into the bowl (ingredient type of "Config/SkMaterial.json")."""

from ingredient_skeleton import ingredient

skeleton = ingredient("suannai", __file__, pour_sound=23,
                      pour_time=3.3, effect="Particles/effect_suannai.plist")
