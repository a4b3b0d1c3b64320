#!/usr/bin/python3
"""The SVG style kit: writes the recurring shapes of the house style (flat cartoon,
rounded, pastel fill with a darker outline of the same hue, a soft shade and a
highlight) so that every picture starts from the same look. One SVG user unit is
one design point; the pipeline rasterises at one pixel per point.

    from svg_kit import Drawing
    drawing = Drawing(120, 120)
    drawing.blob_circle(60, 60, 50, "strawberry")
    drawing.save("content/art/fruit/strawberry.svg")

or from the shell:

    tools/content/svg_kit.py button --colour mint --size 120 --out content/art/ui/btn_next
    (writes btn_next.svg and btn_next_pressed.svg)"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from palette import swatch  # noqa: E402

OUTLINE_WIDTH = 4
BUTTON_MIN_SIZE = 88
BUTTON_DEPTH = 8  # the lip under a raised button; pressing moves the face down by it
CORNER_FRACTION = 0.28
HIGHLIGHT_OPACITY = 0.55
SHADOW_OPACITY = 0.18


class Drawing:
    """An SVG document of width x height points, drawn in call order (back to front)."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.elements = []

    def rounded_rect(self, x, y, width, height, colour, radius=None, outline=True):
        """A rounded box with its top-left at (x, y); radius defaults to the house corner."""
        colours = swatch(colour)
        radius = CORNER_FRACTION * min(width, height) if radius is None else radius
        self._shape("rect", {"x": x, "y": y, "width": width, "height": height, "rx": radius}, colours, outline)
        return self

    def circle(self, cx, cy, radius, colour, outline=True):
        self._shape("circle", {"cx": cx, "cy": cy, "r": radius}, swatch(colour), outline)
        return self

    def ellipse(self, cx, cy, rx, ry, colour, outline=True):
        self._shape("ellipse", {"cx": cx, "cy": cy, "rx": rx, "ry": ry}, swatch(colour), outline)
        return self

    def path(self, d, colour, outline=True):
        """Any outline shape; keep corners round (the kit strokes with round joins)."""
        self._shape("path", {"d": d}, swatch(colour), outline)
        return self

    def blob_circle(self, cx, cy, radius, colour):
        """A shaded ball: fill, a shade crescent at the lower right, a highlight at the upper
        left and the outline on top. The base of fruit, sweets and buttons."""
        colours = swatch(colour)
        self._shape("circle", {"cx": cx, "cy": cy, "r": radius}, colours, outline=False)
        self.elements.append(
            f'<path d="M {_n(cx + radius * 0.92)} {_n(cy - radius * 0.3)} A {_n(radius)} {_n(radius)} 0 0 1 '
            f'{_n(cx - radius * 0.3)} {_n(cy + radius * 0.95)} A {_n(radius * 1.1)} {_n(radius * 1.1)} 0 0 0 '
            f'{_n(cx + radius * 0.92)} {_n(cy - radius * 0.3)} Z" fill="{colours["shade"]}"/>')
        self.highlight(cx - radius * 0.38, cy - radius * 0.4, radius * 0.28, radius * 0.17)
        self._stroke("circle", {"cx": cx, "cy": cy, "r": radius}, colours)
        return self

    def highlight(self, cx, cy, rx, ry, rotation=-30):
        """A soft white gloss spot."""
        self.elements.append(
            f'<ellipse cx="{_n(cx)}" cy="{_n(cy)}" rx="{_n(rx)}" ry="{_n(ry)}" fill="#ffffff" '
            f'fill-opacity="{HIGHLIGHT_OPACITY}" transform="rotate({_n(rotation)} {_n(cx)} {_n(cy)})"/>')
        return self

    def ground_shadow(self, cx, cy, rx, ry):
        """The soft shadow an object casts on the table."""
        self.elements.append(f'<ellipse cx="{_n(cx)}" cy="{_n(cy)}" rx="{_n(rx)}" ry="{_n(ry)}" fill="#000000" '
                             f'fill-opacity="{SHADOW_OPACITY}"/>')
        return self

    def button(self, x, y, width, height, colour, pressed=False):
        """A big pressable button (at least BUTTON_MIN_SIZE points): a raised face on a
        darker lip; pressed, the face sits down on the lip and darkens."""
        if min(width, height) < BUTTON_MIN_SIZE:
            raise ValueError(f"buttons are at least {BUTTON_MIN_SIZE} points, not {width}x{height}")
        colours = swatch(colour)
        face_height = height - BUTTON_DEPTH
        radius = CORNER_FRACTION * min(width, face_height)
        lip = {"x": x, "y": y + BUTTON_DEPTH, "width": width, "height": face_height, "rx": radius}
        self.elements.append(_element("rect", lip, fill=colours["outline"]))
        face_top = y + (BUTTON_DEPTH if pressed else 0)
        face = {"x": x, "y": face_top, "width": width, "height": face_height, "rx": radius}
        self.elements.append(_element("rect", face, fill=colours["shade"] if pressed else colours["fill"]))
        self.highlight(x + width * 0.3, face_top + face_height * 0.25, width * 0.16, face_height * 0.09, rotation=-12)
        self._stroke("rect", face, colours)
        return self

    def text(self, x, y, text, size, colour="#ffffff", outline_colour=None):
        """Centred label text in the bundled rounded font, outlined for contrast."""
        stroke = ""
        if outline_colour:
            stroke = f' stroke="{outline_colour}" stroke-width="{OUTLINE_WIDTH}" paint-order="stroke"'
        self.elements.append(f'<text x="{_n(x)}" y="{_n(y)}" font-family="Comfortaa" font-weight="bold" '
                             f'font-size="{_n(size)}" text-anchor="middle" fill="{colour}"{stroke}>'
                             f'{_escape(text)}</text>')
        return self

    def svg(self):
        body = "\n  ".join(self.elements)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{_n(self.width)}" height="{_n(self.height)}" '
                f'viewBox="0 0 {_n(self.width)} {_n(self.height)}">\n  {body}\n</svg>\n')

    def save(self, path):
        folder = os.path.dirname(path)
        if folder:
            os.makedirs(folder, exist_ok=True)
        with open(path, "w", encoding="utf-8") as file:
            file.write(self.svg())
        return path

    def _shape(self, tag, attributes, colours, outline):
        self.elements.append(_element(tag, attributes, fill=colours["fill"]))
        if outline:
            self._stroke(tag, attributes, colours)

    def _stroke(self, tag, attributes, colours):
        self.elements.append(_element(tag, attributes, fill="none", stroke=colours["outline"],
                                      **{"stroke-width": OUTLINE_WIDTH, "stroke-linejoin": "round",
                                         "stroke-linecap": "round"}))


