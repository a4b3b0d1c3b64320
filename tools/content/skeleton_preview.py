#!/usr/bin/python3
"""Draws a built skeleton at chosen times of one animation onto a contact sheet, so that
an artist can judge poses and motion without running the game.

    tools/content/skeleton_preview.py --content build/content --skeleton Ani/loading \\
        --animation animation --times 0:2:0.25 --out /tmp/loading.png

Each cell shows the pose at one time (bones, region attachments with their slot and
attachment alpha, draw order), the skeleton origin as a small cross, bounding boxes as
dashed outlines with --boxes, and the time and any events fired since the previous cell.
Colour tints other than alpha are not drawn."""

import argparse
import base64
import bisect
import json
import math
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from rgba import crop, read_png, rotated_clockwise, write_png  # noqa: E402
from skeleton_builder import world_transforms  # noqa: E402
from svg_raster import RASTERISER  # noqa: E402

CELL_MARGIN = 12
LABEL_HEIGHT = 22
BEZIER_STEPS = 40
FULL_TURN = 360


class PreviewError(ValueError):
    """A skeleton that cannot be previewed."""


def read_atlas(text):
    """{region name: {"xy", "size", "orig", "offset", "rotate"}} of a one-page text atlas,
    and the page file name."""
    regions = {}
    page = None
    current = None
    for line in text.splitlines():
        if not line.strip():
            continue
        if ":" not in line:
            if page is None:
                page = line.strip()
            else:
                current = regions.setdefault(line.strip(), {"offset": (0, 0), "rotate": False})
            continue
        if current is None:
            continue
        key, value = (part.strip() for part in line.split(":", 1))
        if key == "rotate":
            current["rotate"] = value in ("true", "90")
        elif key in ("xy", "size", "orig", "offset"):
            current[key] = tuple(int(number) for number in value.split(","))
    return regions, page


def curve_fraction(key, fraction):
    """The eased fraction of the change between key and the next key."""
    curve = key.get("curve")
    if curve is None:
        return fraction
    if curve == "stepped":
        return 0.0
    handles = (curve, key.get("c2", 0), key.get("c3", 1), key.get("c4", 1))
    low, high = 0.0, 1.0
    for _ in range(BEZIER_STEPS):
        middle = (low + high) / 2
        if _bezier(middle, handles[0], handles[2]) < fraction:
            low = middle
        else:
            high = middle
    return _bezier((low + high) / 2, handles[1], handles[3])


def _bezier(s, first, second):
    return 3 * (1 - s) ** 2 * s * first + 3 * (1 - s) * s ** 2 * second + s ** 3


def sample(keys, time, fields, defaults, wrap=False):
    """The timeline's values at time (setup defaults before the first key)."""
    times = [key.get("time", 0) for key in keys]
    if not keys or time < times[0]:
        return None
    index = bisect.bisect_right(times, time) - 1
    current = [keys[index].get(name, default) for name, default in zip(fields, defaults)]
    if index + 1 >= len(keys):
        return current
    following = [keys[index + 1].get(name, default) for name, default in zip(fields, defaults)]
    span = times[index + 1] - times[index]
    eased = curve_fraction(keys[index], (time - times[index]) / span if span > 0 else 1.0)
    values = []
    for start, end in zip(current, following):
        change = end - start
        if wrap:
            change = (change + FULL_TURN / 2) % FULL_TURN - FULL_TURN / 2
        values.append(start + change * eased)
    return values


def posed_bones(data, animation, time):
    """Bone dicts of the setup pose with the animation's bone timelines applied at time."""
    timelines = animation.get("bones", {})
    bones = []
    for setup in data["bones"]:
        bone = dict(setup)
        lines = timelines.get(bone["name"], {})
        rotation = sample(lines.get("rotate", []), time, ("angle",), (0,), wrap=True)
        if rotation:
            bone["rotation"] = setup.get("rotation", 0) + rotation[0]
        for kind, (x_key, y_key), default, combine in (
                ("translate", ("x", "y"), 0, lambda a, b: a + b),
                ("scale", ("scaleX", "scaleY"), 1, lambda a, b: a * b),
                ("shear", ("shearX", "shearY"), 0, lambda a, b: a + b)):
            values = sample(lines.get(kind, []), time, ("x", "y"), (default, default))
            if values:
                base_default = 1 if kind == "scale" else 0
                bone[x_key] = combine(setup.get(x_key, base_default), values[0])
                bone[y_key] = combine(setup.get(y_key, base_default), values[1])
        bones.append(bone)
    return bones


