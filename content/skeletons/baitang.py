"""The sugar the player pours into the bowl (ingredient type of "Config/SkMaterial.json")."""

from ingredient_skeleton import ingredient

# Sugar sprinkles: three short bursts at each "effect" event.
skeleton = ingredient("baitang", __file__, pour_sound=30, effect="Particles/effect_baitang.plist",
                      effect_bones=("effect", "effect01", "effect02"))