def button_pair(out_stem, colour, width, height=None):
    """Writes <out_stem>.svg and <out_stem>_pressed.svg; returns their paths. The artboard
    keeps an outline's width of margin so nothing is clipped."""
    height = height or width
    margin = OUTLINE_WIDTH
    paths = []
    for pressed, suffix in ((False, ""), (True, "_pressed")):
        drawing = Drawing(width + 2 * margin, height + 2 * margin)
        drawing.button(margin, margin, width, height, colour, pressed)
        paths.append(drawing.save(f"{out_stem}{suffix}.svg"))
    return paths


def _element(tag, attributes, **paint):
    merged = {**attributes, **paint}
    text = " ".join(f'{key}="{_n(value) if isinstance(value, (int, float)) else value}"'
                    for key, value in merged.items())
    return f"<{tag} {text}/>"


def _n(value):
    rounded = round(float(value), 2)
    return str(int(rounded)) if rounded.is_integer() else str(rounded)


def _escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def main(arguments):
    parser = argparse.ArgumentParser(description="Writes house-style SVG shapes.")
    commands = parser.add_subparsers(dest="command", required=True)
    button = commands.add_parser("button", help="a button and its pressed look")
    button.add_argument("--colour", required=True, help="palette name or #rrggbb")
    button.add_argument("--size", type=int, default=BUTTON_MIN_SIZE, help="width in points")
    button.add_argument("--height", type=int, help="height in points (default: size)")
    button.add_argument("--out", required=True, help="path without .svg")
    ball = commands.add_parser("ball", help="a shaded round shape")
    ball.add_argument("--colour", required=True)
    ball.add_argument("--size", type=int, default=96, help="diameter in points")
    ball.add_argument("--out", required=True, help="path without .svg")
    options = parser.parse_args(arguments)
    if options.command == "button":
        for path in button_pair(options.out, options.colour, options.size, options.height):
            print(path)
    else:
        size = options.size + 2 * OUTLINE_WIDTH
        print(Drawing(size, size).blob_circle(size / 2, size / 2, options.size / 2, options.colour)
              .save(options.out + ".svg"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
