"""The water the player pours into the bowl (ingredient type of "Config/SkMaterial.json")."""

from ingredient_skeleton import ingredient

skeleton = ingredient("shui", __file__, pour_sound=26, effect="Particles/effect_shui.plist")
