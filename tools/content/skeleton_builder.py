"""Builds skeleton JSON (3.8 export layout) from a compact Python description:
bones, slots, region and bounding-box attachments, events and animations with
rotate / translate / scale / shear / attachment / colour / draw-order / event
timelines on linear, stepped or bezier curves.

    skeleton = Skeleton("pot")
    skeleton.bone("lid", y=120)
    skeleton.sprite("pot", "root")                  # slot + region from picture "pot"
    skeleton.sprite("lid", "lid")
    skeleton.hit_box("lidHit", "lid", rect=(-80, -15, 160, 30))
    skeleton.event("clank", int=1)
    boil = skeleton.animation("boil")
    boil.rotate("lid", (0, 0, EASE_IN_OUT), (0.2, 8), (0.4, 0))
    boil.event(0.2, "clank")

Names are checked as they are used; mistakes raise SkeletonError naming the item."""

import math
import posixpath
import re

SPINE_VERSION = "3.8.99"
ROOT = "root"
STEPPED = "stepped"
TRANSFORM_MODES = {"normal", "onlyTranslation", "noRotationOrReflection", "noScale", "noScaleOrReflection"}
BLEND_MODES = {"normal", "additive", "multiply", "screen"}
COLOUR = re.compile(r"^[0-9a-fA-F]{8}$")
DECIMALS = 4


class SkeletonError(ValueError):
    """A description that does not make a valid skeleton."""


def bezier(cx1, cy1, cx2, cy2):
    """A cubic curve from (0, 0) to (1, 1) with handles (cx1, cy1) and (cx2, cy2); x is
    the fraction of time between two keys, y the fraction of the change."""
    for value in (cx1, cx2):
        if not 0 <= value <= 1:
            raise SkeletonError(f"bezier handle x {value} is outside 0..1")
    return ("bezier", cx1, cy1, cx2, cy2)


LINEAR = None
EASE_IN = bezier(0.42, 0, 1, 1)
EASE_OUT = bezier(0, 0, 0.58, 1)
EASE_IN_OUT = bezier(0.42, 0, 0.58, 1)


