"""The mangguo jam jar (jam type 8 of "Config/SkGlassJam.json")."""

from jam_jar_skeleton import jam_jar

skeleton = jam_jar("guanzi_mangguo", effect_event="effect_01", effect="Particles/effect_guanzi_01.plist")
