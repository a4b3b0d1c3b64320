"""The egg the player pours into the bowl (ingredient type of "Config/SkMaterial.json")."""

from ingredient_skeleton import ingredient

skeleton = ingredient("jidan", __file__, pour_sound=14, pour_time=1.0, stream="drop", spout=(0, 0.5))
