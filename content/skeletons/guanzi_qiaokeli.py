"""The qiaokeli jam jar (jam type 3 of "Config/SkGlassJam.json")."""

from jam_jar_skeleton import jam_jar

skeleton = jam_jar("guanzi_qiaokeli", effect_event="effect_06", effect="Particles/effect_guanzi_06.plist")
