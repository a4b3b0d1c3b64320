"""The stirring bowl's contents. "naixi2": the batter before anything is stirred in. The jam
animations (the fruit sinking in, stirring, the still batter with fruit) come from
jam_batter.

The origin sits 100 points below the bowl's rim centre (the window places it there)."""

from jam_batter import add_jam_batter
from skeleton_builder import Skeleton

SURFACE_Y = 88

skeleton = Skeleton("tangyi_jiaoban", art=["art/jam/tangyi_jiaoban/*.svg", "art/jam/fruit/*.svg"])
add_jam_batter(skeleton, SURFACE_Y)
skeleton.animation("naixi2").color("jam_batter", (0, "fff3e0ff"))
