"""Turns picture sources into Images: SVG through rsvg-convert at one pixel per point
(scaled by zoom), PNG exports read as they are."""

import os
import subprocess

from rgba import PngError, read_png

RASTERISER = "rsvg-convert"


class PictureError(ValueError):
    """A picture source that cannot be turned into pixels."""


def rasterise_svg(path, zoom=1.0):
    """PNG bytes of the SVG file at path; zoom 1 = one pixel per SVG user unit (point)."""
    command = [RASTERISER, "--format", "png", "--zoom", _number(zoom), path]
    try:
        result = subprocess.run(command, capture_output=True, check=False)
    except FileNotFoundError:
        raise PictureError(f"{path}: {RASTERISER} is not installed (tools/install-deps.sh)") from None
    if result.returncode != 0:
        message = result.stderr.decode("utf-8", "replace").strip()
        raise PictureError(f"{path}: {RASTERISER} failed: {message}")
    return result.stdout


def load_picture(path, zoom=1.0):
    """The RGBA picture of an .svg or .png source file."""
    extension = os.path.splitext(path)[1].lower()
    if extension == ".svg":
        data = rasterise_svg(path, zoom)
    elif extension == ".png":
        if zoom != 1.0:
            raise PictureError(f"{path}: PNG sources cannot be scaled (zoom {zoom})")
        with open(path, "rb") as file:
            data = file.read()
    else:
        raise PictureError(f"{path}: pictures must be .svg or .png")
    try:
        return read_png(data, path)
    except PngError as error:
        raise PictureError(str(error)) from None


def _number(value):
    return repr(float(value))
