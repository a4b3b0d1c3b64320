"""Lays named pictures out on one atlas page: trims transparent borders, packs, turns
boxes a quarter where that packs tighter, and grows every box by copies of its edge
pixels (extrusion) so that filtering never reaches a neighbour."""

from dataclasses import dataclass

from PIL import Image

from packer import pack
from rgba import (bleed_into_transparent, crop, extruded, new_image, rotated_clockwise, rotated_counter_clockwise,
                  visible_bounds)

CLOCKWISE = "clockwise"
COUNTER_CLOCKWISE = "counter_clockwise"


@dataclass(frozen=True)
class AtlasSettings:
    """padding: free pixels between extruded boxes and from the page edge; extrude: edge
    copies around each box; rotation: the turn of stored boxes (plists clockwise, skeleton
    atlases counter-clockwise), None forbids turning."""

    padding: int = 2
    extrude: int = 1
    trim: bool = True
    rotation: str = None
    max_side: int = 2048


@dataclass(frozen=True)
class Frame:
    """One picture on the page. x, y: top-left of the stored pixels (y down); width,
    height: trimmed size, upright; trim_x, trim_y: the trimmed box's top-left inside the
    original picture (y down); source_width, source_height: the original size."""

    name: str
    x: int
    y: int
    width: int
    height: int
    rotated: bool
    trim_x: int
    trim_y: int
    source_width: int
    source_height: int


@dataclass
class AtlasPage:
    width: int
    height: int
    image: Image.Image
    frames: list


def lay_out(pictures, settings, exact=frozenset()):
    """pictures: {name: RGBA picture}. Returns the AtlasPage, frames sorted by name.

    Pictures named in exact stand in for loose picture files and must draw the texels the
    file draws at any scale: they keep one transparent pixel round their visible box (so
    filtering at the trimmed edge reads transparency, as in the file, not an extruded
    edge) and are never turned."""
    trimmed = {name: _trim(image, settings.trim, 1 if name in exact else 0) for name, image in pictures.items()}
    border = settings.extrude
    boxes = [(name, part.width + 2 * border, part.height + 2 * border) for name, (part, _) in trimmed.items()]
    (width, height), placements = pack(boxes, settings.padding, settings.max_side, settings.rotation is not None,
                                       exact)
    page = new_image(width, height)
    frames = []
    for placement in placements:
        part, (trim_x, trim_y) = trimmed[placement.name]
        stored = extruded(part, border)
        if placement.rotated:
            clockwise = settings.rotation == CLOCKWISE
            stored = rotated_clockwise(stored) if clockwise else rotated_counter_clockwise(stored)
        page.paste(stored, (placement.x, placement.y))
        source = pictures[placement.name]
        frames.append(Frame(placement.name, placement.x + border, placement.y + border, part.width, part.height,
                            placement.rotated, trim_x, trim_y, source.width, source.height))
    return AtlasPage(width, height, page, frames)


def _trim(image, trim, margin):
    image = bleed_into_transparent(image)
    bounds = visible_bounds(image) if trim else (0, 0, image.width, image.height)
    if bounds is None:
        bounds = (0, 0, 1, 1)
    x, y, width, height = bounds
    left, top = max(x - margin, 0), max(y - margin, 0)
    right, bottom = min(x + width + margin, image.width), min(y + height + margin, image.height)
    return crop(image, left, top, right - left, bottom - top), (left, top)
