"""The cold air that rolls out of the open fridge: soft white puffs sink from the top shelf,
swell and fade, one after another, in one seamless loop ("animation"). In the setup pose
the puffs are invisible, so the skeleton shows nothing until the door opens."""

from skeleton_builder import Skeleton
from skeleton_moves import check_loop

LOOP = 3.0
SAMPLES = 12
WRAP = 0.01  # seconds: a puff jumps back to its start while invisible
# name, picture, start (x, y), sink (dx, dy), head start as a share of the loop
PUFFS = [
    ("puff1", "puff_big", (-110, 40), (-50, -230), 0.0),
    ("puff2", "puff_small", (90, 60), (60, -200), 0.2),
    ("puff3", "puff_big", (20, 20), (10, -260), 0.45),
    ("puff4", "puff_small", (-40, 70), (-70, -180), 0.65),
    ("puff5", "puff_small", (140, 30), (40, -240), 0.8),
]


def alpha(progress):
    """Fades in over the first fifth of a puff's life and out over its last two fifths."""
    if progress < 0.2:
        return progress / 0.2
    if progress > 0.6:
        return max(0.0, (1.0 - progress) / 0.4)
    return 1.0


def life(head_start):
    """(time, progress) keys of one puff: progress runs 0..1 once per loop, wrapping while
    the puff is invisible."""
    wrap = (1.0 - head_start) * LOOP
    times = sorted({round(i * LOOP / SAMPLES, 4) for i in range(SAMPLES + 1)} | {wrap - WRAP, wrap})
    keys = []
    for time in times:
        if time > LOOP:
            continue
        progress = (time / LOOP + head_start) % 1.0
        if abs(time - (wrap - WRAP)) < 1e-6:
            progress = 1.0
        keys.append((time, progress))
    if keys[-1][0] < LOOP:
        keys.append((LOOP, head_start))
    keys[-1] = (LOOP, keys[0][1])
    return keys


skeleton = Skeleton("lengqi", art=["art/milkshake/lengqi/*.svg"])
roll = skeleton.animation("animation")
for name, picture, (x, y), (dx, dy), head_start in PUFFS:
    skeleton.bone(name, x=x, y=y)
    skeleton.slot(name, name, attachment=name, color="ffffff00")
    skeleton.region(name, name, picture=picture)
    keys = life(head_start)
    roll.translate(name, *[(t, dx * p, dy * p) for t, p in keys])
    roll.scale(name, *[(t, 0.5 + 0.9 * p, 0.5 + 0.9 * p) for t, p in keys])
    roll.color(name, *[(t, "ffffff%02x" % round(220 * alpha(p))) for t, p in keys])
check_loop(roll, LOOP)
