"""Shapes shared by the front windows' pictures, on top of the house style kit: gradients,
rounded stars and sparkles, friendly faces, big outlined letters and button faces. One
SVG user unit is one design point."""

import glob
import math
import os
import runpy
import sys
import tempfile

REPO_ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
sys.path.insert(0, os.path.join(REPO_ROOT, "tools", "content"))

from palette import swatch  # noqa: E402
from rgba import read_png, visible_bounds  # noqa: E402
from svg_kit import OUTLINE_WIDTH, Drawing, _n  # noqa: E402
from svg_raster import rasterise_svg  # noqa: E402

INK = "#4a3540"  # eyes and mouths: a soft dark plum instead of black
CHEEK = "#ff8fa8"
CHEEK_OPACITY = 0.55
WHITE = "#ffffff"
LETTER_FONT = "Comfortaa"
LETTER_OUTLINE = 5
LETTER_FATTEN = 0.09  # glyph strokes grow by this share of the font size: chubbier letters
LETTER_DEPTH = 0.05  # the darker rim under a letter, as a share of the font size
STAR_ROUNDING = 0.16  # star corners are rounded by this share of the outer radius


class Art(Drawing):
    """A Drawing with gradients, groups and raw elements."""

    def __init__(self, width, height):
        super().__init__(width, height)
        self.definitions = []

    def raw(self, element):
        self.elements.append(element)
        return self

    def linear_gradient(self, stops, x1=0, y1=0, x2=0, y2=1, shared=False):
        """A gradient over the painted shape's box (0..1), top to bottom by default, or with
        shared, in picture points, so that several shapes read as one; stops: [(offset
        0..1, colour[, opacity])]. Returns the paint reference."""
        name = f"g{len(self.definitions)}"
        units = ' gradientUnits="userSpaceOnUse"' if shared else ""
        self.definitions.append(f'<linearGradient id="{name}" x1="{_n(x1)}" y1="{_n(y1)}" x2="{_n(x2)}" '
                                f'y2="{_n(y2)}"{units}>{_stops(stops)}</linearGradient>')
        return f"url(#{name})"

    def radial_gradient(self, stops, cx=0.5, cy=0.5, r=0.5):
        name = f"g{len(self.definitions)}"
        self.definitions.append(f'<radialGradient id="{name}" cx="{_n(cx)}" cy="{_n(cy)}" r="{_n(r)}">'
                                f'{_stops(stops)}</radialGradient>')
        return f"url(#{name})"

    def begin_group(self, transform="", opacity=1.0):
        attributes = f' transform="{transform}"' if transform else ""
        if opacity != 1.0:
            attributes += f' opacity="{_n(opacity)}"'
        self.elements.append(f"<g{attributes}>")
        return self

    def end_group(self):
        self.elements.append("</g>")
        return self

    def filled(self, d, fill, outline_colour=None, width=OUTLINE_WIDTH, opacity=1.0):
        """A path painted with any fill (colour or gradient), outlined if outline_colour."""
        alpha = f' fill-opacity="{_n(opacity)}"' if opacity != 1.0 else ""
        self.elements.append(f'<path d="{d}" fill="{fill}"{alpha}/>')
        if outline_colour:
            self.stroke(d, outline_colour, width)
        return self

    def stroke(self, d, colour, width=OUTLINE_WIDTH, opacity=1.0):
        alpha = f' stroke-opacity="{_n(opacity)}"' if opacity != 1.0 else ""
        self.elements.append(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{_n(width)}" '
                             f'stroke-linejoin="round" stroke-linecap="round"{alpha}/>')
        return self

    def rounded_shape(self, d, colour, rounding, outline=OUTLINE_WIDTH):
        """A sharp-cornered outline (a star, a triangle) drawn with round corners: the path
        is stroked in its own fill, rounding points wide, over a wider outline stroke."""
        colours = swatch(colour)
        self.stroke(d, colours["outline"], rounding + 2 * outline)
        self.elements.append(f'<path d="{d}" fill="{colours["fill"]}" stroke="{colours["fill"]}" '
                             f'stroke-width="{_n(rounding)}" stroke-linejoin="round"/>')
        return self

    def star(self, cx, cy, radius, colour, points=5, rotation=0, inner=0.5, shine=True):
        """A plump rounded star: radius is the outer tip distance including the rounding."""
        rounding = radius * STAR_ROUNDING * 2
        d = star_path(cx, cy, radius - rounding / 2 - OUTLINE_WIDTH, inner, points, rotation)
        self.rounded_shape(d, colour, rounding)
        if shine:
            self.highlight(cx - radius * 0.22, cy - radius * 0.18, radius * 0.2, radius * 0.11, rotation=-35)
        return self

    def sparkle(self, cx, cy, radius, colour=WHITE, opacity=1.0, waist=0.18):
        """A four-pointed twinkle."""
        self.elements.append(f'<path d="{sparkle_path(cx, cy, radius, waist)}" fill="{colour}" '
                             f'fill-opacity="{_n(opacity)}"/>')
        return self

    def eyes(self, cx, cy, spacing, size, closed=False):
        """Two big friendly eyes centred on (cx, cy): tall ovals with two shine dots, or
        happy closed arcs."""
        for side in (-1, 1):
            x = cx + side * spacing / 2
            if closed:
                self.stroke(f"M {_n(x - size * 0.55)} {_n(cy)} Q {_n(x)} {_n(cy - size * 0.7)} "
                            f"{_n(x + size * 0.55)} {_n(cy)}", INK, max(3, size * 0.28))
                continue
            self.raw(f'<ellipse cx="{_n(x)}" cy="{_n(cy)}" rx="{_n(size * 0.5)}" ry="{_n(size * 0.62)}" '
                     f'fill="{INK}"/>')
            self.raw(f'<circle cx="{_n(x + size * 0.16)}" cy="{_n(cy - size * 0.24)}" r="{_n(size * 0.2)}" '
                     f'fill="{WHITE}"/>')
            self.raw(f'<circle cx="{_n(x - size * 0.17)}" cy="{_n(cy + size * 0.2)}" r="{_n(size * 0.09)}" '
                     f'fill="{WHITE}"/>')
        return self

    def cheeks(self, cx, cy, spacing, size):
        for side in (-1, 1):
            self.raw(f'<ellipse cx="{_n(cx + side * spacing / 2)}" cy="{_n(cy)}" rx="{_n(size)}" '
                     f'ry="{_n(size * 0.62)}" fill="{CHEEK}" fill-opacity="{CHEEK_OPACITY}"/>')
        return self

    def smile(self, cx, cy, width, open_mouth=False):
        """A smile; open, it is a little laughing mouth with a tongue."""
        half = width / 2
        if not open_mouth:
            return self.stroke(f"M {_n(cx - half)} {_n(cy)} Q {_n(cx)} {_n(cy + width * 0.55)} "
                               f"{_n(cx + half)} {_n(cy)}", INK, max(3, width * 0.16))
        d = (f"M {_n(cx - half)} {_n(cy)} Q {_n(cx)} {_n(cy - width * 0.08)} {_n(cx + half)} {_n(cy)} "
             f"Q {_n(cx + half * 0.9)} {_n(cy + width * 0.75)} {_n(cx)} {_n(cy + width * 0.75)} "
             f"Q {_n(cx - half * 0.9)} {_n(cy + width * 0.75)} {_n(cx - half)} {_n(cy)} Z")
        self.filled(d, INK, INK, max(2, width * 0.08))
        self.raw(f'<ellipse cx="{_n(cx)}" cy="{_n(cy + width * 0.55)}" rx="{_n(half * 0.55)}" '
                 f'ry="{_n(width * 0.16)}" fill="#ff7f9c"/>')
        return self

    def letter(self, x, baseline, text, size, colour, rim=None, fatten=None):
        """Big chubby candy text centred on x: the glyphs are fattened by a stroke of their
        own fill, sit on a thick darker rim, and are lighter at the top."""
        colours = swatch(colour)
        rim = rim or colours["outline"]
        fatten = size * LETTER_FATTEN if fatten is None else fatten
        common = (f'x="{_n(x)}" font-family="{LETTER_FONT}" font-weight="bold" font-size="{_n(size)}" '
                  f'text-anchor="middle" stroke-linejoin="round"')
        body = _escape(text)
        outer = fatten + 2 * LETTER_OUTLINE
        for y in (baseline + size * LETTER_DEPTH, baseline):
            self.raw(f'<text {common} y="{_n(y)}" fill="{rim}" stroke="{rim}" stroke-width="{_n(outer)}">'
                     f'{body}</text>')
        fill = self.linear_gradient([(0, colours["light"]), (0.5, colours["fill"]), (1, colours["shade"])])
        self.raw(f'<text {common} y="{_n(baseline)}" fill="{fill}" stroke="{fill}" stroke-width="{_n(fatten)}">'
                 f'{body}</text>')
        return self

    def svg(self):
        text = super().svg()
        if not self.definitions:
            return text
        head, rest = text.split(">", 1)
        return f"{head}>\n  <defs>{''.join(self.definitions)}</defs>{rest}"


