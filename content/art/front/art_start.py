"""The title's big start button: a round strawberry candy with a scalloped cream rim, a
darker lip under it, a white play triangle and twinkles around it."""

import math

from kit import Art, polygon_path, regular_polygon
from palette import swatch

RADIUS = 118  # the rim's outer radius: the button is 236 points across
LOBES = 16
LOBE_DEPTH = 9
FACE_RADIUS = 96
ARTBOARD = 2 * RADIUS + 16
PLAY_SIZE = 108
SPARKLE_SIZE = 44


def scallop_path(cx, cy, radius, lobes, depth):
    """A round wavy rim: lobes bumps between radius - depth and radius."""
    steps = lobes * 8
    points = []
    for index in range(steps):
        angle = 2 * math.pi * index / steps
        distance = radius - depth * (1 - math.cos(lobes * angle)) / 2
        points.append((cx + distance * math.sin(angle), cy - distance * math.cos(angle)))
    return polygon_path(points)


def _face():
    art = Art(ARTBOARD, ARTBOARD)
    centre = ARTBOARD / 2
    cream = swatch("cream")
    art.filled(scallop_path(centre, centre, RADIUS, LOBES, LOBE_DEPTH), cream["fill"], swatch("cherry")["outline"], 5)
    berry = swatch("strawberry")
    fill = art.radial_gradient([(0, berry["light"]), (0.7, berry["fill"]), (1, berry["shade"])], cx=0.4, cy=0.35, r=0.7)
    art.raw(f'<circle cx="{centre}" cy="{centre}" r="{FACE_RADIUS}" fill="{fill}" stroke="{berry["outline"]}" '
            f'stroke-width="5"/>')
    # Sprinkles on the cream rim.
    colours = ["#8fd3ff", "#ffe066", "#a8e6c9", "#c9a8f0"]
    for index in range(LOBES):
        angle = 2 * math.pi * (index + 0.5) / LOBES
        distance = (RADIUS + FACE_RADIUS) / 2 - 2
        x, y = centre + distance * math.sin(angle), centre - distance * math.cos(angle)
        along = math.degrees(angle) + (35 if index % 2 else -35)
        art.raw(f'<rect x="{x - 8:.2f}" y="{y - 3:.2f}" width="16" height="6" rx="3" '
                f'fill="{colours[index % len(colours)]}" transform="rotate({along:.1f} {x:.2f} {y:.2f})"/>')
    art.highlight(centre - 38, centre - 44, 30, 15, rotation=-35)
    art.highlight(centre - 62, centre - 8, 7, 5)
    return art


def _lip():
    art = Art(ARTBOARD, ARTBOARD)
    centre = ARTBOARD / 2
    shade = swatch("cherry")["outline"]
    art.filled(scallop_path(centre, centre, RADIUS, LOBES, LOBE_DEPTH), shade, shade, 5)
    return art


def _play():
    size = PLAY_SIZE + 24
    art = Art(size, size)
    centre = size / 2
    # The triangle's centroid sits a little right of its box centre, as the eye expects.
    corners = regular_polygon(centre + 4, centre, PLAY_SIZE / 2, 3, rotation=90)
    shadow = [(x + 3, y + 5) for x, y in corners]
    art.rounded_shape(polygon_path(shadow), swatch("cherry")["outline"], 24, outline=0)
    art.rounded_shape(polygon_path(corners), "#ffffff", 24, outline=0)
    return art


def _sparkle():
    art = Art(SPARKLE_SIZE, SPARKLE_SIZE)
    half = SPARKLE_SIZE / 2
    art.sparkle(half, half, half - 2, "#fff3a0")
    art.sparkle(half, half, half * 0.45, "#ffffff")
    return art


def pictures():
    return {"start": {"start_face": _face(), "start_lip": _lip(), "start_play": _play(),
                      "start_sparkle": _sparkle()}}
