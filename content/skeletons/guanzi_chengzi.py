"""The chengzi jam jar (jam type 6 of "Config/SkGlassJam.json")."""

from jam_jar_skeleton import jam_jar

skeleton = jam_jar("guanzi_chengzi", effect_event="effect_03", effect="Particles/effect_guanzi_03.plist")
