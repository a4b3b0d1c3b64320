"""The lanmei jam jar (jam type 5 of "Config/SkGlassJam.json")."""

from jam_jar_skeleton import jam_jar

skeleton = jam_jar("guanzi_lanmei", effect_event="effect_04", effect="Particles/effect_guanzi_04.plist")
