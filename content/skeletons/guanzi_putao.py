"""The putao jam jar (jam type 2 of "Config/SkGlassJam.json")."""

from jam_jar_skeleton import jam_jar

skeleton = jam_jar("guanzi_putao", effect_event="effect_07", effect="Particles/effect_guanzi_07.plist")
