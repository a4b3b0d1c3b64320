"""Soft clouds for the title sky: puffs of circles on a flat bottom, white with a pale
blue outline and a blue-grey belly."""

from kit import Art
from palette import swatch

MARGIN = 8
BELLY = "#dde8f5"

# Each cloud: artboard size and its puffs (cx, cy, r) on a base line.
CLOUDS = {
    "cloud_big": (300, 150, [(70, 95, 45), (125, 70, 58), (190, 62, 50), (240, 95, 42), (150, 100, 45)]),
    "cloud_middle": (220, 116, [(55, 75, 35), (100, 50, 44), (155, 62, 38), (180, 82, 26)]),
    "cloud_small": (150, 84, [(42, 56, 26), (78, 38, 32), (112, 54, 24)]),
}


def _cloud(width, height, puffs):
    art = Art(width + 2 * MARGIN, height + 2 * MARGIN)
    colours = swatch("cloud")
    base = max(cy + r for _, cy, r in puffs) * 0.92 + MARGIN
    left = min(cx - r for cx, _, r in puffs) + MARGIN + 10
    right = max(cx + r for cx, _, r in puffs) + MARGIN - 10
    circles = [(cx + MARGIN, cy + MARGIN, r) for cx, cy, r in puffs]
    bottom = (f"M {left} {base - 30} L {right} {base - 30} Q {right + 8} {base} {right - 20} {base} "
              f"L {left + 20} {base} Q {left - 8} {base} {left} {base - 30} Z")
    outline = swatch("sky")["outline"]
    # Outlines first, then every fill over them: only the outer edge of the union shows.
    for cx, cy, r in circles:
        art.raw(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{outline}" stroke="{outline}" stroke-width="8"/>')
    art.raw(f'<path d="{bottom}" fill="{outline}" stroke="{outline}" stroke-width="8" stroke-linejoin="round"/>')
    top = min(cy - r for _, cy, r in circles)
    fill = art.linear_gradient([(0, "#ffffff"), (0.55, colours["fill"]), (1, BELLY)], y1=top, y2=base, shared=True)
    for cx, cy, r in circles:
        art.raw(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"/>')
    art.raw(f'<path d="{bottom}" fill="{fill}"/>')
    first = circles[1]
    art.highlight(first[0] - first[2] * 0.35, first[1] - first[2] * 0.45, first[2] * 0.3, first[2] * 0.14)
    return art


def pictures():
    return {"yun": {name: _cloud(*spec) for name, spec in CLOUDS.items()}}
