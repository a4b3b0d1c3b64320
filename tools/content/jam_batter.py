"""The jam batter's layers and animations, added to the stirring bowl's skeleton: a batter
surface tinted per jam, a swirl and five fruit pieces on the surface. Per jam fruit F: "F4" the
pieces drop in and sink half-way, "F" six seconds of stirring (the swirl turns, the pieces
melt in and the batter takes the jam's colour), "F2" the still batter with its pieces. The
layers are hidden in the setup pose, so other animations of the bowl never show them."""

from skeleton_builder import EASE_IN, EASE_OUT, LINEAR

STIR = 6.0
TURNS = 8
PERSPECTIVE = 0.24
HIDDEN, SHOWN = "ffffff00", "ffffffff"
CREAM = "fff3e0ff"

# Animation name and picture fruit name per jam type 1..8, and the jam's tint.
JAMS = [
    ("xiangyu", "xiangyu", "c9a3e6ff"), ("piutao", "putao", "a96fd6ff"), ("qiaokeli", "qiaokeli", "a8765aff"),
    ("xiangjiao", "xiangjiao", "ffe066ff"), ("lanmei", "lanmei", "8391eaff"), ("chengzi", "chengzi", "ffab55ff"),
    ("caomei", "caomei", "f77a94ff"), ("mangguo", "mangguo", "ffc247ff"),
]
PIECES = [(-110, 4), (-50, -10), (10, 8), (70, -6), (125, 6)]


def add_jam_batter(skeleton, surface_y):
    skeleton.bone("jam_surface", y=surface_y)
    skeleton.bone("jam_flat", parent="jam_surface", scale_y=PERSPECTIVE)
    skeleton.bone("jam_turn", parent="jam_flat")
    skeleton.slot("jam_batter", "jam_surface", attachment="batter", color=HIDDEN)
    skeleton.region("jam_batter", "batter")
    skeleton.slot("jam_swirl", "jam_turn", attachment="swirl", color=HIDDEN)
    skeleton.region("jam_swirl", "swirl")
    for index, (x, y) in enumerate(PIECES):
        skeleton.bone(f"jam_piece{index}", parent="jam_surface", x=x, y=y)
        skeleton.slot(f"jam_piece{index}", f"jam_piece{index}", color=HIDDEN)
        for _, fruit, _ in JAMS:
            skeleton.region(f"jam_piece{index}", fruit, picture=f"ani_{fruit}", scale_x=0.8, scale_y=0.8)
    for name, fruit, tint in JAMS:
        _sink(skeleton.animation(f"{name}4"), fruit)
        _stir(skeleton.animation(name), fruit, tint)
        _still(skeleton.animation(f"{name}2"), fruit)


def _pieces(animation, fruit):
    for index in range(len(PIECES)):
        animation.attachment(f"jam_piece{index}", (0, fruit))


def _sink(animation, fruit):
    animation.color("jam_batter", (0, CREAM))
    _pieces(animation, fruit)
    for index in range(len(PIECES)):
        start = 0.08 * index
        animation.color(f"jam_piece{index}", (start, HIDDEN), (start + 0.15, SHOWN), (start + 0.8, "ffffffd0"))
        animation.translate(f"jam_piece{index}", (start, 0, 40, EASE_IN), (start + 0.3, 0, 0, EASE_OUT),
                            (start + 0.8, 0, -6))
        animation.scale(f"jam_piece{index}", (start + 0.3, 1.15, 0.8, EASE_OUT), (start + 0.5, 1, 1))


def _still(animation, fruit):
    animation.color("jam_batter", (0, CREAM))
    _pieces(animation, fruit)
    for index in range(len(PIECES)):
        animation.color(f"jam_piece{index}", (0, "ffffffd0"))
        animation.translate(f"jam_piece{index}", (0, 0, -6))


def _stir(animation, fruit, tint):
    animation.color("jam_batter", (0, CREAM), (STIR, tint))
    quarter = STIR / (TURNS * 4)
    animation.rotate("jam_turn", *[(i * quarter, -90 * i, LINEAR) for i in range(TURNS * 4 + 1)])
    animation.color("jam_swirl", (0, HIDDEN), (0.4, "ffffffb0"), (STIR - 0.6, "ffffffb0"), (STIR, "ffffff40"))
    _pieces(animation, fruit)
    for index, (x, _) in enumerate(PIECES):
        animation.color(f"jam_piece{index}", (0, "ffffffd0"), (STIR * (0.5 + 0.08 * index), HIDDEN))
        animation.translate(f"jam_piece{index}", (0, 0, -6), (STIR * 0.5, -x * 0.4, -10))
        animation.scale(f"jam_piece{index}", (0, 1, 1), (STIR * 0.5, 0.5, 0.5))
