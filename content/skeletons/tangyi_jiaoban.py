"""The milkshake in the stirring bowl. "naixi2": the unstirred mix, yoghourt with a jam
swirl and lumps of powder. "naixi": six seconds of stirring: a swirl turns round the bowl,
the jam and the lumps fade into it and the mix turns a smooth pink. The window pauses
"naixi" whenever stirring does not count, so the picture shows the progress.

The jam animations (the fruit sinking in, stirring, the still batter with fruit) come from
jam_batter and show its batter alone, with the milkshake mix hidden.

The origin sits 95 points below the milkshake bowl's rim centre and 100 points below the jam
bowl's (each window places it there)."""

from jam_batter import JAMS, add_jam_batter
from skeleton_builder import LINEAR, Skeleton

RIM_Y = 95
SURFACE_Y = 88
STIR = 6.0
TURNS = 8
PERSPECTIVE = 0.24  # the bowl's rim is this much flatter than wide
HIDDEN, SHOWN = "ffffff00", "ffffffff"

skeleton = Skeleton(
    "tangyi_jiaoban",
    art=["art/milkshake/tangyi_jiaoban/*.svg", "art/jam/tangyi_jiaoban/*.svg", "art/jam/fruit/*.svg"],
)
skeleton.bone("surface", y=RIM_Y)
skeleton.bone("flat", parent="surface", y=-16, scale_y=PERSPECTIVE)
skeleton.bone("turn", parent="flat")
skeleton.sprite("base", "surface", picture="mix_base", y=-16)
skeleton.slot("pink", "surface", attachment="pink", color=HIDDEN)
skeleton.region("pink", "pink", picture="mix_pink", y=-16)
skeleton.bone("jam", parent="surface", x=10, y=-10)
skeleton.sprite("jam", "jam", picture="mix_jam")
skeleton.bone("spots", parent="surface", y=-14)
skeleton.sprite("spots", "spots", picture="mix_spots")
skeleton.slot("swirl", "turn", attachment="swirl", color=HIDDEN)
skeleton.region("swirl", "swirl", picture="mix_swirl")

skeleton.animation("naixi2").color("pink", (0, HIDDEN))

stir = skeleton.animation("naixi")
quarter = STIR / (TURNS * 4)
stir.rotate("turn", *[(i * quarter, -90 * i, LINEAR) for i in range(TURNS * 4 + 1)])
stir.color("swirl", (0, HIDDEN), (0.4, "ffffffc0"), (STIR - 0.6, "ffffffc0"), (STIR, "ffffff60"))
stir.color("pink", (0, HIDDEN), (STIR, SHOWN))
stir.color("jam", (0, SHOWN), (STIR * 0.8, HIDDEN))
stir.color("spots", (0, SHOWN), (STIR * 0.6, HIDDEN))
stir.scale("jam", (0, 1, 1), (STIR * 0.4, 1.15, 0.8), (STIR * 0.8, 1.3, 0.6))
stir.rotate("jam", (0, 0), (STIR / 2, -90), (STIR, -180))

add_jam_batter(skeleton, SURFACE_Y)
for jam, _, _ in JAMS:
    for name in (jam, f"{jam}2", f"{jam}4"):
        for layer in ("base", "jam", "spots"):
            skeleton.animations[name].color(layer, (0, HIDDEN))
