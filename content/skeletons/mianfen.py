"""The flour the player pours into the bowl (ingredient type of "Config/SkMaterial.json")."""

from ingredient_skeleton import ingredient

skeleton = ingredient("mianfen", __file__, pour_sound=42, effect="Particles/effect_mianfen.plist")