def posed_slots(data, animation, time):
    """[(slot, attachment key or None, alpha)] in the draw order at time."""
    timelines = animation.get("slots", {})
    slots = []
    for slot in data["slots"]:
        lines = timelines.get(slot["name"], {})
        key = slot.get("attachment")
        switches = [entry for entry in lines.get("attachment", []) if entry.get("time", 0) <= time]
        if switches:
            key = switches[-1]["name"]
        alpha = int(slot.get("color", "ffffffff")[6:8], 16) / 255
        colours = lines.get("color", [])
        if colours:
            alphas = [{"time": entry.get("time", 0), "a": int(entry["color"][6:8], 16) / 255,
                       **{name: entry[name] for name in ("curve", "c2", "c3", "c4") if name in entry}}
                      for entry in colours]
            value = sample(alphas, time, ("a",), (alpha,))
            alpha = value[0] if value else alpha
        slots.append((slot, key, alpha))
    return _draw_order(slots, animation.get("drawOrder", []), time)


def _draw_order(slots, keys, time):
    reached = [key for key in keys if key.get("time", 0) <= time]
    if not reached or not reached[-1].get("offsets"):
        return slots
    names = [slot["name"] for slot, _, _ in slots]
    order = [None] * len(slots)
    moved = set()
    for offset in reached[-1]["offsets"]:
        index = names.index(offset["slot"])
        order[index + offset["offset"]] = slots[index]
        moved.add(index)
    rest = iter(entry for index, entry in enumerate(slots) if index not in moved)
    return [entry if entry is not None else next(rest) for entry in order]


class SkeletonPicture:
    """A built skeleton (JSON, text atlas and page) ready to be drawn at any time."""

    def __init__(self, content_root, skeleton_path):
        base = os.path.join(content_root, skeleton_path)
        try:
            with open(base + ".json", encoding="utf-8") as file:
                self.data = json.load(file)
            with open(base + ".atlas", encoding="utf-8") as file:
                self.regions, page_name = read_atlas(file.read())
            with open(os.path.join(os.path.dirname(base), page_name), "rb") as file:
                self.page = read_png(file.read(), page_name)
        except (OSError, ValueError) as error:
            raise PreviewError(f"{skeleton_path}: {error}") from None
        self.skin = {}
        for skin in self.data.get("skins", []):
            if skin.get("name") == "default":
                self.skin = skin.get("attachments", {})
        self._images = {}

    def events_between(self, animation, start, end):
        return [event["name"] + (f"({event['int']})" if "int" in event else "")
                + (f"[{event['string']}]" if "string" in event else "")
                for event in self.animation(animation).get("events", [])
                if start < event.get("time", 0) <= end]

    def animation(self, name):
        if name is None:
            return {}
        animations = self.data.get("animations", {})
        if name not in animations:
            raise PreviewError(f"no animation '{name}' (there are: {', '.join(sorted(animations))})")
        return animations[name]

    def svg_elements(self, animation, time, boxes):
        """SVG elements of the pose in skeleton space (y up)."""
        chosen = self.animation(animation)
        world = world_transforms(posed_bones(self.data, chosen, time))
        elements = []
        for slot, key, alpha in posed_slots(self.data, chosen, time):
            attachment = self.skin.get(slot["name"], {}).get(key) if key else None
            if attachment is None:
                continue
            matrix = world[slot["bone"]]
            if attachment.get("type") == "boundingbox":
                if boxes:
                    elements.append(_polygon(matrix, attachment["vertices"]))
                continue
            if attachment.get("type", "region") == "region":
                elements.append(self._region(matrix, attachment, key, alpha))
        return elements

    def _region(self, matrix, attachment, key, alpha):
        name = attachment.get("path", attachment.get("name", key))
        region = self.regions.get(name)
        if region is None:
            raise PreviewError(f"attachment '{key}': region '{name}' is not in the atlas")
        width, height = region["size"]
        original_width, original_height = region.get("orig", region["size"])
        offset_x, offset_y = region["offset"]
        scale_x, scale_y = attachment.get("scaleX", 1), attachment.get("scaleY", 1)
        kx = attachment["width"] / original_width * scale_x
        ky = attachment["height"] / original_height * scale_y
        left = -attachment["width"] * scale_x / 2 + offset_x * kx
        top = -attachment["height"] * scale_y / 2 + offset_y * ky + height * ky
        angle = math.radians(attachment.get("rotation", 0))
        cos, sin = math.cos(angle), math.sin(angle)
        local = (cos, -sin, sin, cos, attachment.get("x", 0), attachment.get("y", 0))
        picture = _compose(_compose(matrix, local), (kx, 0, 0, -ky, left, top))
        a, b, c, d, x, y = picture
        return (f'<image width="{width}" height="{height}" opacity="{alpha:.3f}" '
                f'transform="matrix({a:.5f} {c:.5f} {b:.5f} {d:.5f} {x:.3f} {y:.3f})" '
                f'href="data:image/png;base64,{self._image(name, region)}"/>')

    def _image(self, name, region):
        if name not in self._images:
            self._images[name] = base64.b64encode(write_png(region_image(self.page, region))).decode("ascii")
        return self._images[name]


def region_image(page, region):
    """The region's pixels from the atlas page, upright."""
    x, y = region["xy"]
    width, height = region["size"]
    if region["rotate"]:
        return rotated_clockwise(crop(page, x, y, height, width))
    return crop(page, x, y, width, height)


