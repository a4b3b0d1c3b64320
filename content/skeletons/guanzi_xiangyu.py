"""The xiangyu jam jar (jam type 1 of "Config/SkGlassJam.json")."""

from jam_jar_skeleton import jam_jar

skeleton = jam_jar("guanzi_xiangyu", effect_event="effect_08", effect="Particles/effect_guanzi_08.plist")