def star_path(cx, cy, radius, inner=0.5, points=5, rotation=0):
    """A star polygon with its first tip straight up (rotation in degrees clockwise)."""
    corners = []
    for index in range(points * 2):
        distance = radius if index % 2 == 0 else radius * inner
        angle = math.radians(rotation + index * 180 / points)
        corners.append((cx + distance * math.sin(angle), cy - distance * math.cos(angle)))
    return polygon_path(corners)


def sparkle_path(cx, cy, radius, waist=0.18):
    """A four-pointed sparkle with concave sides."""
    w = radius * waist
    return (f"M {_n(cx)} {_n(cy - radius)} Q {_n(cx + w)} {_n(cy - w)} {_n(cx + radius)} {_n(cy)} "
            f"Q {_n(cx + w)} {_n(cy + w)} {_n(cx)} {_n(cy + radius)} Q {_n(cx - w)} {_n(cy + w)} "
            f"{_n(cx - radius)} {_n(cy)} Q {_n(cx - w)} {_n(cy - w)} {_n(cx)} {_n(cy - radius)} Z")


def polygon_path(points):
    return "M " + " L ".join(f"{_n(x)} {_n(y)}" for x, y in points) + " Z"


def regular_polygon(cx, cy, radius, sides, rotation=0):
    """Corners of a regular polygon, the first straight up, clockwise on screen."""
    return [(cx + radius * math.sin(math.radians(rotation + 360 * index / sides)),
             cy - radius * math.cos(math.radians(rotation + 360 * index / sides))) for index in range(sides)]


