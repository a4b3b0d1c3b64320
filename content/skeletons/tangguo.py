"""The candy the player pours into the bowl (ingredient type of "Config/SkMaterial.json")."""

from ingredient_skeleton import ingredient

skeleton = ingredient("tangguo", __file__, pour_sound=38, stream="drop")