class Skeleton:
    """One skeleton and its atlas. json/atlas: run-time paths (default "Ani/<name>.json" and
    "Ani/<name>.atlas"); art: glob patterns of its pictures relative to content/ (default
    "art/<name>/*.svg"); region attachments name pictures by file name without extension."""

    def __init__(self, name, json=None, atlas=None, art=None, page=None):
        self.name = name
        self.json_path = json or f"Ani/{name}.json"
        self.atlas_path = atlas or f"Ani/{name}.atlas"
        # Skeletons naming the same page (beside their atlases) share it, so that they draw together.
        self.page_path = page or posixpath.splitext(self.atlas_path)[0] + ".png"
        self.art = list(art) if art else [f"art/{name}/*.svg"]
        self.bones = []
        self.slots = []
        self.attachments = {}
        self.events = {}
        self.animations = {}
        self.movements = None
        self.size_box = None
        self._bone_index = {}
        self.bone(ROOT, parent=None)

    def bone(self, name, parent=ROOT, x=0, y=0, rotation=0, scale_x=1, scale_y=1, shear_x=0, shear_y=0,
             length=0, transform="normal"):
        """Adds a bone; rotation in degrees counter-clockwise, positions in points, y up."""
        if name in self._bone_index:
            raise SkeletonError(f"bone '{name}' is defined twice")
        if parent is not None and parent not in self._bone_index:
            raise SkeletonError(f"bone '{name}': parent '{parent}' is not defined (parents come first)")
        if transform not in TRANSFORM_MODES:
            raise SkeletonError(f"bone '{name}': transform '{transform}' is not one of {sorted(TRANSFORM_MODES)}")
        bone = {"name": name}
        if parent is not None:
            bone["parent"] = parent
        _put(bone, "length", length, 0)
        for key, value, default in (("rotation", rotation, 0), ("x", x, 0), ("y", y, 0), ("scaleX", scale_x, 1),
                                    ("scaleY", scale_y, 1), ("shearX", shear_x, 0), ("shearY", shear_y, 0)):
            _put(bone, key, value, default)
        if transform != "normal":
            bone["transform"] = transform
        self._bone_index[name] = len(self.bones)
        self.bones.append(bone)
        return name

    def slot(self, name, bone, attachment=None, color=None, blend="normal"):
        """Adds a slot (draw order = order of calls, first at the back); attachment is the
        key shown in the setup pose, None for an empty slot."""
        if any(slot["name"] == name for slot in self.slots):
            raise SkeletonError(f"slot '{name}' is defined twice")
        self._need_bone(bone, f"slot '{name}'")
        if blend not in BLEND_MODES:
            raise SkeletonError(f"slot '{name}': blend '{blend}' is not one of {sorted(BLEND_MODES)}")
        slot = {"name": name, "bone": bone}
        if color is not None:
            slot["color"] = _colour(color, f"slot '{name}'")
        if attachment is not None:
            slot["attachment"] = attachment
        if blend != "normal":
            slot["blend"] = blend
        self.slots.append(slot)
        self.attachments[name] = {}
        return name

    def region(self, slot, key, picture=None, x=0, y=0, rotation=0, scale_x=1, scale_y=1, width=None,
               height=None, color=None):
        """A picture attachment in a slot, centred at (x, y) in bone space; width and height
        default to the picture's size."""
        attachment = {"picture": picture or key}
        for name, value, default in (("x", x, 0), ("y", y, 0), ("rotation", rotation, 0), ("scaleX", scale_x, 1),
                                     ("scaleY", scale_y, 1)):
            _put(attachment, name, value, default)
        if width is not None:
            attachment["width"] = width
        if height is not None:
            attachment["height"] = height
        if color is not None:
            attachment["color"] = _colour(color, f"attachment '{key}'")
        self._add_attachment(slot, key, attachment)
        return key

    def box(self, slot, key, vertices=None, rect=None, around=None, margin=0):
        """A bounding-box attachment: vertices [x0, y0, x1, y1, ...] in bone space, rect
        (x, y, width, height) with (x, y) its lower-left corner, or around: the name of a
        slot on the same bone whose setup picture the box then covers, grown by margin."""
        if around is not None:
            self._need_slot(slot, f"bounding box '{key}'")
            self._need_slot(around, f"bounding box '{key}'")
            if self._slot(around)["bone"] != self._slot(slot)["bone"]:
                raise SkeletonError(f"bounding box '{key}': slot '{around}' is on another bone")
            self._add_attachment(slot, key, {"type": "boundingbox", "around": around, "margin": margin})
            return key
        if rect is not None:
            left, bottom, width, height = rect
            vertices = [left, bottom, left + width, bottom, left + width, bottom + height, left, bottom + height]
        if not vertices or len(vertices) % 2 or len(vertices) < 6:
            raise SkeletonError(f"bounding box '{key}' needs at least three x, y pairs")
        attachment = {"type": "boundingbox", "vertexCount": len(vertices) // 2,
                      "vertices": [_number(v) for v in vertices]}
        self._add_attachment(slot, key, attachment)
        return key

    def sprite(self, name, bone, picture=None, **placement):
        """A slot named name showing a region attachment of the same name."""
        self.slot(name, bone, attachment=name)
        return self.region(name, name, picture, **placement)

    def part(self, name, parent=ROOT, picture=None, **bone_fields):
        """A bone named name (placed by bone_fields) with a sprite of the same name on it:
        the usual piece that moves on its own."""
        self.bone(name, parent=parent, **bone_fields)
        return self.sprite(name, name, picture)

    def hit_box(self, name, bone, vertices=None, rect=None, around=None, margin=0):
        """A slot named name holding a bounding box of the same name (for touch tests)."""
        self.slot(name, bone, attachment=name)
        return self.box(name, name, vertices, rect, around, margin)

    def event(self, name, int=0, float=0.0, string=""):
        if name in self.events:
            raise SkeletonError(f"event '{name}' is defined twice")
        definition = {}
        _put(definition, "int", int, 0)
        _put(definition, "float", float, 0)
        if string:
            definition["string"] = string
        self.events[name] = definition
        return name

    def animation(self, name):
        if name in self.animations:
            raise SkeletonError(f"animation '{name}' is defined twice")
        self.animations[name] = Animation(self, name)
        return self.animations[name]

    def armature(self, *movements):
        """Makes the file an armature whose movements, by index, are the named animations;
        each is a name or (name, loop)."""
        self.movements = []
        for movement in movements:
            name, loop = (movement, False) if isinstance(movement, str) else movement
            if name not in self.animations:
                raise SkeletonError(f"movement '{name}' is not an animation")
            entry = {"name": name}
            if loop:
                entry["loop"] = True
            self.movements.append(entry)

    def set_box(self, x, y, width, height):
        """The box the file gives as its size (an armature's content size), in place of the
        one the setup pose covers; (x, y) is its lower-left corner."""
        self.size_box = (x, y, x + width, y + height)

    def pictures(self):
        """Names of the pictures the region attachments show."""
        return sorted({a["picture"] for slot in self.attachments.values() for a in slot.values() if "picture" in a})

    def to_json(self, picture_sizes):
        """The skeleton as a JSON-able dict; picture_sizes: {picture: (width, height)}."""
        missing = [name for name in self.pictures() if name not in picture_sizes]
        if missing:
            raise SkeletonError(f"skeleton '{self.name}': no picture for {', '.join(missing)} in {self.art}")
        for slot in self.slots:
            key = slot.get("attachment")
            if key is not None and key not in self.attachments[slot["name"]]:
                raise SkeletonError(f"slot '{slot['name']}': setup attachment '{key}' is not defined")
        skins = {slot: {key: _attachment_json(key, value, picture_sizes) for key, value in entries.items()}
                 for slot, entries in self.attachments.items() if entries}
        for entries in skins.values():
            for key, attachment in entries.items():
                if "around" in attachment:
                    entries[key] = self._box_around(key, attachment, skins)
        data = {"skeleton": self._header(skins), "bones": self.bones, "slots": self.slots,
                "skins": [{"name": "default", "attachments": skins}]}
        if self.events:
            data["events"] = self.events
        data["animations"] = {name: animation.to_json() for name, animation in self.animations.items()}
        if self.movements is not None:
            data["armature"] = {"name": self.name, "movements": self.movements}
        return data

    def slot_names(self):
        return [slot["name"] for slot in self.slots]

    def _add_attachment(self, slot, key, attachment):
        if slot not in self.attachments:
            raise SkeletonError(f"attachment '{key}': slot '{slot}' is not defined")
        if key in self.attachments[slot]:
            raise SkeletonError(f"slot '{slot}': attachment '{key}' is defined twice")
        self.attachments[slot][key] = attachment

    def _slot(self, name):
        return next(slot for slot in self.slots if slot["name"] == name)

    def _box_around(self, key, box, skins):
        shown = self._slot(box["around"]).get("attachment")
        region = skins.get(box["around"], {}).get(shown)
        if region is None or region.get("type") == "boundingbox":
            raise SkeletonError(f"bounding box '{key}': slot '{box['around']}' shows no picture in the setup pose")
        grown = dict(region, width=region["width"] * region.get("scaleX", 1) + 2 * box["margin"],
                     height=region["height"] * region.get("scaleY", 1) + 2 * box["margin"], scaleX=1, scaleY=1)
        vertices = [_number(value) for corner in _region_corners(grown) for value in corner]
        return {"type": "boundingbox", "vertexCount": 4, "vertices": vertices}

    def _need_bone(self, bone, where):
        if bone not in self._bone_index:
            raise SkeletonError(f"{where}: bone '{bone}' is not defined")

    def _need_slot(self, slot, where):
        if slot not in self.attachments:
            raise SkeletonError(f"{where}: slot '{slot}' is not defined")

    def _header(self, skins):
        bounds = self.size_box or self._setup_bounds(skins)
        header = {"hash": "", "spine": SPINE_VERSION}
        left, bottom, right, top = bounds if bounds else (0, 0, 0, 0)
        header.update({"x": _number(left), "y": _number(bottom), "width": _number(right - left),
                       "height": _number(top - bottom), "images": "./", "audio": ""})
        return header

    def _setup_bounds(self, skins):
        world = world_transforms(self.bones)
        points = []
        for slot in self.slots:
            key = slot.get("attachment")
            attachment = skins.get(slot["name"], {}).get(key)
            if attachment is None or attachment.get("type") == "boundingbox":
                continue
            matrix = world[slot["bone"]]
            points += [_apply(matrix, corner) for corner in _region_corners(attachment)]
        if not points:
            return None
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        return min(xs), min(ys), max(xs), max(ys)


