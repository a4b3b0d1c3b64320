"""The milk powder the player pours into the bowl (ingredient type of "Config/SkMaterial.json")."""

from ingredient_skeleton import ingredient

skeleton = ingredient("naifen", __file__, pour_sound=55,
                      effect="Particles/effect_naifen.plist", effect_bones=("bone2",))
