"""The jam the player pours into the bowl (ingredient type of "Config/SkMaterial.json")."""

from ingredient_skeleton import ingredient

skeleton = ingredient("guojiang", __file__, pour_sound=25, effect="Particles/effect_guojiang.plist")