class Animation:
    """Timelines of one animation. Keys are tuples whose last item may be a curve
    (LINEAR, STEPPED or bezier(...)); it shapes the change towards the next key."""

    def __init__(self, skeleton, name):
        self.skeleton = skeleton
        self.name = name
        self.bones = {}
        self.slots = {}
        self.draw_orders = []
        self.events = []

    def rotate(self, bone, *keys):
        """keys: (time, angle[, curve]); angle in degrees counter-clockwise, added to setup."""
        self._bone_timeline(bone, "rotate", keys, ("angle",))
        return self

    def translate(self, bone, *keys):
        """keys: (time, x, y[, curve]) in points, added to the setup position."""
        self._bone_timeline(bone, "translate", keys, ("x", "y"))
        return self

    def scale(self, bone, *keys):
        """keys: (time, x, y[, curve]), multiplying the setup scale."""
        self._bone_timeline(bone, "scale", keys, ("x", "y"))
        return self

    def shear(self, bone, *keys):
        """keys: (time, x, y[, curve]) in degrees, added to the setup shear."""
        self._bone_timeline(bone, "shear", keys, ("x", "y"))
        return self

    def attachment(self, slot, *keys):
        """keys: (time, attachment key or None to hide); always stepped."""
        where = f"animation '{self.name}' slot '{slot}' attachment"
        self.skeleton._need_slot(slot, where)
        entries = []
        for key in keys:
            time, name = key
            if name is not None and name not in self.skeleton.attachments[slot]:
                raise SkeletonError(f"{where}: attachment '{name}' is not defined in that slot")
            entries.append({"time": _number(time), "name": name})
        self._set(self.slots, slot, "attachment", _sorted_keys(entries, where))
        return self

    def color(self, slot, *keys):
        """keys: (time, "RRGGBBAA"[, curve]); the slot colour replaces the setup colour."""
        where = f"animation '{self.name}' slot '{slot}' color"
        self.skeleton._need_slot(slot, where)
        entries = []
        for key in keys:
            time, colour, curve = _split_curve(key, ("colour",), where)
            entry = {"time": _number(time), "color": _colour(colour, where)}
            _put_curve(entry, curve, where)
            entries.append(entry)
        self._set(self.slots, slot, "color", _sorted_keys(entries, where))
        return self

    def draw_order(self, time, offsets=None):
        """From time on, each slot in offsets {slot: n} moves n places forward (towards the
        front) from its setup place; no offsets = back to the setup order."""
        where = f"animation '{self.name}' draw order at {time}"
        names = self.skeleton.slot_names()
        offsets = offsets or {}
        for slot in offsets:
            self.skeleton._need_slot(slot, where)
        ordered = sorted(offsets.items(), key=lambda item: names.index(item[0]))
        _check_draw_order(names, ordered, where)
        entry = {"time": _number(time)}
        if ordered:
            entry["offsets"] = [{"slot": slot, "offset": offset} for slot, offset in ordered]
        self.draw_orders.append(entry)
        self.draw_orders = _sorted_keys(self.draw_orders, where)
        return self

    def event(self, time, name, **values):
        """Fires a defined event at time; values (int, float, string) override its defaults."""
        where = f"animation '{self.name}' event '{name}'"
        if name not in self.skeleton.events:
            raise SkeletonError(f"{where}: the event is not defined")
        unknown = set(values) - {"int", "float", "string"}
        if unknown:
            raise SkeletonError(f"{where}: unknown value(s) {sorted(unknown)}")
        entry = {"time": _number(time), "name": name}
        entry.update({key: _number(value) if key != "string" else value for key, value in sorted(values.items())})
        self.events.append(entry)
        self.events = sorted(self.events, key=lambda item: item["time"])
        return self

    def swing(self, bone, angle, period, cycles=1, start=0, curve=EASE_IN_OUT):
        """Rocks a bone to +angle and -angle and back, cycles times, period seconds each."""
        quarter = period / 4
        keys = [(start, 0, curve)]
        for cycle in range(cycles):
            base = start + cycle * period
            keys += [(base + quarter, angle, curve), (base + 3 * quarter, -angle, curve), (base + period, 0, curve)]
        return self.rotate(bone, *keys)

    def bob(self, bone, dx, dy, period, cycles=1, start=0, curve=EASE_IN_OUT):
        """Moves a bone by (dx, dy) and back, cycles times, period seconds each."""
        keys = [(start, 0, 0, curve)]
        for cycle in range(cycles):
            base = start + cycle * period
            keys += [(base + period / 2, dx, dy, curve), (base + period, 0, 0, curve)]
        return self.translate(bone, *keys)

    def pulse(self, bone, factor, period, cycles=1, start=0, curve=EASE_IN_OUT):
        """Scales a bone to factor and back, cycles times, period seconds each."""
        keys = [(start, 1, 1, curve)]
        for cycle in range(cycles):
            base = start + cycle * period
            keys += [(base + period / 2, factor, factor, curve), (base + period, 1, 1, curve)]
        return self.scale(bone, *keys)

    def to_json(self):
        data = {}
        if self.slots:
            data["slots"] = self.slots
        if self.bones:
            data["bones"] = self.bones
        if self.draw_orders:
            data["drawOrder"] = self.draw_orders
        if self.events:
            data["events"] = self.events
        if not data:
            raise SkeletonError(f"animation '{self.name}' has no timeline")
        return data

    def _bone_timeline(self, bone, kind, keys, fields):
        where = f"animation '{self.name}' bone '{bone}' {kind}"
        self.skeleton._need_bone(bone, where)
        entries = []
        for key in keys:
            values = _split_curve(key, fields, where)
            entry = {"time": _number(values[0])}
            for name, value in zip(fields, values[1:-1]):
                entry[name] = _number(value)
            _put_curve(entry, values[-1], where)
            entries.append(entry)
        self._set(self.bones, bone, kind, _sorted_keys(entries, where))

    def _set(self, table, name, kind, entries):
        timelines = table.setdefault(name, {})
        if kind in timelines:
            raise SkeletonError(f"animation '{self.name}': '{name}' has two {kind} timelines")
        timelines[kind] = entries


