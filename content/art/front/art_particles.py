"""Particle textures: white shapes that the emitters tint. Stars carry a grey rim, which
the tint turns into a darker edge of the particle's own colour, so they stay readable on
pale skies; sparkles and glows are soft and meant for additive blending."""

from kit import WHITE, Art, sparkle_path, star_path

SIZE = 48
RIM_GREY = "#b4b4b4"


def _star():
    art = Art(SIZE, SIZE)
    d = star_path(SIZE / 2, SIZE / 2 + 1.5, SIZE / 2 - 8, 0.5)
    art.stroke(d, RIM_GREY, 12)
    art.raw(f'<path d="{d}" fill="{WHITE}" stroke="{WHITE}" stroke-width="6" stroke-linejoin="round"/>')
    art.highlight(SIZE * 0.4, SIZE * 0.42, 4, 2.4)
    return art


def _sparkle():
    art = Art(SIZE, SIZE)
    half = SIZE / 2
    glow = art.radial_gradient([(0, WHITE, 0.8), (1, WHITE, 0)])
    art.raw(f'<circle cx="{half}" cy="{half}" r="{half * 0.55}" fill="{glow}"/>')
    art.raw(f'<path d="{sparkle_path(half, half, half - 1, 0.16)}" fill="{WHITE}"/>')
    return art


def _glow():
    art = Art(SIZE, SIZE)
    half = SIZE / 2
    glow = art.radial_gradient([(0, WHITE, 1), (0.45, WHITE, 0.75), (1, WHITE, 0)])
    art.raw(f'<circle cx="{half}" cy="{half}" r="{half}" fill="{glow}"/>')
    return art


def pictures():
    return {"particles": {"particle_star": _star(), "particle_sparkle": _sparkle(), "particle_glow": _glow()}}
