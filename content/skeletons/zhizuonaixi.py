"""What the bowl holds while the milkshake's ingredients go in. Each pouring animation
shows the layers of the ingredients poured before it from its first frame and lets its own
layer grow in while the container pours: "kong" the empty bowl, "daonaixifen" a heap of milk
powder, "daotang" sugar crystals on it, "daoniunai" the yoghourt that fills the bowl,
"daoguojiang" a swirl of jam, "daoshui" the water that lifts it all to the brim.

The origin sits 128 points below the bowl's rim centre (the window places it there)."""

from skeleton_builder import EASE_IN_OUT, EASE_OUT, Skeleton

RIM_Y = 128
GROW_FROM, GROW_TO = 0.5, 2.6  # seconds of the pour in which a layer appears
HIDDEN, SHOWN = "ffffff00", "ffffffff"
# slot, picture, place (x, y) relative to the rim centre, animation that adds it
LAYERS = [
    ("yoghourt", "pool_yoghourt", (0, -18), "daoniunai"),
    ("water", "pool_water", (0, -6), "daoshui"),
    ("powder", "pool_powder", (0, -14), "daonaixifen"),
    ("sugar", "pool_sugar", (0, -6), "daotang"),
    ("jam", "pool_jam", (10, -8), "daoguojiang"),
]
ORDER = ["daonaixifen", "daotang", "daoniunai", "daoguojiang", "daoshui"]

skeleton = Skeleton("zhizuonaixi", art=["art/milkshake/zhizuonaixi/*.svg"])
skeleton.bone("surface", y=RIM_Y)
for slot, picture, (x, y), _ in LAYERS:
    skeleton.bone(slot, parent="surface", x=x, y=y)
    skeleton.slot(slot, slot, attachment=slot, color=HIDDEN)
    skeleton.region(slot, slot, picture=picture)

empty = skeleton.animation("kong")
for slot, _, _, _ in LAYERS:
    empty.color(slot, (0, HIDDEN))
for step, name in enumerate(ORDER):
    pour = skeleton.animation(name)
    done = set(ORDER[:step])
    for slot, _, _, added_by in LAYERS:
        if added_by in done:
            pour.color(slot, (0, SHOWN))
            if added_by == "daoniunai" and name != "daoshui":
                pour.translate(slot, (0, 0, 6))
        elif added_by == name:
            pour.color(slot, (0, HIDDEN), (GROW_FROM, "ffffff60", EASE_OUT), (GROW_TO, SHOWN))
            pour.scale(slot, (0, 0.4, 0.4), (GROW_FROM, 0.5, 0.5, EASE_IN_OUT), (GROW_TO, 1, 1))
    if name == "daoshui":
        pour.translate("yoghourt", (0, 0, 6), (GROW_TO, 0, 14))
        pour.translate("powder", (0, 0, 0), (GROW_TO, 0, 10))