def _split_curve(key, fields, where):
    count = 1 + len(fields)
    if len(key) == count:
        return tuple(key) + (LINEAR,)
    if len(key) == count + 1:
        return tuple(key)
    raise SkeletonError(f"{where}: key {key!r} must be (time, {', '.join(fields)}[, curve])")


def _put_curve(entry, curve, where):
    if curve is LINEAR:
        return
    if curve == STEPPED:
        entry["curve"] = STEPPED
    elif isinstance(curve, tuple) and len(curve) == 5 and curve[0] == "bezier":
        _, cx1, cy1, cx2, cy2 = curve
        entry.update({"curve": _number(cx1), "c2": _number(cy1), "c3": _number(cx2), "c4": _number(cy2)})
    else:
        raise SkeletonError(f"{where}: curve {curve!r} is not LINEAR, STEPPED or bezier(...)")


def _sorted_keys(entries, where):
    times = [entry["time"] for entry in entries]
    if any(time < 0 for time in times):
        raise SkeletonError(f"{where}: key times must not be negative")
    if times != sorted(times):
        raise SkeletonError(f"{where}: key times {times} are not in order")
    return entries


def _check_draw_order(names, ordered, where):
    places = [None] * len(names)
    for slot, offset in ordered:
        place = names.index(slot) + offset
        if not 0 <= place < len(names) or places[place] is not None:
            raise SkeletonError(f"{where}: slot '{slot}' offset {offset} leaves the order or collides")
        places[place] = slot