def skeleton_constants(skeleton, *names):
    """Values defined by a skeleton description (content/skeletons/<skeleton>.py), for
    drawings that must match its joints."""
    namespace = runpy.run_path(os.path.join(REPO_ROOT, "content", "skeletons", f"{skeleton}.py"))
    return tuple(namespace[name] for name in names)


def visible_box(art):
    """(left, top, width, height) of the pixels the picture paints, in points."""
    with tempfile.TemporaryDirectory() as folder:
        path = art.save(os.path.join(folder, "measure.svg"))
        return visible_bounds(read_png(rasterise_svg(path)))


def save_all(folder, pictures):
    """Writes {name: Art} as folder/name.svg; returns the paths written."""
    return [art.save(os.path.join(folder, f"{name}.svg")) for name, art in sorted(pictures.items())]


def save_folders(root, folders):
    """Writes {folder: {name: Art}} under root and removes the SVGs in those folders that no
    drawing makes any more."""
    for folder, pictures in sorted(folders.items()):
        target = os.path.join(root, folder)
        os.makedirs(target, exist_ok=True)
        wanted = set(save_all(target, pictures))
        for stale in set(glob.glob(os.path.join(target, "*.svg"))) - wanted:
            os.remove(stale)


def _stops(stops):
    parts = []
    for stop in stops:
        offset, colour = stop[0], stop[1]
        opacity = f' stop-opacity="{_n(stop[2])}"' if len(stop) > 2 else ""
        parts.append(f'<stop offset="{_n(offset)}" stop-color="{colour}"{opacity}/>')
    return "".join(parts)


def _escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
