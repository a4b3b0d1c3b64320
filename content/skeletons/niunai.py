"""The milk the player pours into the bowl (ingredient type of "Config/SkMaterial.json")."""

from ingredient_skeleton import ingredient

skeleton = ingredient("niunai", __file__, pour_sound=57, effect="Particles/effect_niunai.plist")
