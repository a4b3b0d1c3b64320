"""Ready-made moves for skeleton descriptions, on top of skeleton_builder's timelines:
popping in with overshoot, dropping in and landing with a squash, hops, blinks, twinkles,
and a check that a looping animation ends in the pose it starts with.

    from skeleton_moves import drop_in, check_loop
    entrance.translate(...)                      # or, in one go:
    drop_in(entrance, "letter1", start=0.2, height=300)
    check_loop(idle, duration=2.0)

Every move writes whole timelines (a bone's rotate, translate or scale, a slot's attachment
or colour), so two moves must not key the same timeline of one bone in one animation."""

from skeleton_builder import EASE_IN, EASE_IN_OUT, EASE_OUT, LINEAR, STEPPED, SkeletonError, bezier

# Easing that overshoots a little: the value passes its target and comes back.
BACK_OUT = bezier(0.3, 1.4, 0.6, 1)
POP_PEAK = 1.18
POP_DIP = 0.94
SQUASH = (1.22, 0.78)
STRETCH = (0.9, 1.12)
FALL_STRETCH = (0.92, 1.1)
BLINK_LENGTH = 0.12
OPAQUE, CLEAR = "ffffffff", "ffffff00"


def pop_in(animation, bone, start=0.0, length=0.5, peak=POP_PEAK, dip=POP_DIP):
    """Scales bone from nothing past full size to peak, down to dip and back to 1."""
    animation.scale(bone, (0, 0, 0, STEPPED), (start, 0, 0, EASE_OUT), (start + length * 0.5, peak, peak, EASE_IN_OUT),
                    (start + length * 0.78, dip, dip, EASE_IN_OUT), (start + length, 1, 1))
    return start + length


def land_keys(time, squash=SQUASH, recover=0.3):
    """Scale keys (without the ones before time) of a landing: flat on impact, a little
    stretched on the rebound, then at rest."""
    return [(time, squash[0], squash[1], EASE_OUT), (time + recover * 0.45, STRETCH[0], STRETCH[1], EASE_IN_OUT),
            (time + recover, 1, 1)]


def drop_in(animation, bone, start, height, fall=0.4, slot=None, squash=SQUASH):
    """The bone waits height points above its place, falls (speeding up) from start,
    lands with a squash and settles; slot, if given, fades in as it starts to fall.
    Returns the time of the landing."""
    land = start + fall
    animation.translate(bone, (0, 0, height, STEPPED), (start, 0, height, EASE_IN), (land, 0, 0))
    animation.scale(bone, (0, FALL_STRETCH[0], FALL_STRETCH[1], STEPPED),
                    (start, FALL_STRETCH[0], FALL_STRETCH[1], LINEAR), *land_keys(land, squash))
    if slot is not None:
        animation.color(slot, (0, CLEAR, STEPPED), (start, CLEAR), (start + fall * 0.3, OPAQUE))
    return land


def hop_keys(start, height, rise=0.3, fall=0.28):
    """Translate keys (x, y) of one hop from rest at start: up with a slowing rise, down
    with a speeding fall. Returns (keys, landing time)."""
    top = start + rise
    land = top + fall
    return [(start, 0, 0, EASE_OUT), (top, 0, height, EASE_IN), (land, 0, 0)], land


def blink(animation, slot, open_key, closed_key, times, length=BLINK_LENGTH):
    """Closes the eyes in slot for length seconds at each of times; open from time 0."""
    keys = [(0, open_key)]
    for time in sorted(times):
        keys += [(time, closed_key), (time + length, open_key)]
    animation.attachment(slot, *keys)


def twinkle(animation, bone, start, period, low=0.7, high=1.15, turn=20, cycles=1):
    """A star that breathes in size and rocks a little, cycles times from start."""
    animation.pulse(bone, high / low, period, cycles, start)
    animation.swing(bone, turn, period, cycles, start)


def check_loop(animation, duration):
    """SkeletonError unless every keyed timeline of animation starts at 0 and ends at
    duration with the values it started with, so that the loop has no jump."""
    data = animation.to_json()
    timelines = [(f"bone '{bone}' {kind}", keys) for bone, kinds in data.get("bones", {}).items()
                 for kind, keys in kinds.items()]
    timelines += [(f"slot '{slot}' {kind}", keys) for slot, kinds in data.get("slots", {}).items()
                  for kind, keys in kinds.items()]
    for name, keys in timelines:
        first, last = keys[0], keys[-1]
        # Attachment keys hold their value: they need not reach the end, only come back.
        held = name.endswith("attachment")
        if first["time"] != 0 or (not held and abs(last["time"] - duration) > 1e-6):
            raise SkeletonError(f"loop '{animation.name}': {name} runs {first['time']}..{last['time']}, "
                                f"not 0..{duration}")
        values, ending = _values(first, name), _values(last, name)
        if values != ending:
            raise SkeletonError(f"loop '{animation.name}': {name} starts at {values} but ends at {ending}")
    events = [event["time"] for event in data.get("events", [])]
    if any(time > duration for time in events):
        raise SkeletonError(f"loop '{animation.name}': an event lies after the end ({duration} s)")


def _values(key, name):
    values = {field: value for field, value in key.items() if field not in ("time", "curve", "c2", "c3", "c4")}
    if name.endswith("rotate"):
        return {"angle": values.get("angle", 0) % 360}
    return values


__all__ = ["BACK_OUT", "EASE_IN", "EASE_IN_OUT", "EASE_OUT", "blink", "check_loop", "drop_in", "hop_keys",
           "land_keys", "pop_in", "twinkle"]
