"""The spice the player pours into the bowl (ingredient type of "Config/SkMaterial.json")."""

from ingredient_skeleton import ingredient

skeleton = ingredient("xiangliao", __file__, pour_sound=30, effect="Particles/effect_xiangliao.plist")
