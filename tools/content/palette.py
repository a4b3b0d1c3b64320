"""The house palette: soft pastel fills, each with a darker outline of the same hue,
a shade for the side away from the light and a highlight. Colours are "#rrggbb"."""

import colorsys

OUTLINE_LIGHTNESS = 0.42
OUTLINE_SATURATION = 0.55
SHADE_LIGHTNESS_DROP = 0.09
LIGHT_LIGHTNESS_RISE = 0.1

# Fills, by name: what the colour is for in the kitchen.
FILLS = {
    "strawberry": "#ff9db0",
    "cherry": "#f7838f",
    "peach": "#ffc49b",
    "orange": "#ffb26b",
    "banana": "#ffe48a",
    "lemon": "#fff2a1",
    "mint": "#a8e6c9",
    "apple": "#b9e58a",
    "sky": "#a9dcff",
    "blueberry": "#a9b5f5",
    "grape": "#c9a8f0",
    "lilac": "#e3c4f5",
    "cocoa": "#c9a08a",
    "cream": "#fff6e5",
    "milk": "#ffffff",
    "cloud": "#eef3f8",
    "steel": "#cdd6e0",
}


def _hls(colour):
    red, green, blue = (int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5))
    return colorsys.rgb_to_hls(red, green, blue)


def _hex(hue, lightness, saturation):
    red, green, blue = colorsys.hls_to_rgb(hue, max(0.0, min(1.0, lightness)), max(0.0, min(1.0, saturation)))
    return "#%02x%02x%02x" % tuple(int(round(channel * 255)) for channel in (red, green, blue))


def outline(colour):
    """A darker, slightly richer colour of the same hue, for outlines and text on colour."""
    hue, lightness, saturation = _hls(colour)
    return _hex(hue, min(lightness, OUTLINE_LIGHTNESS), saturation * OUTLINE_SATURATION)


def shade(colour):
    hue, lightness, saturation = _hls(colour)
    return _hex(hue, lightness - SHADE_LIGHTNESS_DROP, saturation)


def light(colour):
    hue, lightness, saturation = _hls(colour)
    return _hex(hue, lightness + LIGHT_LIGHTNESS_RISE, saturation)


def swatch(name):
    """{"fill", "outline", "shade", "light"} of a named fill (or of a "#rrggbb" colour)."""
    fill = FILLS.get(name, name)
    if not (isinstance(fill, str) and fill.startswith("#") and len(fill) == 7):
        raise ValueError(f"'{name}' is neither a palette name ({', '.join(FILLS)}) nor #rrggbb")
    return {"fill": fill, "outline": outline(fill), "shade": shade(fill), "light": light(fill)}