def _attachment_json(key, attachment, picture_sizes):
    if attachment.get("type") == "boundingbox":
        return dict(attachment)
    result = {key: value for key, value in attachment.items() if key != "picture"}
    picture = attachment["picture"]
    width, height = picture_sizes[picture]
    result.setdefault("width", width)
    result.setdefault("height", height)
    result = {key: _number(value) if key != "color" else value for key, value in result.items()}
    if picture != key:
        result = {"path": picture, **result}
    return result


def world_transforms(bones):
    """{bone name: (a, b, c, d, x, y)} of bone dicts in setup-pose layout, parents first;
    normal and onlyTranslation inheritance."""
    world = {}
    for bone in bones:
        rotation = bone.get("rotation", 0)
        scale_x, scale_y = bone.get("scaleX", 1), bone.get("scaleY", 1)
        shear_x, shear_y = bone.get("shearX", 0), bone.get("shearY", 0)
        la = math.cos(math.radians(rotation + shear_x)) * scale_x
        lc = math.sin(math.radians(rotation + shear_x)) * scale_x
        lb = math.cos(math.radians(rotation + 90 + shear_y)) * scale_y
        ld = math.sin(math.radians(rotation + 90 + shear_y)) * scale_y
        x, y = bone.get("x", 0), bone.get("y", 0)
        parent = world.get(bone.get("parent"))
        if parent is None:
            world[bone["name"]] = (la, lb, lc, ld, x, y)
            continue
        pa, pb, pc, pd, px, py = parent
        position = (pa * x + pb * y + px, pc * x + pd * y + py)
        if bone.get("transform") == "onlyTranslation":
            world[bone["name"]] = (la, lb, lc, ld) + position
        else:
            matrix = (pa * la + pb * lc, pa * lb + pb * ld, pc * la + pd * lc, pc * lb + pd * ld)
            world[bone["name"]] = matrix + position
    return world


def _region_corners(attachment):
    half_width = attachment["width"] * attachment.get("scaleX", 1) / 2
    half_height = attachment["height"] * attachment.get("scaleY", 1) / 2
    angle = math.radians(attachment.get("rotation", 0))
    cos, sin = math.cos(angle), math.sin(angle)
    x, y = attachment.get("x", 0), attachment.get("y", 0)
    corners = [(-half_width, -half_height), (half_width, -half_height), (half_width, half_height),
               (-half_width, half_height)]
    return [(cx * cos - cy * sin + x, cx * sin + cy * cos + y) for cx, cy in corners]


def _apply(matrix, point):
    a, b, c, d, x, y = matrix
    return a * point[0] + b * point[1] + x, c * point[0] + d * point[1] + y


def _put(target, key, value, default):
    if value != default:
        target[key] = _number(value)


def _number(value):
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        raise SkeletonError(f"{value!r} is not a number")
    rounded = round(float(value), DECIMALS)
    if rounded.is_integer():
        return int(rounded)
    return rounded


def _colour(value, where):
    if not isinstance(value, str) or not COLOUR.match(value):
        raise SkeletonError(f"{where}: colour {value!r} must be 'RRGGBBAA'")
    return value.lower()
