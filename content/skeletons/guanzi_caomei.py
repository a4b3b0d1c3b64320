"""The caomei jam jar (jam type 7 of "Config/SkGlassJam.json")."""

from jam_jar_skeleton import jam_jar

skeleton = jam_jar("guanzi_caomei", effect_event="effect_02", effect="Particles/effect_guanzi_02.plist")
