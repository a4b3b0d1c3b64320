"""The mango the player pours into the bowl (ingredient type of "Config/SkMaterial.json")."""

from ingredient_skeleton import ingredient

skeleton = ingredient("mangguo", __file__, pour_sound=9, stream="drop")
