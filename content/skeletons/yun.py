"""Clouds behind the title: three soft clouds drifting slowly across the sky and back,
each at its own pace and with a gentle rise and fall, in one seamless loop."""

from skeleton_builder import EASE_IN_OUT, Skeleton
from skeleton_moves import check_loop

LOOP = 24.0
# name, picture, place (x, y), drift (points across), rise (points), how many drifts per loop
CLOUDS = [
    ("cloud1", "cloud_big", (-170, 300), 70, 8, 1),
    ("cloud2", "cloud_middle", (185, 360), -60, 6, 2),
    ("cloud3", "cloud_small", (-10, 410), 50, 5, 3),
]

skeleton = Skeleton("yun", art=["art/front/yun/*.svg"])
drift = skeleton.animation("yun")
for name, picture, (x, y), across, rise, drifts in CLOUDS:
    skeleton.bone(name, x=x, y=y)
    skeleton.sprite(name, name, picture=picture)
    drift.bob(name, across, rise, LOOP / drifts, cycles=drifts, curve=EASE_IN_OUT)
check_loop(drift, LOOP)
