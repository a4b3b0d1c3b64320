"""What the ingredients pour into the jam bowl. "kong": the empty bowl. "daoxiangjing": the
spice dusts the bottom. "daoshui": water spreads under the spice with a ripple. "daomilk": milk
spreads over the water. Each pour starts from the pose the earlier ones left, so the bowl keeps
what went in although every animation starts from the setup pose.

The origin sits at the bottom of the bowl picture (the window places it at (215, 50) in it);
the liquid lies just under the rim."""

from skeleton_builder import EASE_OUT, Skeleton

SURFACE_Y = 128
HIDDEN, SHOWN = "ffffff00", "ffffffff"

skeleton = Skeleton("tangyi_daocailiao", art=["art/jam/tangyi_daocailiao/*.svg"])
for layer in ("water", "milk", "spice", "ripple"):
    skeleton.bone(layer, x=5, y=SURFACE_Y)
skeleton.slot("water", "water", attachment="pool_water", color=HIDDEN)
skeleton.region("water", "pool_water")
skeleton.slot("milk", "milk", attachment="pool_milk", color=HIDDEN)
skeleton.region("milk", "pool_milk")
skeleton.slot("spice", "spice", attachment="spice", color=HIDDEN)
skeleton.region("spice", "spice")
skeleton.slot("ripple", "ripple", attachment="ripple", color=HIDDEN)
skeleton.region("ripple", "ripple")

skeleton.animation("kong").color("water", (0, HIDDEN))


def spread(animation, slot, start=0.1, length=1.2):
    animation.color(slot, (start, HIDDEN), (start + 0.3, SHOWN))
    animation.scale(slot, (start, 0.3, 0.3, EASE_OUT), (start + length, 1, 1))


def ripple(animation, start):
    animation.color("ripple", (start, SHOWN), (start + 0.9, HIDDEN))
    animation.scale("ripple", (start, 0.4, 0.4, EASE_OUT), (start + 0.9, 1.6, 1.6))


spice = skeleton.animation("daoxiangjing")
spread(spice, "spice", length=0.9)

water = skeleton.animation("daoshui")
water.color("spice", (0, SHOWN))
spread(water, "water")
ripple(water, 0.3)

milk = skeleton.animation("daomilk")
milk.color("spice", (0, SHOWN), (1.2, "ffffffa0"))
milk.color("water", (0, SHOWN))
spread(milk, "milk")
ripple(milk, 0.3)
