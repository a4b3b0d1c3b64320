"""The milkshake of the eating step, one skeleton per jam flavour: the decorated drink standing
in its cup ("animation2"), then drunk through the straw ("animation"): the drink sinks to the
bottom of the bowl while bubbles rise up the straw, and is gone at the end."""

from skeleton_builder import EASE_IN_OUT, EASE_OUT, Skeleton

# The skeleton stands at (107, 178) in the cup picture (300 x 460, origin lower left); the drink
# picture has the cup's artboard, so its centre lies at the artboard's centre.
ORIGIN = (107, 178)
CUP_CENTRE = (150, 230)
DRINK_BOTTOM_Y = 76
STRAW_X = 150
DRINK_TIME = 3.2
BUBBLES = ((0.3, -6), (0.9, 5), (1.5, -3), (2.1, 6))
BUBBLE_RISE = 170
BUBBLE_TIME = 0.8


def drink(jam):
    """The skeleton "hebingsha0N" with N = 9 - jam, showing the milkshake with that jam."""
    number = 9 - jam
    name = f"hebingsha0{number}"
    skeleton = Skeleton(name, art=[f"art/glass/milkshake_jam_{jam}.svg", "art/eat/drink/*.svg"])
    bottom_x = CUP_CENTRE[0] - ORIGIN[0]
    bottom_y = DRINK_BOTTOM_Y - ORIGIN[1]
    skeleton.bone("drink", x=bottom_x, y=bottom_y)
    skeleton.sprite("drink", "drink", picture=f"milkshake_jam_{jam}", y=CUP_CENTRE[1] - DRINK_BOTTOM_Y)
    straw_x = STRAW_X - ORIGIN[0]
    for index, _ in enumerate(BUBBLES):
        bubble = f"bubble{index}"
        skeleton.bone(bubble, x=straw_x, y=bottom_y + 140)
        skeleton.slot(bubble, bubble, attachment="bubble", color="ffffff00")
        skeleton.region(bubble, "bubble", picture="bubble")

    standing = skeleton.animation("animation2")
    standing.scale("drink", (0, 1, 1, EASE_IN_OUT), (0.3, 1.02, 0.98, EASE_IN_OUT), (0.6, 1, 1))

    drinking = skeleton.animation("animation")
    drinking.scale("drink", (0, 1, 1, EASE_IN_OUT), (0.2, 1.02, 0.97, EASE_IN_OUT),
                   (DRINK_TIME - 0.4, 0.9, 0.08, EASE_OUT), (DRINK_TIME, 0.9, 0.0))
    drinking.color("drink", (0, "ffffffff"), (DRINK_TIME - 0.4, "ffffffff"), (DRINK_TIME, "ffffff00"))
    for index, (start, sway) in enumerate(BUBBLES):
        bubble = f"bubble{index}"
        end = start + BUBBLE_TIME
        drinking.translate(bubble, (0, 0, 0), (start, 0, 0, EASE_OUT), (end, sway, BUBBLE_RISE))
        drinking.color(bubble, (0, "ffffff00"), (start, "ffffffff"), (end - 0.2, "ffffffff"), (end, "ffffff00"))
    return skeleton
