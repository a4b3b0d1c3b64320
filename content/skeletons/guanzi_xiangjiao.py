"""The xiangjiao jam jar (jam type 4 of "Config/SkGlassJam.json")."""

from jam_jar_skeleton import jam_jar

skeleton = jam_jar("guanzi_xiangjiao", effect_event="effect_05", effect="Particles/effect_guanzi_05.plist")
