"""RGBA8 pictures (Pillow images, straight alpha): PNG bytes in and out, and the pixel
operations the atlas builders need that Pillow does not offer as such: edge extrusion,
bleeding colour into transparent pixels and the box of visible pixels."""

import io

from PIL import Image, ImageChops

MAX_SIDE = 16384
COMPRESSION_LEVEL = 6
# A neighbour earlier in this list gives its colour first (left, right, above, below).
_NEIGHBOURS = ((-1, 0), (1, 0), (0, -1), (0, 1))


class PngError(ValueError):
    """Bytes that are not a readable PNG file."""


def new_image(width, height):
    """A fully transparent width x height picture."""
    return Image.new("RGBA", (width, height), (0, 0, 0, 0))


def read_png(data, name="<png>"):
    """Decodes PNG bytes of any colour type into an RGBA picture; PngError names the file."""
    try:
        # Decoding alone accepts a file cut short; the check reads every chunk and its CRC.
        with Image.open(io.BytesIO(data), formats=["PNG"]) as checked:
            checked.verify()
        with Image.open(io.BytesIO(data), formats=["PNG"]) as opened:
            opened.load()
            picture = opened.convert("RGBA")
    except (OSError, SyntaxError, ValueError, Image.DecompressionBombError) as error:
        raise PngError(f"{name}: not a readable PNG file ({error})") from None
    width, height = picture.size
    if width > MAX_SIDE or height > MAX_SIDE:
        raise PngError(f"{name}: size {width}x{height} is out of range")
    return picture


def write_png(picture):
    """PNG bytes of an RGBA picture with no metadata, so the same pixels give the same bytes."""
    out = io.BytesIO()
    picture.save(out, "PNG", compress_level=COMPRESSION_LEVEL)
    return out.getvalue()


def visible_bounds(picture):
    """(x, y, width, height) of the smallest box holding every pixel with alpha > 0; None
    for a fully transparent picture."""
    box = picture.getchannel("A").getbbox()
    if box is None:
        return None
    left, top, right, bottom = box
    return left, top, right - left, bottom - top


def crop(picture, x, y, width, height):
    """The width x height part whose top-left corner is (x, y); it must lie inside."""
    if x < 0 or y < 0 or x + width > picture.width or y + height > picture.height:
        raise ValueError(f"crop {x},{y} {width}x{height} leaves the {picture.width}x{picture.height} image")
    return picture.crop((x, y, x + width, y + height))


def rotated_clockwise(picture):
    return picture.transpose(Image.Transpose.ROTATE_270)


def rotated_counter_clockwise(picture):
    return picture.transpose(Image.Transpose.ROTATE_90)


def extruded(picture, border):
    """The picture grown by border pixels on each side, each new pixel a copy of the nearest
    edge pixel, so that filtering at the edge samples the edge colour."""
    if border == 0:
        return picture.copy()
    width, height = picture.size
    out = new_image(width + 2 * border, height + 2 * border)
    out.paste(picture, (border, border))
    out.paste(_stretched(picture.crop((0, 0, 1, height)), border, height), (0, border))
    out.paste(_stretched(picture.crop((width - 1, 0, width, height)), border, height), (width + border, border))
    full_width = width + 2 * border
    top_row = out.crop((0, border, full_width, border + 1))
    bottom_row = out.crop((0, height + border - 1, full_width, height + border))
    out.paste(_stretched(top_row, full_width, border), (0, 0))
    out.paste(_stretched(bottom_row, full_width, border), (0, height + border))
    return out


def _stretched(strip, width, height):
    return strip.resize((width, height), Image.Resampling.NEAREST)


def bleed_into_transparent(picture):
    """A copy in which each fully transparent pixel next to a visible one (4-neighbourhood)
    has the colour of that neighbour, alpha still 0, so that linear filtering with straight
    alpha does not pull in a dark fringe."""
    alpha = picture.getchannel("A")
    transparent = alpha.point(lambda value: 0 if value else 255)
    out = picture.copy()
    # The first neighbour in the list wins, so it is pasted last.
    for dx, dy in reversed(_NEIGHBOURS):
        neighbour = new_image(*picture.size)
        neighbour.paste(picture, (-dx, -dy))
        targets = ImageChops.multiply(transparent, neighbour.getchannel("A").point(lambda value: 255 if value else 0))
        out.paste(neighbour, (0, 0), targets)
    out.putalpha(alpha)
    return out