def _compose(first, second):
    a1, b1, c1, d1, x1, y1 = first
    a2, b2, c2, d2, x2, y2 = second
    return (a1 * a2 + b1 * c2, a1 * b2 + b1 * d2, c1 * a2 + d1 * c2, c1 * b2 + d1 * d2,
            a1 * x2 + b1 * y2 + x1, c1 * x2 + d1 * y2 + y1)


def _polygon(matrix, vertices):
    a, b, c, d, x, y = matrix
    points = " ".join(f"{a * vx + b * vy + x:.2f},{c * vx + d * vy + y:.2f}"
                      for vx, vy in zip(vertices[0::2], vertices[1::2]))
    return (f'<polygon points="{points}" fill="none" stroke="#e0245e" stroke-width="2" '
            f'stroke-dasharray="6 4"/>')


def contact_sheet(picture, animation, times, view, columns, zoom=1.0, boxes=False, background="#dfe6ee"):
    """PNG bytes: one cell per time; view = (left, bottom, width, height) in skeleton space."""
    left, bottom, width, height = view
    cell_width = width * zoom + 2 * CELL_MARGIN
    cell_height = height * zoom + 2 * CELL_MARGIN + LABEL_HEIGHT
    rows = math.ceil(len(times) / columns)
    sheet_width, sheet_height = cell_width * min(columns, len(times)), cell_height * rows
    parts = [f'<rect width="{sheet_width}" height="{sheet_height}" fill="#ffffff"/>']
    previous = -1.0
    for index, time in enumerate(times):
        column, row = index % columns, index // columns
        origin_x, origin_y = column * cell_width + CELL_MARGIN, row * cell_height + CELL_MARGIN
        label = f"{time:.2f} s " + " ".join(picture.events_between(animation, previous, time))
        previous = time
        parts.append(f'<rect x="{origin_x}" y="{origin_y}" width="{width * zoom}" height="{height * zoom}" '
                     f'fill="{background}"/>')
        parts.append(f'<clipPath id="cell{index}"><rect x="{origin_x}" y="{origin_y}" width="{width * zoom}" '
                     f'height="{height * zoom}"/></clipPath><g clip-path="url(#cell{index})">')
        # Skeleton space is y up: flip it into the cell.
        parts.append(f'<g transform="translate({origin_x - left * zoom} {origin_y + (height + bottom) * zoom}) '
                     f'scale({zoom} {-zoom})">')
        parts += picture.svg_elements(animation, time, boxes)
        parts.append('<path d="M -8 0 L 8 0 M 0 -8 L 0 8" stroke="#333" stroke-width="2"/></g></g>')
        parts.append(f'<text x="{origin_x}" y="{origin_y + height * zoom + LABEL_HEIGHT - 4}" '
                     f'font-family="DejaVu Sans" font-size="14" fill="#222">{label}</text>')
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{sheet_width}" height="{sheet_height}">'
           + "\n".join(parts) + "</svg>")
    result = subprocess.run([RASTERISER, "--format", "png"], input=svg.encode(), capture_output=True, check=False)
    if result.returncode != 0:
        raise PreviewError(f"{RASTERISER} failed: {result.stderr.decode('utf-8', 'replace').strip()}")
    return result.stdout


def _times(text):
    if ":" in text:
        start, end, step = (float(part) for part in text.split(":"))
        count = int(round((end - start) / step)) + 1
        return [round(start + index * step, 4) for index in range(count)]
    return [float(part) for part in text.split(",")]


def main(arguments):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--content", required=True, help="the built run-time tree")
    parser.add_argument("--skeleton", required=True, help="run-time path without extension, e.g. Ani/loading")
    parser.add_argument("--animation", help="animation name (none: the setup pose)")
    parser.add_argument("--times", default="0", help="start:end:step or a comma list, in seconds")
    parser.add_argument("--view", help="left,bottom,width,height in skeleton space (default: setup bounds + 40)")
    parser.add_argument("--columns", type=int, default=6)
    parser.add_argument("--zoom", type=float, default=0.5)
    parser.add_argument("--boxes", action="store_true", help="outline bounding boxes")
    parser.add_argument("--out", required=True, help="PNG file to write")
    options = parser.parse_args(arguments)
    try:
        picture = SkeletonPicture(options.content, options.skeleton)
        if options.view:
            view = tuple(float(part) for part in options.view.split(","))
        else:
            header = picture.data.get("skeleton", {})
            view = (header.get("x", 0) - 40, header.get("y", 0) - 40, header.get("width", 0) + 80,
                    header.get("height", 0) + 80)
        sheet = contact_sheet(picture, options.animation, _times(options.times), view, options.columns,
                              options.zoom, options.boxes)
    except PreviewError as error:
        print(f"error: {error}", file=sys.stderr)
        return 1
    with open(options.out, "wb") as file:
        file.write(sheet)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
